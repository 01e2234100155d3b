/*
 * Sets up a throwaway directory with a fresh Fernet key and writes tables there as tokens under
 * that key, so the key file beside them decrypts them.
 */
#include "tests/support/EncryptedFixture.h"

#include "platform/Fernet.h"
#include "tests/support/TempConfigDir.h"

#include <QDir>

EncryptedFixture::EncryptedFixture()
    : m_key(Fernet::generateKey())
{
    m_valid = m_dir.isValid() && !m_key.isEmpty() && TempConfigDir::writeBytes(keyFile(), m_key);
}

QString EncryptedFixture::keyFile() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("crypto") + keyEnding());
}

QByteArray EncryptedFixture::encrypt(const QByteArray &text) const { return Fernet(m_key).encrypt(text); }

bool EncryptedFixture::addTable(const QString &stem, const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    // The whole table becomes one token, line endings included; an empty list encrypts an empty
    // text.
    return addRaw(stem, encrypt(text.toUtf8()));
}

bool EncryptedFixture::addRaw(const QString &stem, const QByteArray &bytes)
{
    return TempConfigDir::writeBytes(QDir(m_dir.path()).filePath(stem + QStringLiteral(".enc")), bytes);
}
