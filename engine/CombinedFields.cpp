/*
 * Turns stored values into words of the output language and joins fields of a record into one
 * text. A column's position picks a table, the stored value picks the row and the language index
 * picks the text; where a step finds nothing, the value passes through unchanged.
 * Get_CombinedField writes its translations back into the caller's list, so it has to run before
 * Get_CombinedField2 if both are to show the same words.
 */
#include "engine/CombinedFields.h"

#include "config/Languages.h"
#include "engine/ColumnCodes.h"

#include <QHash>

namespace {

// The place of a text in the row is the number Languages::outputIndex() returns, so the two orders
// must stay the same.
struct Row
{
    // The key of the row, matched with its case: "m" is found, "M" is not.
    const char *value;
    const char *texts[4]; // German, English, French, Czech
};

const Row salutationRows[] = {
    {"m", {"Herr", "Mr.", "M", "Pan"}},
    {"w", {"Frau", "Ms.", "Mme", "Paní"}},
    {"d", {"Divers", "Div.", "Div", "Div"}},
};

const Row maritalRows[] = {
    {"single", {"ledig", "single", "célibataire", "jednotlivý"}},
    {"married", {"verheiratet", "married", "marié", "vdaná"}},
    {"widowed", {"verwitwet", "widowed", "veuf", "ovdovělý"}},
    {"divorced", {"geschieden", "divorced", "divorcé", "rozvedený"}},
};

const Row eyeRows[] = {
    {"brown", {"braun", "brown", "brun", "hnědý"}},
    {"blue", {"blau", "blue", "bleu", "modrý"}},
    {"hazel", {"haselnussbraun", "hazel", "noisette", "ořechově hnědá"}},
    {"amber", {"bernsteinfarben", "amber", "ambre", "jantarové barvy"}},
    {"green", {"grün", "green", "vert", "zelená"}},
    {"grey", {"grau", "grey", "grise", "šedý"}},
};

using Table = QHash<QString, QStringList>;

// N comes from the array itself, so a new row needs no count changed elsewhere.
template <size_t N>
Table buildTable(const Row (&rows)[N])
{
    Table table;
    for (const Row &row : rows) {
        QStringList texts;
        for (const char *text : row.texts)
            texts << QString::fromUtf8(text);
        table.insert(QString::fromUtf8(row.value), texts);
    }
    return table;
}

// The pointer leads into the calling thread's own tables: it must not be handed to another thread
// or outlive this one.
const Table *tableFor(int column)
{
    // One set per thread: every record copies these texts, and copies of one
    // shared text have their reference count written by every core at once.
    static thread_local const Table salutation = buildTable(salutationRows);
    static thread_local const Table marital = buildTable(maritalRows);
    static thread_local const Table eye = buildTable(eyeRows);
    switch (column) {
    case ColumnCodes::Salutation: return &salutation;
    case ColumnCodes::MaritalStatus: return &marital;
    case ColumnCodes::Eye: return &eye;
    default: return nullptr;
    }
}

} // namespace

bool CombinedFields::IsTranslated(int column)
{
    // Asked for every field a writer writes: no table is built or guarded here.
    return column == ColumnCodes::Salutation || column == ColumnCodes::MaritalStatus || column == ColumnCodes::Eye;
}

QString CombinedFields::TranslateColumn(int column, const QString &myValue, int myLanguage)
{
    const Table *table = tableFor(column);
    if (!table)
        return myValue;
    // Eye colour "blue" with index 2 gives "bleu".
    const auto it = table->constFind(myValue);
    if (it == table->constEnd())
        return myValue;
    return it->at(Languages::outputIndex(myLanguage));
}

QString CombinedFields::Translate(const QString &myName, const QString &myValue, int myLanguage)
{
    // An unknown name becomes position -1, which has no table, so the value comes back as it is.
    return TranslateColumn(ColumnCodes::indexOfName(myName), myValue, myLanguage);
}

QString CombinedFields::Get_CombinedField(QStringList &last, const QString &codes, int myLanguage)
{
    QStringList parts;
    for (const QChar code : codes) {
        const int column = ColumnCodes::indexOfCode(code);
        if (column < 0 || column >= last.size())
            continue;
        // A code that occurs twice meets its own translation the second time. That text is either
        // no key or, as with English "single", translates to itself, so it stays as it is.
        if (IsTranslated(column))
            last[column] = TranslateColumn(column, last.at(column), myLanguage);
        parts << last.at(column);
    }
    return parts.join(QLatin1Char(' '));
}

QString CombinedFields::Get_CombinedField2(const QStringList &last, const QString &codes)
{
    QStringList parts;
    for (const QChar code : codes) {
        const int column = ColumnCodes::indexOfCode(code);
        if (column >= 0 && column < last.size())
            parts << last.at(column);
    }
    // "Herr", an empty field and "Kurz" give two blanks between the words.
    return parts.join(QLatin1Char(' '));
}
