/*
 * Checks the language catalogues in the resources against the .ts sources they stand for. A small
 * XML reader lists the messages of a source, and the tests then ask a QTranslator for the same
 * context and text, so a mistake in the loaded catalogue is not hidden by reading it twice the
 * same way. Some tests question one translator directly, others go through the list of translators
 * installed in the application. That list is shared by the process, so the fixture owns what it
 * installs and takes it out again after each test.
 */
#include "resources/PelganoResources.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>
#include <QXmlStreamReader>

#include <memory>
#include <vector>

namespace {

// The pair a catalogue is searched by: the same source text may have another translation in
// another context.
struct Message
{
    QString context;
    QString source;
};

// Every message of a catalogue source, read independently of the compiled file.
std::vector<Message> messagesOf(const QString &code)
{
    std::vector<Message> result;
    // The path is built from the source tree's directory, fixed at compile time, so the test reads
    // the file there and not a resource.
    QFile file(QStringLiteral(PELGANO_SOURCE_DIR "/resources/languages/pelgano_%1.ts").arg(code));
    // An unreadable file gives an empty list, not an error; the callers notice it by testing for
    // empty or by comparing the count.
    if (!file.open(QIODevice::ReadOnly))
        return result;
    QXmlStreamReader xml(&file);
    QString context;
    // atEnd() also turns true on malformed XML, so the loop ends there and returns the messages
    // read so far.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // A context names itself once, ahead of its messages, so the name is kept for each source
        // that follows. After a name "MainWindow", the sources "Yes" and "No" become {MainWindow,
        // Yes} and {MainWindow, No}.
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            result.push_back({context, xml.readElementText()});
    }
    return result;
}

class Catalogues : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite; the tests open paths under ":/languages" and
    // rely on it.
    static void SetUpTestSuite() { PelganoResources::init(); }

    // The application holds plain pointers and does not own the translators, so they are removed
    // while the vector still keeps them alive. This also runs after a failed ASSERT, so the next
    // test does not inherit a language.
    void TearDown() override
    {
        for (auto &t : installed)
            QCoreApplication::removeTranslator(t.get());
    }

    // Returns nullptr when the load fails, before the application or the vector has been touched.
    // On success the fixture keeps ownership and the pointer is valid until the test ends.
    QTranslator *install(const QString &path)
    {
        auto t = std::make_unique<QTranslator>();
        if (!t->load(path))
            return nullptr;
        QCoreApplication::installTranslator(t.get());
        // Moving the unique_ptr leaves the translator at the same address, so the pointer just
        // given to the application still holds. After the move t is empty, which is why the result
        // is taken from the vector.
        installed.push_back(std::move(t));
        return installed.back().get();
    }

    std::vector<std::unique_ptr<QTranslator>> installed;
};

} // namespace

TEST_F(Catalogues, EachResourcePathLoadsAndOtherNamesDoNot)
{
    for (const char *path : {":/languages/en", ":/languages/de", ":/languages/fr", ":/languages/cz"}) {
        QTranslator t;
        EXPECT_TRUE(t.load(QString::fromLatin1(path))) << path;
        // A load may succeed on a catalogue without messages, so that is ruled out separately.
        EXPECT_FALSE(t.isEmpty()) << path;
    }
    // "de" lacks the resource prefix and is looked up as an ordinary relative file. The others
    // each miss a real path by an unknown code, a trailing newline or the case of a letter.
    for (const char *path : {"de", ":/languages/xx", ":/languages/de\n", ":/languages/DE", ":/Languages/de"}) {
        QTranslator t;
        EXPECT_FALSE(t.load(QString::fromLatin1(path))) << path;
    }
}

TEST_F(Catalogues, EnglishGivesEverySourceTextBackAndOthersTranslateEveryMessage)
{
    const auto english = messagesOf(QStringLiteral("en"));
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_FALSE(english.empty());
    QTranslator en;
    ASSERT_TRUE(en.load(QStringLiteral(":/languages/en")));
    for (const Message &m : english)
        EXPECT_EQ(en.translate(m.context.toUtf8(), m.source.toUtf8()), m.source) << m.context.toStdString();

    for (const char *code : {"de", "fr", "cz"}) {
        QTranslator t;
        ASSERT_TRUE(t.load(QStringLiteral(":/languages/") + QLatin1String(code)));
        const auto messages = messagesOf(QLatin1String(code));
        // Compares only the number of messages; a source that could not be opened counts 0 and
        // fails here.
        EXPECT_EQ(messages.size(), english.size()) << code;
        // A direct lookup gives an empty string for a message the catalogue lacks. A translation
        // equal to the English text is accepted, as some names are the same in every language.
        for (const Message &m : messages)
            EXPECT_FALSE(t.translate(m.context.toUtf8(), m.source.toUtf8()).isEmpty())
                << code << " " << m.context.toStdString() << " " << m.source.toStdString();
    }
}

