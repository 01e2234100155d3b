/*
 * Reads and writes data tables as lists of text lines, stored either plain or as Fernet tokens,
 * and converts whole files or single byte strings between the two forms. ReadTestFile,
 * WriteTestFile and their _EXTRA forms build a key path and a data path in one directory and pass
 * both to readDataFile or writeDataFile. Those two call CryptoKey_Read first, which replaces the
 * shared m_key and m_cipher, so the key held afterwards comes from the last directory used.
 * Encrypt_File, EncryptLine and DecryptLine work with that held cipher and therefore need an
 * earlier successful key read.
 */
#include "config/ConfigClass.h"

#include "config/ConfigClassInternal.h"
#include "config/ReadLimits.h"
#include "platform/Fernet.h"

#include <QCoreApplication>
#include <QDir>

using namespace ConfigClassDetail;

// ---------------------------------------------------------------------------
// Encrypted data files

namespace {

QString notRead(const QString &name, const QString &why)
{
    // Both values go into a single arg() call, so a "%2" inside the file name is kept as text and
    // not replaced by the reason.
    return QCoreApplication::translate("ConfigClass", "Data file %1 could not be read: %2").arg(name, why);
}

} // namespace

// Loads the key file and makes it the key of this object. An unreadable file gives MissingKeyFile,
// unusable content gives BadKey, and the message is ready for display in both cases.
CryptoKeyResult ConfigClass::CryptoKey_Read(const QString &keyPath)
{
    // The old key goes before the read, so a failed call leaves no key at all instead of the one
    // from an earlier directory.
    m_key.clear();
    m_cipher.reset();
    const ReadBytes raw = readAll(keyPath, ReadLimits::KeyFileBytes);
    if (!raw.ok) {
        fprint(QStringLiteral("ERROR IN CRYPTOMODULE"));
        return {{},
                DataFileError::MissingKeyFile,
                QCoreApplication::translate("ConfigClass", "The key file %1 could not be read: %2")
                    .arg(QDir::toNativeSeparators(keyPath), raw.error)};
    }
    // The cipher stays local until it proves valid. A non-null m_cipher set here is thus usable,
    // and the other methods only need to test the pointer.
    auto cipher = std::make_unique<Fernet>(raw.bytes);
    if (!cipher->isValid())
        return {{},
                DataFileError::BadKey,
                QCoreApplication::translate("ConfigClass", "The key file %1 holds no valid key")
                    .arg(QDir::toNativeSeparators(keyPath))};
    m_key = raw.bytes;
    m_cipher = std::move(cipher);
    return {m_key, DataFileError::None, {}};
}

// Runs the checks in a fixed order: name, key, file, token, UTF-8. The first one to fail decides
// the error code, and lines is then empty.
DataFileResult ConfigClass::readDataFile(bool encoded, const QString &name, const QString &keyPath,
                                         const QString &dataPath)
{
    if (!isSafeFileStem(name))
        return {{},
                DataFileError::BadName,
                QCoreApplication::translate("ConfigClass", "The data file name %1 is not allowed").arg(name)};
    // The key is read even when encoded is false, so a plain table also needs a valid key file
    // beside it. Success here guarantees that m_cipher is set for the decryption below.
    const CryptoKeyResult key = CryptoKey_Read(keyPath);
    if (!key.ok()) {
        if (key.error == DataFileError::BadKey)
            fprint(QStringLiteral("Unexpected type(err)=InvalidKey"));
        return {{}, key.error, notRead(name, key.message)};
    }
    const ReadBytes raw = readAll(dataPath, ReadLimits::DataFileBytes);
    if (!raw.ok) {
        fprint(QStringLiteral("FILE: ") + name + QStringLiteral(" --> ") + dataPath + QStringLiteral(" --> ")
               + raw.error);
        // The refused flag separates a file that exists but is not accepted, such as a device or
        // one over the size limit, from one that could not be opened or read.
        return {{},
                raw.refused ? DataFileError::Refused : DataFileError::MissingFile,
                notRead(name, QDir::toNativeSeparators(dataPath) + QStringLiteral(": ") + raw.error)};
    }
    QByteArray plain = raw.bytes;
    if (encoded) {
        const Fernet::Decrypted opened = m_cipher->decrypt(raw.bytes);
        if (!opened.ok()) {
            fprint(QStringLiteral("Unexpected type(err)=InvalidToken"));
            return {{},
                    DataFileError::BadToken,
                    QCoreApplication::translate("ConfigClass", "Data file %1 could not be decrypted: %2")
                        .arg(name, QString::fromLatin1(Fernet::errorText(opened.error)))};
        }
        plain = opened.plain;
    }
    // Decoding comes after decryption because the token wraps the UTF-8 bytes of the table, not
    // its characters.
    QString text;
    if (!decodeUtf8(plain, &text)) {
        fprint(QStringLiteral("Unexpected type(err)=UnicodeDecodeError"));
        return {{},
                DataFileError::NotText,
                notRead(name, QCoreApplication::translate("ConfigClass", "it is not UTF-8 text"))};
    }
    return {SplitDataText(text), DataFileError::None, {}};
}

