#pragma once

#include "engine/writers/OutputWriter.h"

#include <memory>

struct lxw_workbook;
struct lxw_worksheet;

// XLSX workbook of one sheet: the titles in row 0, record r in row r + 1,
// every cell a text. The workbook is written when Lastline closes it.
class XlsxOutputWriter : public OutputWriter
{
public:
    explicit XlsxOutputWriter(WriterContext context);
    ~XlsxOutputWriter() override;

    // A name the workbook format accepts for a sheet: at most 31 characters,
    // none of []:*?/\ and no apostrophe at either end; "Sheet1" for nothing.
    static QString SheetName(const QString &name);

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

    bool writeCell(qint64 row, int column, const QString &text);
    // The temporary file the workbook is written to, beside the result.
    bool createPart();
    void removePart();

    std::unique_ptr<lxw_workbook, WorkbookFree> m_workbook;
    lxw_worksheet *m_sheet = nullptr; // owned by the workbook
    QString m_partPath;               // empty once renamed over the result
    int m_writeError = 0;             // the first failed write's errno, for the message
};