TEST_F(Catalogues, FixedTextsPerLanguage)
{
    struct Case
    {
        // The rows below are filled by position, so this order must match theirs: context, source,
        // then German, French and Czech.
        const char *context, *source, *de, *fr, *cz;
    };
    // The context is part of what is tested: "German" is "Německy" in MainWindow but "Němčina" in
    // OutputWidgetDialog.
    const Case cases[] = {
        // Default headings that reach the result files.
        {"CNamesWidgetDialog", "Company", "Firma", "Société", "Společnost"},
        {"CNamesWidgetDialog", "Zip", "PLZ", "Code postal", "PSČ"},
        {"CNamesWidgetDialog", "Special Number", "Beliebige Nummer", "N'importe quel chiffre", "Libovolné číslo"},
        {"CNamesWidgetDialog", "Bitcoin Address", "Bitcoin-Adresse", "Adresse Bitcoin", "Bitcoinová adresa"},
        {"CNamesWidgetDialog", "CC CVV", "KK Prüfziffer", "Valeur de validation de la carte (CVV)", "CC CVV"},
        {"CNamesWidgetDialog", "Facebook", "Facebook", "Facebook", "Facebook"},
        {"CNamesWidgetDialog", "Delivery Day", "Lieferdatum", "La date de livraison", "Dodací lhůta"},
        {"CNamesWidgetDialog", "Credit Card", "Kreditkartennummer", "Numéro de Carte de Crédit",
         "Číslo kreditní karty"},
        // Main window.
        {"MainWindow", "Open file", "Datei öffnen", "Ouvrir le fichier", "Otevřít soubor"},
        {"MainWindow", "No configuration loaded", "Keine Konfiguration geladen", "Aucune configuration chargée",
         "Konfigurace není načtena"},
        {"MainWindow", "Configuration loaded", "Konfiguration geladen", "Configuration chargée", "Konfigurace načtena"},
        {"MainWindow", "Yes", "Ja", "Oui", "Ano"},
        {"MainWindow", "No", "Nein", "Non", "Ne"},
        {"MainWindow", "Documentation", "Dokumentation", "Documentation", "Dokumentace"},
        {"MainWindow", "German", "Deutsch", "Allemand", "Německy"},
        {"MainWindow", "French", "Französisch", "Français", "Francouzsky"},
        {"MainWindow", "Czech", "Tschechisch", "Tchèque", "Česky"},
        {"MainWindow", "Language", "Sprache", "Langue", "Jazyk"},
        {"MainWindow", "Help", "Hilfe", "Aide", "Pomoc"},
        // Output dialog and generation dialog.
        {"OutputWidgetDialog", "German", "Deutsch", "Allemand", "Němčina"},
        {"OutputWidgetDialog", "Important", "Wichtig", "Important", "Důležitý"},
        {"OutputWidgetDialog", "No country selected", "Kein Land ausgewählt", "Aucun pays sélectionné",
         "Nebyla vybrána žádná země"},
        {"RunClassDialog", "Generating", "Erzeugend", "Générer", "Generující"},
        {"RunClassDialog", "This is a preview only. The result file is in",
         "Dies ist nur eine Vorschau. Die Ergebnisdatei befindet sich in",
         "Il s’agit d’un aperçu uniquement. Le fichier de résultat se trouve dans",
         "Toto je pouze náhled. Výsledný soubor je ve složce"},
        // Columns and negative test case dialogs.
        {"ColumnsWidgetDialog", "Selected Columns", "Ausgewählte Spalten", "Colonnes sélectionnées", "Vybrané sloupce"},
        {"NegativeWidgetDialog", "Social Account X", "X Konto", "Compte social X", "Sociální účet X"},
        {"EditTemplateDialog", "No template loaded", "Keine Vorlage geladen", "Aucun modèle chargé",
         "Není načtena žádná šablona"},
    };
    // These are never installed, so each answer comes from that one catalogue, without falling
    // back to another language.
    QTranslator de, fr, cz;
    ASSERT_TRUE(de.load(QStringLiteral(":/languages/de")));
    ASSERT_TRUE(fr.load(QStringLiteral(":/languages/fr")));
    ASSERT_TRUE(cz.load(QStringLiteral(":/languages/cz")));
    for (const Case &c : cases) {
        // The expected texts hold accented letters as UTF-8 bytes, so they are decoded explicitly
        // before comparing.
        EXPECT_EQ(de.translate(c.context, c.source), QString::fromUtf8(c.de)) << c.context << " " << c.source;
        EXPECT_EQ(fr.translate(c.context, c.source), QString::fromUtf8(c.fr)) << c.context << " " << c.source;
        EXPECT_EQ(cz.translate(c.context, c.source), QString::fromUtf8(c.cz)) << c.context << " " << c.source;
    }
}

TEST_F(Catalogues, NewestInstalledCatalogueAnswersFirstAndUnknownTextsStayEnglish)
{
    // installTranslator puts the new catalogue in front of the earlier ones, which stay installed.
    // The steps build on each other: first German, then French before German, at last English
    // before both.
    ASSERT_NE(install(QStringLiteral(":/languages/de")), nullptr);
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "Load"), QStringLiteral("Laden"));
    ASSERT_NE(install(QStringLiteral(":/languages/fr")), nullptr);
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "Load"), QStringLiteral("Charger"));
    // A failed load installs nothing: French stays in front.
    EXPECT_EQ(install(QStringLiteral("cz")), nullptr);
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "Load"), QStringLiteral("Charger"));
    // English brings the source texts back over the earlier catalogues.
    ASSERT_NE(install(QStringLiteral(":/languages/en")), nullptr);
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "Load"), QStringLiteral("Load"));
    // Texts that no catalogue carries show as written.
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "Initializing"), QStringLiteral("Initializing"));
    // A miss passes through all three installed catalogues before the source text itself is
    // returned.
    EXPECT_EQ(QCoreApplication::translate("ColumnsWidgetDialog", "Any Number"), QStringLiteral("Any Number"));
    EXPECT_EQ(QCoreApplication::translate("ResultDialog", "Result"), QStringLiteral("Result"));
    // A direct lookup in one catalogue of a message it lacks is empty.
    QTranslator de;
    // A separate translator is used because QCoreApplication::translate would replace the empty
    // answer with the source text.
    ASSERT_TRUE(de.load(QStringLiteral(":/languages/de")));
    EXPECT_TRUE(de.translate("MainWindow", "Initializing").isEmpty());
}
