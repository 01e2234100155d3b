/*
 * Drives one OutputWriter from fixed input to a file and lets a separate Python script judge that
 * file. The rows have a single source, awkwardRows(): awkwardStore() hands them to the writer
 * untranslated, and awkwardRecords() turns the same rows into the expected JSON. Both sides use
 * the same translate(), so a change to it moves the result and the expectation together. The
 * column order is written out twice, in awkwardOrder and in awkwardRecords(), and the two must
 * agree.
 */
#pragma once

// Shared by the writer tests: a record store full of awkward values, the run's
// steps in order, and the Python reader that checks a result file.

#include "config/ConfigRecord.h"
#include "config/VarLists.h"
#include "engine/RecordStore.h"
#include "engine/writers/ColumnTitles.h"
#include "engine/writers/OutputWriter.h"
#include "tests/support/TempConfigDir.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace WriterFixture {

// The name must be in the list: indexOf gives -1 otherwise, and awkwardTitles() uses the number as
// an index.
inline int column(const char *name) { return VarLists::names.indexOf(QString::fromLatin1(name)); }

// Values a strict reader trips over, one record each, in the columns Company,
// Salutation, Lastname, Town; Lastname is selected twice.
struct Row
{
    QString company, salutation, lastname, town;
};

inline const QVector<Row> &awkwardRows()
{
    // The third row has an empty last name between filled neighbours and the fourth a filled one
    // between empty ones, so a writer that drops or shifts empty fields shows up. The third
    // company holds CRLF, LF and CR in one value.
    static const QVector<Row> rows = {
        {QStringLiteral("O'Brien & Sons"), QStringLiteral("m"), QStringLiteral("d'Artagnan"), QStringLiteral("Zürich")},
        {QStringLiteral("Say \"hi\" <b>"), QStringLiteral("w"), QStringLiteral("a;b,c\td"), QStringLiteral("Plzeň Č")},
        {QStringLiteral("line one\r\nline two\nthree\rfour"), QStringLiteral("d"), QString(),
         QStringLiteral("back\\slash ]]> x")},
        {QString(), QString(), QStringLiteral("''\"\""), QString()},
    };
    return rows;
}

// The translation the run would apply to salutations (French here).
inline QString translate(const QString &name, const QString &value)
{
    if (name != QLatin1String("Salutation"))
        return value;
    if (value == QLatin1String("m"))
        return QStringLiteral("M");
    if (value == QLatin1String("w"))
        return QStringLiteral("Mme");
    if (value == QLatin1String("d"))
        return QStringLiteral("Div");
    // An empty salutation, as in the fourth row, ends here and stays empty, so it can still be
    // expected as null.
    return value;
}

inline RecordStore awkwardStore()
{
    RecordStore store;
    for (const Row &row : awkwardRows()) {
        // Empty values are appended too: the four columns keep the same length, and a record
        // number means the same row in each.
        store.append(column("Company"), row.company);
        store.append(column("Salutation"), row.salutation);
        store.append(column("Lastname"), row.lastname);
        store.append(column("Town"), row.town);
    }
    return store;
}

// Titles that need cleaning before they can name a key, element or column.
inline QStringList awkwardTitles()
{
    // Starts from the full list because titles are looked up by column number; the other columns
    // keep their source text.
    QStringList titles = ColumnTitles::SourceTexts();
    titles[column("Company")] = QStringLiteral("Société (Name)");
    titles[column("Salutation")] = QStringLiteral("N'importe quel chiffre");
    titles[column("Lastname")] = QStringLiteral("KK Gültigkeit");
    titles[column("Town")] = QStringLiteral("1. Stadt & <Ort>");
    return titles;
}

// Company, Salutation, Lastname, Town, Lastname.
inline const QString awkwardOrder = QStringLiteral("MSLTL");

inline ConfigRecord formatConfig()
{
    // Settings for several formats stand side by side, so one record serves every writer test; a
    // test overrides just what it is about.
    ConfigRecord config;
    config.set(QStringLiteral("Delimiter"), QStringLiteral("SEMICOLON"));
    config.set(QStringLiteral("Quote"), QStringLiteral("No"));
    config.set(QStringLiteral("LineBreak"), QStringLiteral("CRLF"));
    config.set(QStringLiteral("JSONArray"), true);
    config.set(QStringLiteral("JSONEmpty"), true);
    config.set(QStringLiteral("XMLRoot"), QStringLiteral("Dataset"));
    config.set(QStringLiteral("XMLRecord"), QStringLiteral("Record"));
    config.set(QStringLiteral("inclCreateTable"), true);
    config.set(QStringLiteral("tableName"), QStringLiteral("Pelgano"));
    config.set(QStringLiteral("Resultfile"), QStringLiteral("Pelgano"));
    return config;
}

