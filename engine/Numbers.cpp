/*
 * Answers each number request with a constant and ignores the arguments: an empty string from the
 * Create methods, false from quermod11 and 0 from Mod11_10.
 */
#include "Numbers.h"

#include <utility>

// The drawer arrives by value and is moved into the member, which avoids a second copy.
Numbers::Numbers(CharDrawer randomChar) : m_randomChar(std::move(randomChar)) {}

QString Numbers::CreateAnyNumber(const QString &, const QString &, const QString &, const QString &,
                                 const QString &, const QString &, const QString &,
                                 const QString &) const
{
    return QString();
}

QString Numbers::CreatePERSID(const QString &, const QString &, const QString &, const QString &,
                              const QString &)
{
    return QString();
}

QString Numbers::CreateVAT(const QString &) { return QString(); }
bool Numbers::quermod11(const QString &) { return false; }
int Numbers::Mod11_10(const QString &) { return 0; }
