/*
 * Tests how mail addresses are built from a person's name, country and birth date. The fixture
 * fills small domain and word tables and a configuration, and a test adjusts these before it
 * constructs its Mail object. CreateMail is then called many times, because domain, form of the
 * local part and suffix are drawn at random, and the results are compared with a pattern or with
 * the full set of expected values. Separate cases cover the transliteration of names, the
 * fallbacks for empty or excluded tables, and the deliberately malformed addresses.
 */
#include "engine/values/Mail.h"
#include "config/ConfigRecord.h"
#include "engine/DataTables.h"
#include "platform/RandomSource.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

namespace {

// RFC 5322 addr-spec in its dot-atom form: atoms of letters, digits and the
// atom signs, dots only between atoms, on both sides of "@".
bool isAddrSpec(const QString &address)
{
    // The domain needs at least one dot here, so "anna@gmail" does not match. The test of
    // malformed addresses relies on that for its cut domains.
    static const QRegularExpression pattern(
        QStringLiteral("^[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(\\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*"
                       "@[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)+$"));
    return pattern.match(address).hasMatch();
}

class MailTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RandomSource::seed(20261216);
        // The columns are country, name, kind, city and domain. WORLD lines serve other countries
        // too, while the FR line must not turn up for DE. "Short line" has no domain column and
        // must never be chosen. The kind Q belongs to none of the three switches, so other.net
        // stays available whichever of them are off.
        tables.setWorld(QStringLiteral("WORLD_Mail"),
                        DataTable::fromRows({
                            {"DE", "GMX", "P", "München", "gmx.de"},
                            {"DE", "Muster AG", "B", "Köln", "muster-ag.de"},
                            {"DE", "Universität", "U", "Bonn", "uni-bonn.de"},
                            {"DE", "Short line", "P"},
                            {"FR", "Orange", "P", "Paris", "orange.fr"},
                            {"WORLD", "Mail.com", "P", "", "mail.com"},
                            {"WORLD", "Other", "Q", "", "other.net"},
                        }));
        tables.setWorld(QStringLiteral("WORLD_EmailCreation"), DataTable::fromRows({{"zebra crossing"}, {"Quokka"}}));
        // Both shares start at 0, so a test sees table domains and local parts made from names
        // unless it raises them itself.
        config.set(QStringLiteral("PercentageGMail"), 0);
        config.set(QStringLiteral("PercentageFantasy"), 0);
        config.set(QStringLiteral("MailPrivate"), true);
        config.set(QStringLiteral("MailUniversity"), true);
        config.set(QStringLiteral("MailBusiness"), true);
        config.set(QStringLiteral("NegMail"), false);
    }

    // Without an "@", indexOf gives -1 and mid(0) returns the whole text, so a malformed value is
    // compared as it stands.
    static QString domainOf(const QString &address) { return address.mid(address.indexOf(QLatin1Char('@')) + 1); }

    DataTables tables;
    ConfigRecord config;
};

TEST_F(MailTest, NamePartsAreTransliteratedLowerCaseWithUnderscores)
{
    const struct
    {
        const char *name;
        const char *part;
    } cases[] = {
        {"Müller", "mueller"},    {"Groß", "gross"},   {"ÄRGER", "aerger"},  {"Anne-Marie", "anne_marie"},
        {"Jean Luc", "jean_luc"}, {"O'Neil", "oneil"}, {"Dvořák", "dvorak"}, {"Smith (Jr)", "smith__jr_"},
        {"D’Angelo", "dangelo"},
    };
    // Without a country the umlauts are spelled the German way, ü as "ue". Spaces, hyphens and
    // brackets each become one underscore and are not merged, which is why "Smith (Jr)" gives two
    // in the middle and one at the end. Straight and curly apostrophes vanish instead.
    for (const auto &c : cases)
        EXPECT_EQ(Mail::ReplaceChars(QString::fromUtf8(c.name)), QString::fromUtf8(c.part)) << c.name;
}

