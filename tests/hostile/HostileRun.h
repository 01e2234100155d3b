#pragma once

// Shared by the hostile-input tests: a default configuration over the shipped
// data set, a run through the real generation dialog, and the reader check of
// many result files at once.

#include "config/ConfigKeys.h"
#include "config/ConfigRecord.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace HostileRun {

inline const QString kTestData = QStringLiteral(PELGANO_RUNTIME_DIR "/TestData");

// Every column code in vocabulary order.
QString allColumns();

// The shipped defaults with the shipped data set, OUTPUTPATH for the results,
// two records over two countries and every column.
ConfigRecord baseConfig(const QString &outputPath, const QString &format);

struct Outcome
{
    bool ok = false;
    QString resultFile;
    QString error;
    QString outputDirectory;
    qint64 records = 0;
    int columns = 0; // columns written per record
    // Rows as the SQL writer writes them (translated, apostrophes as acute
    // accents, empty values as null), in ColumnOrder order.
    QJsonArray sqlRows;
    // The column names the SQL writer derives from the titles.
    QStringList sqlColumns;
};

// One run as the generation dialog makes it, without the dialog; with a
// SEED other than 0 the run draws the same records every time.
Outcome run(const ConfigRecord &config, const QString &logPath, quint64 seed = 0);

// The manifest entry check_readable.py needs for the result of OUTCOME.
QJsonObject manifestEntry(const ConfigRecord &config, const Outcome &outcome, const QString &label);

// Runs check_readable.py on the entries; returns its report, empty when every
// file was accepted.
QString readersReject(const QJsonArray &manifest, const QString &scratchDir);

} // namespace HostileRun
