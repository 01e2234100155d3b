#include "engine/writers/XlsxOutputWriter.h"

#include "engine/writers/XlsxPackageCheck.h"

#include "config/ConfigRecord.h"
#include "engine/RecordStore.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <xlsxwriter.h>

namespace {

QString lxwMessage(lxw_error error) { return QString::fromUtf8(lxw_strerror(error)); }

// The library reports which step failed, or nothing when a write of its
// temporary files failed, and drops the cause: a write that failed on the way
// (a full disk, a size limit) left it in errno.
bool isWriteError(int error) { return error == ENOSPC || error == EFBIG || error == EDQUOT || error == EIO; }

QString systemReason(int error)
{
    return isWriteError(error) ? QStringLiteral(" (%1)").arg(qt_error_string(error)) : QString();
}

} // namespace

void XlsxOutputWriter::WorkbookFree::operator()(lxw_workbook *workbook) const { lxw_workbook_free(workbook); }

XlsxOutputWriter::XlsxOutputWriter(WriterContext context)
    : OutputWriter(QStringLiteral("XLSX"), std::move(context))
{
}

XlsxOutputWriter::~XlsxOutputWriter()
{
    // A workbook that was never closed leaves no file behind.
    m_workbook.reset();
    removePart();
}

void XlsxOutputWriter::removePart()
{
    if (!m_partPath.isEmpty())
        QFile::remove(m_partPath);
    m_partPath.clear();
}

bool XlsxOutputWriter::createPart()
{
    removePart();
    // A name of its own, made with O_EXCL: a file or link already at the
    // place, such as one planted at a fixed temporary name, is never
    // followed.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = resultFile() + QLatin1Char('.')
            + QString::number(QRandomGenerator::system()->generate64(), 36) + QStringLiteral(".part");
        QFile part(name);
        if (part.open(QIODevice::NewOnly)) {
            m_partPath = name;
            return true;
        }
        const QFileInfo taken(name);
        if (!taken.exists() && !taken.isSymLink())
            return fail(QStringLiteral("Cannot create the workbook %1: %2").arg(resultFile(), part.errorString()));
    }
    return fail(QStringLiteral("Cannot create the workbook %1: no free temporary name").arg(resultFile()));
}

QString XlsxOutputWriter::SheetName(const QString &name)
{
    static const QString forbidden = QStringLiteral("[]:*?/\\");
    QString sheet;
    for (const QChar c : name)
        sheet.append(forbidden.contains(c) ? QLatin1Char('_') : c);
    while (sheet.startsWith(QLatin1Char('\'')))
        sheet.remove(0, 1);
    // The limit counts characters, not UTF-16 units: never cut a pair.
    const QList<uint> codePoints = sheet.toUcs4();
    if (codePoints.size() > 31)
        sheet = QString::fromUcs4(reinterpret_cast<const char32_t *>(codePoints.constData()), 31);
    while (sheet.endsWith(QLatin1Char('\'')))
        sheet.chop(1);
    if (sheet.trimmed().isEmpty())
        sheet = QStringLiteral("Sheet1");
    return sheet;
}

QString XlsxOutputWriter::SizeProblem(qint64 records, qsizetype columns)
{
    // One sheet only: a second one would be a different file for every reader.
    if (records > qint64(LXW_ROW_MAX) - 1) {
        return QStringLiteral("A workbook sheet holds at most %1 records below its headings; %2 were asked for")
            .arg(qint64(LXW_ROW_MAX) - 1)
            .arg(records);
    }
    if (columns > LXW_COL_MAX)
        return QStringLiteral("A workbook sheet holds at most %1 columns.").arg(LXW_COL_MAX);
    return QString();
}

