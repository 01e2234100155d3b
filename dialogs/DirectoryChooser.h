#pragma once

#include <QString>

// The directory choosers of the input and output dialogs: the toolkit's dialog for an existing
// directory, without a parent, showing directories only.
namespace DirectoryChooser {

// The chosen directory as the toolkit gives it, or FALLBACK when the user cancels.
QString choose(const QString &caption, const QString &startDirectory, const QString &fallback);

} // namespace DirectoryChooser
