// Prepares the encrypted data set: makes a key, encrypts a plain table with
// it and opens an encrypted one again.
//
//   pelgano-data keygen KEYFILE
//   pelgano-data encrypt KEYFILE PLAIN ENC
//   pelgano-data decrypt KEYFILE ENC PLAIN
//
// Exits with 0 on success; on any failure prints one line and exits with 1
// (2 for a wrong command line).

#include "config/ConfigClass.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "pelgano-data: %s\n", message.toLocal8Bit().constData());
    return 1;
}

int usage()
{
    std::fputs("usage: pelgano-data keygen KEYFILE | encrypt KEYFILE PLAIN ENC | decrypt KEYFILE ENC PLAIN\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usage();
    const QString command = args.first();
    ConfigClass storage;

    if (command == QLatin1String("keygen") && args.size() == 2) {
        const StorageResult written = storage.CryptoKey_Create(args.at(1));
        return written ? 0 : fail(written.message);
    }
    if ((command == QLatin1String("encrypt") || command == QLatin1String("decrypt")) && args.size() == 4) {
        const CryptoKeyResult key = storage.CryptoKey_Read(args.at(1));
        if (!key.ok())
            return fail(key.message);
        const StorageResult written = command == QLatin1String("encrypt")
            ? storage.Encrypt_File(args.at(2), args.at(3))
            : storage.Decrypt_File(args.at(2), args.at(3));
        return written ? 0 : fail(written.message);
    }
    return usage();
}
