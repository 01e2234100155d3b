#pragma once

#include <QDate>
#include <QMap>
#include <QString>
#include <QVector>

// Public holidays of a country and the working-day calendar built on them
// (the rules of every country are in HolidayRule).
// One object serves a whole program; it caches the holiday list of one
// country and year.
class HolidayClass
{
public:
    // The public holidays of the country in the year with their names,
    // substitute days for holidays on a weekend included.
    static QMap<QDate, QString> namedDaysOff(int year, const QString &countryname);

    // Invalidates the cached list (start of a run and of every country).
    void ClearYear();

    // The date in the format of the country code (DE and CZ dd.MM.yyyy, US
    // MM/dd/yyyy, WORLD yyyy-MM-dd, else dd/MM/yyyy).
    static QString formatDate(const QDate &date, const QString &countryname);

    // The established interface: these names are fixed.

    // The holidays of the country for the year of myDate, sorted, with the
    // substitute days of holidays on a weekend; caches them.
    QVector<QDate> SetDaysOff(const QDate &myDate, const QString &countryname);
    bool IsWorkingDay(const QDate &myDate, const QString &countryname);

    // The delivery date: deliveryDays working days after today, written in the
    // date format of the country; today for 0 or less. Answered in bounded
    // time for any number: dates stop at the last working day of year 9999.
    QString Get_DeliveryDay(const QString &countryname, qint64 deliveryDays);

    static QDate Easter(int year);
    static QDate Pentecost(int year);
    static QDate Ascension(int year);
    static QDate AssumptionDay(int year);
    static QDate BussTag(int year);
    // Weekdays count from Monday 0 to Sunday 6.
    static QDate GetLastWeekday(const QDate &start, int targetDayOfWeek);
    static QDate lastMondayOfMonth(int year, int month);
    static QDate someSundayOfMonth(int year, int month, int which);
    static QDate someMondayOfMonth(int year, int month, int which);
    static QDate someThursdayOfMonth(int year, int month, int which);

    bool SetDaysOffDone = false;
    int SetDaysOffYear = 0; // 0: no list is valid
    QVector<QDate> myholidays;

private:
    // The days off of the year, sorted; with names, their names too.
    static QVector<QDate> daysOff(int year, const QString &countryname, QMap<QDate, QString> *names);

    QString m_holidayCountry;
    // The last answer of Get_DeliveryDay; every record of a country asks the same.
    QDate m_deliveryToday;
    QString m_deliveryCountry;
    qint64 m_deliveryDays = -1;
    QString m_deliveryText;
};
