/*
 * Checks ExtraWidgetDialog by reading its child widgets by object name and by running its edit()
 * flow on a ConfigRecord. Tests of what is shown build the dialog directly; tests of what is
 * stored hand an action to onModal, or to a DialogTest helper that does so, before edit() starts,
 * because the action runs inside the flow's exec(). Results are compared as the bytes of the whole
 * record, so a key changed by mistake fails just like one that was not stored. ModalSeam keeps the
 * boxes shown, so it is cleared and given an answer before a flow in which OK is to be refused.
 */
#include "dialogs/ExtraWidgetDialog.h"

#include "config/ConfigKeys.h"
#include "platform/ModalSeam.h"
#include "tests/dialogs/DialogTestSupport.h"
#include "tests/support/RequireChild.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Expected texts of one language. They are UTF-8 literals and must be decoded with fromUtf8, since
// the Czech letters and the French apostrophe lie outside Latin-1; the language path is plain
// ASCII.
struct Texts
{
    const char *language;
    const char *title;
    std::vector<const char *> labels; // in form order, then the four check boxes
    const char *cancel;
};

TEST(ExtraWidgetDialog, TextsInEachLanguage)
{
    const Texts cases[] = {
        {":/languages/en",
         "Extra Settings",
         {"Format for Numbers", "Minimum age for birthday", "Maximum Age", "Numbering Start", "% for fantasy email",
          "% for Gmail email", "% for faked Credit Card", "+ x working days", "Spaces in IBAN", "Allow private emails",
          "Allow university emails", "Allow company emails"},
         "Cancel"},
        {":/languages/de",
         "Zusätzliche Einstellungen",
         {"Format für Nummern", "Mindestalter für den Geburtstag", "Höchstalter", "Startnummer",
          "% für Fantasie-E-Mails", "% für Gmail-Adressen", "% für Test-Kreditkarten", "+ x Arbeitstage",
          "Leerzeichen in der IBAN", "Private E-Mails erlauben", "Universitäts-E-Mails erlauben",
          "Firmen-E-Mails erlauben"},
         "Abbrechen"},
        {":/languages/fr",
         "Formats supplémentaires",
         {"Format des numéros", "Âge minimal pour l’anniversaire", "Âge maximal", "Début de la numérotation",
          "% d’e-mails fantaisie", "% d’adresses Gmail", "% de fausses cartes de crédit", "+ x jours ouvrables",
          "Espaces dans l’IBAN", "Autoriser les e-mails privés", "Autoriser les e-mails universitaires",
          "Autoriser les e-mails d’entreprise"},
         "Annuler"},
        {":/languages/cz",
         "Další nastavení",
         {"Formát čísel", "Minimální věk pro datum narození", "Maximální věk", "Počáteční číslo",
          "% pro smyšlené e-maily", "% pro e-maily Gmail", "% pro testovací kreditní karty", "+ x pracovních dnů",
          "Mezery v IBAN", "Povolit soukromé e-maily", "Povolit univerzitní e-maily", "Povolit firemní e-maily"},
         "Zrušit"},
    };
    for (const Texts &c : cases) {
        ExtraWidgetDialog d(QString::fromLatin1(c.language));
        // The lists are compared by position, so these names must keep the order of Texts::labels:
        // eight labels, then four check boxes, whose own text serves as their label. A new widget
        // needs a name here and a text at the same place in all four languages.
        const QStringList shown = DialogTest::textsOf(
            &d,
            {"FormatLabel", "MinBirthdayLabel", "MaxAgeLabel", "NumberStartLabel", "FantasyMailLabel", "GmailEmaiLabel",
             "FakedCCLabel", "WorkingDaysLabel", "IBANcheckBox", "PrivateMailsCheckBox", "UniversityMailsCheckBox",
             "CompanyMailsCheckBox"});
        QStringList expected;
        for (const char *label : c.labels)
            expected << QString::fromUtf8(label);
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.title)) << c.language;
        EXPECT_EQ(shown, expected) << c.language;
        // OK reads the same in the four languages, so it is no column of the table, unlike Cancel.
        EXPECT_EQ(requireChild<QPushButton>(&d, "OkButton")->text(), QStringLiteral("OK")) << c.language;
        EXPECT_EQ(requireChild<QPushButton>(&d, "CancelButton")->text(), QString::fromUtf8(c.cancel)) << c.language;
        EXPECT_EQ(d.size(), QSize(800, 600));
    }
}

TEST(ExtraWidgetDialog, FocusOrderIsCreationOrder)
{
    ExtraWidgetDialog d(QStringLiteral(":/languages/en"));
    // Cancel precedes OK, and the twelve inputs follow in the order of the form's labels. The
    // chain depends on the order in which the dialog creates its widgets, so moving a creation
    // there changes what Tab reaches next.
    EXPECT_EQ(DialogTest::tabOrder(&d),
              (QStringList{"CancelButton", "OkButton", "Format", "MinBirthday", "MaxBirthday", "NumberStart",
                           "FantasyMail", "GMailEmail", "FakedCC", "WorkingDays", "IBANcheckBox",
                           "PrivateMailsCheckBox", "UniversityMailsCheckBox", "CompanyMailsCheckBox"}));
}

