// Prints values made by the engine for the Python oracles to check:
//   iban DATADIR   -> "IBAN <data-set code> <value>" for every WORLD_IBAN line,
//                     with the bank-code and sort-code tables found in DATADIR
//   card DATADIR   -> "CARD generated|listed <value>"
//   uuid           -> "UUID <value>"
//   easter         -> "EASTER <year> <yyyy-mm-dd>" for 1900 to 2100
#include "ConfigRecord.h"
#include "CreditCardGenerator.h"
#include "DataTable.h"
#include "HolidayClass.h"
#include "IBANClass.h"
#include "PassChars.h"
#include "RandomSource.h"
#include "SimpleValues.h"

#include <QFile>
#include <QTextStream>

namespace {

DataTable load(const QString &dir, const QString &name)
{
    QFile file(dir + QLatin1Char('/') + name + QStringLiteral(".txt"));
    if (!file.open(QIODevice::ReadOnly))
        return DataTable();
    return DataTable::fromLines(QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString dir = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    RandomSource::seed(4122);
    QTextStream out(stdout);
    ConfigRecord config;

    if (mode == QLatin1String("iban")) {
        const DataTable world = load(dir, QStringLiteral("WORLD_IBAN"));
        const DataTable uk = load(dir, QStringLiteral("UK_SORTCODES"));
        const DataTable ie = load(dir, QStringLiteral("IE_SORTCODES"));
        config.set(QStringLiteral("NegIBAN"), false);
        IBANClass ic;
        for (int i = 0; i < world.rowCount(); ++i) {
            const QString country = world.field(i, 0);
            const DataTable blz = load(dir, country + QStringLiteral("_BLZ"));
            for (int n = 0; n < 100; ++n) {
                config.set(QStringLiteral("IBANSpace"), n % 2 == 0);
                ic.SetConfig(config);
                out << "IBAN " << country << ' ' << ic.CreateIBAN(country, world, blz, uk, ie) << '\n';
            }
        }
    } else if (mode == QLatin1String("card")) {
        for (int n = 0; n < 3000; ++n)
            out << "CARD generated " << CreditCardGenerator::generate_formatted_card_number() << '\n';
        const DataTable cards = load(dir, QStringLiteral("WORLD_CreditCard"));
        for (int n = 0; n < 500; ++n) {
            const CardTriple card = CreditCardGenerator::GetCreditCard(cards, config, 100);
            out << "CARD any " << card.number << '\n';
        }
    } else if (mode == QLatin1String("uuid")) {
        PassChars pc;
        pc.SetUUIDChars();
        config.set(QStringLiteral("NegUUID"), false);
        for (int n = 0; n < 5000; ++n)
            out << "UUID " << SimpleValues::CreateUUID(pc, config) << '\n';
    } else if (mode == QLatin1String("easter")) {
        for (int year = 1900; year <= 2100; ++year)
            out << "EASTER " << year << ' ' << HolidayClass::Easter(year).toString(Qt::ISODate) << '\n';
    } else {
        return 2;
    }
    return 0;
}
