#pragma once

#include "config/ConfigRecord.h"

#include <QString>
#include <QStringList>

#include <iostream>
#include <utility>

// Completeness check of a configuration file: does it hold every key that the
// settings flows and the generation run look up?
class CheckConfig
{
public:
    // The established interface: these names are fixed.

    explicit CheckConfig(void *parent = nullptr);

    // The 299 required keys, in the order in which missing keys are reported.
    static QStringList All_Config();

    // Examines the file at PATH (empty: the default configuration file).
    // (true, {}) when the file counts as complete, else (false, the missing
    // keys in All_Config order). A file that cannot be read, is empty or
    // holds no JSON object lacks every required key.
    std::pair<bool, QStringList> Check(const QString &path) const;

    // House names.

    // The same examination of a record already read.
    static std::pair<bool, QStringList> CheckRecord(const ConfigRecord &record);

    // The console report of Check(PATH): "True" or "False" on a line, then
    // "KEY <key> is missing" for each missing key. Returns the exit code:
    // 0 when complete, 1 otherwise.
    int PrintCheck(const QString &path, std::ostream &out = std::cout) const;
};
