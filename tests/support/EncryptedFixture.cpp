#include "EncryptedFixture.h"

#include "Fernet.h"

#include <QDir>
#include <QFile>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

EncryptedFixture::EncryptedFixture()
    : m_key(Fernet::generateKey())
{
    m_valid = m_dir.isValid() && !m_key.isEmpty() && writeFile(keyFile(), m_key);
}

QString EncryptedFixture::keyFile() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("crypto") + keyEnding());
}

QByteArray EncryptedFixture::encrypt(const QByteArray &text) const
{
    return Fernet(m_key).encrypt(text);
}

bool EncryptedFixture::addTable(const QString &stem, const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return addRaw(stem, encrypt(text.toUtf8()));
}

bool EncryptedFixture::addRaw(const QString &stem, const QByteArray &bytes)
{
    return writeFile(QDir(m_dir.path()).filePath(stem + QStringLiteral(".enc")), bytes);
}