TEST_F(MailTest, NamePartsFollowTheLanguageOfTheCountry)
{
    const struct
    {
        const char *country;
        const char *name;
        const char *part;
    } cases[] = {
        {"DE", "Mäkinen", "maekinen"}, {"FI", "Mäkinen", "makinen"}, {"SE", "Åsa-Öberg", "asa_oberg"},
        {"HU", "Gergő", "gergo"},      {"TR", "Şükrü", "sukru"},     {"GR", "Νίκος", "nikos"},
    };
    for (const auto &c : cases) {
        // The same letter depends on the country: ä in "Mäkinen" is "ae" for DE but "a" for FI. A
        // change to the common letters must not override these country spellings.
        EXPECT_EQ(Mail::ReplaceChars(QString::fromUtf8(c.name), QString::fromLatin1(c.country)),
                  QString::fromUtf8(c.part))
            << c.country << " " << c.name;
    }
}

TEST_F(MailTest, GmailAddressesObeyGmailRules)
{
    // Small letters, digits and single dots between them, 6 to 30
    // characters: the separators of the name forms and the number suffix
    // become dots, short names are filled with digits, long ones cut.
    config.set(QStringLiteral("PercentageGMail"), 100);
    config.set(QStringLiteral("PercentageFantasy"), 30);
    const QRegularExpression gmail(QStringLiteral("^[a-z0-9]+(\\.[a-z0-9]+)*@gmail\\.com$"));
    // The last rows are the hard ones: names too short for six characters, a pair too long for
    // thirty, no name at all, and names made of digits, for which a letter still has to come from
    // somewhere.
    const char *names[][2] = {
        {"A", "B"}, {"Jo", "Li"}, {"Anne-Marie", "O'Neil"}, {"Maximiliane Theodora", "von Hohenzollern-Sigmaringen"},
        {"", ""},   {"1", "2"},   {"Łukasz", "Wałęsa"},
    };
    Mail mail(tables, config);
    for (int i = 0; i < 2000; ++i) {
        const auto &n = names[i % (sizeof names / sizeof names[0])];
        const QString address = mail.CreateMail(QStringLiteral("PL"), QString::fromUtf8(n[0]), QString::fromUtf8(n[1]),
                                                QStringLiteral("1990"), QStringLiteral("12"), QStringLiteral("1"));
        // The index of the "@" is also the length of the local part. If there is none, the value
        // is -1 and the lower bound fails.
        const qsizetype local = address.indexOf(QLatin1Char('@'));
        EXPECT_TRUE(gmail.match(address).hasMatch()) << address.toStdString();
        EXPECT_GE(local, 6) << address.toStdString();
        EXPECT_LE(local, 30) << address.toStdString();
        EXPECT_TRUE(address.contains(QRegularExpression(QStringLiteral("^[^@]*[a-z]")))) << address.toStdString();
    }
}

TEST_F(MailTest, LocalPartsFromNamesTakeTheFormsOfTheNameTable)
{
    // A one-letter forename contributes that letter where two are asked for;
    // an apostrophe is left out; the words of a two-part surname are joined
    // by the separator of the form, directly where it has none. Digits of
    // the four-digit suffix are shown as N.
    const struct
    {
        const char *country;
        const char *forename;
        const char *lastname;
        // The two-part surname shows the ten forms apart. For "A" and "Berg" there are eight,
        // because the full forename, its first letter and its first two letters all give "aberg"
        // when put directly before the surname.
        QSet<QString> forms;
    } cases[] = {
        {"DE", "A", "Berg", {"aberg", "a.berg", "a-berg", "a_berg", "abe", "ab", "abe_NNNN", "a_berg_NNNN"}},
        {"ES",
         "Ana",
         "Iglesias Campos",
         {"anaiglesiascampos", "ana.iglesias.campos", "ana-iglesias-campos", "ana_iglesias_campos", "aiglesiascampos",
          "aniglesiascampos", "anig", "anai", "anig_NNNN", "an_iglesias_campos_NNNN"}},
        {"IE",
         "Gráinne",
         "O'Grady",
         {"grainneogrady", "grainne.ogrady", "grainne-ogrady", "grainne_ogrady", "gogrady", "grogrady", "grog",
          "grainneo", "grog_NNNN", "gr_ogrady_NNNN"}},
    };
    const QRegularExpression digit(QStringLiteral("[0-9]"));
    Mail mail(tables, config);
    for (const auto &c : cases) {
        QSet<QString> seen;
        // The sets are compared for equality, so a form that is never drawn fails just like an
        // unexpected one. The number of draws has to stay high enough for the rarest form to
        // appear.
        for (int i = 0; i < 2000; ++i) {
            // Each digit is replaced by its own N, so a suffix of another length would show up as
            // a different form.
            seen.insert(mail.Real_Mail(QString::fromUtf8(c.forename), QString::fromUtf8(c.lastname),
                                       QString::fromLatin1(c.country))
                            .replace(digit, QStringLiteral("N")));
        }
        EXPECT_EQ(seen, c.forms) << c.lastname;
    }
}

