/*
 * Checks the text helpers of HelperClass against tables of input and expected output:
 * transliteration to Latin letters, replacement of characters in names, random digits and
 * capitals, in-place appending, and validation of code lists and numbers. The tables of accented
 * or foreign text hold UTF-8 bytes, so both sides go through QString::fromUtf8 before they are
 * compared. The random tests share the state behind RandomSource, so they seed it before the first
 * draw and again wherever a sequence has to repeat.
 */
#include "config/HelperClass.h"
#include "platform/RandomSource.h"

#include <gtest/gtest.h>

#include <limits>

#include <QRegularExpression>

TEST(HelperClassTest, ReplaceCharTransliterates)
{
    // One letter may become two and lose its capital: Ä gives ae, so ÄRGER ends as aeRGER. Without
    // a country not every accented letter is covered: Ď becomes D but ď stays, and ç, è and ê pass
    // through. Marks map one by one, so the row of five marks gives i, 9, d, s and a hyphen.
    const struct
    {
        const char *in;
        const char *out;
    } cases[] = {
        {"Müller", "Mueller"},
        {"ÄRGER", "aeRGER"},
        {"Dvořák", "Dvorak"},
        {"ďábel", "ďabel"},
        {"O'Neil", "O-Neil"},
        {"a@b", "aatb"},
        {"Straße Öl Übel", "Strasse oel uebel"},
        {"Þórð", "Dord"},
        {"ŽĎÉĚÍŇÓŘŠŤÚŮÝÁČ", "ZDEEINORSTUUYAC"},
        {"!?:;\"", "i9ds-"},
        {"ça va è ê", "ça va è ê"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HelperClass::ReplaceChar(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(HelperClassTest, ReplaceCharByTheLanguageOfTheCountry)
{
    // Each language its own way, and always ASCII: German umlauts as two
    // letters, the Nordic, Hungarian, Turkish and Estonian ones as the bare
    // vowel, Danish å as aa; other scripts and marks by the common rules.
    const struct
    {
        // With an empty country, ë still becomes e and @ becomes at, while 李 is dropped, which
        // leaves the blanks on either side of it next to each other.
        const char *country;
        // The country changes the result for the same text: ďábel gives dabel for CZ here, but
        // ďabel in the form without a country.
        const char *in;
        const char *out;
    } cases[] = {
        {"DE", "Jörg Müller Straße", "Joerg Mueller Strasse"},
        {"AT", "Ärger", "aerger"},
        {"FI", "Mäkinen Hämäläinen", "Makinen Hamalainen"},
        {"SE", "Åström Öberg", "Astrom Oberg"},
        {"HU", "Kovács Gergő Szűcs Türk", "Kovacs Gergo Szucs Turk"},
        {"TR", "Öztürk Şahin Yılmaz Ağaoğlu Çelik", "Ozturk Sahin Yilmaz Agaoglu Celik"},
        {"EE", "Tõnu Pärn Müür", "Tonu Parn Muur"},
        {"DK", "Søren Ærø Ålborg", "Soeren Aeroe Aalborg"},
        {"IS", "Þór Guðmundsdóttir Jökull", "Thor Gudmundsdottir Jokull"},
        {"RS", "Đorđević", "Djordjevic"},
        {"PL", "Łukasz Wałęsa", "Lukasz Walesa"},
        {"FR", "Noël Brontë Françoise Œuvre", "Noel Bronte Francoise Oeuvre"},
        {"GR", "Γιώργος", "Giorgos"},
        {"BG", "Иванов", "Ivanov"},
        {"MT", "Ħal Għargħur", "Hal Gharghur"},
        {"CZ", "Dvořák ďábel Ťuťka", "Dvorak dabel Tutka"},
        {"US", "Müller O'Neil", "Mueller O-Neil"},
        {"", "Zoë 李 a@b", "Zoe  aatb"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(HelperClass::ReplaceChar(QString::fromUtf8(c.in), QString::fromLatin1(c.country)),
                  QString::fromUtf8(c.out))
            << c.country << " " << c.in;
    }
}

TEST(HelperClassTest, LatinLettersOfGreekAndCyrillic)
{
    // Each character is converted alone and may give several letters: Χ gives Ch, Ψ gives Ps, Ж
    // gives Zh and Ђ gives Dj. Latin letters count as another script, so even plain abc gives an
    // empty text.
    const struct
    {
        const char *in;
        const char *out;
    } cases[] = {
        {"Παπαδόπουλος", "Papadopoulos"},
        {"Χριστίνα", "Christina"},
        {"Θεόδωρος", "Theodoros"},
        {"Ψαρράς", "Psarras"},
        {"Иванов", "Ivanov"},
        {"Жечева", "Zhecheva"},
        {"Ђорђевић", "Djordjevic"},
        {"Müller", ""},
        {"abc", ""},
    };
    for (const auto &c : cases) {
        QString latin;
        for (const QChar ch : QString::fromUtf8(c.in))
            latin += HelperClass::LatinLetters(ch);
        // Characters of other scripts give nothing.
        EXPECT_EQ(latin, QString::fromUtf8(c.out)) << c.in;
    }
}

TEST(HelperClassTest, ReplaceNameUnsafeCharacters)
{
    // Replacement is one for one and runs are not merged: the blank and the opening bracket each
    // give an underscore, hence two before CVV.
    EXPECT_EQ(HelperClass::Replace_Char(QStringLiteral("Credit card (CVV)"), QLatin1Char('_')),
              QStringLiteral("Credit_card__CVV_"));
    EXPECT_EQ(HelperClass::ReplaceSomeChars(QStringLiteral("a-b;c,d'e\"f"), QLatin1Char('_')),
              QStringLiteral("a_b_c_d_e_f"));
    EXPECT_EQ(HelperClass::Replace_Char(QStringLiteral("keep.these:/"), QLatin1Char('_')),
              QStringLiteral("keep.these:/"));
}

TEST(HelperClassTest, RandomDigitsAndCapitals)
{
    // A fixed seed makes the draws below repeatable, so the checks that each character turns up
    // cannot pass on one run and fail on the next.
    RandomSource::seed(7);
    // A count of zero or less gives an empty text. QString's == treats null and empty as equal, so
    // this does not tell which of the two comes back.
    EXPECT_EQ(HelperClass::RandomNumber(0), QString());
    EXPECT_EQ(HelperClass::RandomNumber(-3), QString());
    EXPECT_EQ(HelperClass::RandomChars(0), QString());
    const QString digits = HelperClass::RandomNumber(18);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]{18}$")).match(digits).hasMatch()) << digits.toStdString();
    const QString letters = HelperClass::RandomChars(40);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z]{40}$")).match(letters).hasMatch()) << letters.toStdString();

    // Every digit and every capital can come up.
    QString many = HelperClass::RandomNumber(2000);
    // The lengths leave ample room for each character: with even draws a digit comes up about 200
    // times in 2000, a capital about 192 times in 5000.
    QString manyLetters = HelperClass::RandomChars(5000);
    for (char c = '0'; c <= '9'; ++c)
        EXPECT_TRUE(many.contains(QLatin1Char(c))) << c;
    for (char c = 'A'; c <= 'Z'; ++c)
        EXPECT_TRUE(manyLetters.contains(QLatin1Char(c))) << c;

    // The same seed gives the same draws.
    // One draw per statement: the operands of + have no fixed order.
    RandomSource::seed(99);
    const QString firstDigits = HelperClass::RandomNumber(12);
    const QString firstLetters = HelperClass::RandomChars(12);
    // After seeding again the calls must come in the same order as before, digits first, because
    // both draw from the source that the seed resets.
    RandomSource::seed(99);
    EXPECT_EQ(HelperClass::RandomNumber(12), firstDigits);
    EXPECT_EQ(HelperClass::RandomChars(12), firstLetters);
}

// The in-place forms give what the plain ones give: the same digits from
// the same draws, the decimal text of QString::number, the comparison of ==.
TEST(HelperClassTest, InPlaceFormsMatchThePlainOnes)
{
    for (const int n : {-2, 0, 1, 7, 19, 40}) {
        // Seeding before each form gives both the same draws; without the second seed the appended
        // digits would continue the sequence instead of repeating it.
        RandomSource::seed(5);
        const QString plain = HelperClass::RandomNumber(n);
        RandomSource::seed(5);
        // Text already in the target must survive, and for -2 and 0 it must be all that is left.
        QString appended = QStringLiteral("AB");
        HelperClass::AppendRandomNumber(appended, n);
        EXPECT_EQ(appended, QStringLiteral("AB") + plain) << n;
    }
    // The minimum has no positive counterpart in qint64, so a conversion that simply negates the
    // value first would overflow on it.
    for (const qint64 value : {qint64(0), qint64(7), qint64(-7), qint64(1987), qint64(-1000000007),
                               std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min()}) {
        QString text = QStringLiteral("Hauptstr. ");
        HelperClass::AppendNumber(text, value);
        EXPECT_EQ(text, QStringLiteral("Hauptstr. ") + QString::number(value)) << value;
    }
    const struct
    {
        const char *text;
        // The rows with a prefix on either side, D and DE, catch a comparison that stops at the
        // end of the shorter text.
        const char *latin;
    } pairs[] = {{"DE", "DE"}, {"DE", "D"}, {"D", "DE"}, {"", ""}, {"", "DE"}, {"de", "DE"}, {"CZE", "CZ"}};
    for (const auto &p : pairs) {
        const QString text = QString::fromLatin1(p.text);
        EXPECT_EQ(HelperClass::SameText(text, p.latin), text == QLatin1String(p.latin)) << p.text << " " << p.latin;
    }
    // É is one UTF-16 unit, so both texts have length two and only the second character tells them
    // apart; accents are not folded.
    EXPECT_FALSE(HelperClass::SameText(QStringLiteral("D\u00c9"), "DE"));
}

TEST(HelperClassTest, CodeListsAndNumbers)
{
    const QStringList allowed = {QStringLiteral("DE"), QStringLiteral("FR")};
    EXPECT_EQ(HelperClass::MainDataSetValidator(QStringLiteral("DE;XX;FR"), allowed), QStringLiteral("DE;FR"));
    EXPECT_EQ(HelperClass::MainDataSetValidator(QString(), allowed), QString());
    // The result follows the input, not the allowed list: the order FR, DE and the repeated FR
    // both stay.
    EXPECT_EQ(
        HelperClass::DataSetValidator({QStringLiteral("FR"), QStringLiteral("DE"), QStringLiteral("FR")}, allowed),
        (QStringList{QStringLiteral("FR"), QStringLiteral("DE"), QStringLiteral("FR")}));
    EXPECT_EQ(HelperClass::SplitString(QStringLiteral("DE;;FR")),
              (QStringList{QStringLiteral("DE"), QString(), QStringLiteral("FR")}));
    // Splitting an empty text gives a list with one empty entry, not an empty list, so a caller
    // cannot use isEmpty() on the result to detect empty input.
    EXPECT_EQ(HelperClass::SplitString(QString()), QStringList{QString()});
    EXPECT_EQ(HelperClass::CollectString({}), QString());
    EXPECT_TRUE(HelperClass::CountryValidator(QStringLiteral("DE"), allowed));
    EXPECT_FALSE(HelperClass::CountryValidator(QStringLiteral("de"), allowed));

    const struct
    {
        // Values outside the range move to the nearer bound: 0 becomes 1 and 25 becomes 20 for 1
        // to 20. With crossed bounds the upper one wins, so 5 with 10 and 3 gives 3; std::clamp
        // would be undefined there.
        int n, lo, hi, out;
    } ranges[] = {{0, 1, 20, 1}, {25, 1, 20, 20}, {5, 10, 3, 3}, {7, 1, 20, 7}, {1, 1, 1, 1}};
    for (const auto &r : ranges)
        EXPECT_EQ(HelperClass::NumberValidator(r.n, r.lo, r.hi), r.out) << r.n << " " << r.lo << " " << r.hi;
}