// The default record with the dialog's twelve keys overwritten, so that the expected values in
// these tests do not hang on what the defaults happen to be. The keys stand in the order of the
// form, which is the order the fill test reads the widgets in.
ConfigRecord extraRecord()
{
    ConfigRecord record = ConfigKeys::DefaultRecord();
    const std::pair<const char *, ConfigValue> values[] = {
        {"SpecialNumber", "AAA-999"}, {"BirthdayMin", 8},      {"BirthdayMax", 80},      {"StartNumberSequence", 1},
        {"PercentageFantasy", 25},    {"PercentageGMail", 50}, {"PercentageFakeCC", 25}, {"DeliveryDate", 10},
        {"IBANSpace", true},          {"MailPrivate", false},  {"MailUniversity", true}, {"MailBusiness", false},
    };
    for (const auto &[key, value] : values)
        record.set(QString::fromLatin1(key), value);
    return record;
}

TEST(ExtraWidgetDialog, FillShowsTheRecordInTableOrder)
{
    ExtraWidgetDialog d(QStringLiteral(":/languages/en"));
    d.fill(extraRecord());
    const QStringList texts = {
        requireChild<QLineEdit>(&d, "Format")->text(),      requireChild<QLineEdit>(&d, "MinBirthday")->text(),
        requireChild<QLineEdit>(&d, "MaxBirthday")->text(), requireChild<QLineEdit>(&d, "NumberStart")->text(),
        requireChild<QLineEdit>(&d, "FantasyMail")->text(), requireChild<QLineEdit>(&d, "GMailEmail")->text(),
        requireChild<QLineEdit>(&d, "FakedCC")->text(),     requireChild<QLineEdit>(&d, "WorkingDays")->text()};
    // Same order as the table in extraRecord(): SpecialNumber appears in Format, BirthdayMin 8 in
    // MinBirthday, and so on to DeliveryDate 10 in WorkingDays. Numbers appear as plain decimal
    // text.
    EXPECT_EQ(texts, (QStringList{"AAA-999", "8", "80", "1", "25", "50", "25", "10"}));
    // The four flags alternate between true and false, so two neighbouring boxes bound to each
    // other's key would fail.
    EXPECT_TRUE(requireChild<QCheckBox>(&d, "IBANcheckBox")->isChecked());
    EXPECT_FALSE(requireChild<QCheckBox>(&d, "PrivateMailsCheckBox")->isChecked());
    EXPECT_TRUE(requireChild<QCheckBox>(&d, "UniversityMailsCheckBox")->isChecked());
    EXPECT_FALSE(requireChild<QCheckBox>(&d, "CompanyMailsCheckBox")->isChecked());
}

TEST(ExtraWidgetDialog, OkStoresEveryKey)
{
    struct Case
    {
        const char *name;
        std::function<void(ExtraWidgetDialog &)> edit;
        // Only the keys that must differ from the starting record; as whole records are compared,
        // a key left out of this list is thereby expected to stay as it was.
        std::vector<std::pair<const char *, ConfigValue>> changed;
    };
    const Case cases[] = {
        {"unchanged", [](ExtraWidgetDialog &) {}, {}},
        {"every widget",
         [](ExtraWidgetDialog &d) {
             // Format is a text field, so empty text is accepted and stored, where the number rule
             // does not apply.
             requireChild<QLineEdit>(&d, "Format")->setText(QStringLiteral(""));
             // A minimum of 90 above a maximum of 18, a start of -3 and a percentage of 150 are
             // all stored: OK asks for whole numbers here and checks neither ranges nor one field
             // against another.
             requireChild<QLineEdit>(&d, "MinBirthday")->setText(QStringLiteral("90"));
             // The text is read as a number, not kept as typed: " 18 " stores 18, "+0" stores 0
             // and "007" stores 7.
             requireChild<QLineEdit>(&d, "MaxBirthday")->setText(QStringLiteral(" 18 "));
             requireChild<QLineEdit>(&d, "NumberStart")->setText(QStringLiteral("-3"));
             requireChild<QLineEdit>(&d, "FantasyMail")->setText(QStringLiteral("150"));
             requireChild<QLineEdit>(&d, "GMailEmail")->setText(QStringLiteral("+0"));
             requireChild<QLineEdit>(&d, "FakedCC")->setText(QStringLiteral("007"));
             requireChild<QLineEdit>(&d, "WorkingDays")->setText(QStringLiteral("2"));
             requireChild<QCheckBox>(&d, "IBANcheckBox")->setChecked(false);
             requireChild<QCheckBox>(&d, "PrivateMailsCheckBox")->setChecked(true);
             requireChild<QCheckBox>(&d, "UniversityMailsCheckBox")->setChecked(false);
             requireChild<QCheckBox>(&d, "CompanyMailsCheckBox")->setChecked(true);
         },
         {{"SpecialNumber", ""},
          {"BirthdayMin", 90},
          {"BirthdayMax", 18},
          {"StartNumberSequence", -3},
          {"PercentageFantasy", 150},
          {"PercentageGMail", 0},
          {"PercentageFakeCC", 7},
          {"DeliveryDate", 2},
          {"IBANSpace", false},
          {"MailPrivate", true},
          {"MailUniversity", false},
          {"MailBusiness", true}}},
    };
    for (const Case &c : cases) {
        ConfigRecord record = extraRecord();
        // Copied before the flow runs, because edit() writes its result into record itself.
        ConfigRecord expected = record;
        for (const auto &[key, value] : c.changed)
            expected.set(QString::fromLatin1(key), value);
        EXPECT_TRUE(DialogTest::editAndOk<ExtraWidgetDialog>(record, QStringLiteral(":/languages/cz"), c.edit))
            << c.name;
        EXPECT_EQ(DialogTest::bytesOf(record), DialogTest::bytesOf(expected)) << c.name;
    }
}

