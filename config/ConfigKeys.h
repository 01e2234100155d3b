#pragma once

#include "config/ConfigRecord.h"
#include "config/ConfigValue.h"

#include <QList>
#include <QString>
#include <QStringList>

// The established interface: these names are fixed.

// Key lists of the eight configuration sections, each a new list the caller
// owns, in the order in which a fresh configuration holds them.
QStringList Config_Input_List();
QStringList Config_Output_List();
QStringList Config_Format_List();
QStringList Config_CNames_List();
QStringList Config_Password_List();
QStringList Config_Negative_List();
QStringList Config_Extra_List();
// The 35 column keys and their one-character codes, in vocabulary order.
QStringList Config_Columns_List();
QStringList Config_Chars_List();

// Defaults and column vocabulary of the configuration record.
namespace ConfigKeys {

using ValueList = QList<ConfigValue>;

// Fixed names too: the configuration class's section operations and groups.

// Key list of one section: the 35 column keys followed by FieldsComposite,
// FieldsComposite2 and ColumnOrder for Columns.
QStringList InputFields();
QStringList OutputFields();
QStringList FormatFields();
QStringList ColumnsFields();
QStringList CNamesFields();
QStringList PasswordFields();
QStringList NegativeFields();
QStringList ExtraFields();

// Defaults of one section, parallel to its key list (same length and order).
ValueList InputValues();
ValueList OutputValues();
ValueList FormatValues();
ValueList ColumnsValues();
ValueList CNamesValues();
ValueList PasswordValues();
ValueList NegativeValues();
ValueList ExtraValues();

// The consistency groups. These and the column lists below live as long as
// the program and never change: every call returns the same object.
const QStringList &Integrity_1(); // the person group, Forename first
const QStringList &Integrity_2(); // the place group, Country first

// House names.

// The section names in record order; a template lists the sections it holds
// by these names.
QStringList SectionNames();

// Key list of a section by its name (see SectionNames); empty for an unknown
// name.
QStringList SectionFields(const QString &section);

// The 304 setting keys of a fresh configuration with their defaults, section
// by section, without a template list.
ConfigRecord DefaultRecord();

// The default that a fresh configuration holds for the key; Null when no
// section knows the key.
ConfigValue DefaultValue(const QString &key);

// The column vocabulary.
const QStringList &ColumnKeys();  // the 35 column keys
const QStringList &ColumnChars(); // their codes

} // namespace ConfigKeys
