#pragma once

#include "engine/writers/OutputWriter.h"
#include "engine/writers/SheetPart.h"

#include <QByteArray>

#include <memory>

class ZipPackage;

// XLSX workbook of one sheet: the titles in row 0, record r in row r + 1,
// every cell an inline text. The workbook library writes the package's
// frame (its parts and the sheet's start with the title row); the rows are
// this writer's own XML, packed on the run's workers as pieces of one
// deflate stream (PackRecords) and joined into the package as they come, so
// that the workbook holds no record and its packing keeps pace with the
// text formats. Lastline closes the sheet and puts the package in place.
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
    // On any thread, touching only its arguments and this writer's settings:
    // the rows of the COUNT records of VALUES, the first of which is record
    // FIRST of the run (row FIRST + 1), packed for the sheet. With PACKING,
    // the records are one part of a chunk: the packing goes on from the
    // part before, and unless LAST it is left open for the next part.
    SheetPart PackRecords(const RecordStore &values, qint64 count, qint64 first, SheetPacking *packing = nullptr,
                          bool last = true) const;
    // After Headline, in record order: rows that PackRecords packed.
    bool WritePart(const SheetPart &part);
    // Lastline leaves the complete package beside the result, and place()
    // then puts it there: the caller decides the moment.
    void setPlaceLater(bool later) { m_placeLater = later; }
    bool place();

private:
    bool writeHeading() override;
    bool writeRecord(qint64 record) override;
    bool save() override;
    bool textFormat() const override { return false; }

    // The library's workbook of the title row, taken apart into the package.
    bool writeFrame();
    // The package's file beside the result, under a name of its own.
    bool createPackage();
    // The sheet's range when LASTROW is the last row that holds a cell.
    QByteArray rangeReference(qint64 lastRow) const;
    // Rows Everyline wrote and not yet packed.
    bool flushRows();
    // Appends the row of RECORD of VALUES as ROW to XML and notes it in PART;
    // false, with PART's error, when a cell cannot be written.
    bool appendRow(QByteArray &xml, const RecordStore &values, qint64 record, qint64 row, SheetPart &part) const;

    const QVector<QByteArray> m_columnLetters; // "A", "B" ... for the columns
    std::unique_ptr<ZipPackage> m_package;
    QByteArray m_sheetTail;        // the sheet's XML after its rows
    qsizetype m_referenceAt = -1;  // where the sheet's range stands in its start
    qsizetype m_referenceRoom = 0; // the bytes it may take there, its quote and blanks
    QByteArray m_firstCell;        // the range's first cell, "A1"
    QByteArray m_lastColumn;       // the letters of its last column
    qint64 m_lastRow = 0;          // the last row that holds a cell
    QByteArray m_rows;             // Everyline's rows, not yet packed
    SheetPart m_rowsPart;
    bool m_placeLater = false;
};
