#include "platform/WindowsRegistry.h"

#ifdef Q_OS_WIN
#include <QSettings>
#endif

std::optional<QString> WindowsRegistry::localMachineValue(const QString &key, const QString &name)
{
#ifdef Q_OS_WIN
    // QSettings opens the key for reading only as long as nothing is set.
    const QSettings settings(QStringLiteral("HKEY_LOCAL_MACHINE\\") + key, QSettings::NativeFormat);
    const QVariant value = settings.value(name);
    if (!value.isValid() || value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
#else
    (void)key;
    (void)name;
    return std::nullopt;
#endif
}