TEST_F(MailTest, GreekNamesTakeTheCountrysOwnTable)
{
    // Letter pairs before single letters: ου is "ou", ευ "ev", γγ "ng", and
    // υ alone "y"; the other letters have no row here and take the common
    // Greek letters. Cyprus reads the same table.
    const DataTable own =
        DataTable::fromRows({{"ου", "ou"}, {"ευ", "ev"}, {"γγ", "ng"}, {"Υ", "Y"}, {"υ", "y"}, {"ύ", "y"}});
    // The tables are set before Mail is constructed, as elsewhere in these tests.
    tables.setCountry(QStringLiteral("GR"), QStringLiteral("Translation"), own);
    tables.setCountry(QStringLiteral("CY"), QStringLiteral("Translation"), own);
    const Mail mail(tables, config);
    const struct
    {
        const char *country;
        const char *name;
        const char *parts;
    } cases[] = {
        {"GR", "Υπατία", "ypatia"}, {"CY", "Σπύρου", "spyrou"},         {"GR", "Ευαγγέλου", "evangelou"},
        {"CY", "Φαίδων", "faidon"}, {"GR", "Άννα Μαρία", "anna maria"}, {"GR", "Müller", "mueller"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(mail.NameWords(QString::fromUtf8(c.name), QString::fromLatin1(c.country)).join(QLatin1Char(' ')),
                  QString::fromUtf8(c.parts))
            << c.name;
    }
    // Where the run loaded no table of the country, the common letters stand.
    EXPECT_EQ(mail.NameWords(QString::fromUtf8("Σπύρου"), QStringLiteral("BG")), QStringList{QStringLiteral("spurou")});
}

TEST_F(MailTest, BirthDateSuffixHasTwoDigitMonthAndDay)
{
    for (int i = 0; i < 200; ++i) {
        // Month 3 and day 5 arrive without leading zeros and must be padded to 03 and 05. Either
        // order passes, year first or day first; the loop does not demand that both occur.
        const QString suffix = Mail::AddBirthday(QStringLiteral("1985"), QStringLiteral("3"), QStringLiteral("5"));
        EXPECT_TRUE(suffix == QLatin1String("_19850305") || suffix == QLatin1String("_05031985"))
            << suffix.toStdString();
    }
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^_[0-9]{4}$")).match(Mail::AddNumber()).hasMatch());
}

TEST_F(MailTest, AddressesAreValidAddrSpecWhateverTheNames)
{
    config.set(QStringLiteral("PercentageGMail"), 30);
    config.set(QStringLiteral("PercentageFantasy"), 30);
    const char *names[][2] = {
        {"Jörg", "Müller"},
        {"Zoë", "Brontë"},
        {"Łukasz", "Wałęsa"},
        {"St. John", "Smith."},
        {".", "."},
        {"", ""},
        {"Ann-Sophie", "D’Angelo"},
        {"<x>", "[y]\\z"},
        {"Hélène", "Gaçon"},
        {"François", "Núñez"},
        {"No Forename", "No Lastname"},
    };
    Mail mail(tables, config);
    for (int i = 0; i < 3000; ++i) {
        // There are eleven pairs of names and the country alternates with i. Since eleven is odd,
        // each pair meets both countries within 22 rounds. An even number of pairs would tie each
        // pair to one country.
        const auto &n = names[i % (sizeof names / sizeof names[0])];
        const QString address =
            mail.CreateMail(i % 2 ? QStringLiteral("DE") : QStringLiteral("FR"), QString::fromUtf8(n[0]),
                            QString::fromUtf8(n[1]), QStringLiteral("1990"), QStringLiteral("12"), QStringLiteral("1"));
        EXPECT_TRUE(isAddrSpec(address)) << address.toStdString();
    }
}

TEST_F(MailTest, GreekAndCyrillicNamesGiveLatinLocalParts)
{
    // The free mail share is certain and fantasy words are off, so the Latin letters looked for
    // below have to come from the name itself. No Greek table is loaded here, which leaves the
    // work to the common letters.
    config.set(QStringLiteral("PercentageGMail"), 100);
    config.set(QStringLiteral("PercentageFantasy"), 0);
    Mail mail(tables, config);
    const char *names[][2] = {{"Γιώργος", "Παπαδόπουλος"}, {"Иван", "Петров"}};
    for (int i = 0; i < 200; ++i) {
        const auto &n = names[i % 2];
        const QString address = mail.CreateMail(QStringLiteral("GR"), QString::fromUtf8(n[0]), QString::fromUtf8(n[1]),
                                                QStringLiteral("1990"), QStringLiteral("12"), QStringLiteral("1"));
        const QString local = address.section(QLatin1Char('@'), 0, 0);
        EXPECT_TRUE(isAddrSpec(address)) << address.toStdString();
        // Every form of the name table keeps some Latin letters of the name.
        EXPECT_TRUE(local.contains(QRegularExpression(QStringLiteral("[a-z]{2,}")))) << address.toStdString();
    }
}

TEST_F(MailTest, DomainsFitTheCountryAndTheAllowedKinds)
{
    const struct
    {
        bool priv, uni, business;
        // Equality checks both sides: each allowed domain is drawn at some time, and none of a
        // kind that is switched off appears. mail.com goes with the private kind although it is a
        // WORLD line.
        QSet<QString> domains;
    } cases[] = {
        {true, true, true, {"gmx.de", "muster-ag.de", "uni-bonn.de", "mail.com", "other.net"}},
        {true, false, false, {"gmx.de", "mail.com", "other.net"}},
        {false, true, true, {"muster-ag.de", "uni-bonn.de", "other.net"}},
    };
    for (const auto &c : cases) {
        config.set(QStringLiteral("MailPrivate"), c.priv);
        config.set(QStringLiteral("MailUniversity"), c.uni);
        config.set(QStringLiteral("MailBusiness"), c.business);
        // A new object is made for each case, after its switches are set.
        Mail mail(tables, config);
        QSet<QString> seen;
        for (int i = 0; i < 1000; ++i)
            seen.insert(domainOf(mail.CreateMail("DE", "Anna", "Berg", "1990", "1", "2")));
        EXPECT_EQ(seen, c.domains);
    }
}

TEST_F(MailTest, FreeMailDomainStandsInWhenNoLineCanQualify)
{
    // Every DE and WORLD line carries a kind, and every kind is off.
    tables.setWorld(QStringLiteral("WORLD_Mail"),
                    DataTable::fromRows({{"DE", "GMX", "P", "", "gmx.de"},
                                         {"WORLD", "Uni", "U", "", "uni.org"},
                                         {"FR", "Orange", "P", "", "orange.fr"}}));
    config.set(QStringLiteral("MailPrivate"), false);
    config.set(QStringLiteral("MailUniversity"), false);
    config.set(QStringLiteral("MailBusiness"), false);
    Mail mail(tables, config);
    // XX has no line of its own and could only use the WORLD line, which is switched off as well.
    // The free mail share is 0 from SetUp, so this domain can come only from the fallback.
    for (const char *country : {"DE", "XX"})
        for (int i = 0; i < 50; ++i)
            EXPECT_EQ(domainOf(mail.CreateMail(country, "Anna", "Berg", "1990", "1", "2")), Mail::FreeMailDomain());
}

TEST_F(MailTest, FreeMailShareOfAllOrNone)
{
    // The two ends of the range must be exact: at 0 no draw may hit the free mail domain, at 100
    // none may miss it. The table holds no line with that domain, so a hit at 0 could not be a
    // coincidence.
    for (const int share : {0, 100}) {
        config.set(QStringLiteral("PercentageGMail"), share);
        Mail mail(tables, config);
        for (int i = 0; i < 500; ++i) {
            const bool free =
                domainOf(mail.CreateMail("DE", "Anna", "Berg", "1990", "1", "2")) == Mail::FreeMailDomain();
            EXPECT_EQ(free, share == 100);
        }
    }
}

TEST_F(MailTest, BusinessAndUniversityDomainsTakeNamesEvenWhenFantasyIsCertain)
{
    config.set(QStringLiteral("PercentageFantasy"), 100);
    Mail mail(tables, config);
    for (int i = 0; i < 2000; ++i) {
        const QString address = mail.CreateMail("DE", "Anna", "Berg", "1990", "1", "2");
        const QString domain = domainOf(address);
        // Addresses at a company or a university are made from the person's name. For the
        // remaining domains a share of 100 must give the fantasy words, lower case and with
        // underscores, followed by a suffix.
        const bool namesOnly = domain == QLatin1String("muster-ag.de") || domain == QLatin1String("uni-bonn.de");
        // Names give a local part beginning with "a", the fantasy words "z" or "q".
        EXPECT_EQ(address.startsWith(QLatin1Char('a')), namesOnly) << address.toStdString();
        if (!namesOnly) {
            EXPECT_TRUE(address.startsWith(QLatin1String("zebra_crossing_"))
                        || address.startsWith(QLatin1String("quokka_")))
                << address.toStdString();
        }
    }
}

TEST_F(MailTest, EmptyFantasyTableFallsBackToTheNames)
{
    tables.setWorld(QStringLiteral("WORLD_EmailCreation"), DataTable());
    config.set(QStringLiteral("PercentageFantasy"), 100);
    config.set(QStringLiteral("PercentageGMail"), 100);
    Mail mail(tables, config);
    // An empty result tells the caller that there is no word to use. CreateMail must then go back
    // to the name, even with a share of 100.
    EXPECT_TRUE(mail.Fantasy_Mail("1990", "1", "2").isEmpty());
    for (int i = 0; i < 100; ++i) {
        const QString address = mail.CreateMail("DE", "Anna", "Berg", "1990", "1", "2");
        EXPECT_TRUE(address.startsWith(QLatin1Char('a'))) << address.toStdString();
        EXPECT_TRUE(isAddrSpec(address));
    }
}

TEST_F(MailTest, NegativeAddressesTakeTheFiveMalformedForms)
{
    config.set(QStringLiteral("NegMail"), true);
    config.set(QStringLiteral("PercentageGMail"), 100);
    Mail mail(tables, config);
    const QString domain = Mail::FreeMailDomain();
    // For gmail.com this removes ".com" and leaves "gmail", a domain without a dot.
    const QString cut = domain.left(domain.size() - 4);
    QSet<QString> forms;
    for (int i = 0; i < 2000; ++i) {
        const QString value = mail.CreateMail("DE", "Anna", "Berg", "1990", "1", "2");
        ASSERT_FALSE(isAddrSpec(value)) << value.toStdString();
        ASSERT_FALSE(value.endsWith(QLatin1Char('@') + domain)) << value.toStdString();
        // The order of these branches matters. The "(at)" form, the bare domain and the joined
        // form all end with the domain, so the joined form, local part and domain with nothing
        // between them, is tested last of the three.
        if (value.endsWith(QStringLiteral("(at)") + domain))
            forms.insert(QStringLiteral("(at)"));
        else if (value.endsWith(QLatin1Char('@') + cut))
            forms.insert(QStringLiteral("cut"));
        else if (value == domain)
            forms.insert(QStringLiteral("domain"));
        else if (value.endsWith(domain))
            forms.insert(QStringLiteral("joined"));
        else if (value.startsWith(QLatin1Char('a')) && !value.contains(QLatin1Char('@')))
            forms.insert(QStringLiteral("local"));
        else
            ADD_FAILURE() << "unexpected form " << value.toStdString();
    }
    // All five forms must have been drawn; a form that is lost fails here although each single
    // value passed above.
    EXPECT_EQ(forms, (QSet<QString>{"(at)", "cut", "domain", "joined", "local"}));
}

TEST_F(MailTest, CutDomainsKeepNoDot)
{
    // Four characters off "uni.lodz.pl" and "tuwien.ac.at" leave "uni.lo"
    // and "tuwien.a", which read as domains: the cut ends before the dot.
    tables.setWorld(QStringLiteral("WORLD_Mail"),
                    DataTable::fromRows({
                        {"PL", "UL", "U", "", "uni.lodz.pl"},
                        {"PL", "TU", "U", "", "tuwien.ac.at"},
                    }));
    config.set(QStringLiteral("NegMail"), true);
    Mail mail(tables, config);
    QSet<QString> cuts;
    for (int i = 0; i < 400; ++i) {
        const QString value = mail.CreateMail("PL", "Anna", "Berg", "1990", "1", "2");
        // Of the five malformed forms the cut one alone keeps its "@", so this picks it out. Both
        // lines are of the university kind, which SetUp leaves switched on, and there is no WORLD
        // line that could add another domain.
        if (value.contains(QLatin1Char('@')))
            cuts << domainOf(value);
    }
    EXPECT_EQ(cuts, (QSet<QString>{"uni", "tuwien"}));
}

} // namespace