struct Result
{
    bool ok = false;
    QString error;
    QString path;
    PieceList pieces;
    QStringList log;

    // Reads the file anew at each call, so it shows what is on disk at that moment.
    QByteArray bytes() const { return TempConfigDir::readBytes(path); }
};

// Runs Headline, the record steps and Lastline as the run does.
inline Result write(const QString &type, const ConfigRecord &config, const RecordStore &store, qint64 records,
                    const QString &order, const QStringList &titles, const QString &path,
                    std::function<QString(const QString &, const QString &)> tr = translate)
{
    // Declared before the writer and so destroyed after it: the context points to its pieces, and
    // the log callback holds a reference to it.
    Result result;
    WriterContext context;
    context.config = &config;
    context.values = &store;
    context.recordCount = records;
    context.columns = ColumnTitles::Columns(order, titles);
    context.thisHeadline = titles;
    context.translate = std::move(tr);
    context.log = [&result](const QString &line) { result.log.append(line); };
    context.output = &result.pieces;
    std::unique_ptr<OutputWriter> writer = OutputWriter::create(type, context);
    bool ok = writer->Headline(path);
    // Stops after the first record that fails, though Endline still closes that record. With no
    // records the loop is skipped and the file gets just its head and its end.
    for (qint64 r = 0; ok && r < records; ++r) {
        writer->Beginline();
        ok = writer->Everyline(r);
        writer->Endline(r == records - 1);
    }
    // Lastline stands left of the && so that it runs even after a failed record, while the earlier
    // failure still counts. It takes the path in pieces: "/tmp/r0.xlsx" becomes "/tmp", "r0", the
    // type and ".xlsx".
    ok = writer->Lastline(QFileInfo(path).absolutePath(), QFileInfo(path).completeBaseName(), type,
                          QLatin1Char('.') + QFileInfo(path).suffix())
        && ok;
    result.ok = ok;
    // Read after Lastline, so that an error from the closing step is included.
    result.error = writer->errorString();
    result.path = writer->resultFile();
    return result;
}

// Runs the reader script on the result; the expectations go as a JSON file.
inline void expectReaderAccepts(const char *script, const QString &resultPath, const QJsonObject &expected,
                                const QStringList &options = {})
{
    // Lies beside the result, as in r0.xlsx.expected.json, and goes when the test's temporary
    // directory does.
    const QString expectedPath = resultPath + QStringLiteral(".expected.json");
    QFile file(expectedPath);
    // A failed ASSERT leaves this function but not the calling test, which goes on with its next
    // step.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(expected).toJson());
    file.close();
    const QStringList arguments =
        QStringList{QStringLiteral(PELGANO_SOURCE_DIR "/tests/oracles/") + QString::fromLatin1(script), resultPath,
                    expectedPath}
        + options;
    QProcess python;
    python.start(QStringLiteral(PELGANO_PYTHON), arguments);
    // Also false when the interpreter could not be started, not just after the sixty seconds.
    ASSERT_TRUE(python.waitForFinished(60000)) << "reader did not finish";
    // Checked apart from the exit code, which means nothing after a crash.
    EXPECT_EQ(python.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardOutput().toStdString()
                                    << python.readAllStandardError().toStdString();
}

inline QJsonArray strings(const QStringList &list)
{
    QJsonArray array;
    for (const QString &s : list)
        array.append(s);
    return array;
}

// Expected rows of the awkward fixture as a reader sees them; empty values
// as null when emptyAsNull, apostrophes as the acute accent when asked.
inline QJsonArray awkwardRecords(bool emptyAsNull, bool acuteApostrophe)
{
    QJsonArray rows;
    for (const Row &row : awkwardRows()) {
        QJsonArray fields;
        // Follows awkwardOrder, with the last name a second time at the end. The loop variable is
        // a copy, so replacing apostrophes leaves the shared rows as they are.
        for (QString value : {row.company, translate(QStringLiteral("Salutation"), row.salutation), row.lastname,
                              row.town, row.lastname}) {
            if (acuteApostrophe)
                value.replace(QLatin1Char('\''), QChar(0x00B4));
            if (value.isEmpty() && emptyAsNull)
                fields.append(QJsonValue::Null);
            else
                fields.append(value);
        }
        rows.append(fields);
    }
    return rows;
}

} // namespace WriterFixture
