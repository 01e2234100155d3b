#pragma once

#include <QtGlobal>

// The most the program reads of a file or a setting that comes from outside.
// Each bound lies far above the largest real value of its kind, so no real
// file or configuration meets it, while a hostile one (a link to /dev/zero, a
// file of a million keys, a setting of millions of codes) is refused with a
// message instead of filling the memory or stalling the program. The README
// names them.
namespace ReadLimits {

// Configuration and template files: the shipped ones hold about 8 KB.
inline constexpr qint64 ConfigFileBytes = 1024 * 1024;
// Files of the older list format: no larger than the configuration they held.
inline constexpr qint64 ListFileBytes = 1024 * 1024;
// The language file holds one resource string of 14 characters.
inline constexpr qint64 LanguageFileBytes = 1024;
// The key file holds 44 characters.
inline constexpr qint64 KeyFileBytes = 1024;
// Encrypted data files: the largest shipped one (DE_Address) has 56 KB.
inline constexpr qint64 DataFileBytes = 16 * 1024 * 1024;

// ColumnOrder: each of the 35 column codes once; four times that is more
// than any selection can need.
inline constexpr qsizetype ColumnOrderLength = 4 * 35;
// Dataset: one entry per country of the 45 of the data set; four times that
// is more than any real choice, repetitions included.
inline constexpr qsizetype DatasetEntries = 4 * 45;

} // namespace ReadLimits