DataFileResult ConfigClass::ReadTestFileResult(bool encoded, const QString &name, const QString &inputPath,
                                               const QString &ending)
{
    // A bad name goes on with empty paths, so no directory is resolved for it. readDataFile
    // rejects the name before it looks at either path.
    if (!isSafeFileStem(name))
        return readDataFile(encoded, name, QString(), QString());
    const DataFilePaths paths = dataFilePaths(encoded, name, inputPath, ending, InputDir::Resolved);
    return readDataFile(encoded, name, paths.key, paths.data);
}

QStringList ConfigClass::ReadTestFile(bool encoded, const QString &name, const QString &inputPath,
                                      const QString &ending)
{
    // The error code is dropped here: a failed read and an empty file both give an empty list.
    // Callers that must tell them apart use ReadTestFileResult.
    return ReadTestFileResult(encoded, name, inputPath, ending).lines;
}

// Takes inputPath as given instead of resolving it through GetTestPath. On failure the error code
// stays set, but lines holds the single entry "NOT READABLE", so a caller that looks only at lines
// still gets one row.
DataFileResult ConfigClass::ReadTestFile_EXTRA(bool encoded, const QString &name, const QString &inputPath,
                                               const QString &ending)
{
    const DataFilePaths paths = dataFilePaths(encoded, name, inputPath, ending, InputDir::AsGiven);
    DataFileResult result = readDataFile(encoded, name, paths.key, paths.data);
    if (!result.ok()) {
        fprint(QStringLiteral("ERROR IN READING TESTFILE: ") + name);
        result.lines = QStringList{QStringLiteral("NOT READABLE")};
    }
    return result;
}

// Common path builder for the GetTestFile family. An unsafe stem gives an empty path, which
// callers must treat as a rejected name.
QString ConfigClass::testFile(const QString &name, const QString &inputPath, const QString &ending, InputDir dir)
{
    if (!isSafeFileStem(name))
        return {};
    return joinPath(dir == InputDir::Resolved ? GetTestPath(inputPath) : inputPath, name + ending);
}

ConfigClass::DataFilePaths ConfigClass::dataFilePaths(bool encoded, const QString &name, const QString &inputPath,
                                                      const QString &ending, InputDir dir)
{
    // The key file takes the caller's ending even for encoded data; only the data file switches to
    // fileend_enc. With ending ".x" and encoded set, the pair is cryptofile + ".x" and name +
    // fileend_enc.
    return {testFile(cryptofile, inputPath, ending, dir),
            testFile(name, inputPath, encoded ? fileend_enc : ending, dir)};
}

QString ConfigClass::GetTestFile(const QString &name, const QString &inputPath, const QString &ending)
{
    return testFile(name, inputPath, ending, InputDir::Resolved);
}

QString ConfigClass::GetTestFileEncoded(const QString &name, const QString &inputPath)
{
    return testFile(name, inputPath, fileend_enc, InputDir::Resolved);
}

QString ConfigClass::GetTestFileDecoded(const QString &name, const QString &inputPath)
{
    return testFile(name, inputPath, fileend_dec, InputDir::Resolved);
}

QString ConfigClass::GetTestFile_EXTRA(const QString &name, const QString &inputPath, const QString &ending)
{
    return testFile(name, inputPath, ending, InputDir::AsGiven);
}

