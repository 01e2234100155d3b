#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The four languages of the program, in the order of the Language setting
// and of every per-language list: 0 German, 1 English, 2 French, 3 Czech.
namespace Languages {

inline constexpr int Count = 4;
inline constexpr int English = 1;

// The short codes of the catalogues, by index: "de", "en", "fr", "cz".
const QStringList &codes();
// An output-language index as stored: 0 to 3 stand for themselves, any other
// value is English.
int outputIndex(qint64 value);
// The resource path of the catalogue of a language index (":/languages/en").
QString catalogue(int index);
// The language index of one of the four catalogue paths, exactly as
// catalogue() gives them; -1 for any other text.
int catalogueIndex(const QString &resourcePath);

} // namespace Languages
