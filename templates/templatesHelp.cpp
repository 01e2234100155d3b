/*
 * Copies named groups of settings from one record to another, key by key. The methods for a fixed
 * section and the one taking a name all end in copy() and differ only in the section and in
 * whether they read the template or the configuration record. The target is the same for both, so
 * sections copied one after another accumulate in it.
 */
#include "templates/templatesHelp.h"

#include "config/ConfigKeys.h"

// Nothing is rolled back on failure: with keys a, b and c and a source lacking b, a stays written,
// c is not tried and b is returned.
SectionCopy templatesHelp::copy(const QString &section, const ConfigRecord &source)
{
    for (const QString &key : ConfigKeys::SectionFields(section)) {
        if (!source.contains(key))
            return {section, key};
        m_templateNew->set(key, source.value(key));
    }
    // The null string counts as empty, so this result converts to true.
    return {section, QString()};
}

SectionCopy templatesHelp::TemplateSection(const QString &section) { return copy(section, *m_template); }

SectionCopy templatesHelp::TemplateInput() { return copy(QStringLiteral("Input"), *m_template); }
SectionCopy templatesHelp::TemplateOutput() { return copy(QStringLiteral("Output"), *m_template); }
SectionCopy templatesHelp::TemplateFormat() { return copy(QStringLiteral("Format"), *m_template); }
SectionCopy templatesHelp::TemplateColumns() { return copy(QStringLiteral("Columns"), *m_template); }
SectionCopy templatesHelp::TemplateCNames() { return copy(QStringLiteral("CNames"), *m_template); }
SectionCopy templatesHelp::TemplatePassword() { return copy(QStringLiteral("Password"), *m_template); }
SectionCopy templatesHelp::TemplateExtra() { return copy(QStringLiteral("Extra"), *m_template); }
SectionCopy templatesHelp::TemplateNegative() { return copy(QStringLiteral("Negative"), *m_template); }

SectionCopy templatesHelp::ConfigInput() { return copy(QStringLiteral("Input"), *m_config); }
SectionCopy templatesHelp::ConfigOutput() { return copy(QStringLiteral("Output"), *m_config); }
SectionCopy templatesHelp::ConfigFormat() { return copy(QStringLiteral("Format"), *m_config); }
SectionCopy templatesHelp::ConfigColumns() { return copy(QStringLiteral("Columns"), *m_config); }
SectionCopy templatesHelp::ConfigCNames() { return copy(QStringLiteral("CNames"), *m_config); }
SectionCopy templatesHelp::ConfigPassword() { return copy(QStringLiteral("Password"), *m_config); }
SectionCopy templatesHelp::ConfigExtra() { return copy(QStringLiteral("Extra"), *m_config); }
SectionCopy templatesHelp::ConfigNegative() { return copy(QStringLiteral("Negative"), *m_config); }

const QStringList &templatesHelp::AddOrder()
{
    static const QStringList order = {QStringLiteral("Input"),   QStringLiteral("Output"),   QStringLiteral("Format"),
                                      QStringLiteral("Columns"), QStringLiteral("Negative"), QStringLiteral("Password"),
                                      QStringLiteral("Extra"),   QStringLiteral("CNames")};
    return order;
}

// The same eight names as in the add order, but Negative comes last instead of fifth.
const QStringList &templatesHelp::EditOrder()
{
    static const QStringList order = {QStringLiteral("Input"),   QStringLiteral("Output"),   QStringLiteral("Format"),
                                      QStringLiteral("Columns"), QStringLiteral("Password"), QStringLiteral("Extra"),
                                      QStringLiteral("CNames"),  QStringLiteral("Negative")};
    return order;
}

// The test is a case-sensitive substring search, so "Input, Output" includes Input and Output but
// not Format. It can tell the sections apart because none of the eight names occurs inside
// another; a new name must keep that.
bool templatesHelp::isIncluded(const QString &included, const QString &section) { return included.contains(section); }
