/*
 * Supplies the interface texts of the templates window in English, German, French and Czech. The
 * messages sit in a constant array, one row each, and a single function turns the rows into a list
 * of keys and four parallel columns. A message thus has the same index in the key list and in
 * every column, so the index of a key also finds its translation.
 */
#include "templates/l_templates_translations.h"

namespace {

// The rows of the table are filled by position, so the field order must match the order of the
// strings there. A row that left out its last language would still compile and yield an empty text
// for it.
struct Row
{
    // Case matters in this key: "No Template loaded" and "No template loaded" are separate rows
    // with different German texts.
    const char *english;
    const char *german;
    const char *french;
    const char *czech;
};

// One row per message; the English text is also the key.
constexpr Row kRows[] = {
    {"Pelgano", "Pelgano", "Pelgano", "Pelgano"},
    {"Templates", "Vorlagen", "Modèles", "Šablony"},
    {"Load Template", "Vorlage laden", "Charger modèle", "Načíst Šablonu"},
    {"Cancel", "Abbrechen", "Annuler", "Zrušit"},
    {"Save Configuration", "Konfiguration sichern", "Sauve Configuration", "Uložit Konfiguraci"},
    {"Save Template", "Vorlage speichern", "Sauve modèle", "Uložit Šablonu"},
    {"Add Template", "Vorlage hinzufügen", "Ajouter un modèle", "Přidat šablonu"},
    {"Close", "Schließen", "Fermer", "Zavřít"},
    {"Edit Template", "Vorlage bearbeiten", "Modifier le modèle", "Upravit šablonu"},
    {"Delete Template", "Vorlage löschen", "Supprimer le modèle", "Smazat šablonu"},
    {"No Template loaded", "Keine Vorlage geladen", "Aucun modèle chargé", "Nebyla načtena žádná šablona"},
    {"Save Configuration first", "Erst Konfiguration speichern", "Enregistrer d'abord la configuration",
     "Nejprve uložte konfiguraci"},
    {"Configuration saved", "Konfiguration gespeichert", "Configuration sauvegardée", "Konfigurace uložena"},
    {"No template selected", "Keine Vorlage ausgewählt", "Aucun modèle sélectionné", "Není vybrána žádná šablona"},
    {"Template saved", "Vorlage gespeichert", "Modèle enregistré", "Šablona uložena"},
    {"Template loaded", "Vorlage geladen", "Modèle chargé", "Šablona načtena"},
    {"No template added", "Keine Vorlage hinzugefügt", "Aucun modèle ajouté", "Nebyla přidána žádná šablona"},
    {"Template file does not exist", "Vorlagendatei existiert nicht", "Le fichier modèle n\u00b4existe pas",
     "Soubor šablony neexistuje"},
    {"Configuration not saved", "Konfiguration nicht gespeichert", "Configuration non enregistrée",
     "Konfigurace nebyla uložena"},
    {"Cancelled", "Abgebrochen", "Annulé", "Zrušeno"},
    {"Add Template Cancelled", "Vorlage hinzufügen Abgebrochen", "Ajouter un modèle Annulé", "Přidat šablonu zrušeno"},
    {"Edit Template Cancelled", "Vorlage bearbeiten abgebrochen", "Modifier le modèle Annulé",
     "Upravit šablonu zrušeno"},
    {"Template File or Name empty", "Vorlagendatei oder Name leer", "Fichier de modèle ou Nom vide",
     "Soubor šablony nebo název jsou prázdné"},
    {"No template loaded", "Kein Template geladen", "Aucun modèle chargé", "Není načtena žádná šablona"},
    {"Templatefile not found", "Vorlagendatei nicht gefunden", "Templatefile introuvable",
     "Soubor šablony nebyl nalezen"},
    {"Template not in templatelist", "Vorlage nicht in der Vorlagenliste", "Modèle non dans la liste des modèles",
     "Šablona není v seznamu šablon"},
    {"No configuration loaded", "Keine Konfiguration geladen", "Aucune configuration chargée",
     "Konfigurace není načtena"},
};

} // namespace

TemplatesTranslationList l_templates_translation_list()
{
    TemplatesTranslationList table;
    // The four empty columns must exist before the loop, which indexes them directly.
    table.texts = QList<QStringList>(4);
    // Each pass appends once to the keys and once to every column, which keeps them equally long.
    // The second row, for example, puts "Templates" at keys[1], "Vorlagen" at texts[1][1] and
    // "Šablony" at texts[3][1].
    for (const Row &row : kRows) {
        table.keys.append(QString::fromUtf8(row.english));
        table.texts[0].append(QString::fromUtf8(row.english));
        table.texts[1].append(QString::fromUtf8(row.german));
        table.texts[2].append(QString::fromUtf8(row.french));
        table.texts[3].append(QString::fromUtf8(row.czech));
    }
    return table;
}
