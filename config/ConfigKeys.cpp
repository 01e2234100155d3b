#include "ConfigKeys.h"

namespace ConfigKeys {

ConfigValue DefaultValue(const QString &)
{
    return ConfigValue();
}

} // namespace ConfigKeys