QString ConfigClass::GetTestFileEncoded_EXTRA(const QString &name, const QString &inputPath)
{
    return testFile(name, inputPath, fileend_enc, InputDir::AsGiven);
}

QString ConfigClass::GetTestFileDecoded_EXTRA(const QString &name, const QString &inputPath)
{
    return testFile(name, inputPath, fileend_dec, InputDir::AsGiven);
}

// Makes a new random key, holds it in m_key and writes it to keyPath.
StorageResult ConfigClass::CryptoKey_Create(const QString &keyPath)
{
    const QByteArray key = Fernet::generateKey();
    if (key.isEmpty())
        return StorageResult::failure(keyPath,
                                      QCoreApplication::translate("ConfigClass", "No random key could be made"));
    m_key = key;
    // The old cipher belongs to the previous key and must not outlive it. Encrypt_File,
    // EncryptLine and DecryptLine refuse to work until CryptoKey_Read builds a new one, while
    // Decrypt_File works from m_key directly.
    m_cipher.reset();
    return writeBytes(keyPath, key, QStringLiteral("ERROR IN WRITING FILE: "));
}

namespace {

QByteArray joinDataLines(const QStringList &lines)
{
    QString text;
    // Every line gets a terminator, the last one too: {"a", "b"} becomes "a\r\nb\r\n".
    // SplitDataText turns that back into "a", "b" and a final empty entry. An empty list gives
    // empty content.
    for (const QString &line : lines)
        text += line + QLatin1String("\r\n");
    return text.toUtf8();
}

} // namespace

// Mirrors readDataFile: the name is checked first, then the key is read even for plain output, and
// nothing is written unless both succeed.
StorageResult ConfigClass::writeDataFile(bool encoded, const QString &name, const QString &keyPath,
                                         const QString &dataPath, const QStringList &lines)
{
    if (!isSafeFileStem(name))
        return StorageResult::failure(
            name, QCoreApplication::translate("ConfigClass", "The data file name %1 is not allowed").arg(name));
    const CryptoKeyResult key = CryptoKey_Read(keyPath);
    if (!key.ok())
        return StorageResult::failure(keyPath, key.message);
    const QByteArray plain = joinDataLines(lines);
    const QByteArray content = encoded ? m_cipher->encrypt(plain) : plain;
    // A Fernet token carries a header and a signature even for empty input, so an empty result can
    // only mean that encryption failed. Plain content may be empty, hence the test on encoded.
    if (encoded && content.isEmpty())
        return StorageResult::failure(
            dataPath, QCoreApplication::translate("ConfigClass", "Data file %1 could not be encrypted").arg(name));
    return writeBytes(dataPath, content, QStringLiteral("ERROR IN WRITING FILE: ") + name + QLatin1Char(' '));
}

StorageResult ConfigClass::WriteTestFile(bool encoded, const QString &name, const QString &inputPath,
                                         const QString &ending, const QStringList &lines)
{
    const DataFilePaths paths = dataFilePaths(encoded, name, inputPath, ending, InputDir::Resolved);
    return writeDataFile(encoded, name, paths.key, paths.data, lines);
}

StorageResult ConfigClass::WriteTestFile_EXTRA(bool encoded, const QString &name, const QString &inputPath,
                                               const QString &ending, const QStringList &lines)
{
    const DataFilePaths paths = dataFilePaths(encoded, name, inputPath, ending, InputDir::AsGiven);
    return writeDataFile(encoded, name, paths.key, paths.data, lines);
}

// Writes plain text without touching the key, so it works in a directory that has no key file and
// leaves m_key and m_cipher as they were.
StorageResult ConfigClass::WriteTestFile_EXTRA_NE(const QString &name, const QString &inputPath, const QString &ending,
                                                  const QStringList &lines)
{
    const QString dataPath = testFile(name, inputPath, ending, InputDir::AsGiven);
    if (dataPath.isEmpty())
        return StorageResult::failure(
            name, QCoreApplication::translate("ConfigClass", "The data file name %1 is not allowed").arg(name));
    return writeBytes(dataPath, joinDataLines(lines),
                      QStringLiteral("ERROR IN WRITING FILE: ") + name + QLatin1Char(' '));
}

