#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A temporary input directory holding a fresh key file ("crypto" + the key
// ending) and the tables a test adds, each encrypted as the shipped data
// files are. Pass dir() as InputPath (it is absolute) and keyEnding() as the
// CSV ending to the storage class's data-file reader.
class EncryptedFixture
{
public:
    EncryptedFixture();

    bool isValid() const { return m_valid; }
    QString dir() const { return m_dir.path(); }
    QString keyEnding() const { return QStringLiteral(".csv"); }
    QString keyFile() const;
    QByteArray key() const { return m_key; }

    // Writes STEM.enc: the lines, each followed by CR LF, encrypted under the
    // fixture's key. Returns false when the file could not be written.
    bool addTable(const QString &stem, const QStringList &lines);
    // Writes STEM.enc with exactly these bytes (a damaged token, say).
    bool addRaw(const QString &stem, const QByteArray &bytes);
    // A token of TEXT under the fixture's key.
    QByteArray encrypt(const QByteArray &text) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_key;
    bool m_valid = false;
};
