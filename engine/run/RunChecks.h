#pragma once

#include <QString>
#include <QStringList>

class ConfigRecord;

// The settings a run refuses before it opens any file, because the result
// would be a file of placeholders or one its reader refuses: country codes
// without data, characters of ColumnOrder that name no column, names holding
// control characters, SQL names PostgreSQL or MariaDB would not take, workbook
// cells longer than the format allows and Bitcoin-style address lengths no
// valid address has.
namespace RunChecks {

// The most characters a workbook cell holds.
constexpr qint64 MaxWorkbookCell = 32767;
// How far a value may run past the maximum length it is drawn for: a long
// text by its last word, a negative value by its last part and what it is
// lengthened by (50 characters of a long text, a link's address).
constexpr qint64 ValueExcess = 100;

// Why the configuration cannot run, or the empty text. TITLES are the 35
// column titles of the run (ColumnTitles::Titles), INPUTDIR the resolved
// input directory, OUTPUTTYPE the run's format ("CSV" … "XLSX").
QString Refusal(const ConfigRecord &config, const QStringList &titles, const QString &inputDir,
                const QString &outputType);

// The codes of DATASET (";"-separated, empty ones skipped) that name no
// country of the data sets or have none of their data files in INPUTDIR, in
// their order, each once.
QStringList CodesWithoutData(const QString &dataset, const QString &inputDir);

// TEXT between double quotes, its control characters shown as <U+0000> and
// the like, for a message.
QString Shown(const QString &text);

// Whether TEXT holds a control character (NUL, a tab, a line break, DEL …).
bool HoldsControl(const QString &text);

} // namespace RunChecks
