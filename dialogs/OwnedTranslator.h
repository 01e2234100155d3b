#pragma once

#include <QString>

#include <memory>

class QTranslator;

// A catalogue that belongs to one window: installed application-wide while the window holds
// it, taken out again when the window replaces it, removes it or goes.
//
//     OwnedTranslator catalogue;                       // a member of the window
//     if (catalogue.install(":/languages/de"))
//         ui->retranslateUi(this);
class OwnedTranslator
{
public:
    OwnedTranslator();
    ~OwnedTranslator();
    OwnedTranslator(const OwnedTranslator &) = delete;
    OwnedTranslator &operator=(const OwnedTranslator &) = delete;

    // Loads the catalogue of the resource (":/languages/de") and installs it in place of the
    // one held, so it answers first. True when it loaded; a catalogue that does not load
    // leaves the one held as it was.
    bool install(const QString &resource);
    // Installs the held catalogue again, in front of those installed after it.
    void raise();
    // Takes the held catalogue out of the application and drops it.
    void remove();

    // The toolkit's own catalogue (its file chooser, standard buttons and the like) for the
    // interface language resource (":/languages/cz"), where the system's Qt translations have
    // it: the file path, or empty for English and where it is missing.
    static QString toolkitCatalogue(const QString &resource);

    // The held catalogue; null when none is held.
    const QTranslator *translator() const { return m_translator.get(); }
    // The held catalogue's text for SOURCE in CONTEXT; empty when it has none or none is held.
    QString translate(const char *context, const char *source) const;

private:
    std::unique_ptr<QTranslator> m_translator;
};
