/*
 * Tests the drawing of forenames, surnames, birth names, birthdays and marital statuses, with the
 * helpers that order age bounds. Each test puts a few lines into a DataTables object, builds Names
 * from it with chosen settings, and draws repeatedly, since single results are random. The fixture
 * seeds the random source and fixes the clock, because ages and years are counted from today.
 * Several results depend on one another: a surname's form follows the marital status, and the
 * status is limited by the age.
 */
#include "engine/values/Names.h"
#include "engine/DataTables.h"
#include "engine/MinMax.h"
#include "platform/Clock.h"
#include "platform/RandomSource.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// In the tables built here the first line is the heading "Name;Gender", which must never be drawn
// as a name. Rows are counted from the line after it, starting at 0.
DataTable table(const QStringList &lines) { return DataTable::fromLines(lines, 1); }

class NamesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RandomSource::seed(42);
        // The negative birthday test expects years relative to 2026, so it depends on this date. A
        // day in the middle of the year also leaves birthdays both before and after today.
        Clock::setNow(QDateTime(QDate(2026, 6, 15), QTime(12, 0)));
    }
    // The clock is shared by the whole process; left fixed, it would reach tests that run later.
    void TearDown() override { Clock::reset(); }
};

} // namespace

TEST_F(NamesTest, GenderCodeOfForenameLines)
{
    const struct
    {
        const char *line;
        const char *name;
        const char *gender;
    } cases[] = {
        {"Anna", "Anna", "d"}, {"Anna;w", "Anna", "w"}, {"Anna;W", "Anna", "w"},  {"Hans;male", "Hans", "m"},
        {"Kim;f", "Kim", "d"}, {"Alex;", "Alex", "d"},  {"Jo;Divers", "Jo", "d"},
    };
    for (const auto &c : cases) {
        DataTables tables;
        // One drawable name per table makes the result certain after a single draw. The empty line
        // at the end must not count as a name. Codes starting with w or m are recognised in either
        // case or written out, while anything else, such as "f", "Divers" or nothing, gives "d".
        tables.setCountry(QStringLiteral("DE"), QStringLiteral("Forename"),
                          table({QStringLiteral("Name;Gender"), QString::fromUtf8(c.line), QString()}));
        const Names names(tables, Names::Settings());
        const Names::Name forename = names.GetForename(QStringLiteral("DE"));
        EXPECT_EQ(forename.name, QString::fromUtf8(c.name)) << c.line;
        EXPECT_EQ(forename.gender, QString::fromUtf8(c.gender)) << c.line;
    }
}

TEST_F(NamesTest, HeaderOnlyOrMissingTablesGivePlaceholders)
{
    DataTables tables;
    // Forenames have a table without names and surnames have no table at all. Both situations must
    // give the same kind of placeholder, with the gender "w".
    tables.setCountry(QStringLiteral("DE"), QStringLiteral("Forename"),
                      table({QStringLiteral("Name;Gender"), QString()}));
    const Names names(tables, Names::Settings());
    for (int i = 0; i < 20; ++i) {
        const Names::Name forename = names.GetForename(QStringLiteral("DE"));
        EXPECT_EQ(forename.name, QStringLiteral("No Forename"));
        EXPECT_EQ(forename.gender, QStringLiteral("w"));
        const Names::Name lastname = names.GetLastname(QStringLiteral("DE"));
        EXPECT_EQ(lastname.name, QStringLiteral("No Lastname"));
        EXPECT_EQ(lastname.gender, QStringLiteral("w"));
        EXPECT_EQ(names.GetBirthName(QStringLiteral("DE"), QStringLiteral("w"), 2), QStringLiteral("No Lastname"));
    }
}

