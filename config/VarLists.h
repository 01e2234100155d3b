/*
 * Defines the columns as three parallel lists joined by index alone: entry i of names, chars and
 * lists describes the same column, so a column is added, moved or removed in all three at once,
 * and ColumnCount is changed with them. The two integrity lists refer to columns by their key from
 * names, not by display name. They do not overlap: 14 columns are in the first, 9 in the second,
 * and the other 12, such as UUID and Password, in neither.
 */
#pragma once

#include <QString>
#include <QStringList>

// The column vocabulary: 35 columns in the order used everywhere columns are
// listed, as keys, one-character codes and English display names.
namespace VarLists {

// The established interface: these names are fixed.

inline const QStringList names = {
    QStringLiteral("Company"),       QStringLiteral("Salutation"),     QStringLiteral("Forename"),
    QStringLiteral("Lastname"),      QStringLiteral("Address"),        QStringLiteral("Zip"),
    QStringLiteral("Town"),          QStringLiteral("State"),          QStringLiteral("Country"),
    QStringLiteral("Phone"),         QStringLiteral("Birthday"),       QStringLiteral("Birthname"),
    QStringLiteral("MaritalStatus"), QStringLiteral("Mail"),           QStringLiteral("SeqNumber"),
    QStringLiteral("Passport"),      QStringLiteral("CreditCard"),     QStringLiteral("CC Expiration Date"),
    QStringLiteral("CC CVV"),        QStringLiteral("Password"),       QStringLiteral("AnyNumber"),
    QStringLiteral("Eye"),           QStringLiteral("Linkedin"),       QStringLiteral("Facebook"),
    QStringLiteral("Instagram"),     QStringLiteral("Pinterest"),      QStringLiteral("X"),
    QStringLiteral("Telegram"),      QStringLiteral("IBAN"),           QStringLiteral("DeliveryDay"),
    QStringLiteral("CombinedField"), QStringLiteral("CombinedField2"), QStringLiteral("LongText"),
    QStringLiteral("Bitcoin"),       QStringLiteral("UUID"),
};

// Each code occurs once, so a code leads back to exactly one column; a new column needs one not
// yet taken. A code must not be confused with a key: the code X stands at index 15, for Passport,
// while the column whose key is X is at index 26 and has the code 5. Digits are codes like the
// letters, not positions: 8 is at index 17, for CC Expiration Date.
inline const QStringList chars = {
    QStringLiteral("M"), QStringLiteral("S"), QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("A"),
    QStringLiteral("Z"), QStringLiteral("T"), QStringLiteral("E"), QStringLiteral("C"), QStringLiteral("O"),
    QStringLiteral("B"), QStringLiteral("R"), QStringLiteral("U"), QStringLiteral("I"), QStringLiteral("N"),
    QStringLiteral("X"), QStringLiteral("V"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("W"),
    QStringLiteral("H"), QStringLiteral("Y"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
    QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("D"), QStringLiteral("7"),
    QStringLiteral("Q"), QStringLiteral("G"), QStringLiteral("J"), QStringLiteral("K"), QStringLiteral("0"),
};

// Texts for display, to be matched with a column by index and not by spelling. Many equal the key,
// but some do not: index 12 is MaritalStatus as a key and Marital status here, index 22 is
// Linkedin there and LinkedIn here. Looking up one of these texts in names or in an integrity list
// would therefore work for Company and fail for Credit card.
inline const QStringList lists = {
    QStringLiteral("Company"),
    QStringLiteral("Salutation"),
    QStringLiteral("Forename"),
    QStringLiteral("Lastname"),
    QStringLiteral("Address"),
    QStringLiteral("Zip"),
    QStringLiteral("Town"),
    QStringLiteral("State"),
    QStringLiteral("Country"),
    QStringLiteral("Phone"),
    QStringLiteral("Birthday"),
    QStringLiteral("Birthname"),
    QStringLiteral("Marital status"),
    QStringLiteral("Mail"),
    QStringLiteral("SeqNumber"),
    QStringLiteral("Passport"),
    QStringLiteral("Credit card"),
    QStringLiteral("CC Expiration Date"),
    QStringLiteral("CC CVV"),
    QStringLiteral("Password"),
    QStringLiteral("Any Number"),
    QStringLiteral("Eye"),
    QStringLiteral("LinkedIn"),
    QStringLiteral("Facebook"),
    QStringLiteral("Instagram"),
    QStringLiteral("Pinterest"),
    QStringLiteral("X"),
    QStringLiteral("Telegram"),
    QStringLiteral("IBAN"),
    QStringLiteral("Delivery Day"),
    QStringLiteral("Combined Field"),
    QStringLiteral("Combined Field 2"),
    QStringLiteral("Long Text"),
    QStringLiteral("Bitcoin"),
    QStringLiteral("UUID"),
};

// Columns whose values belong to one person, in the order the record
// assembly generates them.
inline const QStringList integrity_1 = {
    QStringLiteral("Forename"),  QStringLiteral("Salutation"),    QStringLiteral("Lastname"),
    QStringLiteral("Birthname"), QStringLiteral("MaritalStatus"), QStringLiteral("Mail"),
    QStringLiteral("Birthday"),  QStringLiteral("AnyNumber"),     QStringLiteral("Linkedin"),
    QStringLiteral("Facebook"),  QStringLiteral("Instagram"),     QStringLiteral("Pinterest"),
    QStringLiteral("X"),         QStringLiteral("Telegram"),
};

// Columns whose values belong to one country and place.
inline const QStringList integrity_2 = {
    QStringLiteral("Country"), QStringLiteral("Company"),  QStringLiteral("Address"),
    QStringLiteral("Zip"),     QStringLiteral("Town"),     QStringLiteral("State"),
    QStringLiteral("Phone"),   QStringLiteral("Passport"), QStringLiteral("IBAN"),
};

// House names.

// How many columns the vocabulary has; every fixed-size per-column table uses it.
inline constexpr int ColumnCount = 35;

} // namespace VarLists
