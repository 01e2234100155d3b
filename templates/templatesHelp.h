#pragma once

#include "config/ConfigRecord.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

// Outcome of copying one section: empty `missingKey` when every key of the
// section was copied; otherwise the first key the source lacks (the keys
// before it are already in the target, none after it).
struct [[nodiscard]] SectionCopy
{
    QString section;
    QString missingKey;

    bool ok() const { return missingKey.isEmpty(); }
    explicit operator bool() const { return ok(); }
};

// Copies whole configuration sections between the caller's dictionaries.
// The copier shares each record it is handed with the caller, never copies
// it, so every copy writes straight into the caller's target, and a record
// stays alive for as long as the copier refers to it; until a setter is
// called a field refers to an empty record of the copier's own.
class templatesHelp
{
public:
    templatesHelp() = default;
    templatesHelp(const templatesHelp &) = delete;
    templatesHelp &operator=(const templatesHelp &) = delete;

    // The established interface: these names are fixed.
    void set_template(std::shared_ptr<ConfigRecord> record) { m_template = std::move(record); }
    ConfigRecord &get_template() const { return *m_template; }
    void set_template_new(std::shared_ptr<ConfigRecord> record) { m_templateNew = std::move(record); }
    ConfigRecord &get_template_new() const { return *m_templateNew; }
    void set_config(std::shared_ptr<ConfigRecord> record) { m_config = std::move(record); }
    ConfigRecord &get_config() const { return *m_config; }
    void set_lang(const QString &language) { MyLanguage = language; }
    QString get_lang() const { return MyLanguage; }

    // From the held template into the target.
    SectionCopy TemplateInput();
    SectionCopy TemplateOutput();
    SectionCopy TemplateFormat();
    SectionCopy TemplateColumns();
    SectionCopy TemplateCNames();
    SectionCopy TemplatePassword();
    SectionCopy TemplateExtra();
    SectionCopy TemplateNegative();

    // From the held configuration record into the target.
    SectionCopy ConfigInput();
    SectionCopy ConfigOutput();
    SectionCopy ConfigFormat();
    SectionCopy ConfigColumns();
    SectionCopy ConfigCNames();
    SectionCopy ConfigPassword();
    SectionCopy ConfigExtra();
    SectionCopy ConfigNegative();

    // House names.
    // The copy from the template of a section by its name ("Input" ...
    // "Negative"); an unknown name copies nothing and succeeds.
    SectionCopy TemplateSection(const QString &section);

    // Section names in the order the add and the edit flow collect them.
    static const QStringList &AddOrder();
    static const QStringList &EditOrder();
    // True when SECTION counts as included by an included-sections text: its
    // name occurs anywhere in it.
    static bool isIncluded(const QString &included, const QString &section);

private:
    SectionCopy copy(const QString &section, const ConfigRecord &source);

    std::shared_ptr<ConfigRecord> m_template = std::make_shared<ConfigRecord>();
    std::shared_ptr<ConfigRecord> m_templateNew = std::make_shared<ConfigRecord>();
    std::shared_ptr<ConfigRecord> m_config = std::make_shared<ConfigRecord>();
    // The established interface: this name is fixed.
    QString MyLanguage;
};
