/*
 * Checks the profile links and user names that `Social` builds from a country, a forename and a
 * surname. A table of services drives the shared tests through member function pointers, with the
 * settings of each service found under keys made from its stem. Ordinary handles must take one of
 * eight forms; negative ones must be longer than the service's maximum, which `Social` reaches by
 * adding a separator and a chain of words. The fixture supplies that chain and records what was
 * asked of it, so the tests can work out where the ordinary part ends.
 */
#include "engine/values/Social.h"
#include "config/ConfigRecord.h"
#include "engine/DataTables.h"
#include "engine/values/Mail.h"
#include "platform/RandomSource.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>

namespace {

using Create = QString (Social::*)(const QString &, const QString &, const QString &) const;

struct ServiceCase
{
    // Completes the configuration keys `Extra`, `Neg` and `Max`, so it must match their spelling
    // exactly.
    const char *stem;
    Create create;
    // Empty for Telegram, whose result is the bare user name; cutting off the prefix then leaves
    // the text as it is.
    const char *prefix;
    // May be empty or longer than one character. Ordinary handles use the whole text, negative
    // ones put only its first character before the words.
    const char *separator;
};

const ServiceCase kServices[] = {
    {"Linkedin", &Social::CreateLinkedin, "https://www.linkedin.com/in/", "-"},
    {"Facebook", &Social::CreateFacebook, "https://www.facebook.com/", "-"},
    {"Instagram", &Social::CreateInstagram, "https://www.instagram.com/", ""},
    {"Pinterest", &Social::CreatePinterest, "https://www.pinterest.com/", "."},
    {"X", &Social::CreateX, "https://x.com/", "._"},
    {"Telegram", &Social::CreateTelegram, "", "_"},
};

// The eight handle forms for the names Jörg Müller with separator E.
QRegularExpression handleForms(const QString &separator)
{
    // Pinterest and X have a dot in their separator, which unescaped would match any character.
    // With Instagram's empty separator the joined forms become the same as the direct ones.
    const QString e = QRegularExpression::escape(separator);
    return QRegularExpression(QStringLiteral("^(joergmueller|joergmueller[0-9]{4}|joerg%1mueller|joerg%1mueller[0-9]{4}"
                                             "|jmueller[0-9]{4}|jomueller[0-9]{4}|joergm[0-9]{4}|jo%1mueller[0-9]{4})$")
                                  .arg(e));
}

class SocialTest : public ::testing::Test
{
protected:
    // Starts with negative values off for the six services, so a test turns on just the ones it
    // needs.
    void SetUp() override
    {
        RandomSource::seed(7);
        for (const ServiceCase &s : kServices) {
            config.set(QStringLiteral("Extra") + QLatin1String(s.stem), QString::fromLatin1(s.separator));
            config.set(QStringLiteral("Neg") + QLatin1String(s.stem), false);
        }
        config.set(QStringLiteral("MaxLinkedin"), 100);
        config.set(QStringLiteral("MaxFacebook"), 30);
        config.set(QStringLiteral("MaxInstagram"), 30);
        config.set(QStringLiteral("MaxPinterest"), 30);
        config.set(QStringLiteral("MaxX"), 50);
        config.set(QStringLiteral("MaxTelegram"), 100);
    }

    // Words of eight letters joined by "_", newest first, until at least max
    // characters: the chain a word list gives.
    Social::WordChain chain = [this](const QString &country, qint64 max) {
        // Country and bound are kept for the tests to look at; the words themselves do not depend
        // on the country.
        lastCountry = country;
        bounds << max;
        QString words = QStringLiteral("wortwort");
        // The length grows as 8, 17, 26 and so on. A bound of 8 or less, negative ones included,
        // still gives one word.
        while (words.size() < max)
            words = QStringLiteral("wortwort_") + words;
        return words;
    };