TEST_F(NamesTest, NegativeForenameIsLongerThanTheMaximumAndKeepsFirstGender)
{
    DataTables tables;
    tables.setCountry(QStringLiteral("DE"), QStringLiteral("Forename"),
                      table({QStringLiteral("Name;Gender"), QStringLiteral("Eva;w"), QStringLiteral("Max;m")}));
    Names::Settings settings;
    settings.negForename = true;
    // 27 and 31 characters of joined names of three letters lie at the
    // maximum minus 1 (where joining once stopped) and beyond the maximum.
    for (const int maximum : {28, 30, 31}) {
        // Seven names with six hyphens make 27 characters, eight make 31. For the maximum 28 the
        // result needs eight names, and for 31 it needs nine, 35 characters, because reaching the
        // maximum is not enough.
        settings.maxForename = maximum;
        const Names names(tables, settings);
        for (int i = 0; i < 50; ++i) {
            const Names::Name forename = names.GetForename(QStringLiteral("DE"));
            EXPECT_GT(forename.name.size(), maximum) << forename.name.toStdString();
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^(Eva|Max)(-(Eva|Max))+$")).match(forename.name).hasMatch())
                << forename.name.toStdString();
            // The gender belongs to the first name drawn; the names joined to it do not change it.
            EXPECT_EQ(forename.gender, forename.name.startsWith(QLatin1String("Eva")) ? "w" : "m");
        }
    }
}

TEST_F(NamesTest, NegativeLastnameIsLongerThanTheMaximumOrCarriesDigits)
{
    DataTables tables;
    tables.setCountry(QStringLiteral("DE"), QStringLiteral("Lastname"),
                      table({QStringLiteral("Name;Gender"), QStringLiteral("Schulz;"), QStringLiteral("Weber;w")}));
    Names::Settings settings;
    settings.negLastname = true;
    settings.maxLastname = 17; // joining once stopped at "Weber-Weber-Weber", 17 characters
    const Names names(tables, settings);
    const QRegularExpression joined(QStringLiteral("^(Schulz|Weber)(-(Schulz|Weber))+$"));
    // The other negative form is a normal name with one to six digits after it. It may be shorter
    // than the maximum, so the length is tested for joined names alone.
    const QRegularExpression digits(QStringLiteral("^(Schulz|Weber)\\d{1,6}$"));
    int withDigits = 0;
    for (int i = 0; i < 200; ++i) {
        const Names::Name lastname = names.GetLastname(QStringLiteral("DE"));
        const bool isJoined = joined.match(lastname.name).hasMatch();
        withDigits += digits.match(lastname.name).hasMatch();
        EXPECT_TRUE((isJoined && lastname.name.size() > 17) || digits.match(lastname.name).hasMatch())
            << lastname.name.toStdString();
        // A surname line without a code keeps an empty gender, unlike a forename, which would
        // become "d".
        EXPECT_EQ(lastname.gender, lastname.name.startsWith(QLatin1String("Weber")) ? "w" : "");
    }
    // Out of 200 draws about half should carry digits. The wide bounds allow for chance but catch
    // a choice that leans heavily to one form.
    EXPECT_GT(withDigits, 50);
    EXPECT_LT(withDigits, 150);
}

TEST_F(NamesTest, BirthNameOnlyForMarriedWomen)
{
    DataTables tables;
    tables.setCountry(QStringLiteral("DE"), QStringLiteral("Lastname"),
                      table({QStringLiteral("Name;Gender"), QStringLiteral("Novák;m"), QStringLiteral("Nováková;w")}));
    const Names names(tables, Names::Settings());
    // Men and unmarried women, status 1, get "-". Status 3 is widowed and counts as having been
    // married, so a female form is drawn.
    EXPECT_EQ(names.GetBirthName(QStringLiteral("DE"), QStringLiteral("m"), 2), QStringLiteral("-"));
    EXPECT_EQ(names.GetBirthName(QStringLiteral("DE"), QStringLiteral("w"), 1), QStringLiteral("-"));
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(names.GetBirthName(QStringLiteral("DE"), QStringLiteral("w"), 3), QStringLiteral("Nováková"));
}

