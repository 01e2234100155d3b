#include "engine/writers/XlsxOutputWriter.h"

#include "engine/writers/XlsxPackageCheck.h"
#include "engine/writers/ZipPackage.h"

#include "config/ConfigRecord.h"
#include "engine/RecordStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cctype>
#include <cstdio>

#include <xlsxwriter.h>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

// The file the library writes the frame into: a file in memory that has no
// name in any directory where the system has them (the library opens it by
// its /proc name), so that a run killed while it stands leaves nothing; a
// temporary file beside the result otherwise.
class FrameFile
{
public:
    explicit FrameFile(const QString &resultFile)
        : m_beside(resultFile + QStringLiteral(".XXXXXX.frame"))
    {
    }
    ~FrameFile()
    {
#ifdef Q_OS_LINUX
        if (m_memory >= 0)
            ::close(m_memory);
#endif
    }
    FrameFile(const FrameFile &) = delete;
    FrameFile &operator=(const FrameFile &) = delete;

    bool open()
    {
#ifdef Q_OS_LINUX
        m_memory = ::memfd_create("pelgano-workbook-frame", MFD_CLOEXEC);
        if (m_memory >= 0) {
            m_name = QStringLiteral("/proc/self/fd/%1").arg(m_memory);
            if (QFileInfo::exists(m_name))
                return true;
            ::close(m_memory);
            m_memory = -1;
        }
#endif
        if (!m_beside.open())
            return false;
        m_beside.close();
        m_name = m_beside.fileName();
        return true;
    }
    QString fileName() const { return m_name; }
    QString errorString() const { return m_beside.errorString(); }

private:
    QTemporaryFile m_beside;
    QString m_name;
    int m_memory = -1;
};

QString lxwMessage(lxw_error error) { return QString::fromUtf8(lxw_strerror(error)); }

const QByteArray SheetPartName = QByteArrayLiteral("xl/worksheets/sheet1.xml");
const QByteArray RowsEnd = QByteArrayLiteral("</sheetData>");
const QByteArray ReferenceStart = QByteArrayLiteral("<dimension ref=\"");
// Everyline's rows are packed in pieces of about this size.
constexpr qsizetype RowsPieceBytes = 4 * 1024 * 1024;
// A chunk's rows go to the packer in slices of about this size.
constexpr qsizetype PackSliceBytes = 128 * 1024;
// Above this estimate of the sheet's size its part is written with ZIP64
// sizes, decided before its first byte; the estimate is some three times
// what the sheets of generated records reach.
constexpr qint64 Zip64Estimate = 1024LL * 1024 * 1024;
constexpr qint64 EstimatedCellBytes = 100;

// The cell text limit of the workbook format, in characters.
constexpr qsizetype MaxCellCharacters = 32767;

qsizetype characters(QByteArrayView utf8)
{
    qsizetype n = 0;
    for (const char c : utf8)
        n += (uchar(c) & 0xC0) != 0x80;
    return n;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Whether C must be written otherwise than as it stands.
bool isSpecial(uchar c) { return c == '&' || c == '<' || c == '>' || (c < 0x20 && c != '\t' && c != '\n'); }

// Readers turn _xHHHH_ in a cell's text into the character it names, and
// some (LibreOffice) the shorter _xH_, _xHH_ and _xHHH_ as well, so a text
// that holds such a sequence itself must write its underscore as _x005F_ to
// read back as it was; the library leaves it as it stands.
bool startsEscape(QByteArrayView text, qsizetype at)
{
    if (at + 3 >= text.size() || text[at] != '_' || text[at + 1] != 'x')
        return false;
    qsizetype digits = 0;
    while (digits < 4 && at + 2 + digits < text.size() && std::isxdigit(uchar(text[at + 2 + digits])))
        ++digits;
    const qsizetype end = at + 2 + digits;
    return digits > 0 && end < text.size() && text[end] == '_';
}

// TEXT for the library, which escapes all but such sequences itself.
QByteArray withLiteralEscapes(QByteArray text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (startsEscape(text, at)) {
            text.replace(at, 1, "_x005F_");
            at += 6;
        }
    }
    return text;
}

QVector<QByteArray> columnLetters(qsizetype columns)
{
    QVector<QByteArray> letters;
    for (int column = 0; column < columns; ++column) {
        QByteArray name;
        for (int c = column + 1; c > 0; c = (c - 1) / 26)
            name.prepend(char('A' + (c - 1) % 26));
        letters.append(name);
    }
    return letters;
}

