#pragma once

#include "ConfigValue.h"

#include <QString>

// Key lists and default values of the eight configuration sections.
namespace ConfigKeys {

// The default that a fresh configuration holds for the key; Null when no
// section knows the key.
ConfigValue DefaultValue(const QString &key);

} // namespace ConfigKeys
