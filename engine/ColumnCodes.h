#pragma once

#include "config/VarLists.h"

#include <QChar>
#include <QString>

#include <array>

// Vocabulary positions of the 35 columns and the lookup from a column code
// or a column name to its position, answered without scanning the lists.
namespace ColumnCodes {

// clang-format off
enum Column : int {
    Company, Salutation, Forename, Lastname, Address, Zip, Town, State, Country, Phone,
    Birthday, Birthname, MaritalStatus, Mail, SeqNumber, Passport, CreditCard,
    CCExpirationDate, CCCVV, Password, AnyNumber, Eye, Linkedin, Facebook, Instagram,
    Pinterest, X, Telegram, IBAN, DeliveryDay, CombinedField, CombinedField2, LongText,
    Bitcoin, UUID,
    Count
};
// clang-format on

static_assert(Count == VarLists::ColumnCount, "one position per vocabulary column");

// The selected columns of a run, by vocabulary position.
using Selection = std::array<bool, Count>;

// Position of the column with this code; -1 for a character that is no code.
int indexOfCode(QChar code);
// Position of the column with this name; -1 for a name outside the vocabulary.
int indexOfName(const QString &name);

} // namespace ColumnCodes
