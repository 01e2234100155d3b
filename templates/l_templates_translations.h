#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The templates window's own four-language message table.
struct TemplatesTranslationList
{
    QStringList keys;         // whole English texts, compared exactly
    QList<QStringList> texts; // four columns: English, German, French, Czech
};

// Builds the table anew on every call (row 0 is the product name).
TemplatesTranslationList l_templates_translation_list();
