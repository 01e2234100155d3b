/*
 * Checks how column titles become names for fields and XML tags: FromTitle folds a title to
 * letters and underscores where needed, XmlName repairs a name for use as a tag, and Unique
 * numbers the repeats within a list. The first two work on one name at a time from a table of
 * pairs, while Unique needs the whole list.
 */
#include "engine/writers/FieldNames.h"

#include <gtest/gtest.h>

TEST(FieldNamesTest, TitlesBecomeFieldNames)
{
    const std::pair<QString, QString> cases[] = {
        {"e-Mail", "e_Mail"},
        {"fortl. Nummer", "fortl._Nummer"},
        {"KK Gültigkeit", "KK_Gueltigkeit"},
        {"N'importe quel chiffre", "N_importe_quel_chiffre"},
        {"Valeur de validation de la carte (CVV)", "Valeur_de_validation_de_la_carte__CVV_"},
        {"Křestní jméno", "Krestni_jmeno"},
    };
    for (const auto &[title, name] : cases)
        EXPECT_EQ(FieldNames::FromTitle(title), name) << title.toStdString();
}

TEST(FieldNamesTest, XmlNamesAreValid)
{
    // Unlike FromTitle, XmlName keeps é, and it puts an underscore before a digit or hyphen at the
    // start instead of replacing it.
    const std::pair<QString, QString> cases[] = {
        {"Dataset", "Dataset"},
        {"fortl._Nummer", "fortl._Nummer"},
        {"1st", "_1st"},
        {"-x", "_-x"},
        {"a<b>&c", "a_b__c"},
        {"ns:tag", "ns_tag"},
        {"", "_"},
        {"Société", "Société"},
    };
    for (const auto &[name, valid] : cases)
        EXPECT_EQ(FieldNames::XmlName(name), valid) << name.toStdString();
}

TEST(FieldNamesTest, RepeatsGetDistinctSuffixes)
{
    EXPECT_EQ(FieldNames::Unique({"a", "b", "a", "a"}, Qt::CaseSensitive), QStringList({"a", "b", "a_2", "a_3"}));
    // A suffix never takes a name that another column already has.
    EXPECT_EQ(FieldNames::Unique({"a", "a", "a_2"}, Qt::CaseSensitive), QStringList({"a", "a_3", "a_2"}));
    // The repeat keeps its own spelling and gets the suffix: name becomes name_2, not Name_2.
    EXPECT_EQ(FieldNames::Unique({"Name", "name"}, Qt::CaseInsensitive), QStringList({"Name", "name_2"}));
    EXPECT_EQ(FieldNames::Unique({"Name", "name"}, Qt::CaseSensitive), QStringList({"Name", "name"}));
}
