#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

// Sets (or, with nothing, unsets) one environment variable for the lifetime
// of the scope and puts the earlier state back afterwards.
//     const ScopedEnvironment noRuntime("XDG_RUNTIME_DIR", std::nullopt);
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char *name, const std::optional<QByteArray> &value)
        : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            m_earlier = qgetenv(name);
        set(value);
    }
    ~ScopedEnvironment() { set(m_earlier); }
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

private:
    void set(const std::optional<QByteArray> &value) const
    {
        if (value)
            qputenv(m_name, *value);
        else
            qunsetenv(m_name);
    }

    const char *m_name;
    std::optional<QByteArray> m_earlier;
};