// The cell at LETTERS and ROWNUMBER holding the UTF-8 TEXT, as the workbook
// library writes an inline text: the markup characters and the control
// characters escaped, leading or trailing blanks kept; and an underscore
// that would read as an escape escaped too.
void appendCell(QByteArray &xml, QByteArrayView letters, QByteArrayView rowNumber, QByteArrayView text)
{
    xml.append("<c r=\"");
    xml.append(letters);
    xml.append(rowNumber);
    xml.append("\" t=\"inlineStr\"><is><t");
    // A control character becomes _xHHHH_ (and so does an underscore that
    // would read as one), so only a blank, tab or line feed at either end
    // asks for its blanks to be kept.
    if (!text.isEmpty() && (isBlank(text.front()) || isBlank(text.back())))
        xml.append(" xml:space=\"preserve\"");
    xml.append('>');
    qsizetype plain = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const uchar c = uchar(text[i]);
        if (!isSpecial(c) && !(c == '_' && startsEscape(text, i)))
            continue;
        xml.append(text.sliced(plain, i - plain));
        plain = i + 1;
        switch (c) {
        case '&': xml.append("&amp;"); break;
        case '<': xml.append("&lt;"); break;
        case '>': xml.append("&gt;"); break;
        default: {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "_x%04X_", unsigned(c));
            xml.append(escaped, 7);
        }
        }
    }
    xml.append(text.sliced(plain));
    xml.append("</t></is></c>");
}

QString neverCreated() { return QCoreApplication::translate("XlsxOutputWriter", "The workbook was never created."); }

} // namespace

XlsxOutputWriter::XlsxOutputWriter(WriterContext context)
    : OutputWriter(QStringLiteral("XLSX"), std::move(context)),
      m_columnLetters(columnLetters(this->context().columns.size()))
{
}

// A package never finished leaves no file behind (ZipPackage).
XlsxOutputWriter::~XlsxOutputWriter() = default;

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
        return QCoreApplication::translate(
                   "XlsxOutputWriter",
                   "A workbook sheet holds at most %1 records below its headings; %2 were asked for")
            .arg(qint64(LXW_ROW_MAX) - 1)
            .arg(records);
    }
    if (columns > LXW_COL_MAX)
        return QCoreApplication::translate("XlsxOutputWriter", "A workbook sheet holds at most %1 columns.")
            .arg(LXW_COL_MAX);
    return QString();
}

bool XlsxOutputWriter::appendRow(QByteArray &xml, const RecordStore &values, qint64 record, qint64 row,
                                 SheetPart &part) const
{
    const QVector<OutputColumn> &columns = context().columns;
    const qsizetype start = xml.size();
    const QByteArray number = QByteArray::number(row + 1);
    xml.append("<row r=\"");
    xml.append(number);
    xml.append("\">");
    bool cells = false;
    QByteArray scratch;
    for (int i = 0; i < columns.size(); ++i) {
        const QByteArrayView text = fieldUtf8(columns.at(i), values, record, scratch);
        // An empty text would be a blank cell: the cell is left out.
        if (text.isEmpty())
            continue;
        if (text.size() > MaxCellCharacters && characters(text) > MaxCellCharacters) {
            part.error = QCoreApplication::translate("XlsxOutputWriter", "Cannot write cell %1 of row %2: %3")
                             .arg(i + 1)
                             .arg(row + 1)
                             .arg(lxwMessage(LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED));
            return false;
        }
        appendCell(xml, m_columnLetters.at(i), number, text);
        cells = true;
    }
    // A row without a cell is not written at all.
    if (!cells) {
        xml.truncate(start);
        return true;
    }
    xml.append("</row>");
    part.lastRow = row;
    return true;
}

SheetPart XlsxOutputWriter::PackRecords(const RecordStore &values, qint64 count, qint64 first, SheetPacking *packing,
                                        bool last) const
{
    // The XML goes to the packer in slices that stay in the cache, never
    // whole.
    SheetPart part;
    SheetPacking own;
    SheetPacking &state = packing ? *packing : own;
    QByteArray &xml = state.xml;
    if (xml.capacity() < PackSliceBytes)
        xml.reserve(PackSliceBytes + 64 * 1024);
    for (qint64 r = 0; r < count; ++r) {
        if (!appendRow(xml, values, r, first + r + 1, part))
            return part;
        if (xml.size() >= PackSliceBytes) {
            state.packer.add(xml);
            xml.resize(0);
        }
    }
    if (!last) {
        part.piece = state.packer.take();
        return part;
    }
    state.packer.add(xml);
    xml.resize(0);
    part.piece = state.packer.finish();
    return part;
}

