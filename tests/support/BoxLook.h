#pragma once

#include <QString>

class QMessageBox;
class QObject;
class QWidget;

// For a modal seam's look at the box it answers (ModalSeam::setNextAnswer): the box is shown
// without modality, so a test can measure it, press its keys or keep a picture of it.
namespace BoxLook {

// Shows BOX and waits until it is on the screen; the message box it is, or null for another.
QMessageBox *show(QObject *box);
// With PELGANO_SCREENSHOT_DIR=DIR set, shows BOX and saves it as DIR/NAME.png; else nothing.
void screenshot(QObject *box, const QString &name);

} // namespace BoxLook