TEST(ExtraWidgetDialog, NumberRuleInEveryNumberField)
{
    // Each pair is a line edit's object name and the key it stores under. Format is absent because
    // it takes free text. The order must match the label names below, since both lists are walked
    // with one index: at index 1, MaxBirthday and BirthdayMax go with the text of MaxAgeLabel,
    // "Maximum Age".
    const std::pair<const char *, const char *> fields[] = {
        {"MinBirthday", "BirthdayMin"},       {"MaxBirthday", "BirthdayMax"},    {"NumberStart", "StartNumberSequence"},
        {"FantasyMail", "PercentageFantasy"}, {"GMailEmail", "PercentageGMail"}, {"FakedCC", "PercentageFakeCC"},
        {"WorkingDays", "DeliveryDate"},
    };
    // Never shown, only read for its label texts, which the refusal box must quote. It is English
    // because expectNumberRule opens its dialogs in English and expects the English message.
    ExtraWidgetDialog labels(QStringLiteral(":/languages/en"));
    const QStringList names =
        DialogTest::textsOf(&labels,
                            {"MinBirthdayLabel", "MaxAgeLabel", "NumberStartLabel", "FantasyMailLabel",
                             "GmailEmaiLabel", "FakedCCLabel", "WorkingDaysLabel"});
    for (size_t i = 0; i < std::size(fields); ++i)
        DialogTest::expectNumberRule<ExtraWidgetDialog>(extraRecord(), fields[i].first, fields[i].second, names[i]);
}

// A bad field below good ones: nothing at all is stored, not even the keys above it.
TEST(ExtraWidgetDialog, BadNumberStoresNothing)
{
    ConfigRecord record = extraRecord();
    const QByteArray before = DialogTest::bytesOf(record);
    ModalSeam::clearRecorded();
    // Queued before edit() because the box comes up while the flow is running, in answer to the
    // pressOk inside the action.
    ModalSeam::setNextAnswer();
    DialogTest::onModal([](QWidget *modal) {
        auto *d = qobject_cast<ExtraWidgetDialog *>(modal);
        // Both fields above the bad one get new, acceptable values. A dialog that stored field by
        // field would already have changed SpecialNumber and BirthdayMin to "changed" and 30 when
        // it met 3.5.
        requireChild<QLineEdit>(d, "Format")->setText(QStringLiteral("changed"));
        requireChild<QLineEdit>(d, "MinBirthday")->setText(QStringLiteral("30"));
        requireChild<QLineEdit>(d, "WorkingDays")->setText(QStringLiteral("3.5"));
        DialogTest::pressOk(d);
        // Must be checked while the dialog is still open; the refusal puts the focus on the field
        // that has to be corrected.
        EXPECT_EQ(d->focusWidget(), requireChild<QLineEdit>(d, "WorkingDays"));
        // The refused dialog has to be left by hand, otherwise onModal reports it as still open
        // and fails the test.
        DialogTest::leave(d, DialogTest::WayOut::Escape);
    });
    EXPECT_FALSE(ExtraWidgetDialog::edit(record, QStringLiteral(":/languages/de")));
    EXPECT_EQ(DialogTest::bytesOf(record), before);
    // An assertion, since the next check reads entry 0 and needs it to exist.
    ASSERT_EQ(ModalSeam::recorded().size(), 1);
    EXPECT_EQ(ModalSeam::recorded()[0].text,
              QString::fromUtf8("Das Feld „+ x Arbeitstage“ muss eine ganze Zahl enthalten."));
}

TEST(ExtraWidgetDialog, WaysOutOtherThanOkLeaveTheRecordAsItWas)
{
    using DialogTest::WayOut;
    for (WayOut way : {WayOut::Cancel, WayOut::Escape, WayOut::CloseControl}) {
        ConfigRecord record = extraRecord();
        const QByteArray before = DialogTest::bytesOf(record);
        // The helper fills every line edit and toggles every check box before leaving, so equal
        // bytes mean that real edits were dropped, not that there was nothing to store.
        EXPECT_FALSE(DialogTest::editAndLeave<ExtraWidgetDialog>(record, QStringLiteral(":/languages/en"), way));
        EXPECT_EQ(DialogTest::bytesOf(record), before) << DialogTest::nameOf(way);
    }
}

} // namespace