bool XlsxOutputWriter::WritePart(const SheetPart &part)
{
    if (!m_package)
        return fail(QCoreApplication::translate("XlsxOutputWriter", "The workbook has no sheet."));
    if (!part.error.isEmpty())
        return fail(part.error);
    m_lastRow = qMax(m_lastRow, part.lastRow);
    if (!m_package->addPiece(part.piece))
        return fail(QCoreApplication::translate("XlsxOutputWriter", "Cannot write the workbook %1: %2")
                        .arg(resultFile(), m_package->errorString()));
    return true;
}

bool XlsxOutputWriter::createPackage()
{
    // Written into a temporary file of its own (unnamed where the system
    // has them) and put in place whole by save(): a run that stops, fails
    // or is killed leaves an earlier result as it was and nothing beside it.
    auto package = std::make_unique<ZipPackage>();
    if (!package->replace(resultFile()))
        return fail(QCoreApplication::translate("XlsxOutputWriter", "Cannot create the workbook %1: %2")
                        .arg(resultFile(), package->errorString()));
    m_package = std::move(package);
    return true;
}

bool XlsxOutputWriter::writeHeading()
{
    m_package.reset();
    m_rows.clear();
    m_rowsPart = SheetPart();
    m_lastRow = 0;
    if (const QString problem = SizeProblem(context().recordCount, context().columns.size()); !problem.isEmpty())
        return fail(problem);
    // The workbook is written beside the result and renamed over it once
    // complete, so a failed write leaves an earlier result as it was.
    return createPackage() && writeFrame();
}

bool XlsxOutputWriter::writeFrame()
{
    // The library writes a workbook of the title row alone to a file of its
    // own, gone with this scope.
    FrameFile frameFile(resultFile());
    if (!frameFile.open())
        return fail(QCoreApplication::translate("XlsxOutputWriter", "Cannot create the workbook %1: %2")
                        .arg(resultFile(), frameFile.errorString()));
    const QByteArray path = QFile::encodeName(frameFile.fileName());
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE;
    lxw_workbook *workbook = workbook_new_opt(path.constData(), &options);
    if (!workbook)
        return fail(
            QCoreApplication::translate("XlsxOutputWriter", "Cannot create the workbook %1.").arg(resultFile()));
    const QByteArray sheetName = SheetName(config().text(QStringLiteral("Resultfile"))).toUtf8();
    lxw_error error = workbook_validate_sheet_name(workbook, sheetName.constData());
    lxw_worksheet *sheet = error == LXW_NO_ERROR ? workbook_add_worksheet(workbook, sheetName.constData()) : nullptr;
    const QVector<OutputColumn> &columns = context().columns;
    QString problem = error != LXW_NO_ERROR
        ? QCoreApplication::translate("XlsxOutputWriter", "Invalid sheet name: %1").arg(lxwMessage(error))
        : !sheet ? QCoreApplication::translate("XlsxOutputWriter", "Cannot add the sheet to the workbook.")
                 : QString();
    for (int i = 0; problem.isEmpty() && i < columns.size(); ++i) {
        const QByteArray title = withLiteralEscapes(columns.at(i).title.toUtf8());
        if (title.isEmpty())
            continue;
        error = worksheet_write_string(sheet, 0, lxw_col_t(i), title.constData(), nullptr);
        if (error != LXW_NO_ERROR)
            problem = QCoreApplication::translate("XlsxOutputWriter", "Cannot write cell %1 of row 1: %2")
                          .arg(i + 1)
                          .arg(lxwMessage(error));
    }
    // workbook_close frees the workbook whatever it returns.
    error = workbook_close(workbook);
    if (problem.isEmpty() && error != LXW_NO_ERROR)
        problem = QCoreApplication::translate("XlsxOutputWriter", "Cannot write the workbook %1: %2")
                      .arg(resultFile(), lxwMessage(error));
    if (!problem.isEmpty())
        return fail(problem);

    // Its parts go into the package as they are, the sheet last and open
    // for the rows.
    QByteArray sheetXml;
    bool written = true;
    const QString check =
        XlsxPackageCheck::Problem(frameFile.fileName(), [&](const QString &name, const QByteArray &content) {
            const QByteArray partName = name.toUtf8();
            if (partName == SheetPartName)
                sheetXml = content;
            else if (written)
                written = m_package->addPart(partName, content);
        });
    if (!check.isEmpty())
        return fail(QCoreApplication::translate("XlsxOutputWriter", "Cannot write the workbook %1: %2")
                        .arg(resultFile(), check));
    if (!written)
        return fail(QCoreApplication::translate("XlsxOutputWriter", "Cannot write the workbook %1: %2")
                        .arg(resultFile(), m_package->errorString()));
    const qsizetype rowsEnd = sheetXml.lastIndexOf(RowsEnd);
    if (rowsEnd < 0)
        return fail(
            QCoreApplication::translate("XlsxOutputWriter", "Cannot write the workbook %1: its sheet has no rows")
                .arg(resultFile()));
    QByteArray head = sheetXml.left(rowsEnd);
    m_sheetTail = sheetXml.mid(rowsEnd);

    // The range, "A1:AI1" for the titles, is written for every record's
    // row and rewritten at the end should the last rows hold no cell (they
    // are left out): the shorter range then ends in blanks.
    m_referenceAt = -1;
    const qsizetype at = head.indexOf(ReferenceStart);
    const qsizetype end = at < 0 ? -1 : head.indexOf('"', at + ReferenceStart.size());
    if (end >= 0) {
        m_referenceAt = at + ReferenceStart.size();
        const QByteArray reference = head.mid(m_referenceAt, end - m_referenceAt);
        const qsizetype colon = reference.indexOf(':');
        m_firstCell = colon < 0 ? reference : reference.left(colon);
        const QByteArray last = colon < 0 ? reference : reference.mid(colon + 1);
        qsizetype letters = 0;
        while (letters < last.size() && last.at(letters) >= 'A' && last.at(letters) <= 'Z')
            ++letters;
        m_lastColumn = last.left(letters);
        m_lastRow = qMax<qint64>(0, last.mid(letters).toLongLong() - 1);
        const QByteArray room = rangeReference(qMax(m_lastRow, context().recordCount)) + '"';
        m_referenceRoom = room.size();
        head.replace(m_referenceAt, end + 1 - m_referenceAt, room);
    }
    const qint64 estimate =
        (context().recordCount + 1) * qMax<qint64>(1, columns.size()) * EstimatedCellBytes + sheetXml.size();
    if (!m_package->beginPart(SheetPartName, estimate >= Zip64Estimate, head))
        return fail(QCoreApplication::translate("XlsxOutputWriter", "Cannot write the workbook %1: %2")
                        .arg(resultFile(), m_package->errorString()));
    return true;
}

