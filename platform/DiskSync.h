#pragma once

#include <QString>

class QFileDevice;

// Puts what was written to an open file on the disk before the file takes
// its name: a disk that fails the data only then (a network volume, a thin
// one) says so here, while the earlier file can still be kept.
class DiskSync
{
public:
    // The empty text when the data is on the disk, or when the file is one
    // the system cannot sync (a pipe, a read-only file system); the system's
    // reason otherwise.
    static QString toDisk(const QFileDevice &file);
};
