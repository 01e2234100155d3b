#include "config/Variables.h"
#include "config/XX_Files.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

enum class Prompt { OKYS, OKY, OKN };

struct PromptResult
{
    bool answer;
    std::string question;
};

PromptResult ask(Prompt prompt, const std::string &input)
{
    std::istringstream in(input);
    std::ostringstream out;
    bool answer = false;
    switch (prompt) {
    case Prompt::OKYS: answer = XX_Files::OKYS("Remove all", in, out); break;
    case Prompt::OKY: answer = XX_Files::OKY(in, out); break;
    case Prompt::OKN: answer = XX_Files::OKN(in, out); break;
    }
    return {answer, out.str()};
}

} // namespace

TEST(XXFiles, PromptsAnswerByTheFirstCharacter)
{
    struct Case
    {
        const char *input; // what the user types, line end included
        bool okys;
        bool oky;
        bool okn;
    };
    const Case cases[] = {
        {"\n", true, true, false},     {"", true, true, false}, // empty answer, end of input
        {"y\n", true, true, true},     {"Y\n", true, true, true},       {"yes\n", true, true, true},
        {"Yabba\n", true, true, true}, {"n\n", false, false, false},    {"N\n", false, false, false},
        {"no\n", false, false, false}, {"Nope\n", false, false, false}, {"x\n", true, true, false},
        {" n\n", true, true, false},   {"1\n", true, true, false},      {"j\n", true, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(ask(Prompt::OKYS, c.input).answer, c.okys);
        EXPECT_EQ(ask(Prompt::OKY, c.input).answer, c.oky);
        EXPECT_EQ(ask(Prompt::OKN, c.input).answer, c.okn);
    }
}

TEST(XXFiles, PromptsWriteTheirQuestion)
{
    EXPECT_EQ(ask(Prompt::OKYS, "y\n").question, "Remove all OK? (Y/N) >");
    EXPECT_EQ(ask(Prompt::OKY, "y\n").question, "OK? (Y/N) >");
    EXPECT_EQ(ask(Prompt::OKN, "y\n").question, "OK? (Y/N) >");

    // Each prompt reads exactly one line.
    std::istringstream in("n\ny\n");
    std::ostringstream out;
    EXPECT_FALSE(XX_Files::OKY(in, out));
    EXPECT_TRUE(XX_Files::OKN(in, out));
}

TEST(XXFiles, ProgramConstants)
{
    EXPECT_EQ(Variables::progNameVersion, "Pelgano 1.6.0");
    EXPECT_EQ(Variables::installation, "installpelgano");
    EXPECT_EQ(Variables::LangList, QStringList({"_german", "_english", "_french", "_czech"}));
    EXPECT_EQ(Variables::language, QStringList({"english", "german", "french", "czech"}));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Variables::LangList.contains("_" + Variables::language.at(i)));
    EXPECT_EQ(Variables::Alanguage.at(3),
              QString::fromUtf8("\xC4\x8C"
                                "esky"));
    EXPECT_EQ(Variables::OFormat, QStringList({"CSV", "JSON", "XML", "SQL", "Excel"}));
    EXPECT_EQ(Variables::extback, "\\");
    EXPECT_FALSE(Variables::printok);
    EXPECT_FALSE(Variables::fileprintok);
}

TEST(XXFiles, CountryTableIsParallel)
{
    const QList<QStringList> old = {XX_Files::Country_German, XX_Files::Country_English, XX_Files::Country_French,
                                    XX_Files::Country_Czech};
    const QList<QStringList> added = {XX_Files::CountryNew_German, XX_Files::CountryNew_English,
                                      XX_Files::CountryNew_French, XX_Files::CountryNew_Czech};
    const QList<QStringList> joined = {XX_Files::VeryNew_AreaList_German, XX_Files::VeryNew_AreaList_English,
                                       XX_Files::VeryNew_AreaList_French, XX_Files::VeryNew_AreaList_Czech};
    ASSERT_EQ(XX_Files::Country_Code.size(), 45);
    ASSERT_EQ(XX_Files::CountryNew_Code.size(), 21);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(old.at(i).size(), 45);
        EXPECT_EQ(added.at(i).size(), 21);
        EXPECT_EQ(joined.at(i), old.at(i) + added.at(i));
    }
    EXPECT_EQ(XX_Files::VeryNew_Country_Code.size(), 66);
    EXPECT_EQ(XX_Files::VeryNew_Country_Code.first(), "DE");
    EXPECT_EQ(XX_Files::VeryNew_Country_Code.at(44), "MX");
    EXPECT_EQ(XX_Files::VeryNew_Country_Code.last(), "UZ");

    struct Case
    {
        const char *code;
        const char *names[4];
    };
    const Case cases[] = {
        {"UK", {"Großbritannien", "UK", "Royaume-Uni", "Velká Británie"}},
        {"CZ", {"Tschechien", "Czechia", "Tchèque", "Česká Republika"}},
    };
    for (const Case &c : cases) {
        const int at = XX_Files::Country_Code.indexOf(c.code);
        ASSERT_GE(at, 0);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(old.at(i).at(at), QString::fromUtf8(c.names[i]));
    }
}

TEST(XXFiles, DerivedFileLists)
{
    EXPECT_EQ(XX_Files::AllCountryFiles.first(), "DE_Address_Company");
    EXPECT_EQ(XX_Files::AllCountryFiles.at(7), "DE_WordList");
    EXPECT_EQ(XX_Files::AllCountryFiles.at(8), "US_Address_Company");
    EXPECT_EQ(XX_Files::AllCountryFiles.last(), "MX_WordList");
    EXPECT_EQ(XX_Files::AllCountryFiles.size(), 45 * 8);
    EXPECT_EQ(XX_Files::VeryNew_AllCountryFiles.last(), "UZ_WordList");

    EXPECT_EQ(XX_Files::UsedFiles.first(), "US_States");
    EXPECT_EQ(XX_Files::UsedFiles.at(3), "DE_Branchen");
    EXPECT_EQ(XX_Files::UsedFiles.last(), "WORLD_Passport");
    EXPECT_EQ(XX_Files::UsedFiles.mid(XX_Files::UsedFiles.size() - 10), XX_Files::ww_files);
    EXPECT_EQ(XX_Files::AllFiles, XX_Files::UsedFiles + XX_Files::ww_files2);
    EXPECT_EQ(XX_Files::ww_files2.size(), 18);
    EXPECT_EQ(XX_Files::AllUsedFiles, XX_Files::AllCountryFiles + XX_Files::UsedFiles);
    EXPECT_EQ(XX_Files::VeryNew_AllUsedFiles, XX_Files::VeryNew_AllCountryFiles + XX_Files::UsedFiles);
}
