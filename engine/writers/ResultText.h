#pragma once

#include <QByteArray>
#include <QString>

// Writes the text of a result file in one piece, replacing the file only when
// the whole text is on disk.
class ResultText
{
public:
    // False with a message in *error when the file cannot be written.
    static bool Write(const QString &path, const QByteArray &utf8, QString *error);
};
