#include "engine/writers/ResultText.h"

#include <QCoreApplication>
#include <QSaveFile>

bool ResultText::Write(const QString &path, const QByteArray &utf8, QString *error)
{
    QSaveFile file(path);
    // Unbuffered: a buffered save file loses the failed write of its last
    // bytes at commit().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(utf8) != utf8.size() || !file.commit()) {
        if (error)
            *error = QCoreApplication::translate("ResultText", "Cannot write the result file %1: %2")
                         .arg(path, file.errorString());
        return false;
    }
    return true;
}