QByteArray XlsxOutputWriter::rangeReference(qint64 lastRow) const
{
    const QByteArray lastCell = m_lastColumn + QByteArray::number(lastRow + 1);
    return lastCell == m_firstCell ? m_firstCell : m_firstCell + ':' + lastCell;
}

bool XlsxOutputWriter::writeRecord(qint64 record)
{
    if (!m_package)
        return fail(QCoreApplication::translate("XlsxOutputWriter", "The workbook has no sheet."));
    if (!appendRow(m_rows, *context().values, record, record + 1, m_rowsPart))
        return fail(m_rowsPart.error);
    return m_rows.size() < RowsPieceBytes || flushRows();
}

bool XlsxOutputWriter::flushRows()
{
    if (m_rows.isEmpty())
        return true;
    m_rowsPart.piece = ZipPackage::Pack(m_rows);
    m_rows.clear();
    const bool written = WritePart(m_rowsPart);
    m_rowsPart = SheetPart();
    return written;
}

bool XlsxOutputWriter::save()
{
    if (!m_package)
        return fail(neverCreated());
    if (!flushRows())
        return false;
    bool written = true;
    if (m_referenceAt >= 0) {
        QByteArray reference = rangeReference(m_lastRow) + '"';
        reference.append(QByteArray(qMax<qsizetype>(0, m_referenceRoom - reference.size()), ' '));
        written = reference.size() == m_referenceRoom && m_package->rewriteHead(m_referenceAt, reference);
    }
    // finish() puts the package in place of the result, or place() later.
    written = written && m_package->endPart(m_sheetTail) && m_package->finish(!m_placeLater);
    const QString reason = m_package->errorString();
    if (!written || !m_placeLater)
        m_package.reset();
    if (!written)
        return fail(QCoreApplication::translate("XlsxOutputWriter", "Cannot write the workbook %1: %2")
                        .arg(resultFile(), reason));
    return true;
}

bool XlsxOutputWriter::place()
{
    if (!m_package)
        return fail(neverCreated());
    const bool placed = m_package->place();
    const QString reason = m_package->errorString();
    m_package.reset();
    if (!placed)
        return fail(QCoreApplication::translate("XlsxOutputWriter", "Cannot write the workbook %1: %2")
                        .arg(resultFile(), reason));
    return true;
}
