/*
 * Checks how the column headings are made and how a column order becomes output columns.
 * `SourceTexts` gives the English titles, `ListOfLists` translates them through a catalogue,
 * `Titles` lets configuration keys override them, and `Columns` picks titles and names by the
 * codes of an order string. These lists run parallel to `VarLists::names`, so a column's position
 * there is the index into each of them.
 */
#include "engine/writers/ColumnTitles.h"

#include "config/ConfigRecord.h"
#include "config/VarLists.h"

#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// The name must exist in `VarLists::names`: `indexOf` gives -1 for an unknown one, which is no
// valid index for the lists it is used on.
int column(const char *name) { return VarLists::names.indexOf(QString::fromLatin1(name)); }

// A catalogue that knows two titles only.
class TwoTitles : public QTranslator
{
public:
    // A null string tells the caller that there is no translation. The context is compared as
    // well, so a lookup under another context finds nothing, even for a known title.
    QString translate(const char *context, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        if (QByteArray(context) != "CNamesWidgetDialog")
            return QString();
        if (QByteArray(sourceText) == "Company")
            return QStringLiteral("Firma");
        if (QByteArray(sourceText) == "Special Number")
            return QStringLiteral("Beliebige Nummer");
        return QString();
    }
};

} // namespace

TEST(ColumnTitlesTest, SourceTextsAreTheDisplayNamesWithTwoHeadingTitles)
{
    const QStringList &texts = ColumnTitles::SourceTexts();
    // Must stop the test on failure, because the loop below uses one index for both lists.
    ASSERT_EQ(texts.size(), VarLists::names.size());
    EXPECT_EQ(texts.at(column("AnyNumber")), QStringLiteral("Special Number"));
    EXPECT_EQ(texts.at(column("Bitcoin")), QStringLiteral("Bitcoin Address"));
    EXPECT_EQ(texts.at(column("MaritalStatus")), QStringLiteral("Marital status"));
    EXPECT_EQ(texts.at(column("CreditCard")), QStringLiteral("Credit card"));
    // Apart from the two special headings, the titles are the display names unchanged, position by
    // position.
    for (int i = 0; i < texts.size(); ++i) {
        if (i != column("AnyNumber") && i != column("Bitcoin")) {
            EXPECT_EQ(texts.at(i), VarLists::lists.at(i));
        }
    }
}

TEST(ColumnTitlesTest, TranslatedWhereTheCatalogueKnowsTheTitleAndLogged)
{
    const TwoTitles translator;
    QStringList log;
    // Takes the log as a function, so the test can collect the lines in order.
    const QStringList titles =
        ColumnTitles::ListOfLists(&translator, [&log](const QString &line) { log.append(line); });
    EXPECT_EQ(titles.at(column("Company")), QStringLiteral("Firma"));
    EXPECT_EQ(titles.at(column("AnyNumber")), QStringLiteral("Beliebige Nummer"));
    // A text the catalogue lacks would give a nameless key: it stays English.
    EXPECT_EQ(titles.at(column("Lastname")), QStringLiteral("Lastname"));
    // The log starts with the name of the method and then holds the Company title alone. The
    // translated title of `AnyNumber` is not logged, although the catalogue knows it.
    EXPECT_EQ(log, QStringList({QStringLiteral("ListOfLists"), QStringLiteral("Company=Firma")}));
    // Without a translator the English titles come back as they are, and the log function may be
    // left out.
    EXPECT_EQ(ColumnTitles::ListOfLists(nullptr), ColumnTitles::SourceTexts());
}

TEST(ColumnTitlesTest, HeadingKeysOfTheOutputLanguageOverrideDefaults)
{
    ConfigRecord config;
    // A key is the column's name, an underscore and the language in lower case; spaces in the name
    // stay, as in "CC CVV_german". Index 0 reads the German keys, 1 the English and 2 the French.
    config.set(QStringLiteral("Lastname_french"), QStringLiteral("Nom"));
    config.set(QStringLiteral("Lastname_english"), QStringLiteral("Surname"));
    config.set(QStringLiteral("CC CVV_german"), QStringLiteral("Prüfnummer"));
    config.set(QStringLiteral("Forename_german"), QString());
    struct Case
    {
        int language;
        const char *column;
        QString title;
    };
    // Lastname has no German key, so index 0 keeps the title passed in and does not borrow the
    // English "Surname".
    const Case cases[] = {
        {2, "Lastname", "Nom"},      {0, "Lastname", "Lastname"},
        {1, "Lastname", "Surname"},  {7, "Lastname", "Surname"},  // any other index is English
        {0, "CC CVV", "Prüfnummer"}, {0, "Forename", "Forename"}, // an empty key keeps the default
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        const QStringList titles = ColumnTitles::Titles(ColumnTitles::SourceTexts(), config, c.language);
        EXPECT_EQ(titles.at(column(c.column)), c.title);
    }
}

TEST(ColumnTitlesTest, ColumnsFollowTheOrderAndSkipUnknownCodes)
{
    // The codes L, S and 0 stand for Lastname, Salutation and UUID. The question mark belongs to
    // no column and is dropped without leaving a gap, and the second L gives a second Lastname
    // column, so five codes make four columns.
    const QVector<OutputColumn> columns = ColumnTitles::Columns(QStringLiteral("L?S0L"), ColumnTitles::SourceTexts());
    ASSERT_EQ(columns.size(), 4);
    const QStringList names = {columns[0].name, columns[1].name, columns[2].name, columns[3].name};
    EXPECT_EQ(names, QStringList({"Lastname", "Salutation", "UUID", "Lastname"}));
    // The index is the position in `VarLists::names`, not the place in the output, which is 2
    // here.
    EXPECT_EQ(columns[2].index, column("UUID"));
    EXPECT_EQ(columns[1].title, QStringLiteral("Salutation"));
}

TEST(ColumnTitlesTest, ShippedCataloguesGiveTheTitlesOfEachOutputLanguage)
{
    struct Case
    {
        const char *language, *column;
        QString title;
    };
    // Columns are looked up by name but translated by title, so `AnyNumber` finds the translation
    // of "Special Number". The English catalogue must leave the source titles as they are.
    const Case cases[] = {
        {"de", "Lastname", "Nachname"},
        {"de", "Zip", "PLZ"},
        {"de", "AnyNumber", "Beliebige Nummer"},
        {"de", "CC Expiration Date", "KK Gültigkeit"},
        {"de", "SeqNumber", "fortl. Nummer"},
        {"fr", "AnyNumber", "N'importe quel chiffre"},
        {"fr", "CC CVV", "Valeur de validation de la carte (CVV)"},
        {"fr", "Bitcoin", "Adresse Bitcoin"},
        {"cz", "Forename", "Křestní jméno"},
        {"cz", "Zip", "PSČ"},
        {"en", "Bitcoin", "Bitcoin Address"},
        {"en", "MaritalStatus", "Marital status"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.column);
        QTranslator translator;
        // The catalogues are read from the program's resources, so they must be built into the
        // test. Stopping here keeps a failed load from showing up as a list of wrong titles.
        ASSERT_TRUE(translator.load(QStringLiteral(":/languages/") + QString::fromLatin1(c.language)));
        EXPECT_EQ(ColumnTitles::ListOfLists(&translator).at(column(c.column)), c.title);
    }
}
