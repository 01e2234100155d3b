/*
 * Holds at most one application translator and ties its registration to this object's lifetime:
 * installing replaces the previous one and destruction removes it.
 */
#include "dialogs/OwnedTranslator.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

OwnedTranslator::OwnedTranslator() = default;

OwnedTranslator::~OwnedTranslator() { remove(); }

bool OwnedTranslator::install(const QString &resource)
{
    auto next = std::make_unique<QTranslator>();
    // Loading comes before removal, so a resource that fails to load leaves the current
    // translation in place.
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
    // Qt asks the most recently installed translator first, so taking it out and installing it
    // again gives it precedence over the others.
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

QString OwnedTranslator::toolkitCatalogue(const QString &resource)
{
    // The program calls Czech "cz"; the toolkit's catalogues go by the language code "cs".
    QString code = resource.right(2);
    if (code == QLatin1String("en"))
        return QString();
    if (code == QLatin1String("cz"))
        code = QStringLiteral("cs");
    // For ":/languages/cz" this looks for "qtbase_cs.qm"; a catalogue that does not exist yields
    // an empty path, as English does.
    const QString path =
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") + code + QStringLiteral(".qm");
    return QFileInfo::exists(path) ? path : QString();
}
