#include "engine/run/RunChecks.h"

#include "config/ConfigRecord.h"
#include "config/ConsoleHelp.h"
#include "config/VarLists.h"
#include "config/XX_Files.h"
#include "engine/ColumnCodes.h"
#include "engine/values/BitcoinAddress.h"
#include "engine/writers/ColumnTitles.h"
#include "engine/writers/SqlIdentifiers.h"
#include "engine/writers/SqlOutputWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace RunChecks {

namespace {

bool isControl(QChar c) { return c.category() == QChar::Other_Control; }

QString text(const char *source) { return QCoreApplication::translate("RunChecks", source); }

// The first few texts for a message; a message of thousands helps no one.
QString shownList(const QStringList &texts)
{
    constexpr qsizetype shownAtMost = 10;
    QStringList shown;
    for (qsizetype i = 0; i < texts.size() && i < shownAtMost; ++i)
        shown << Shown(texts.at(i));
    if (texts.size() > shownAtMost)
        shown << QCoreApplication::translate("RunChecks", "and %1 more").arg(texts.size() - shownAtMost);
    return shown.join(QStringLiteral(", "));
}

// The codes that have at least one per-country data file in DIR.
QSet<QString> codesWithFiles(const QString &dir)
{
    const QSet<QString> stems(XX_Files::cc_files.cbegin(), XX_Files::cc_files.cend());
    QSet<QString> codes;
    for (const QString &file : QDir(dir).entryList({QStringLiteral("*.enc")}, QDir::Files)) {
        const QString name = file.chopped(4);
        const qsizetype cut = name.indexOf(QLatin1Char('_'));
        if (cut > 0 && stems.contains(name.mid(cut + 1)))
            codes.insert(name.left(cut));
    }
    return codes;
}

// The first name the run would write with a control character in it.
QString controlInNames(const ConfigRecord &config, const QStringList &titles, const QString &outputType)
{
    for (int i = 0; i < titles.size() && i < VarLists::names.size(); ++i) {
        if (HoldsControl(titles.at(i)))
            return QCoreApplication::translate(
                       "RunChecks", "The heading of %1, %2, holds a control character; no heading may hold one")
                .arg(VarLists::names.at(i), Shown(titles.at(i)));
    }
    QStringList keys;
    if (outputType == QLatin1String("XML"))
        keys = {QStringLiteral("XMLRoot"), QStringLiteral("XMLRecord")};
    else if (outputType == QLatin1String("SQL"))
        keys = {QStringLiteral("tableName")};
    for (const QString &key : std::as_const(keys)) {
        const QString name = config.text(key);
        if (HoldsControl(name))
            return QCoreApplication::translate("RunChecks", "%1 %2 holds a control character; no name may hold one")
                .arg(key, Shown(name));
    }
    return QString();
}

// What the refusal of an SQL name says of each fault, for the table and for a column: whole
// sentences, so that every language orders them its own way. The name is %1; a column's
// heading follows it; a name too long ends with its length and the limit, in bytes.
struct SqlNameTexts
{
    SqlIdentifiers::NameFault fault;
    const char *table;
    const char *column;
};

// One literal a line, as the catalogue tools and the check of the catalogues read them.
// clang-format off
constexpr SqlNameTexts sqlNameTexts[] = {
    {SqlIdentifiers::NameFault::Empty,
     QT_TRANSLATE_NOOP("RunChecks", "The table name %1 (tableName) is empty, which PostgreSQL and MariaDB refuse"),
     QT_TRANSLATE_NOOP("RunChecks", "The column name %1 (the heading of %2) is empty, which PostgreSQL and MariaDB refuse")},
    {SqlIdentifiers::NameFault::EndsInBlank,
     QT_TRANSLATE_NOOP("RunChecks", "The table name %1 (tableName) ends in a blank, which MariaDB refuses"),
     QT_TRANSLATE_NOOP("RunChecks", "The column name %1 (the heading of %2) ends in a blank, which MariaDB refuses")},
    {SqlIdentifiers::NameFault::OutsideBmp,
     QT_TRANSLATE_NOOP("RunChecks", "The table name %1 (tableName) holds a character outside the Basic Multilingual Plane, which MariaDB refuses"),
     QT_TRANSLATE_NOOP("RunChecks", "The column name %1 (the heading of %2) holds a character outside the Basic Multilingual Plane, which MariaDB refuses")},
    {SqlIdentifiers::NameFault::TooLong,
     QT_TRANSLATE_NOOP("RunChecks", "The table name %1 (tableName) is %2 bytes long; the limit is %3 bytes (PostgreSQL cuts longer names, MariaDB refuses those of more than 64 characters)"),
     QT_TRANSLATE_NOOP("RunChecks", "The column name %1 (the heading of %2) is %3 bytes long; the limit is %4 bytes (PostgreSQL cuts longer names, MariaDB refuses those of more than 64 characters)")},
};
// clang-format on

// Why NAME may not be the table's name (HEADING empty) or the column name of the column
// HEADING, or the empty text when every database takes it.
QString sqlNameRefusal(const QString &name, const QString &heading)
{
    const SqlIdentifiers::NameFault fault = SqlIdentifiers::Fault(name);
    const auto entry = std::find_if(std::cbegin(sqlNameTexts), std::cend(sqlNameTexts),
                                    [fault](const SqlNameTexts &e) { return e.fault == fault; });
    if (entry == std::cend(sqlNameTexts))
        return QString();
    // One pass over all arguments, so that a name holding "%1" stays as it is.
    const QString shown = Shown(name);
    const QString bytes = QString::number(name.toUtf8().size());
    const QString limit = QString::number(SqlIdentifiers::MaxNameBytes);
    const bool tooLong = fault == SqlIdentifiers::NameFault::TooLong;
    if (heading.isEmpty())
        return tooLong ? text(entry->table).arg(shown, bytes, limit) : text(entry->table).arg(shown);
    return tooLong ? text(entry->column).arg(shown, heading, bytes, limit) : text(entry->column).arg(shown, heading);
}

// The first table or column name of an SQL script that a database refuses.
QString refusedSqlName(const ConfigRecord &config, const QStringList &titles)
{
    if (const QString why = sqlNameRefusal(config.text(QStringLiteral("tableName")), QString()); !why.isEmpty())
        return why;
    const QVector<OutputColumn> columns = ColumnTitles::Columns(config.text(QStringLiteral("ColumnOrder")), titles);
    const QStringList names = SqlOutputWriter::ColumnNames(columns);
    for (int i = 0; i < names.size(); ++i) {
        if (const QString why = sqlNameRefusal(names.at(i), columns.at(i).name); !why.isEmpty())
            return why;
    }
    return QString();
}

// Whether ColumnOrder selects COLUMN.
bool selects(const ConfigRecord &config, ColumnCodes::Column column)
{
    const QString order = config.text(QStringLiteral("ColumnOrder"));
    return std::any_of(order.cbegin(), order.cend(),
                       [column](QChar code) { return ColumnCodes::indexOfCode(code) == column; });
}

// Characters as a workbook counts them: a pair of surrogates is one.
qsizetype characters(const QString &text)
{
    return text.size() - std::count_if(text.cbegin(), text.cend(), [](QChar c) { return c.isLowSurrogate(); });
}

// The first heading or setting that would make a workbook cell longer than
// the format allows: a reader refuses the file, so the run would fail at the
// first such row.
QString tooLongForWorkbook(const ConfigRecord &config, const QStringList &titles)
{
    const QString limit = QString::number(MaxWorkbookCell);
    for (const OutputColumn &column : ColumnTitles::Columns(config.text(QStringLiteral("ColumnOrder")), titles)) {
        if (const qsizetype length = characters(column.title); length > MaxWorkbookCell)
            return QCoreApplication::translate("RunChecks",
                                               "The heading of %1 has %2 characters; a workbook cell holds at most %3")
                .arg(column.name)
                .arg(length)
                .arg(limit);
    }
    // The long text reaches its maximum always, the other columns where their
    // negative values are asked for; each runs past it.
    static constexpr ColumnCodes::Column reachingTheirMaximum[] = {
        ColumnCodes::Company,   ColumnCodes::Forename,  ColumnCodes::Lastname, ColumnCodes::Address,
        ColumnCodes::Town,      ColumnCodes::Zip,       ColumnCodes::Linkedin, ColumnCodes::Facebook,
        ColumnCodes::Instagram, ColumnCodes::Pinterest, ColumnCodes::X,        ColumnCodes::Telegram,
        ColumnCodes::LongText,  ColumnCodes::Bitcoin,   ColumnCodes::UUID};
    const qint64 longest = MaxWorkbookCell - ValueExcess;
    for (const ColumnCodes::Column column : reachingTheirMaximum) {
        const QString &name = VarLists::names.at(column);
        const QString maxKey = QStringLiteral("Max") + name;
        if (!selects(config, column) || config.integer(maxKey) <= longest
            || (column != ColumnCodes::LongText && !config.boolean(QStringLiteral("Neg") + name)))
            continue;
        // clang-format off
        return QCoreApplication::translate("RunChecks", "%1 is %2; a workbook cell holds at most %3 characters and values of %4 run up to %5 past %1, so with Excel it may be %6 at most")
            // clang-format on
            .arg(maxKey)
            .arg(config.integer(maxKey))
            .arg(limit)
            .arg(name)
            .arg(ValueExcess)
            .arg(longest);
    }
    return QString();
}

// A range of Bitcoin-style address lengths of which no valid address has one.
QString bitcoinOutOfReach(const ConfigRecord &config)
{
    if (!selects(config, ColumnCodes::Bitcoin) || config.boolean(QStringLiteral("NegBitcoin")))
        return QString();
    const qint64 minimum = config.integer(QStringLiteral("MinBitcoin"));
    const qint64 maximum = config.integer(QStringLiteral("MaxBitcoin"));
    if (qMax(minimum, maximum) >= BitcoinAddress::Shortest && qMin(minimum, maximum) <= BitcoinAddress::Longest)
        return QString();
    // clang-format off
    return QCoreApplication::translate("RunChecks", "MinBitcoin %1 to MaxBitcoin %2 lies outside the lengths a Bitcoin address can have, %3 to %4 characters; the range must reach into them")
        // clang-format on
        .arg(minimum)
        .arg(maximum)
        .arg(BitcoinAddress::Shortest)
        .arg(BitcoinAddress::Longest);
}

} // namespace