bool XlsxOutputWriter::writeHeading()
{
    m_sheet = nullptr;
    m_workbook.reset();
    if (const QString problem = SizeProblem(context().recordCount, context().columns.size()); !problem.isEmpty())
        return fail(problem);

    // Rows are written in order, so the workbook need not hold them all.
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE;
    // The workbook is written beside the result and renamed over it once
    // complete, so a failed write leaves an earlier result as it was.
    if (!createPart())
        return false;
    const QByteArray path = QFile::encodeName(m_partPath);
    m_writeError = 0;
    errno = 0;
    m_workbook.reset(workbook_new_opt(path.constData(), &options));
    if (!m_workbook)
        return fail(QStringLiteral("Cannot create the workbook %1.").arg(resultFile()));

    const QByteArray sheetName = SheetName(config().text(QStringLiteral("Resultfile"))).toUtf8();
    const lxw_error valid = workbook_validate_sheet_name(m_workbook.get(), sheetName.constData());
    if (valid != LXW_NO_ERROR)
        return fail(QStringLiteral("Invalid sheet name: ") + lxwMessage(valid));
    m_sheet = workbook_add_worksheet(m_workbook.get(), sheetName.constData());
    if (!m_sheet)
        return fail(QStringLiteral("Cannot add the sheet to the workbook."));

    const QVector<OutputColumn> &columns = context().columns;
    for (int i = 0; i < columns.size(); ++i) {
        if (!writeCell(0, i, columns.at(i).title.toUtf8()))
            return false;
    }
    return true;
}

bool XlsxOutputWriter::writeRecord(qint64 record) { return writeRow(*context().values, record, record + 1); }

bool XlsxOutputWriter::WriteRecords(const RecordStore &values, qint64 count, qint64 first)
{
    for (qint64 r = 0; r < count; ++r) {
        if (!writeRow(values, r, first + r + 1))
            return false;
    }
    return true;
}

bool XlsxOutputWriter::writeRow(const RecordStore &values, qint64 record, qint64 row)
{
    const QVector<OutputColumn> &columns = context().columns;
    QByteArray scratch;
    for (int i = 0; i < columns.size(); ++i) {
        if (!writeCell(row, i, fieldUtf8(columns.at(i), values, record, scratch)))
            return false;
    }
    return true;
}

bool XlsxOutputWriter::writeCell(qint64 row, int column, QByteArrayView utf8)
{
    if (!m_sheet)
        return fail(QStringLiteral("The workbook has no sheet."));
    // An empty text would be a blank cell with a format; leave the cell out.
    if (utf8.isEmpty())
        return true;
    // A copy that keeps its room from cell to cell: the library wants the end.
    m_cell.resize(utf8.size());
    std::memcpy(m_cell.data(), utf8.data(), size_t(utf8.size()));
    const lxw_error error = worksheet_write_string(m_sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                                                   m_cell.constData(), nullptr);
    if (m_writeError == 0 && isWriteError(errno))
        m_writeError = errno;
    if (error != LXW_NO_ERROR)
        return fail(
            QStringLiteral("Cannot write cell %1 of row %2: %3").arg(column + 1).arg(row + 1).arg(lxwMessage(error)));
    return true;
}

bool XlsxOutputWriter::save()
{
    if (!m_workbook)
        return fail(QStringLiteral("The workbook was never created."));
    m_sheet = nullptr;
    // workbook_close frees the workbook whatever it returns.
    errno = 0;
    const lxw_error error = workbook_close(m_workbook.release());
    const QString reason = systemReason(m_writeError != 0 ? m_writeError : errno);
    if (error != LXW_NO_ERROR) {
        removePart();
        return fail(QStringLiteral("Cannot write the workbook %1: %2%3").arg(resultFile(), lxwMessage(error), reason));
    }
    // The library does not check its own temporary files: read the package
    // back before it replaces an earlier result.
    const QString problem = XlsxPackageCheck::Problem(m_partPath);
    if (!problem.isEmpty()) {
        removePart();
        return fail(QStringLiteral("Cannot write the workbook %1: %2%3").arg(resultFile(), problem, reason));
    }
    if (std::rename(QFile::encodeName(m_partPath).constData(), QFile::encodeName(resultFile()).constData()) != 0
        && !(QFile::remove(resultFile()) && QFile::rename(m_partPath, resultFile()))) {
        removePart();
        return fail(QStringLiteral("Cannot replace the workbook %1.").arg(resultFile()));
    }
    m_partPath.clear();
    return true;
}
