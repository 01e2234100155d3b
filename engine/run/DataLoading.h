#pragma once

#include "engine/ColumnCodes.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class ConfigClass;
class DataTables;

// Reads the data files of one run: the world-wide files once, and for each
// country the files its selected columns need. Every file is decrypted and
// split into fields once; the generators then draw from the tables in memory.
// Which data files exist is learnt from one listing of the input directory,
// so no generator tests the file system per record.
class DataLoading
{
public:
    using Selection = ColumnCodes::Selection;
    using LogLine = std::function<void(const QString &line)>;

    // inputPath: the configuration's InputPath; keyEnding: its CSVFile.
    DataLoading(ConfigClass &storage, const QString &inputPath, const QString &keyEnding, LogLine log);

    // The resolved input directory.
    QString inputDirectory() const { return m_inputDir; }

    // The data files a country needs for the selected columns, in the order
    // they are read; conditional stems only when the file exists.
    QStringList CountryFiles(const QString &code, const Selection &selected) const;

    QString errorString() const { return m_error; }

    // The established interface: these names are fixed.

    // True when the data file NAME (without ending) exists in the input
    // directory, as the listing taken at construction saw it.
    bool FileExist(const QString &name) const;

    // Fills the world tables. False, with errorString() set, when a file
    // cannot be decrypted or the key is unusable; the run must end then.
    bool ReadWWData(DataTables &tables);
    // Replaces the country tables by those of CODE; the world tables stay.
    bool ReadCountryData(const QString &code, const Selection &selected, DataTables &tables);

private:
    // Reads one file; false on a failure that ends the run. A missing file
    // gives no lines and is no failure.
    bool read(const QString &name, QStringList &lines);

    ConfigClass &m_storage;
    QString m_inputPath;
    QString m_inputDir;
    QString m_keyEnding;
    LogLine m_log;
    QSet<QString> m_present;
    QString m_error;
};