    ConfigRecord config;
    QString lastCountry;
    QList<qint64> bounds; // of every chain asked for
};

TEST_F(SocialTest, LinksArePrefixAndOneOfTheHandleForms)
{
    Social social(config, chain);
    for (const ServiceCase &s : kServices) {
        const QRegularExpression forms = handleForms(QString::fromLatin1(s.separator));
        for (int i = 0; i < 500; ++i) {
            const QString link =
                (social.*s.create)(QStringLiteral("DE"), QString::fromUtf8("Jörg"), QString::fromUtf8("Müller"));
            // Has to stop the test on failure, because the next step cuts the prefix off by length
            // and would otherwise judge a meaningless rest. The two-letter forms expect "jo",
            // which shows that Jörg becomes "joerg" before it is cut; cutting "Jö" first would
            // give "joe".
            ASSERT_TRUE(link.startsWith(QLatin1String(s.prefix))) << link.toStdString();
            const QString handle = link.mid(int(qstrlen(s.prefix)));
            EXPECT_TRUE(forms.match(handle).hasMatch()) << s.stem << ": " << handle.toStdString();
        }
    }
}

TEST_F(SocialTest, HandlesAreAsciiByTheRulesOfTheLanguage)
{
    // National letters as the country's language writes them in ASCII; the
    // configured separators stay.
    config.set(QStringLiteral("ExtraTelegram"), QStringLiteral("_"));
    Social social(config, chain);
    // The same letter may be written differently by country: ä becomes a plain "a" in Finnish,
    // while German ö and Danish ø become "oe" and Å becomes "aa". The expected text is the form
    // with both names and the separator.
    const struct
    {
        const char *country;
        const char *forename;
        const char *lastname;
        const char *joined;
    } cases[] = {
        {"FI", "Päivi", "Mäkinen", "paivi_makinen"},
        {"DE", "Jörg", "Müller", "joerg_mueller"},
        {"GR", "Γιώργος", "Νικολαΐδης", "giorgos_nikolaidis"},
        {"TR", "Çağrı", "Öztürk", "cagri_ozturk"},
        {"BG", "Иван", "Петров", "ivan_petrov"},
        {"DK", "Søren", "Ås", "soeren_aas"},
    };
    for (const auto &c : cases) {
        // The form is drawn at random, so a single call proves nothing. The flag notes whether the
        // joined form came up at least once in 300 calls, while the pattern is checked on each of
        // them.
        bool joined = false;
        for (int i = 0; i < 300; ++i) {
            const QString name = social.CreateTelegram(QString::fromLatin1(c.country), QString::fromUtf8(c.forename),
                                                       QString::fromUtf8(c.lastname));
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^[a-z0-9_]+$")).match(name).hasMatch())
                << c.country << " " << name.toStdString();
            joined = joined || name == QLatin1String(c.joined);
        }
        EXPECT_TRUE(joined) << c.joined;
    }
}

TEST_F(SocialTest, NamesTakeTheRunsNameWordsAndJoinTheirWordsAsTheNames)
{
    // The words of a two-part surname are joined by the separator where the
    // form has one and directly where it has none; the names are written by
    // the run's name parts (a country's own table, here Cyprus's υ as y).
    DataTables tables;
    // The pair ου must win over the single υ: Σπύρου is expected as "spyrou", whereas letter by
    // letter it would end in "oy".
    tables.setCountry(QStringLiteral("CY"), QStringLiteral("Translation"),
                      DataTable::fromRows({{"ου", "ou"}, {"υ", "y"}, {"ύ", "y"}}));
    const Mail mail(tables, config);
    // The function holds `mail` by reference, so `mail` must outlive `social`; declaring it first
    // ensures that.
    Social social(config, chain,
                  [&mail](const QString &name, const QString &country) { return mail.NameWords(name, country); });
    const struct
    {
        const char *country;
        const char *forename;
        const char *lastname;
        const char *forms;
    } cases[] = {
        {"ES", "Ana", "Iglesias Campos",
         "anaiglesiascampos|anaiglesiascampos\\d{4}|ana-iglesias-campos|ana-iglesias-campos\\d{4}"
         "|aiglesiascampos\\d{4}|aniglesiascampos\\d{4}|anai\\d{4}|an-iglesias-campos\\d{4}"},
        {"CY", "Υπατία", "Σπύρου",
         "ypatiaspyrou|ypatiaspyrou\\d{4}|ypatia-spyrou|ypatia-spyrou\\d{4}|yspyrou\\d{4}|ypspyrou\\d{4}"
         "|ypatias\\d{4}|yp-spyrou\\d{4}"},
    };
    for (const auto &c : cases) {
        // The brackets around the inserted forms keep the alternatives between the prefix and the
        // end of the text. Without them the prefix would belong to the first form alone.
        const QRegularExpression forms(
            QStringLiteral("^https://www\\.linkedin\\.com/in/(%1)$").arg(QLatin1String(c.forms)));
        for (int i = 0; i < 300; ++i) {
            const QString link = social.CreateLinkedin(QString::fromLatin1(c.country), QString::fromUtf8(c.forename),
                                                       QString::fromUtf8(c.lastname));
            EXPECT_TRUE(forms.match(link).hasMatch()) << link.toStdString();
        }
    }
}

TEST_F(SocialTest, TelegramUserNamesCarryNoPrefix)
{
    Social social(config, chain);
    bool joined = false;
    for (int i = 0; i < 200; ++i) {
        // The space inside the forename must vanish too: in the form with separators it turns into
        // one, giving "anna_lena_berg".
        const QString name = social.CreateTelegram("DE", "Anna Lena", "Berg");
        EXPECT_TRUE(name.startsWith(QLatin1Char('a'))) << name.toStdString();
        EXPECT_FALSE(name.contains(QLatin1Char('/')) || name.contains(QLatin1Char(' '))) << name.toStdString();
        joined = joined || name == QLatin1String("anna_lena_berg");
    }
    EXPECT_TRUE(joined);
}

TEST_F(SocialTest, NegativeHandlesExceedTheMaximumWithSeparatorAndWords)
{
    bool atMaximum = false;
    for (const ServiceCase &s : kServices) {
        // The switch is set before `Social` is built. Services tested earlier stay switched on,
        // which does not matter as each is called through its own method.
        config.set(QStringLiteral("Neg") + QLatin1String(s.stem), true);
        Social social(config, chain);
        const qint64 max = config.integer(QStringLiteral("Max") + QLatin1String(s.stem));
        for (int i = 0; i < 200; ++i) {
            // Emptied before each call, so that `bounds` holds the requests of this one handle.
            bounds.clear();
            const QString link = (social.*s.create)("AT", "Anna", "Berg");
            const QString handle = link.mid(int(qstrlen(s.prefix)));
            EXPECT_GT(handle.size(), max) << s.stem << ": " << handle.toStdString();
            EXPECT_EQ(lastCountry, QLatin1String("AT"));
            // A first chain that ended the handle at the maximum got a second.
            ASSERT_FALSE(bounds.isEmpty());
            // Two requests mean that the first chain fitted exactly. With a maximum of 30,
            // "annaberg1234-" has 13 characters and asks for 17; "wortwort_wortwort" has just 17,
            // which makes 30 and not more, so a longer chain is needed. The flag makes sure that
            // the draws reached this case at all.
            atMaximum = atMaximum || bounds.size() == 2;
            // The chain follows the separator's first character directly.
            const int n = int(max - bounds.first());
            // For Instagram this is empty, and the check on the end of the ordinary part then
            // holds for any text.
            const QString first = QString::fromLatin1(s.separator).left(1);
            EXPECT_TRUE(handle.left(n).endsWith(first)) << s.stem << ": " << handle.toStdString();
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^(wortwort_)*wortwort$")).match(handle.mid(n)).hasMatch())
                << s.stem << ": " << handle.toStdString();
        }
    }
    EXPECT_TRUE(atMaximum);
}

TEST_F(SocialTest, LongOrdinaryHandleStillGetsSeparatorAndOneWord)
{
    config.set(QStringLiteral("NegX"), true);
    // The ordinary handle alone is already longer than 1, so the bound asked for is small enough
    // to give a single word. The dot right before it shows both that one word was added and that
    // only the first character of "._" was used.
    config.set(QStringLiteral("MaxX"), 1);
    Social social(config, chain);
    for (int i = 0; i < 100; ++i) {
        const QString link = social.CreateX("DE", "Anna", "Berg");
        EXPECT_TRUE(link.endsWith(QLatin1String(".wortwort"))) << link.toStdString();
        EXPECT_FALSE(link.endsWith(QLatin1String("_wortwort"))) << link.toStdString();
    }
}

TEST_F(SocialTest, NoWordListLeavesTheSeparatorOnly)
{
    config.set(QStringLiteral("NegPinterest"), true);
    // An empty chain cannot lengthen the handle, so the call must end although the maximum is not
    // exceeded. The separator has been added by then and stays.
    Social social(config, [](const QString &, qint64) { return QString(); });
    for (int i = 0; i < 100; ++i)
        EXPECT_TRUE(social.CreatePinterest("DE", "Anna", "Berg").endsWith(QLatin1Char('.')));
}

} // namespace