TEST_F(NamesTest, BirthNameOfAWomanIsNeverAMaleForm)
{
    // One female form among many male ones: ten draws often find none.
    QStringList lines{QStringLiteral("Name;Gender"), QStringLiteral("Nowakowska;w"), QStringLiteral("Nowak;")};
    for (int i = 0; i < 20; ++i)
        lines << QStringLiteral("Kowalski%1;m").arg(i);
    const struct
    {
        QStringList lines;
        QSet<QString> allowed;
    } cases[] = {
        {lines, {QStringLiteral("Nowakowska"), QStringLiteral("Nowak")}},
        // No female forms: the forms without a gender stand in.
        {{QStringLiteral("Name;Gender"), QStringLiteral("Nowak;"), QStringLiteral("Wolski;m")},
         {QStringLiteral("Nowak")}},
        // Male forms alone: nothing else to take.
        {{QStringLiteral("Name;Gender"), QStringLiteral("Wolski;m")}, {QStringLiteral("Wolski")}},
    };
    for (const auto &c : cases) {
        DataTables tables;
        tables.setCountry(QStringLiteral("PL"), QStringLiteral("Lastname"), table(c.lines));
        const Names names(tables, Names::Settings());
        QSet<QString> seen;
        // The status runs through 2, 3 and 4, the ones for which a birth name exists.
        for (int i = 0; i < 300; ++i)
            seen << names.GetBirthName(QStringLiteral("PL"), QStringLiteral("w"), 2 + i % 3);
        // In the first case both the female form and the one without a gender must turn up, so
        // preferring one and dropping the other would fail.
        EXPECT_EQ(seen, c.allowed) << c.lines.join(QLatin1Char(' ')).toStdString();
    }
}

TEST_F(NamesTest, NegativeLastnameStaysLongerThanTheMaximumInTheOtherForm)
{
    // The maiden form is a character shorter than the married one.
    DataTables tables;
    tables.setCountry(QStringLiteral("LT"), QStringLiteral("Lastname"),
                      table({QStringLiteral("Name;Gender"), QStringLiteral("Vaitkus;m"),
                             QString::fromUtf8("Vaitkienė;w"), QString::fromUtf8("Vaitkutė;w")}));
    Names::Settings settings;
    settings.negLastname = true;
    // The range of maxima brings up the borderline lengths. "Vaitkienė-Vaitkus" has 17 characters
    // and exceeds 16, but for an unmarried woman it becomes "Vaitkutė-Vaitkus" with exactly 16.
    // The drawn name therefore has to be long enough in its shorter form too.
    for (int maximum = 8; maximum < 30; ++maximum) {
        settings.maxLastname = maximum;
        const Names names(tables, settings);
        for (int i = 0; i < 40; ++i) {
            const Names::Name drawn = names.GetLastname(QStringLiteral("LT"));
            // The statuses 1 to 4 take turns, so a drawn name is asked for in its maiden and in
            // its married form.
            const QString form = names.FamilyForm(QStringLiteral("LT"), drawn, 1 + i % 4).name;
            EXPECT_TRUE(form.size() > maximum || form.back().isDigit()) << form.toStdString() << " " << maximum;
        }
    }
}

