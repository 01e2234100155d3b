/*
 * Pins the wording of the templates window's messages in English, German, French and Czech.
 * Expected texts are written out here and compared with what the window's lookup returns,
 * fallbacks for unknown keys and language codes included. The table behind the lookup is then
 * checked for its shape and spelling, and two messages are compared with the main window's
 * translation catalogues, so that both windows use the same words.
 */
#include "templates/TemplatesWidget.h"
#include "templates/l_templates_translations.h"

#include "resources/PelganoResources.h"

#include <gtest/gtest.h>

#include <QTranslator>

namespace {

// One key with its expected text per language. The strings are UTF-8 and must be read with
// fromUtf8, because a Latin-1 reading would split each accented letter into two characters.
struct Case
{
    // Matched exactly, capitals and spaces included. "No Template loaded" and "No template loaded"
    // are separate keys with different German texts, while "Template saved " with its trailing
    // space matches nothing and gives the product name.
    const char *key;
    const char *en;
    const char *de;
    const char *fr;
    const char *cz;
};

// The texts the window shows, per language.
const Case kCases[] = {
    {"Pelgano", "Pelgano", "Pelgano", "Pelgano", "Pelgano"},
    {"Templates", "Templates", "Vorlagen", "Modèles", "Šablony"},
    {"Load Template", "Load Template", "Vorlage laden", "Charger modèle", "Načíst Šablonu"},
    {"Cancel", "Cancel", "Abbrechen", "Annuler", "Zrušit"},
    {"Save Configuration", "Save Configuration", "Konfiguration sichern", "Sauve Configuration", "Uložit Konfiguraci"},
    {"Save Template", "Save Template", "Vorlage speichern", "Sauve modèle", "Uložit Šablonu"},
    {"Add Template", "Add Template", "Vorlage hinzufügen", "Ajouter un modèle", "Přidat šablonu"},
    {"Close", "Close", "Schließen", "Fermer", "Zavřít"},
    {"Edit Template", "Edit Template", "Vorlage bearbeiten", "Modifier le modèle", "Upravit šablonu"},
    {"Delete Template", "Delete Template", "Vorlage löschen", "Supprimer le modèle", "Smazat šablonu"},
    {"No Template loaded", "No Template loaded", "Keine Vorlage geladen", "Aucun modèle chargé",
     "Nebyla načtena žádná šablona"},
    {"Save Configuration first", "Save Configuration first", "Erst Konfiguration speichern",
     "Enregistrer d'abord la configuration", "Nejprve uložte konfiguraci"},
    {"Configuration saved", "Configuration saved", "Konfiguration gespeichert", "Configuration sauvegardée",
     "Konfigurace uložena"},
    {"No template selected", "No template selected", "Keine Vorlage ausgewählt", "Aucun modèle sélectionné",
     "Není vybrána žádná šablona"},
    {"Template saved", "Template saved", "Vorlage gespeichert", "Modèle enregistré", "Šablona uložena"},
    {"Template loaded", "Template loaded", "Vorlage geladen", "Modèle chargé", "Šablona načtena"},
    {"No template added", "No template added", "Keine Vorlage hinzugefügt", "Aucun modèle ajouté",
     "Nebyla přidána žádná šablona"},
    {"Template file does not exist", "Template file does not exist", "Vorlagendatei existiert nicht",
     "Le fichier modèle n\u00b4existe pas", "Soubor šablony neexistuje"},
    {"Configuration not saved", "Configuration not saved", "Konfiguration nicht gespeichert",
     "Configuration non enregistrée", "Konfigurace nebyla uložena"},
    {"Cancelled", "Cancelled", "Abgebrochen", "Annulé", "Zrušeno"},
    {"Add Template Cancelled", "Add Template Cancelled", "Vorlage hinzufügen Abgebrochen", "Ajouter un modèle Annulé",
     "Přidat šablonu zrušeno"},
    {"Edit Template Cancelled", "Edit Template Cancelled", "Vorlage bearbeiten abgebrochen",
     "Modifier le modèle Annulé", "Upravit šablonu zrušeno"},
    {"Template File or Name empty", "Template File or Name empty", "Vorlagendatei oder Name leer",
     "Fichier de modèle ou Nom vide", "Soubor šablony nebo název jsou prázdné"},
    {"No template loaded", "No template loaded", "Kein Template geladen", "Aucun modèle chargé",
     "Není načtena žádná šablona"},
    {"Templatefile not found", "Templatefile not found", "Vorlagendatei nicht gefunden", "Templatefile introuvable",
     "Soubor šablony nebyl nalezen"},
    {"Template not in templatelist", "Template not in templatelist", "Vorlage nicht in der Vorlagenliste",
     "Modèle non dans la liste des modèles", "Šablona není v seznamu šablon"},
    {"No configuration loaded", "No configuration loaded", "Keine Konfiguration geladen",
     "Aucune configuration chargée", "Konfigurace není načtena"},
    // Keys the table lacks give the product name.
    {"", "Pelgano", "Pelgano", "Pelgano", "Pelgano"},
    {"template loaded", "Pelgano", "Pelgano", "Pelgano", "Pelgano"},
    {"Template saved ", "Pelgano", "Pelgano", "Pelgano", "Pelgano"},
};

} // namespace

