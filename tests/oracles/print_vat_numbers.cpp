// Prints VAT numbers made by the engine for every country of the data set,
// for check_vat_numbers.py to validate with python-stdnum:
//   VAT <country> <number>
// Arguments: the directory of the data tables, the number per country.
#include "engine/values/Numbers.h"
#include "platform/RandomSource.h"
#include "tests/oracles/PrinterUsage.h"

#include <QFile>
#include <QTextStream>

namespace {

const char kUsage[] = "usage: print_vat_numbers DATADIR COUNT\n"
                      "Prints VAT numbers made by the engine for check_vat_numbers.py.\n";

} // namespace

int main(int argc, char **argv)
{
    if (const std::optional<int> status = PrinterUsage::help(argc, argv, kUsage))
        return *status;
    if (argc < 3)
        return PrinterUsage::refuse(kUsage);
    QFile file(QString::fromLocal8Bit(argv[1]) + QStringLiteral("/Countries.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    // The country rows begin on the third line.
    const QStringList rows = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    const int perCountry = QString::fromLocal8Bit(argv[2]).toInt();
    RandomSource::seed(7064);
    QTextStream out(stdout);
    // The keyword path of the pattern column, as a record takes it.
    const Numbers numbers(nullptr);
    for (const QString &row : rows) {
        const QString country = row.section(QLatin1Char(';'), 0, 0);
        for (int i = 0; i < perCountry; ++i) {
            out << "VAT " << country << ' '
                << numbers.CreateAnyNumber(QStringLiteral("VAT"), country, QStringLiteral("m"), QStringLiteral("Anna"),
                                           QStringLiteral("Berg"), QStringLiteral("1985"), QStringLiteral("3"),
                                           QStringLiteral("5"))
                << '\n';
        }
    }
    return 0;
}
