/*
 * Answers platform queries from values a test sets, and swaps such a platform in as the current
 * one for the lifetime of a scope.
 */
#include "tests/support/FakePlatform.h"

namespace {
QString registryId(const QString &key, const QString &name) { return key + QLatin1Char('|') + name; }
} // namespace

void FakePlatform::setRegistry(const QString &key, const QString &name, const QString &value)
{
    m_registry.insert(registryId(key, name), value);
}

QString FakePlatform::bundleResourcePath(const QString &name, const QString &type) const
{
    if (name == QLatin1String("readme") && type == QLatin1String("txt"))
        return bundleReadme;
    return {};
}

std::optional<QString> FakePlatform::registryValue(const QString &key, const QString &name) const
{
    const auto it = m_registry.constFind(registryId(key, name));
    // A value set to an empty string is still found, so it differs from a missing one.
    if (it == m_registry.constEnd())
        return std::nullopt;
    return *it;
}

ScopedFakePlatform::ScopedFakePlatform()
{
    auto fake = std::make_unique<FakePlatform>();
    // Taken before the move empties the smart pointer.
    m_fake = fake.get();
    m_previous = Platform::setCurrent(std::move(fake));
}

// Nested scopes must end in reverse order, or the wrong platform stays installed.
ScopedFakePlatform::~ScopedFakePlatform() { Platform::setCurrent(std::move(m_previous)); }