// Looks up each key under the four known codes and then under four unknown ones. Where both key
// and code are unknown, the two fallbacks meet and the result is still "Pelgano".
TEST(TemplatesMessagesTest, EveryKeyInEveryLanguage)
{
    for (const Case &c : kCases) {
        const QString key = QString::fromUtf8(c.key);
        EXPECT_EQ(TemplatesWidget::MsgBox_translate(QStringLiteral("en"), key), QString::fromUtf8(c.en)) << c.key;
        EXPECT_EQ(TemplatesWidget::MsgBox_translate(QStringLiteral("de"), key), QString::fromUtf8(c.de)) << c.key;
        EXPECT_EQ(TemplatesWidget::MsgBox_translate(QStringLiteral("fr"), key), QString::fromUtf8(c.fr)) << c.key;
        EXPECT_EQ(TemplatesWidget::MsgBox_translate(QStringLiteral("cz"), key), QString::fromUtf8(c.cz)) << c.key;
        // Any other code, capitals and the empty one included, reads English.
        for (const char *other : {"CZ", "", "es", ":/languages/cz"})
            EXPECT_EQ(TemplatesWidget::MsgBox_translate(QLatin1String(other), key), QString::fromUtf8(c.en))
                << c.key << " / " << other;
    }
}

// The table is stored by column: one list of texts per language, in which a text's position is
// that of its key. A column that is too short or out of step would pair keys with the wrong texts.
TEST(TemplatesMessagesTest, TableHasOneRowPerKeyAndEnglishEqualsTheKey)
{
    const TemplatesTranslationList table = l_templates_translation_list();
    // An assertion that ends the test, because the at() calls below need columns 0 and 2 to exist.
    ASSERT_EQ(table.texts.size(), 4);
    // Equals the rows of kCases without the three fallback rows at its end, so a new message needs
    // a row there and a new count here.
    EXPECT_EQ(table.keys.size(), 27);
    for (const QStringList &column : table.texts)
        EXPECT_EQ(column.size(), table.keys.size());
    // Column 0 is English. As it repeats the keys, a known key looked up under an unknown language
    // code comes back unchanged.
    EXPECT_EQ(table.texts.at(0), table.keys);
    // Precomposed letters, the acute accent sign where French would have an apostrophe.
    for (const QStringList &column : table.texts)
        for (const QString &text : column)
            EXPECT_EQ(text, text.normalized(QString::NormalizationForm_C));
    // Column 2 is French and row 17, counted from zero, is "Le fichier modèle n´existe pas", the
    // eighteenth row in kCases too. A row inserted before it shifts this index.
    EXPECT_TRUE(table.texts.at(2).at(17).contains(QChar(0x00B4)));
}

// What the templates window and the main window both say reads alike in every language.
TEST(TemplatesMessagesTest, TextsTheMainWindowAlsoShowsReadAsThere)
{
    // Comes before the loop, since the catalogues are loaded from resource paths.
    PelganoResources::init();
    for (const char *code : {"en", "de", "fr", "cz"}) {
        // Asked directly and not installed in the application, so the language of other tests
        // stays as it is.
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral(":/languages/") + QLatin1String(code))) << code;
        // A catalogue without an entry for the key returns an empty string, so the comparison also
        // fails when the main window's translation is absent, in English as well.
        for (const char *key : {"No configuration loaded", "Configuration saved"})
            EXPECT_EQ(TemplatesWidget::MsgBox_translate(QLatin1String(code), QLatin1String(key)),
                      catalogue.translate("MainWindow", key))
                << code << ": " << key;
    }
}
