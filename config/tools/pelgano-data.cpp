// Prepares the encrypted data set: makes a key, encrypts a plain table with
// it and opens an encrypted one again.
//
//   pelgano-data keygen [--replace] KEYFILE
//   pelgano-data encrypt KEYFILE PLAIN ENC
//   pelgano-data decrypt KEYFILE ENC PLAIN
//
// Exits with 0 on success; on any failure prints one line and exits with 1
// (2 for a wrong command line, and for a key file that exists: a new key
// would leave every file encrypted with the old one unreadable, so it is
// replaced only when --replace asks for it).

#include "config/ConfigClass.h"
#include "config/ConsoleHelp.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "pelgano-data: %s\n", message.toLocal8Bit().constData());
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString program = QStringLiteral("pelgano-data");
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Prepares the encrypted data set (Fernet tokens)."));
    parser.addPositionalArgument(
        QStringLiteral("command"),
        QStringLiteral("keygen makes a new key file (an existing one only with --replace); encrypt turns the plain "
                       "file PLAIN into the token file ENC; "
                       "decrypt turns ENC back into PLAIN."),
        QStringLiteral("keygen [--replace] KEYFILE | encrypt KEYFILE PLAIN ENC | decrypt KEYFILE ENC PLAIN"));
    const QCommandLineOption replaceOption(
        QStringLiteral("replace"),
        QStringLiteral("keygen only: replace an existing key file (the files encrypted with it can no longer be "
                       "read)."));
    parser.addOption(replaceOption);
    if (const std::optional<int> status = ConsoleHelp::parse(parser, program))
        return *status;
    const QStringList args = parser.positionalArguments();
    if (args.isEmpty())
        return ConsoleHelp::refuse(program, QStringLiteral("a command is needed: keygen, encrypt or decrypt"));
    const QString command = args.first();
    const bool crypt = command == QLatin1String("encrypt") || command == QLatin1String("decrypt");
    if (command != QLatin1String("keygen") && !crypt)
        return ConsoleHelp::refuse(program, QStringLiteral("unknown command \"%1\"").arg(command));
    const int wanted = crypt ? 4 : 2;
    if (args.size() != wanted) {
        return ConsoleHelp::refuse(
            program,
            QStringLiteral("%1 takes %2 file names, not %3").arg(command).arg(wanted - 1).arg(args.size() - 1));
    }

    if (crypt && parser.isSet(replaceOption))
        return ConsoleHelp::refuse(program, QStringLiteral("--replace is taken by keygen alone"));

    ConfigClass storage;
    if (!crypt) {
        // A link counts too, dangling or not: writing would replace it.
        const QFileInfo existing(args.at(1));
        if ((existing.exists() || existing.isSymLink()) && !parser.isSet(replaceOption)) {
            return ConsoleHelp::refuse(program,
                                       QStringLiteral("the key file %1 exists; a new key would leave every file "
                                                      "encrypted with it unreadable (--replace replaces it)")
                                           .arg(args.at(1)));
        }
        const StorageResult written = storage.CryptoKey_Create(args.at(1));
        return written ? 0 : fail(written.message);
    }
    const CryptoKeyResult key = storage.CryptoKey_Read(args.at(1));
    if (!key.ok())
        return fail(key.message);
    const StorageResult written = command == QLatin1String("encrypt") ? storage.Encrypt_File(args.at(2), args.at(3))
                                                                      : storage.Decrypt_File(args.at(2), args.at(3));
    return written ? 0 : fail(written.message);
}
