#pragma once

#include "engine/writers/OutputWriter.h"

#include <memory>

struct lxw_workbook;
struct lxw_worksheet;

// XLSX workbook of one sheet: the titles in row 0, record r in row r + 1,
// every cell a text. Rows go to the library's temporary file as they come
// (its constant-memory mode, texts inline in the sheet), so the workbook
// holds no record; it is written when Lastline closes it.
class XlsxOutputWriter : public OutputWriter
{
public:
    explicit XlsxOutputWriter(WriterContext context);
    ~XlsxOutputWriter() override;

    // A name the workbook format accepts for a sheet: at most 31 characters,
    // none of []:*?/\ and no apostrophe at either end; "Sheet1" for nothing.
    static QString SheetName(const QString &name);
    // Why a sheet cannot hold RECORDS records of COLUMNS columns under the
    // headings; empty when it can.
    static QString SizeProblem(qint64 records, qsizetype columns);

    // After Headline: the COUNT records of VALUES, the first of which is
    // record FIRST of the run (row FIRST + 1), in place of Everyline.
    bool WriteRecords(const RecordStore &values, qint64 count, qint64 first);

private:
    // Frees a workbook that was never closed, without writing it.
    struct WorkbookFree
    {
        void operator()(lxw_workbook *workbook) const;
    };

    bool writeHeading() override;
    bool writeRecord(qint64 record) override;
    bool save() override;
    bool textFormat() const override { return false; }

    bool writeCell(qint64 row, int column, QByteArrayView utf8);
    bool writeRow(const RecordStore &values, qint64 record, qint64 row);
    // The temporary file the workbook is written to, beside the result.
    bool createPart();
    void removePart();

    std::unique_ptr<lxw_workbook, WorkbookFree> m_workbook;
    lxw_worksheet *m_sheet = nullptr; // owned by the workbook
    QString m_partPath;               // empty once renamed over the result
    QByteArray m_cell;                // the cell text, NUL-terminated for the library
    int m_writeError = 0;             // the first failed write's errno, for the message
};
