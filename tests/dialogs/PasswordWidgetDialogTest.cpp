/*
 * Checks the password settings dialog in both directions: how fill() puts a record into the check
 * boxes and fields, and how OK writes them back. passwordRecord() supplies the starting values,
 * and tests of storing compare the serialised bytes of the edited record with those of an expected
 * one, so changes to unrelated keys are noticed too. The editing itself is done by callbacks that
 * the DialogTest helpers run on the open dialog. Further tests cover the texts in four languages,
 * the focus order, the rule for numbers and the ways out that must not store anything.
 */
#include "dialogs/PasswordWidgetDialog.h"

#include "config/ConfigKeys.h"
#include "tests/dialogs/DialogTestSupport.h"
#include "tests/support/RequireChild.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The expected wording for one language, in UTF-8. The OK button is missing here because its text
// is the same in the four languages.
struct Texts
{
    const char *language;
    const char *title;
    const char *min;
    const char *max;
    const char *lower;
    const char *upper;
    const char *digits;
    const char *special;
    const char *cancel;
};

// A new dialog is built for each language, and each widget is looked up by its object name, so
// renaming a widget breaks this test even if its text is right.
TEST(PasswordWidgetDialog, TextsInEachLanguage)
{
    const Texts cases[] = {
        {":/languages/en", "Password Settings", "Password Min. Length", "Password Max. Length",
         "Lower Chars in Password", "Upper Chars in Password", "Digits in Password", "Special Chars in Password",
         "Cancel"},
        {":/languages/de", "Kennwort-Einstellungen", "Min. Länge des Passworts", "Max. Länge des Passworts",
         "Kleinbuchstaben im Passwort", "Großbuchstaben im Passwort", "Ziffern im Passwort",
         "Sonderzeichen im Passwort", "Abbrechen"},
        {":/languages/fr", "Formats de mot de passe", "Longueur min. du mot de passe", "Longueur max. du mot de passe",
         "Minuscules dans le mot de passe", "Majuscules dans le mot de passe", "Chiffres dans le mot de passe",
         "Caractères spéciaux du mot de passe", "Annuler"},
        {":/languages/cz", "Nastavení hesel", "Min. délka hesla", "Max. délka hesla", "Malá písmena v hesle",
         "Velká písmena v hesle", "Číslice v hesle", "Speciální znaky v hesle", "Zrušit"},
    };
    for (const Texts &c : cases) {
        PasswordWidgetDialog d(QString::fromLatin1(c.language));
        // The expected texts contain characters outside Latin-1, such as the "č" in "Číslice", so
        // they have to be decoded as UTF-8.
        const auto u = [](const char *t) { return QString::fromUtf8(t); };
        EXPECT_EQ(d.windowTitle(), u(c.title)) << c.language;
        EXPECT_EQ(requireChild<QLabel>(&d, "PassMinLabel")->text(), u(c.min)) << c.language;
        EXPECT_EQ(requireChild<QLabel>(&d, "PassMaxLabel")->text(), u(c.max)) << c.language;
        EXPECT_EQ(requireChild<QCheckBox>(&d, "LowerCharsCheckBox")->text(), u(c.lower)) << c.language;
        EXPECT_EQ(requireChild<QCheckBox>(&d, "UpperCharsCheckBox")->text(), u(c.upper)) << c.language;
        EXPECT_EQ(requireChild<QCheckBox>(&d, "DigitsCheckBox")->text(), u(c.digits)) << c.language;
        EXPECT_EQ(requireChild<QCheckBox>(&d, "SpecialCharsCheckBox")->text(), u(c.special)) << c.language;
        EXPECT_EQ(requireChild<QPushButton>(&d, "OkButton")->text(), QStringLiteral("OK")) << c.language;
        EXPECT_EQ(requireChild<QPushButton>(&d, "CancelButton")->text(), u(c.cancel)) << c.language;
        // The size stays the same whatever the length of the translated texts.
        EXPECT_EQ(d.size(), QSize(800, 382));
    }
}

// Covers the complete chain, in which the two buttons come first and PassMax comes before PassMin.
// A widget added or created at another place changes the list.
TEST(PasswordWidgetDialog, FocusOrderIsCreationOrder)
{
    PasswordWidgetDialog d(QStringLiteral(":/languages/en"));
    EXPECT_EQ(DialogTest::tabOrder(&d),
              (QStringList{"CancelButton", "OkButton", "PassMax", "PassMin", "LowerCharsCheckBox", "UpperCharsCheckBox",
                           "DigitsCheckBox", "SpecialCharsCheckBox", "SpecialCharsList"}));
}

// Neighbouring switches have opposite values and the two lengths differ, so mixing up a check box
// with the next one, or the minimum with the maximum, becomes visible.
ConfigRecord passwordRecord()
{
    ConfigRecord record = ConfigKeys::DefaultRecord();
    record.set(QStringLiteral("PasswordLower"), true);
    record.set(QStringLiteral("PasswordUpper"), false);
    record.set(QStringLiteral("PasswordNumber"), true);
    record.set(QStringLiteral("PasswordSpecial"), false);
    record.set(QStringLiteral("PasswordMin"), 8);
    record.set(QStringLiteral("PasswordMax"), 15);
    record.set(QStringLiteral("PasswordSpecialChars"), QStringLiteral("!?#"));
    return record;
}

