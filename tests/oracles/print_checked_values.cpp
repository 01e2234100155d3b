// Prints values made by the engine for the Python oracles to check:
//   iban DATADIR    -> "IBAN <data-set code> <value>" for every WORLD_IBAN line,
//                      with the bank-code and sort-code tables found in DATADIR
//   card DATADIR    -> "CARD generated|any <number>;<cvv>"
//   bitcoin         -> "BITCOIN <MinBitcoin> <MaxBitcoin> <value>"
//   names DATADIR   -> "MAIL <code> <address>" and "HANDLE <code> <service> <handle>"
//                      from the name tables of every country of Countries
//   uuid            -> "UUID <value>"
//   easter          -> "EASTER <year> <yyyy-mm-dd>" for 1900 to 2100
//   draws [SEED]    -> "DRAW <low> <high> <value>" from RandomSource::uniform,
//                      "UNIT <value>" and "STREAM <index> <value>", the first
//                      draws of the streams of one run seed
#include "config/ConfigRecord.h"
#include "engine/DataTable.h"
#include "engine/DataTables.h"
#include "engine/values/CreditCardGenerator.h"
#include "engine/values/HolidayClass.h"
#include "engine/values/IBANClass.h"
#include "engine/values/Mail.h"
#include "engine/values/PassChars.h"
#include "engine/values/SimpleValues.h"
#include "engine/values/Social.h"
#include "platform/RandomSource.h"
#include "tests/oracles/PrinterUsage.h"

#include <QFile>
#include <QTextStream>

#include <limits>

