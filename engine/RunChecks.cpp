/*
 * Decides whether a run can go ahead with its settings and words the reason when it cannot.
 * Refusal puts its questions in a fixed order, from country data through column codes to the names
 * that will be written, and returns the first finding; an empty string means there was none.
 * Nothing is remembered between calls, so the data directory is listed anew each time. Offending
 * texts go through Shown, which makes control characters visible in the message.
 */
#include "engine/RunChecks.h"

#include "config/ConfigRecord.h"
#include "config/ConsoleHelp.h"
#include "config/VarLists.h"
#include "config/XX_Files.h"
#include "engine/writers/ColumnTitles.h"
#include "engine/writers/SqlIdentifiers.h"
#include "engine/writers/SqlOutputWriter.h"

#include <QDir>
#include <QSet>

#include <algorithm>

namespace RunChecks {

namespace {

// Tab, line feed and U+0085 are in this category; invisible format characters such as the
// zero-width space are not.
bool isControl(QChar c) { return c.category() == QChar::Other_Control; }

// The first few texts for a message; a message of thousands helps no one.
QString shownList(const QStringList &texts)
{
    constexpr qsizetype shownAtMost = 10;
    QStringList shown;
    for (qsizetype i = 0; i < texts.size() && i < shownAtMost; ++i)
        shown << Shown(texts.at(i));
    // Twelve texts give ten quoted ones and "and 2 more".
    if (texts.size() > shownAtMost)
        shown << QStringLiteral("and %1 more").arg(texts.size() - shownAtMost);
    return shown.join(QStringLiteral(", "));
}

// The codes that have at least one per-country data file in DIR.
QSet<QString> codesWithFiles(const QString &dir)
{
    // Only listed stems count, so an unrelated .enc file with an underscore in its name does not
    // make a country present.
    const QSet<QString> stems(XX_Files::cc_files.cbegin(), XX_Files::cc_files.cend());
    QSet<QString> codes;
    for (const QString &file : QDir(dir).entryList({QStringLiteral("*.enc")}, QDir::Files)) {
        const QString name = file.chopped(4);
        // The first underscore parts code from stem, and the stem may hold more of them:
        // "DE_A_B.enc" gives "DE" and "A_B". A cut of -1 or 0 means there is no code in front.
        const qsizetype cut = name.indexOf(QLatin1Char('_'));
        if (cut > 0 && stems.contains(name.mid(cut + 1)))
            codes.insert(name.left(cut));
    }
    return codes;
}

// The first name the run would write with a control character in it.
QString controlInNames(const ConfigRecord &config, const QStringList &titles, const QString &outputType)
{
    // Every heading is checked, whether or not ColumnOrder selects its column. Stopping at the
    // shorter list keeps both lookups within range.
    for (int i = 0; i < titles.size() && i < VarLists::names.size(); ++i) {
        if (HoldsControl(titles.at(i)))
            return QStringLiteral("The heading of %1, %2, holds a control character; no heading may hold one")
                .arg(VarLists::names.at(i), Shown(titles.at(i)));
    }
    // Other output types leave the list empty, so for them only the headings are checked.
    QStringList keys;
    if (outputType == QLatin1String("XML"))
        keys = {QStringLiteral("XMLRoot"), QStringLiteral("XMLRecord")};
    else if (outputType == QLatin1String("SQL"))
        keys = {QStringLiteral("tableName")};
    for (const QString &key : std::as_const(keys)) {
        const QString name = config.text(key);
        if (HoldsControl(name))
            return QStringLiteral("%1 %2 holds a control character; no name may hold one").arg(key, Shown(name));
    }
    return QString();
}

// The first table or column name of an SQL script that a database refuses.
QString refusedSqlName(const ConfigRecord &config, const QStringList &titles)
{
    const QString table = config.text(QStringLiteral("tableName"));
    if (const QString why = SqlIdentifiers::Refusal(table); !why.isEmpty())
        return QStringLiteral("The table name %1 (tableName) %2").arg(Shown(table), why);
    const QVector<OutputColumn> columns = ColumnTitles::Columns(config.text(QStringLiteral("ColumnOrder")), titles);
    const QStringList names = SqlOutputWriter::ColumnNames(columns);
    // Names and columns are read with the same index: ColumnNames has to return one name per
    // column in the same order, or the message would blame the wrong heading.
    for (int i = 0; i < names.size(); ++i) {
        if (const QString why = SqlIdentifiers::Refusal(names.at(i)); !why.isEmpty())
            return QStringLiteral("The column name %1 (the heading of %2) %3")
                .arg(Shown(names.at(i)), columns.at(i).name, why);
    }
    return QString();
}

} // namespace

// A tab becomes <U+0009> and an escape <U+001B>. The upper-casing touches only that inserted
// piece, not the text around it.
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

// A code has to be in Country_Code and have a file as well. Empty entries are skipped, so an empty
// dataset yields no missing codes. Entries are not trimmed: " US" is another code than "US".
QStringList CodesWithoutData(const QString &dataset, const QString &inputDir)
{
    const QSet<QString> present = codesWithFiles(inputDir);
    QSet<QString> seen;
    QStringList missing;
    for (const QString &code : dataset.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (XX_Files::Country_Code.contains(code) && present.contains(code))
            continue;
        // Each missing code is listed once, in the order of first appearance: "XX;YY;XX" gives XX
        // and YY.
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
    if (const QStringList codes = CodesWithoutData(config.text(QStringLiteral("Dataset")), inputDir); !codes.isEmpty())
        return QStringLiteral("Dataset names %1 without data files in %2: %3")
            .arg(codes.size() == 1 ? QStringLiteral("a country code") : QStringLiteral("country codes"),
                 QDir::toNativeSeparators(inputDir), shownList(codes));
    if (const QString unknown = ConsoleHelp::unknownColumnCodes(config.text(QStringLiteral("ColumnOrder")));
        !unknown.isEmpty()) {
        QStringList each;
        for (const QChar c : unknown) {
            if (!each.contains(QString(c)))
                each << QString(c);
        }
        return QStringLiteral("ColumnOrder holds %1 that no column has: %2")
            .arg(each.size() == 1 ? QStringLiteral("a code") : QStringLiteral("codes"), shownList(each));
    }
    // Comes before the SQL check, so a table name with a control character gets this message
    // whatever SqlIdentifiers would say of it.
    if (const QString control = controlInNames(config, titles, outputType); !control.isEmpty())
        return control;
    if (outputType == QLatin1String("SQL"))
        return refusedSqlName(config, titles);
    return QString();
}

} // namespace RunChecks
