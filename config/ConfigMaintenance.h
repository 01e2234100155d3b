#pragma once

#include "config/ConfigRecord.h"

#include <QString>
#include <QStringList>

#include <iostream>

class ConfigClass;

// Maintenance of configuration directories from a console: rebuilding the
// template list of the default configuration, copying configuration
// directories, and converting files of the older list format (key:value per
// line, ending ".config") into JSON files.
class ConfigMaintenance
{
public:
    explicit ConfigMaintenance(ConfigClass &storage, std::istream &in = std::cin, std::ostream &out = std::cout);

    // The established interface: these names are fixed.

    // The record that older list lines describe: comment, blank and short
    // lines and lines without a colon are skipped; values become booleans,
    // integers, floats or texts.
    static ConfigRecord Convert_List_To_Dict(const QStringList &lines);

    // Older configuration file to this storage's JSON configuration file.
    // False when the older file cannot be read or the JSON file not written.
    bool Convert_Config_to_JSON();
    // The older file of every template listed in the JSON configuration to
    // the template's JSON file. False when the configuration cannot be read
    // or a template file not written; a template whose stem is not a plain
    // file name is refused.
    bool Convert_Templates_to_JSON();

    // 1: home/Documents/Pelgano/ConfigData, 2: the working directory's
    // ConfigData, 3: home/Pelgano/ConfigData; any other number: empty.
    QString Config_Dir(int number) const;

    // Copies every regular file that matches SOURCEPATTERN (wildcards in its
    // last part) into DESTINATION, keeping modification times and
    // permissions. Stops at the first failure and prints it; false then.
    bool Copy_ConfigDir(const QString &sourcePattern, const QString &destination);
    // Removes every regular file that matches PATTERN; never a directory.
    // Stops at the first failure and prints it; false then.
    bool Remove_ConfigDir(const QString &pattern);

    // House names.

    // The maintenance command: rebuild the template list of the default
    // configuration, then, each on an explicit yes, replace the two copies of
    // the configuration directory. Returns the exit code.
    int Run();

private:
    // Replace the files of DESTINATION by those of SOURCE.
    void replaceDirectory(const QString &source, const QString &destination);

    ConfigClass &m_storage;
    std::istream &m_in;
    std::ostream &m_out;
};