TEST_F(NamesTest, SurnameFormsFollowTheMaritalStatusAndKeptSurnamesHaveNoOtherBirthName)
{
    // Each family as male, married and maiden form.
    DataTables tables;
    tables.setCountry(
        QStringLiteral("LT"), QStringLiteral("Lastname"),
        table({QStringLiteral("Name;Gender"), QStringLiteral("Kazlauskas;m"), QString::fromUtf8("Kazlauskienė;w"),
               QString::fromUtf8("Kazlauskaitė;w"), QStringLiteral("Butkus;m"), QString::fromUtf8("Butkuvienė;w"),
               QString::fromUtf8("Butkutė;w"), QStringLiteral("Kim;")}));
    const Names names(tables, Names::Settings());
    const struct
    {
        const char *drawn; // with what a negative last name appends
        const char *gender;
        // The row ties a drawn name to its family, whose lines stand together in the table. Row 2
        // is "Kazlauskaitė", and its married form is found in row 1.
        int row;
        int status;
        const char *form;
    } cases[] = {
        {"Kazlauskienė", "w", 1, 1, "Kazlauskaitė"},
        {"Kazlauskaitė", "w", 2, 2, "Kazlauskienė"},
        {"Kazlauskaitė", "w", 2, 1, "Kazlauskaitė"},
        {"Butkutė", "w", 5, 3, "Butkuvienė"},
        {"Butkuvienė", "w", 4, 4, "Butkuvienė"},
        {"Kazlauskas", "m", 0, 2, "Kazlauskas"},
        {"Kim", "", 6, 2, "Kim"},
        {"Kazlauskienė-Butkutė", "w", 1, 1, "Kazlauskaitė-Butkutė"},
        {"Butkutė042", "w", 5, 2, "Butkuvienė042"},
    };
    for (const auto &c : cases) {
        const Names::Name drawn{QString::fromUtf8(c.drawn), QString::fromLatin1(c.gender), c.row};
        // Only the leading name changes its form. What a negative last name appended stays as it
        // is: "Kazlauskienė-Butkutė" keeps "-Butkutė" and "Butkutė042" keeps "042". Widowed and
        // divorced women, statuses 3 and 4, carry the married form.
        EXPECT_EQ(names.FamilyForm(QStringLiteral("LT"), drawn, c.status).name, QString::fromUtf8(c.form))
            << c.drawn << " " << c.status;
    }

    // A birth name is a maiden form (or a name of both sexes); where the
    // surname is kept for life there is none.
    const QSet<QString> maiden{QString::fromUtf8("Kazlauskaitė"), QString::fromUtf8("Butkutė"), QStringLiteral("Kim")};
    for (int i = 0; i < 100; ++i) {
        const QString birthName =
            names.GetBirthName(QStringLiteral("LT"), QStringLiteral("w"), 2 + i % 3, Names::Marriage::Forms);
        EXPECT_TRUE(maiden.contains(birthName)) << birthName.toStdString();
        EXPECT_EQ(names.GetBirthName(QStringLiteral("LT"), QStringLiteral("w"), 2, Names::Marriage::Kept),
                  QStringLiteral("-"));
    }
    EXPECT_EQ(Names::marriageRule(QStringLiteral("kept")), Names::Marriage::Kept);
    EXPECT_EQ(Names::marriageRule(QStringLiteral("forms")), Names::Marriage::Forms);
    // An empty rule is not an error but selects the case where the surname changes on marriage.
    EXPECT_EQ(Names::marriageRule(QString()), Names::Marriage::Changes);
}

TEST_F(NamesTest, BirthdayAgesFollowTheBounds)
{
    const struct
    {
        // The lowest age is one below the minimum because the birthday may still lie ahead this
        // year. With a minimum of 0 the age can thus be -1. For 30 and 20 the minimum becomes 19,
        // so ages from 18 to 20 are accepted.
        int min, max, lowAge, highAge;
    } cases[] = {
        {8, 80, 7, 80},       {30, 20, 18, 20}, // a minimum above the maximum becomes the maximum minus 1
        {-4, 250, -1, 200},   {5, -3, -1, 0},   // a maximum below zero collapses onto age 0
        {300, 400, 199, 200},
    };
    for (const auto &c : cases) {
        Names::Settings settings;
        settings.birthdayMin = c.min;
        settings.birthdayMax = c.max;
        const DataTables none;
        const Names names(none, settings);
        for (int i = 0; i < 200; ++i) {
            const Names::Birthday birthday = names.CreateBirthday(QStringLiteral("UK"));
            EXPECT_GE(birthday.age, c.lowAge) << c.min << " " << c.max;
            EXPECT_LE(birthday.age, c.highAge) << c.min << " " << c.max;
            // The UK format is fixed as day, month and year with slashes, so the text can be read
            // back and compared with the separate parts. Those carry no leading zeros: March is
            // "3".
            const QDate date = QDate::fromString(birthday.formatted, QStringLiteral("dd/MM/yyyy"));
            ASSERT_TRUE(date.isValid()) << birthday.formatted.toStdString();
            EXPECT_EQ(QString::number(date.year()), birthday.year);
            EXPECT_EQ(QString::number(date.month()), birthday.month);
            EXPECT_EQ(QString::number(date.day()), birthday.day);
        }
    }
}

