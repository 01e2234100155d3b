#include "dialogs/OwnedTranslator.h"

#include <QCoreApplication>
#include <QTranslator>

OwnedTranslator::OwnedTranslator() = default;

OwnedTranslator::~OwnedTranslator() { remove(); }

bool OwnedTranslator::install(const QString &resource)
{
    auto next = std::make_unique<QTranslator>();
    if (!next->load(resource))
        return false;
    remove();
    m_translator = std::move(next);
    QCoreApplication::installTranslator(m_translator.get());
    return true;
}

void OwnedTranslator::raise()
{
    if (!m_translator)
        return;
    QCoreApplication::removeTranslator(m_translator.get());
    QCoreApplication::installTranslator(m_translator.get());
}

void OwnedTranslator::remove()
{
    if (!m_translator)
        return;
    QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
}

QString OwnedTranslator::translate(const char *context, const char *source) const
{
    return m_translator ? m_translator->translate(context, source) : QString();
}