TEST(PasswordWidgetDialog, FillShowsTheRecord)
{
    PasswordWidgetDialog d(QStringLiteral(":/languages/en"));
    d.fill(passwordRecord());
    EXPECT_TRUE(requireChild<QCheckBox>(&d, "LowerCharsCheckBox")->isChecked());
    EXPECT_FALSE(requireChild<QCheckBox>(&d, "UpperCharsCheckBox")->isChecked());
    EXPECT_TRUE(requireChild<QCheckBox>(&d, "DigitsCheckBox")->isChecked());
    EXPECT_FALSE(requireChild<QCheckBox>(&d, "SpecialCharsCheckBox")->isChecked());
    EXPECT_EQ(requireChild<QLineEdit>(&d, "PassMin")->text(), QStringLiteral("8"));
    EXPECT_EQ(requireChild<QLineEdit>(&d, "PassMax")->text(), QStringLiteral("15"));
    // The list of special characters is shown even though its check box is off in this record.
    EXPECT_EQ(requireChild<QLineEdit>(&d, "SpecialCharsList")->text(), QStringLiteral("!?#"));
}

// Each case pairs an action on the widgets with the same change made directly to a record. The
// case "unchanged" shows that opening the dialog and pressing OK alters nothing.
TEST(PasswordWidgetDialog, OkStoresEveryKey)
{
    struct Case
    {
        const char *name;
        std::function<void(PasswordWidgetDialog &)> edit;
        std::function<void(ConfigRecord &)> expect;
    };
    const Case cases[] = {
        {"unchanged", [](PasswordWidgetDialog &) {}, [](ConfigRecord &) {}},
        {"every widget",
         [](PasswordWidgetDialog &d) {
             requireChild<QCheckBox>(&d, "LowerCharsCheckBox")->setChecked(false);
             requireChild<QCheckBox>(&d, "UpperCharsCheckBox")->setChecked(true);
             requireChild<QCheckBox>(&d, "DigitsCheckBox")->setChecked(false);
             requireChild<QCheckBox>(&d, "SpecialCharsCheckBox")->setChecked(true);
             requireChild<QLineEdit>(&d, "PassMin")->setText(QStringLiteral("20"));
             requireChild<QLineEdit>(&d, "PassMax")->setText(QStringLiteral("4"));
             // An empty list is accepted although the special characters are switched on in the
             // same case; it is stored as an empty text.
             requireChild<QLineEdit>(&d, "SpecialCharsList")->setText(QStringLiteral(""));
         },
         [](ConfigRecord &r) {
             r.set(QStringLiteral("PasswordLower"), false);
             r.set(QStringLiteral("PasswordUpper"), true);
             r.set(QStringLiteral("PasswordNumber"), false);
             r.set(QStringLiteral("PasswordSpecial"), true);
             r.set(QStringLiteral("PasswordMin"), 20); // above the maximum: stored as typed
             r.set(QStringLiteral("PasswordMax"), 4);
             r.set(QStringLiteral("PasswordSpecialChars"), QStringLiteral(""));
         }},
        {"unticking special characters keeps the list",
         [](PasswordWidgetDialog &d) { requireChild<QCheckBox>(&d, "SpecialCharsCheckBox")->setChecked(false); },
         [](ConfigRecord &) {}},
    };
    for (const Case &c : cases) {
        ConfigRecord record = passwordRecord();
        // Copied before the dialog runs, then changed by the case's own expectation, so it never
        // depends on what the dialog does.
        ConfigRecord expected = record;
        c.expect(expected);
        EXPECT_TRUE(DialogTest::editAndOk<PasswordWidgetDialog>(record, QStringLiteral(":/languages/de"), c.edit))
            << c.name;
        EXPECT_EQ(DialogTest::bytesOf(record), DialogTest::bytesOf(expected)) << c.name;
    }
}

// Lengths held as text are turned into numbers by OK even if the user touches nothing.
TEST(PasswordWidgetDialog, LengthsStoredAsTextComeBackAsNumbers)
{
    ConfigRecord record = passwordRecord();
    record.set(QStringLiteral("PasswordMin"), QStringLiteral("8"));
    // The leading space and zero are there on purpose: " 015" has to come back as the number 15.
    record.set(QStringLiteral("PasswordMax"), QStringLiteral(" 015"));
    EXPECT_TRUE(DialogTest::editAndOk<PasswordWidgetDialog>(record, QStringLiteral(":/languages/en"),
                                                            [](PasswordWidgetDialog &) {}));
    EXPECT_EQ(record.value(QStringLiteral("PasswordMin")), ConfigValue(8));
    EXPECT_EQ(record.value(QStringLiteral("PasswordMax")), ConfigValue(15));
}

// The shared check runs once for each length field, each time with a new record. Field, key and
// label have to belong together.
TEST(PasswordWidgetDialog, NumberRule)
{
    DialogTest::expectNumberRule<PasswordWidgetDialog>(passwordRecord(), "PassMin", "PasswordMin",
                                                       QStringLiteral("Password Min. Length"));
    DialogTest::expectNumberRule<PasswordWidgetDialog>(passwordRecord(), "PassMax", "PasswordMax",
                                                       QStringLiteral("Password Max. Length"));
}

TEST(PasswordWidgetDialog, WaysOutOtherThanOkLeaveTheRecordAsItWas)
{
    using DialogTest::WayOut;
    for (WayOut way : {WayOut::Cancel, WayOut::Escape, WayOut::CloseControl}) {
        ConfigRecord record = passwordRecord();
        // The snapshot is taken before the dialog opens; comparing bytes covers the whole record
        // and not just the password keys.
        const QByteArray before = DialogTest::bytesOf(record);
        EXPECT_FALSE(DialogTest::editAndLeave<PasswordWidgetDialog>(record, QStringLiteral(":/languages/fr"), way));
        EXPECT_EQ(DialogTest::bytesOf(record), before) << DialogTest::nameOf(way);
    }
}

} // namespace