// The age of a record's birthday is counted from its parts; it must agree
// with the calendar's count on days where leap years move the day of the
// year (the first of March after a leap day, the leap day itself).
TEST_F(NamesTest, BirthdayAgeAgreesWithTheCalendar)
{
    // The first of March is day 60 in 2027 but day 61 in 2024. Comparing days of the year would
    // make someone born on 2024-03-01 a year too young on 2027-03-01; comparing month and day does
    // not.
    for (const QDate today : {QDate(2027, 3, 1), QDate(2028, 2, 29), QDate(2028, 3, 1), QDate(2026, 12, 31)}) {
        Clock::setNow(QDateTime(today, QTime(12, 0)));
        Names::Settings settings;
        settings.birthdayMin = 0;
        // The widest range of ages makes it likely that leap years and dates close to today are
        // among the draws.
        settings.birthdayMax = 200;
        const DataTables none;
        const Names names(none, settings);
        for (int i = 0; i < 3000; ++i) {
            const Names::Birthday birthday = names.CreateBirthday(QStringLiteral("UK"));
            const QDate date = QDate::fromString(birthday.formatted, QStringLiteral("dd/MM/yyyy"));
            ASSERT_TRUE(date.isValid()) << birthday.formatted.toStdString();
            EXPECT_EQ(birthday.age, Names::CalculateAge(date))
                << today.toString(Qt::ISODate).toStdString() << " " << birthday.formatted.toStdString();
        }
    }
}

TEST_F(NamesTest, BirthdayFormatPerCountry)
{
    const struct
    {
        const char *country;
        const char *pattern;
    } cases[] = {
        {"DE", "^\\d\\d\\.\\d\\d\\.\\d{4}$"}, {"CZ", "^\\d\\d\\.\\d\\d\\.\\d{4}$"}, {"US", "^\\d\\d/\\d\\d/\\d{4}$"},
        {"WORLD", "^\\d{4}-\\d\\d-\\d\\d$"},  {"FR", "^\\d\\d/\\d\\d/\\d{4}$"},
    };
    const DataTables none;
    const Names names(none, Names::Settings());
    for (const auto &c : cases) {
        const Names::Birthday birthday = names.CreateBirthday(QString::fromLatin1(c.country));
        EXPECT_TRUE(QRegularExpression(QString::fromLatin1(c.pattern)).match(birthday.formatted).hasMatch())
            << c.country << " " << birthday.formatted.toStdString();
    }
    // US puts the month first.
    for (int i = 0; i < 50; ++i) {
        const Names::Birthday birthday = names.CreateBirthday(QStringLiteral("US"));
        // A single draw could pass with day and month exchanged when both are equal, so the
        // comparison is repeated.
        EXPECT_EQ(birthday.formatted.left(2).toInt(), birthday.month.toInt());
    }
}