namespace {

// A file that cannot be opened gives a default-constructed table without a message, so a country
// that lacks one of its tables does not end the run.
DataTable load(const QString &dir, const QString &name)
{
    QFile file(dir + QLatin1Char('/') + name + QStringLiteral(".txt"));
    if (!file.open(QIODevice::ReadOnly))
        return DataTable();
    // The file is opened without text translation and split at the line feed alone: a carriage
    // return stays in its line, and a final line feed adds one empty line to what fromLines gets.
    return DataTable::fromLines(QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')));
}

const char kUsage[] = "usage: print_checked_values iban|card|names DATADIR | bitcoin | uuid | easter | draws [SEED]\n"
                      "Prints values made by the engine for the Python oracles of tests/oracles/.\n";

} // namespace

int main(int argc, char **argv)
{
    // Help is looked for before the mode is read, so it wins at any position: "draws --help"
    // prints the usage and does not take "--help" as a seed.
    if (const std::optional<int> status = PrinterUsage::help(argc, argv, kUsage))
        return *status;
    if (argc < 2)
        return PrinterUsage::refuse(kUsage);
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString dir = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    // The fixed seed makes the draws from RandomSource repeat from call to call, so a value an
    // oracle rejects can be produced again. An extra draw anywhere shifts the values after it.
    RandomSource::seed(4122);
    QTextStream out(stdout);
    // Starts default-constructed, not from ConfigKeys::DefaultRecord(), so each mode sets the keys
    // it depends on before it calls a generator.
    ConfigRecord config;

    if (mode == QLatin1String("iban")) {
        const DataTable world = load(dir, QStringLiteral("WORLD_IBAN"));
        const DataTable uk = load(dir, QStringLiteral("UK_SORTCODES"));
        const DataTable ie = load(dir, QStringLiteral("IE_SORTCODES"));
        config.set(QStringLiteral("NegIBAN"), false);
        IBANClass ic;
        // Field 0 of a row serves both as the printed code and as the file stem: "DE" loads
        // DE_BLZ.txt. The sort-code tables go along for every country.
        for (int i = 0; i < world.rowCount(); ++i) {
            const QString country = world.field(i, 0);
            const DataTable blz = load(dir, country + QStringLiteral("_BLZ"));
            for (int n = 0; n < 2000; ++n) {
                // Even n sets the flag and odd n clears it, giving 1000 values of each kind per
                // row. SetConfig follows each change so that the next CreateIBAN works with it.
                config.set(QStringLiteral("IBANSpace"), n % 2 == 0);
                ic.SetConfig(config);
                out << "IBAN " << country << ' ' << ic.CreateIBAN(country, world, blz, uk, ie) << '\n';
            }
        }
    } else if (mode == QLatin1String("card")) {
        for (int n = 0; n < 3000; ++n) {
            // The empty table holds no card to pick, so the number has to be made, hence
            // "generated". The second loop passes the loaded table, and its label "any" leaves the
            // origin open.
            const CardTriple card = CreditCardGenerator::GetCreditCard(DataTable(), config, 0);
            out << "CARD generated " << card.number << ';' << card.cvv << '\n';
        }
        const DataTable cards = load(dir, QStringLiteral("WORLD_CreditCard"));
        for (int n = 0; n < 500; ++n) {
            const CardTriple card = CreditCardGenerator::GetCreditCard(cards, config, 100);
            out << "CARD any " << card.number << ';' << card.cvv << '\n';
        }
    } else if (mode == QLatin1String("bitcoin")) {
        PassChars pc;
        // The character set has to be in pc before the first CreateBitcoin; one call serves all
        // ranges.
        pc.SetBitcoinChars();
        config.set(QStringLiteral("NegBitcoin"), false);
        // The default range, each valid length alone, and ranges beyond them.
        QVector<QPair<int, int>> ranges{{25, 40}, {0, 10}, {40, 60}, {34, 26}};
        // Adds nine ranges of a single length to the four above, so 13 ranges of 1000 values are
        // printed.
        for (int length = 26; length <= 34; ++length)
            ranges.append({length, length});
        for (const auto &range : ranges) {
            config.set(QStringLiteral("MinBitcoin"), range.first);
            config.set(QStringLiteral("MaxBitcoin"), range.second);
            for (int n = 0; n < 1000; ++n) {
                // The bounds are printed as they were asked for, even reversed as in 34 26, so
                // that the checker can judge the length of the value against them.
                out << "BITCOIN " << range.first << ' ' << range.second << ' '
                    << SimpleValues::CreateBitcoin(pc, config) << '\n';
            }
        }
    } else if (mode == QLatin1String("names")) {
        // Read here and not through load because fromLines takes a second argument for this table.
        // The lambda mirrors load: a file that cannot be opened counts as empty content.
        const DataTable countries =
            DataTable::fromLines(QString::fromUtf8([&] {
                                     QFile file(dir + QStringLiteral("/Countries.txt"));
                                     return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
                                 }())
                                     .split(QLatin1Char('\n')),
                                 2);
        DataTables tables;
        // The tables are filled before Mail is constructed over them.
        tables.setWorld(QStringLiteral("WORLD_Mail"), load(dir, QStringLiteral("WORLD_Mail")));
        tables.setWorld(QStringLiteral("WORLD_EmailCreation"), load(dir, QStringLiteral("WORLD_EmailCreation")));
        Mail mail(tables, config);
        const Social social(config, nullptr);
        using Create = QString (Social::*)(const QString &, const QString &, const QString &) const;
        // The shared signature lets one call site serve all services. A service added here also
        // needs the 6 in "n % 6" raised, or it is never reached.
        const QPair<const char *, Create> services[] = {
            {"Linkedin", &Social::CreateLinkedin},
            {"Facebook", &Social::CreateFacebook},
            {"Instagram", &Social::CreateInstagram},
            {"Pinterest", &Social::CreatePinterest},
            {"X", &Social::CreateX},
            {"Telegram", &Social::CreateTelegram},
        };
        for (int c = 0; c < countries.rowCount(); ++c) {
            const QString code = countries.field(c, 0);
            const DataTable forenames = load(dir, code + QStringLiteral("_Forename"));
            const DataTable lastnames = load(dir, code + QStringLiteral("_Lastname"));
            for (int n = 0; n < 2000; ++n) {
                // Forename and last name are drawn independently, and the same pair then feeds
                // both the mail address and the handle of this round.
                const QString forename = forenames.field(forenames.randomIndex(), 0);
                const QString lastname = lastnames.field(lastnames.randomIndex(), 0);
                out << "MAIL " << code << ' '
                    << mail.CreateMail(code, forename, lastname, QStringLiteral("1990"), QStringLiteral("7"),
                                       QStringLiteral("14"))
                    << '\n';
                // Rotates through the services: 2000 is 6 * 333 + 2, so the first two get 334
                // handles per country and the other four 333.
                const auto &service = services[n % 6];
                // The parentheses are required, since a call binds more tightly than the
                // member-pointer operator.
                out << "HANDLE " << code << ' ' << service.first << ' '
                    << (social.*service.second)(code, forename, lastname) << '\n';
            }
        }
    } else if (mode == QLatin1String("uuid")) {
        PassChars pc;
        pc.SetUUIDChars();
        config.set(QStringLiteral("NegUUID"), false);
        for (int n = 0; n < 5000; ++n)
            out << "UUID " << SimpleValues::CreateUUID(pc, config) << '\n';
    } else if (mode == QLatin1String("draws")) {
        // Replaces the fixed seed from above. Text that is not a number converts to 0 and so seeds
        // with 0.
        if (argc > 2)
            RandomSource::seed(QString::fromLocal8Bit(argv[2]).toULongLong());
        // Small bounds, bounds where a plain remainder would favour the low
        // values (3 * 2^62, 2^63 + 1), ranges across zero, reversed ones and
        // the whole 64-bit range.
        struct Range
        {
            qint64 low;
            qint64 high;
        };
        // In the last range the number of values, high - low + 1, is 2^64, which wraps to 0 in 64
        // bits; a draw that scales by this count has to treat it apart.
        const Range ranges[] = {
            {0, 1},
            {0, 2},
            {0, 6},
            {0, 9},
            {0, 99},
            {1, 1000},
            {-5, 5},
            {9, 0},
            {0, qint64(0xBFFFFFFFFFFFFFFFULL)},
            {std::numeric_limits<qint64>::min(), 0},
            {std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()},
        };
        for (const Range &range : ranges) {
            for (int n = 0; n < 20000; ++n)
                out << "DRAW " << range.low << ' ' << range.high << ' ' << RandomSource::uniform(range.low, range.high)
                    << '\n';
        }
        // 17 significant digits let the reader recover the exact double; the stream's default of 6
        // would round it.
        for (int n = 0; n < 20000; ++n)
            out << "UNIT " << QString::number(RandomSource::unit(), 'g', 17) << '\n';
        // Drawn after all DRAW and UNIT lines, so the run seed depends on the seed and on how many
        // draws came before.
        const quint64 runSeed = RandomSource::engine()();
        for (quint64 index = 0; index < 20000; ++index) {
            // Each index gets a fresh engine and only its first output is printed, which lets the
            // oracle look for patterns between neighbouring streams.
            RandomSource::Engine stream = RandomSource::stream(runSeed, index);
            out << "STREAM " << index << ' ' << stream() << '\n';
        }
    } else if (mode == QLatin1String("easter")) {
        for (int year = 1900; year <= 2100; ++year)
            out << "EASTER " << year << ' ' << HolidayClass::Easter(year).toString(Qt::ISODate) << '\n';
    } else {
        // Nothing has been written to out at this point, so an unknown mode leaves standard output
        // empty.
        return PrinterUsage::refuse(kUsage);
    }
    return 0;
}
