// Seeded runs with a pinned clock, one per format, compared byte for byte
// with committed result files and run logs (tests/engine/golden/). They
// guard refactoring: a change that is not meant to alter any output must
// leave every file as it is.
//
// When an output change is intended (a generator, a writer, the log), write
// the expected files anew and review the diff before committing it:
//   PELGANO_GOLDEN_UPDATE=1 build/tests/engine_tests --gtest_filter='GoldenRun*'
//   git diff tests/engine/golden/
//
// The input is a trimmed copy of a few shipped tables (golden/tables/,
// encrypted on the fly), so that changes to the shipped data set do not
// touch these files. For the workbook the zip members that carry data are
// compared; docProps/core.xml holds the creation time of the file.

#include "config/Log.h"
#include "engine/run/GenerationRun.h"
#include "platform/RandomSource.h"
#include "tests/engine/SeededRunFixture.h"

#include <QFile>

#include <functional>

namespace {

struct GoldenCase
{
    const char *name;
    const char *format;
    int language;
    quint64 seed;
    std::function<void(ConfigRecord &)> adjust;
};

const GoldenCase kCases[] = {
    {"csv_german", "CSV", 0, 11, {}},
    {"csv_unquoted", "CSV", 3, 12,
     [](ConfigRecord &c) {
         c.set(QStringLiteral("Quote"), QStringLiteral("No"));
         c.set(QStringLiteral("Delimiter"), QStringLiteral("COMA"));
         c.set(QStringLiteral("LineBreak"), QStringLiteral("CRLF"));
     }},
    {"json_negative", "JSON", 1, 13,
     [](ConfigRecord &c) {
         for (const char *key : {"NegForename", "NegLastname", "NegAddress", "NegTown", "NegMail", "NegZip",
                                 "NegBirthday", "NegCreditCard", "NegExpirationDate", "NegCVV", "NegIBAN"})
             c.set(QString::fromLatin1(key), true);
     }},
    {"xml_french", "XML", 2, 14, {}},
    {"sql_czech", "SQL", 3, 15, [](ConfigRecord &c) { c.set(QStringLiteral("inclCreateTable"), true); }},
    {"xlsx_english", "Excel", 1, 16, {}},
};

// Compares with the expected file, or writes it when updating.
void expectGolden(const QString &name, const QByteArray &actual)
{
    const QString path = QDir(kGoldenDir).filePath(name);
    if (qEnvironmentVariableIsSet("PELGANO_GOLDEN_UPDATE")) {
        TempConfigDir::writeBytes(path, actual);
        return;
    }
    const QByteArray expected = TempConfigDir::readBytes(path);
    ASSERT_FALSE(expected.isEmpty()) << "missing " << path.toStdString();
    if (actual == expected)
        return;
    // The first differing line says where the run went another way.
    const QList<QByteArray> a = actual.split('\n');
    const QList<QByteArray> e = expected.split('\n');
    qsizetype line = 0;
    while (line < a.size() && line < e.size() && a.at(line) == e.at(line))
        ++line;
    ADD_FAILURE() << name.toStdString() << " differs at line " << line + 1
                  << "\n expected: " << e.value(line).toStdString() << "\n actual:   " << a.value(line).toStdString();
}

class GoldenRun : public SeededRunFixture
{
protected:
    ConfigRecord config(const GoldenCase &c) const
    {
        ConfigRecord record = SeededRunFixture::config(c.name, c.format, c.language);
        if (c.adjust)
            c.adjust(record);
        return record;
    }
};

} // namespace

TEST_F(GoldenRun, EveryFormatWritesTheExpectedFilesAndLog)
{
    for (const GoldenCase &c : kCases) {
        SCOPED_TRACE(c.name);
        const ConfigRecord record = config(c);
        const QString logPath = QDir(m_output.path()).filePath(QString::fromLatin1(c.name) + QStringLiteral(".log"));
        QString result;
        {
            RandomSource::seed(c.seed);
            Log log;
            GenerationRun run(record, log, logPath);
            result = run.Run({});
            ASSERT_FALSE(result.isEmpty()) << run.errorString().toStdString();
        }
        const QString resultName = QFileInfo(result).fileName();
        if (QString::fromLatin1(c.format) == QLatin1String("Excel"))
            expectGolden(resultName + QStringLiteral(".members"), workbookMembers(result));
        else
            expectGolden(resultName, TempConfigDir::readBytes(result));
        expectGolden(QString::fromLatin1(c.name) + QStringLiteral(".log"),
                     normalisedLog(TempConfigDir::readBytes(logPath), m_data.dir(), m_output.path()));
    }
}