StorageResult ConfigClass::Encrypt_File(const QString &inputFile, const QString &outputFile)
{
    if (!m_cipher)
        return StorageResult::failure(outputFile, QCoreApplication::translate("ConfigClass", "No key has been read"));
    const ReadBytes raw = readAll(inputFile, ReadLimits::DataFileBytes);
    if (!raw.ok)
        return StorageResult::failure(
            inputFile,
            QCoreApplication::translate("ConfigClass", "The file %1 could not be read: %2").arg(inputFile, raw.error));
    QByteArray bytes = raw.bytes;
    // Stored tables end their lines in CR LF; a file with one kind of lone
    // line end is brought to that form, mixed files stay as they are.
    if (!bytes.contains("\r\n") && !bytes.contains("\n\r")) {
        // "a\nb" and "a\rb" both become "a\r\nb". "a\nb\rc" holds both kinds and is left alone, as
        // is text without any line end.
        const bool hasLf = bytes.contains('\n');
        const bool hasCr = bytes.contains('\r');
        if (hasLf && !hasCr)
            bytes.replace("\n", "\r\n");
        else if (hasCr && !hasLf)
            bytes.replace("\r", "\r\n");
    }
    const QByteArray token = m_cipher->encrypt(bytes);
    if (token.isEmpty())
        return StorageResult::failure(
            outputFile,
            QCoreApplication::translate("ConfigClass", "The file %1 could not be encrypted").arg(inputFile));
    return writeBytes(outputFile, token, QStringLiteral("ERROR IN WRITING FILE: "));
}

StorageResult ConfigClass::Decrypt_File(const QString &inputFile, const QString &outputFile)
{
    // Builds its own cipher from m_key, so it also works right after CryptoKey_Create, when
    // m_cipher is null. The decrypted bytes are written unchanged, with no line end conversion.
    const Fernet cipher(m_key);
    if (!cipher.isValid())
        return StorageResult::failure(outputFile, QCoreApplication::translate("ConfigClass", "No valid key is held"));
    const ReadBytes raw = readAll(inputFile, ReadLimits::DataFileBytes);
    if (!raw.ok)
        return StorageResult::failure(
            inputFile,
            QCoreApplication::translate("ConfigClass", "The file %1 could not be read: %2").arg(inputFile, raw.error));
    const Fernet::Decrypted opened = cipher.decrypt(raw.bytes);
    if (!opened.ok())
        return StorageResult::failure(
            inputFile,
            QCoreApplication::translate("ConfigClass", "The file %1 could not be decrypted: %2")
                .arg(inputFile, QString::fromLatin1(Fernet::errorText(opened.error))));
    return writeBytes(outputFile, opened.plain, QStringLiteral("ERROR IN WRITING FILE: "));
}

// Returns an empty array when no key has been read.
QByteArray ConfigClass::EncryptLine(const QByteArray &bytes) const
{
    return m_cipher ? m_cipher->encrypt(bytes) : QByteArray();
}

std::optional<QByteArray> ConfigClass::DecryptLine(const QByteArray &token) const
{
    // nullopt stands for a missing key or a rejected token. An empty array is a valid result, the
    // decryption of an empty text.
    if (!m_cipher)
        return std::nullopt;
    const Fernet::Decrypted opened = m_cipher->decrypt(token);
    if (!opened.ok())
        return std::nullopt;
    return opened.plain;
}

// Empty fields are kept, so column positions hold: "a;;b" gives "a", "" and "b". An empty line
// gives one empty field.
QStringList ConfigClass::SplitLine(const QString &line) { return line.split(QLatin1Char(';')); }

// Splits at one kind of line end only, the first found in the order CR LF, CR, LF. "a\r\nb\nc"
// gives "a" and "b\nc". The CR LF test must come first, or the CR test would match such text and
// leave a "\n" at the start of the following lines.
QStringList ConfigClass::SplitDataText(const QString &text)
{
    if (text.isEmpty())
        return {};
    if (text.contains(QLatin1String("\r\n")))
        return text.split(QLatin1String("\r\n"));
    if (text.contains(QLatin1Char('\r')))
        return text.split(QLatin1Char('\r'));
    if (text.contains(QLatin1Char('\n')))
        return text.split(QLatin1Char('\n'));
    return {text};
}