TEST_F(NamesTest, NegativeBirthdayIsImpossible)
{
    Names::Settings settings;
    settings.negBirthday = true;
    settings.minBirthday = 0;
    settings.maxBirthday = 100;
    const DataTables none;
    const Names names(none, settings);
    for (int i = 0; i < 100; ++i) {
        const Names::Birthday birthday = names.CreateBirthday(QStringLiteral("DE"));
        // The impossible date uses slashes even for DE, whose normal dates have dots.
        const QStringList parts = birthday.formatted.split(QLatin1Char('/'));
        ASSERT_EQ(parts.size(), 3);
        EXPECT_GE(parts[0].toInt(), 31);
        EXPECT_LE(parts[0].toInt(), 40);
        // No month reaches 13, so the date is impossible even when the day drawn is 31.
        EXPECT_GE(parts[1].toInt(), 13);
        EXPECT_LE(parts[1].toInt(), 23);
        // The years lie 100 to 105 before the fixed 2026, that is from 1921 to 1926, with
        // maxBirthday set to 100.
        EXPECT_GE(parts[2].toInt(), 2026 - 105);
        EXPECT_LE(parts[2].toInt(), 2026 - 100);
        // There is no real date to count from, so the age is a constant 1. That is below 16, which
        // makes the marital status "single" in the next check.
        EXPECT_EQ(birthday.age, 1);
        EXPECT_EQ(Names::CreateMaritalStatus(birthday.age, 1).number, 1);
    }
}

TEST_F(NamesTest, MaritalStatusFitsTheAge)
{
    const struct
    {
        // Up to 15 the status is always 1, from 16 to 18 it may also be 2, and from 19 all four
        // are possible. The ages are chosen on both sides of each step.
        int age, highest;
    } cases[] = {{-1, 1}, {15, 1}, {16, 2}, {18, 2}, {19, 4}, {80, 4}};
    for (const auto &c : cases) {
        bool sawHighest = false;
        for (int i = 0; i < 200; ++i) {
            const Names::MaritalStatus status = Names::CreateMaritalStatus(c.age, 0);
            EXPECT_GE(status.number, 1);
            EXPECT_LE(status.number, c.highest) << c.age;
            // The upper bound alone would also hold if the status were always 1; this makes sure
            // that the highest permitted one really occurs.
            sawHighest = sawHighest || status.number == c.highest;
        }
        EXPECT_TRUE(sawHighest) << c.age;
    }
    const char *const german[] = {"ledig", "verheiratet", "verwitwet", "geschieden"};
    for (int i = 0; i < 100; ++i) {
        const Names::MaritalStatus status = Names::CreateMaritalStatus(40, 0);
        // The numbers start at 1, the array at 0.
        EXPECT_EQ(status.text, QString::fromUtf8(german[status.number - 1]));
    }
}

TEST(MinMaxTest, BoundsAreOrderedAndClamped)
{
    const struct
    {
        int min, max, absmin, absmax, low, high, safeLow, safeHigh;
    } cases[] = {
        {5, 3, 0, 200, 2, 3, 2, 3},   {-4, 250, 0, 200, 0, 200, 0, 200},      {10, 20, 0, 200, 10, 20, 10, 20},
        {5, -3, 0, 200, 0, -3, 0, 0}, {250, 300, 0, 200, 250, 200, 200, 200},
    };
    for (const auto &c : cases) {
        // MinMax may return a pair in the wrong order, while SafeMinMax does not for these inputs.
        // For 5 and -3 the minimum becomes -4 and is raised to 0, but the maximum stays -3, giving
        // (0, -3). SafeMinMax turns this into (0, 0), and for 250 and 300 it gives (200, 200)
        // instead of (250, 200).
        EXPECT_EQ(MinMax(c.min, c.max, c.absmin, c.absmax), qMakePair(c.low, c.high));
        EXPECT_EQ(SafeMinMax(c.min, c.max, c.absmin, c.absmax), qMakePair(c.safeLow, c.safeHigh));
    }
    EXPECT_EQ(MinMax(0, INT_MIN, -10, 10).first, -10); // no overflow at the maximum minus 1
}
