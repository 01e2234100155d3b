// Prints the holiday calendar of the engine for the holiday oracle:
//   days FIRST LAST      -> "DAY <code> <yyyy-mm-dd> <name>" for every public
//                           holiday of every country with a calendar
//   deliveries FIRST LAST N...
//                        -> "DELIVERY <code> <yyyy-mm-dd> <n> <text>": the
//                           delivery day written for n days from that start,
//                           for every start day of the years
//   orthodox FIRST LAST  -> "ORTHODOX <year> <yyyy-mm-dd>", Orthodox Easter
#include "engine/values/HolidayClass.h"
#include "engine/values/HolidayRule.h"
#include "platform/Clock.h"
#include "tests/oracles/PrinterUsage.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

const char kUsage[] = "usage: print_holidays days|deliveries|orthodox FIRST LAST [N...]\n"
                      "Prints the engine's holiday calendars for the holiday oracle of tests/oracles/.\n";

} // namespace

int main(int argc, char **argv)
{
    if (const std::optional<int> status = PrinterUsage::help(argc, argv, kUsage))
        return *status;
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 3
        || !QStringList{QStringLiteral("days"), QStringLiteral("deliveries"), QStringLiteral("orthodox")}.contains(
            args.at(0))) {
        return PrinterUsage::refuse(kUsage);
    }
    const int first = args.at(1).toInt();
    const int last = args.at(2).toInt();
    QTextStream out(stdout);
    if (args.at(0) == QLatin1String("orthodox")) {
        for (int year = first; year <= last; ++year)
            out << "ORTHODOX " << year << ' ' << HolidayRule::orthodoxEaster(year).toString(Qt::ISODate) << '\n';
        return 0;
    }
    if (args.at(0) == QLatin1String("days")) {
        for (const QString &code : HolidayRule::countries())
            for (int year = first; year <= last; ++year) {
                const QMap<QDate, QString> days = HolidayClass::namedDaysOff(year, code);
                for (auto it = days.cbegin(); it != days.cend(); ++it)
                    out << "DAY " << code << ' ' << it.key().toString(Qt::ISODate) << ' ' << it.value() << '\n';
            }
        return 0;
    }
    HolidayClass holidays;
    for (const QString &code : HolidayRule::countries()) {
        holidays.ClearYear();
        for (QDate day(first - 1, 12, 31); day < QDate(last, 12, 31); day = day.addDays(1)) {
            Clock::setNow(QDateTime(day, QTime(12, 0)));
            for (const QString &n : args.mid(3))
                out << "DELIVERY " << code << ' ' << day.toString(Qt::ISODate) << ' ' << n << ' '
                    << holidays.Get_DeliveryDay(code, n.toLongLong()) << '\n';
        }
    }
    return 0;
}
