#pragma once

#include <gtest/gtest.h>

#include <QString>

#include <string>

// Names of the cases of a parameterised test, so that each ctest name reads as
// text and can be typed (gtest allows letters, digits and '_' alone):
//     INSTANTIATE_TEST_SUITE_P(AllLanguages, FooLanguage, ::testing::Values(...), CaseName::byLanguage);
namespace CaseName {

// TEXT as a name: letters and digits kept, '+', '-' and '.' spelt out, every
// other run of characters one '_'; "empty" for a text with nothing left.
inline std::string of(const QString &text)
{
    std::string name;
    auto add = [&name](const char *piece) {
        if (name.empty() || name.back() != '_' || *piece != '_')
            name += piece;
    };
    for (const QChar c : text) {
        if (c.isLetterOrNumber() && c.unicode() < 0x80)
            name += char(c.unicode());
        else if (c == QLatin1Char('+'))
            add("plus");
        else if (c == QLatin1Char('-'))
            add("minus");
        else if (c == QLatin1Char('.'))
            add("point");
        else
            add("_");
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    const std::size_t first = name.find_first_not_of('_');
    return first == std::string::npos ? std::string("empty") : name.substr(first);
}

inline std::string of(const char *text) { return of(QString::fromUtf8(text)); }

// The interface language's code, for cases whose LANGUAGE is a catalogue (":/languages/de" gives "de").
template <class Case>
std::string byLanguage(const ::testing::TestParamInfo<Case> &info)
{
    return of(QString(info.param.language).section(QLatin1Char('/'), -1));
}

} // namespace CaseName
