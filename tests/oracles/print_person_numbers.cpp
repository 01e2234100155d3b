// Prints birth numbers and VAT numbers made by the engine, one per line, for
// check_person_numbers.py to validate with python-stdnum:
//   RC <country> <gender> <year> <month> <day> <number>
//   VAT <country> <number>
#include "engine/values/Numbers.h"
#include "platform/RandomSource.h"
#include "tests/oracles/PrinterUsage.h"

#include <QDate>
#include <QTextStream>

namespace {

const char kUsage[] = "usage: print_person_numbers\n"
                      "Prints birth numbers and VAT numbers made by the engine for check_person_numbers.py.\n";

} // namespace

int main(int argc, char **argv)
{
    if (const std::optional<int> status = PrinterUsage::help(argc, argv, kUsage))
        return *status;
    // Help has been handled above, so any argument left is one the program cannot take.
    if (argc > 1)
        return PrinterUsage::refuse(kUsage);
    // A fixed seed keeps the output the same from call to call, so a rejected number can be
    // traced.
    RandomSource::seed(6011);
    QTextStream out(stdout);
    const char *countries[] = {"CZ", "SK"};
    const char *genders[] = {"m", "w", "d", "W"};
    for (int i = 0; i < 4000; ++i) {
        const int year = static_cast<int>(RandomSource::uniform(1900, 2025));
        const int month = static_cast<int>(RandomSource::uniform(1, 12));
        // The upper bound comes from the month just drawn, so the date exists: February 2024
        // allows 29, February 2023 only 28.
        const int day = static_cast<int>(RandomSource::uniform(1, QDate(year, month, 1).daysInMonth()));
        const QString country = QLatin1String(countries[i % 2]);
        // Dividing by 2 first pairs each gender with both countries, 500 times per pair. With i %
        // 4, CZ would only ever meet "m" and "d".
        const QString gender = QLatin1String(genders[(i / 2) % 4]);
        // The inputs precede the number so that the checker can compare them with what it encodes.
        out << "RC " << country << ' ' << gender << ' ' << year << ' ' << month << ' ' << day << ' '
            << Numbers::CreatePERSID(country, QString::number(year), QString::number(month), QString::number(day),
                                     gender)
            << '\n';
    }
    // The countries alternate, giving 3000 numbers each.
    for (int i = 0; i < 3000; ++i) {
        out << "VAT DE " << Numbers::CreateVAT(QStringLiteral("DE")) << '\n';
        out << "VAT BE " << Numbers::CreateVAT(QStringLiteral("BE")) << '\n';
    }
    return 0;
}
