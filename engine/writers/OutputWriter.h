#pragma once

#include "engine/writers/PieceList.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

#include <functional>
#include <memory>

class ConfigRecord;
class RecordStore;

// One selected column, in output (ColumnOrder) order.
struct OutputColumn
{
    int index = -1; // position in the column vocabulary, 0 to 34
    QString name;   // column key, such as "Lastname" or "CC CVV"
    QString title;  // heading: the translated default or the user's text
};

// What a writer reads of the run. The writer keeps the pointers; the run keeps
// the objects alive until Lastline has returned.
struct WriterContext
{
    // Delimiter, Quote, LineBreak, JSONArray, JSONEmpty, XMLRoot, XMLRecord,
    // inclCreateTable, tableName, Resultfile and the Max… widths.
    const ConfigRecord *config = nullptr;
    const RecordStore *values = nullptr;
    qint64 recordCount = 0;
    // Selected columns in ColumnOrder order (see OutputColumns::fromOrder).
    QVector<OutputColumn> columns;
    // The 35 titles in vocabulary order, for the run-log lines of Headline.
    QStringList thisHeadline;
    // Translate(column name, stored value) in the output language; applied to
    // Salutation, MaritalStatus and Eye. Missing: values are written as stored.
    std::function<QString(const QString &name, const QString &value)> translate;
    // One run-log line. Missing: nothing is logged.
    std::function<void(const QString &line)> log;
    // The piece list to fill (the run's my_output); XLSX leaves it empty.
    PieceList *output = nullptr;
    // True when the caller writes the pieces to the file as they come:
    // Lastline then appends the closing text and writes no file.
    bool streamed = false;
    QString xmlDeclaration = QStringLiteral("<?xml version = '1.0' encoding = 'UTF-8' ?>");
};

// One result format. The run calls, in this order: Headline once; for every
// record index from 0 Beginline, Everyline and Endline (LastLine true for the
// final record only); Lastline once. A false return means the result file
// cannot be written; errorString() says why and later steps do nothing.
class OutputWriter
{
public:
    // The writer for "CSV", "JSON", "XML", "SQL" or "XLSX"; any other type
    // gets a writer without heading, records or closing text.
    static std::unique_ptr<OutputWriter> create(const QString &OutputType, WriterContext context);

    virtual ~OutputWriter();
    OutputWriter(const OutputWriter &) = delete;
    OutputWriter &operator=(const OutputWriter &) = delete;

    // Sets the writer up as Headline does, for records that continue the
    // text of another writer (one chunk of a run): nothing is written or logged.
    bool PrepareRecords();

    // From now on the writer's run-log lines go to LOG (missing: nowhere).
    void setLog(std::function<void(const QString &line)> log) { m_context.log = std::move(log); }
    // The run-log lines of Headline for the 35 titles.
    static QStringList HeadlineLog(const QStringList &thisHeadline);

    QString outputType() const { return m_type; }
    QString errorString() const { return m_error; }

    // One run-log line for each of Delimiter, Quote and LineBreak whose value
    // is outside its list, naming the default used instead.
    static QStringList UnknownFormatSettings(const ConfigRecord &config);

    // The established interface: these names are fixed.

    // Keeps the result path, empties the piece list, logs the titles and
    // writes the heading.
    bool Headline(const QString &ResultFile);
    void Beginline();
    bool Everyline(qint64 whichline);
    void Endline(bool LastLine);
    // Appends the closing text and writes the file (the workbook is closed).
    bool Lastline(const QString &OutputPath, const QString &OutputName, const QString &OutputType,
                  const QString &OutputEnding);

    // Full path of the result file.
    QString resultFile() const { return m_resultFile; }

    // The texts the format settings stand for; a value outside its list
    // stands for the default (SEMICOLON, No, CRLF), so that a hand-edited
    // setting never yields a file without line breaks or delimiters.
    static QString CSVDelimiter(const ConfigRecord &config);
    static QString CSVQuote(const ConfigRecord &config);
    static QString CSVLineBreak(const ConfigRecord &config);

protected:
    OutputWriter(const QString &type, WriterContext context);

    virtual bool writeHeading() { return true; }
    virtual void startRecord() {}
    virtual bool writeRecord(qint64 /*record*/) { return true; }
    virtual void endRecord(bool /*lastRecord*/) {}
    virtual void writeClosing() {}
    // Writes the result file; the text formats write the piece list.
    virtual bool save();
    // False for a format that writes no pieces.
    virtual bool textFormat() const { return true; }

    // The value as written: Salutation, MaritalStatus and Eye translated.
    QString fieldValue(const OutputColumn &column, qint64 record) const;
    // The same in UTF-8: a view of the stored text, or of scratch where the
    // value is translated.
    QByteArrayView fieldUtf8(const OutputColumn &column, qint64 record, QByteArray &scratch) const;
    // The same for a record of another store (one chunk of the run).
    QByteArrayView fieldUtf8(const OutputColumn &column, const RecordStore &values, qint64 record,
                             QByteArray &scratch) const;
    void append(const QString &piece);
    void appendUtf8(QByteArrayView piece);
    bool fail(const QString &message);
    void log(const QString &line) const;

    const WriterContext &context() const { return m_context; }
    const ConfigRecord &config() const;
    const QString &lineBreak() const { return m_lineBreak; }

private:
    QString m_type;
    WriterContext m_context;
    QString m_lineBreak;
    QString m_resultFile;
    QString m_error;
    bool m_failed = false;
    qint64 m_headingBytes = 0;
    qint64 m_headingPieces = 0;
    qint64 m_recordsEnded = 0;
};