QString Shown(const QString &text)
{
    QString shown = QStringLiteral("\"");
    for (const QChar c : text) {
        if (isControl(c))
            shown += QStringLiteral("<U+%1>").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
        else
            shown += c;
    }
    return shown + QLatin1Char('"');
}

bool HoldsControl(const QString &text) { return std::any_of(text.cbegin(), text.cend(), isControl); }

QStringList CodesWithoutData(const QString &dataset, const QString &inputDir)
{
    const QSet<QString> present = codesWithFiles(inputDir);
    QSet<QString> seen;
    QStringList missing;
    for (const QString &code : dataset.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (XX_Files::Country_Code.contains(code) && present.contains(code))
            continue;
        if (!seen.contains(code)) {
            seen.insert(code);
            missing << code;
        }
    }
    return missing;
}

QString Refusal(const ConfigRecord &config, const QStringList &titles, const QString &inputDir,
                const QString &outputType)
{
    if (const QStringList codes = CodesWithoutData(config.text(QStringLiteral("Dataset")), inputDir);
        !codes.isEmpty()) {
        // Without the directory every code lacks its files; the directory is what is missing.
        if (!QFileInfo::exists(inputDir))
            return QCoreApplication::translate("RunChecks", "The input directory %1 does not exist")
                .arg(QDir::toNativeSeparators(inputDir));
        const QString message = codes.size() == 1
            ? QCoreApplication::translate("RunChecks", "Dataset names a country code without data files in %1: %2")
            : QCoreApplication::translate("RunChecks", "Dataset names country codes without data files in %1: %2");
        return message.arg(QDir::toNativeSeparators(inputDir), shownList(codes));
    }
    if (const QString unknown = ConsoleHelp::unknownColumnCodes(config.text(QStringLiteral("ColumnOrder")));
        !unknown.isEmpty()) {
        QStringList each;
        for (const QChar c : unknown) {
            if (!each.contains(QString(c)))
                each << QString(c);
        }
        return (each.size() == 1
                    ? QCoreApplication::translate("RunChecks", "ColumnOrder holds a code that no column has: %1")
                    : QCoreApplication::translate("RunChecks", "ColumnOrder holds codes that no column has: %1"))
            .arg(shownList(each));
    }
    if (const QString control = controlInNames(config, titles, outputType); !control.isEmpty())
        return control;
    if (const QString bitcoin = bitcoinOutOfReach(config); !bitcoin.isEmpty())
        return bitcoin;
    if (outputType == QLatin1String("XLSX"))
        return tooLongForWorkbook(config, titles);
    if (outputType == QLatin1String("SQL"))
        return refusedSqlName(config, titles);
    return QString();
}

} // namespace RunChecks
