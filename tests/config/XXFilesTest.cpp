#include "config/Variables.h"
#include "config/XX_Files.h"

#include <gtest/gtest.h>

#include <QFile>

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

// Only the fixed tables whose entries other code depends on, checked against
// that code's side; the window title, the format list and the path rules are
// tested where they are read.
TEST(XXFiles, LanguageTablesAgreeAndTheInstallationGuideExists)
{
    // The completeness check asks for the headings of Variables::language, the
    // configuration keys are made from Variables::LangList: one suffix per language.
    ASSERT_EQ(Variables::LangList.size(), Variables::language.size());
    for (const QString &language : Variables::language)
        EXPECT_TRUE(Variables::LangList.contains(QLatin1Char('_') + language)) << language.toStdString();
    // The Help menu opens this document, built from these sources.
    for (const char *code : {"en", "de", "fr", "cz"})
        EXPECT_TRUE(QFile::exists(QStringLiteral(PELGANO_SOURCE_DIR "/resources/documents/") + QLatin1String(code)
                                  + QLatin1Char('/') + Variables::installation + QStringLiteral(".md")))
            << code << " " << Variables::installation.toStdString();
    // A shipped build writes no trace.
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

// Every file a run may read (the tables of each supported country and the
// world-wide ones) is in the shipped data set; a wrong name would stop runs.
TEST(XXFiles, TheFilesARunReadsAreInTheDataSet)
{
    for (const QString &name : XX_Files::AllUsedFiles)
        EXPECT_TRUE(QFile::exists(QStringLiteral(PELGANO_SOURCE_DIR "/data/tables/") + name + QStringLiteral(".txt")))
            << name.toStdString();
}
