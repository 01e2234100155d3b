// Prints phone numbers made by the engine from the plain data tables, for
// check_phone_numbers.py to validate with libphonenumber's metadata:
//   PHONE place <country> <town> <number>   for the town of a drawn address
//   PHONE mobile <country> - <number>       for a town no area code serves
// Argument: the directory of the data tables, the number per country.
#include "engine/DataTables.h"
#include "engine/values/Phones.h"
#include "platform/RandomSource.h"
#include "tests/oracles/PrinterUsage.h"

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

struct Place
{
    QString zip, town, state;
};

// The zip code, town and state of an address line as the address readers take
// them (the German person-address file has its own layout).
Place placeOf(const QString &country, const QString &stem, const QStringList &row)
{
    if (stem == QLatin1String("Address_Company"))
        return {row.value(2), row.value(3), row.value(4)};
    if (country == QLatin1String("DE"))
        return {row.value(2), row.value(3), QString()};
    return {row.value(1), row.value(2), row.value(3)};
}

const char kUsage[] = "usage: print_phone_numbers DATADIR COUNT\n"
                      "Prints phone numbers made by the engine for check_phone_numbers.py.\n";

} // namespace

int main(int argc, char **argv)
{
    if (const std::optional<int> status = PrinterUsage::help(argc, argv, kUsage))
        return *status;
    if (argc < 3)
        return PrinterUsage::refuse(kUsage);
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const int perCountry = QString::fromLocal8Bit(argv[2]).toInt();
    const QStringList countries =
        QStringLiteral(
            "DE US UK FR IT BE CZ NL LU AT CH ES PT PL SK SI HR HU NO SE DK FI RO BG LI MC SM AD GR CY MT IE "
            "LV LT EE IS BA RS MK ME AL IN CA TR MX")
            .split(QLatin1Char(' '));
    RandomSource::seed(3115);
    QTextStream out(stdout);

    DataTables tables;
    tables.setWorld(QStringLiteral("WORLD_CountryCode"), load(dir, QStringLiteral("WORLD_CountryCode")));
    for (const QString &country : countries) {
        const QString stems[] = {QStringLiteral("AreaCodes"), QStringLiteral("MobileCodes"), QStringLiteral("Address"),
                                 QStringLiteral("Address_Company")};
        for (const QString &stem : stems)
            tables.setCountry(country, stem, load(dir, country + QLatin1Char('_') + stem));
        Phones phones(tables);
        for (int n = 0; n < perCountry; ++n) {
            // Persons and companies alike, as a run with or without the Company column.
            const QString stem = n % 2 ? QStringLiteral("Address_Company") : QStringLiteral("Address");
            const Place place = placeOf(country, stem, tables.country(country, stem).randomRow());
            out << "PHONE place " << country << ' ' << QString(place.town).replace(QLatin1Char(' '), QLatin1Char('_'))
                << ' ' << phones.GetPhoneNumber(country, place.zip, place.town, place.state) << '\n';
        }
        // No area code fits: the number takes a mobile prefix.
        for (int n = 0; n < perCountry / 4; ++n)
            out << "PHONE mobile " << country << " - "
                << phones.GetPhoneNumber(country, QStringLiteral("#"), QStringLiteral("#"), QStringLiteral("#"))
                << '\n';
    }
    return 0;
}
