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

#include "ConfigKeys.h"
#include "ConfigRecord.h"
#include "Clock.h"
#include "EncryptedFixture.h"
#include "GenerationRun.h"
#include "Log.h"
#include "RandomSource.h"
#include "TempConfigDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ctime>
#include <functional>

namespace {

const QString kGoldenDir = QStringLiteral(PELGANO_SOURCE_DIR "/tests/engine/golden");

// Every column, in an order that is not the vocabulary's.
const QString kAllColumns = QStringLiteral("NSFLMAZTECOBRUIXV89WHY123456D7QGJK0");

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

// The log names the temporary directories; they differ from run to run.
QByteArray normalisedLog(QByteArray log, const QString &input, const QString &output)
{
    log.replace(output.toUtf8(), "<output>");
    log.replace(input.toUtf8(), "<input>");
    return log;
}

// The workbook's members that carry data, each after a line with its name.
QByteArray workbookMembers(const QString &path)
{
    QProcess python;
    python.start(QStringLiteral(PELGANO_PYTHON),
                 {QStringLiteral("-c"), QStringLiteral(R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    for name in sorted(z.namelist()):
        if name == 'docProps/core.xml':
            continue
        sys.stdout.buffer.write(b'== ' + name.encode() + b'\n' + z.read(name) + b'\n')
)"),
                  path});
    python.waitForFinished(60000);
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return python.readAllStandardOutput();
}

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
    ADD_FAILURE() << name.toStdString() << " differs at line " << line + 1 << "\n expected: "
                  << e.value(line).toStdString() << "\n actual:   " << a.value(line).toStdString();
}

class GoldenRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Log stamps are local time: one zone for every machine.
        m_zone = qgetenv("TZ");
        qputenv("TZ", "UTC");
        tzset();
        Clock::setNow(QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53, 589), Qt::UTC));
        ASSERT_TRUE(m_data.isValid());
        ASSERT_TRUE(m_output.isValid());
        const QDir tables(kGoldenDir + QStringLiteral("/tables"));
        const QStringList files = tables.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
        ASSERT_FALSE(files.isEmpty());
        for (const QString &file : files) {
            const QByteArray text = TempConfigDir::readBytes(tables.filePath(file));
            ASSERT_TRUE(m_data.addRaw(file.chopped(4), m_data.encrypt(text))) << file.toStdString();
        }
    }

    void TearDown() override
    {
        Clock::reset();
        if (m_zone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_zone);
        tzset();
    }

    ConfigRecord config(const GoldenCase &c) const
    {
        ConfigRecord record = ConfigKeys::DefaultRecord();
        record.set(QStringLiteral("InputPath"), m_data.dir());
        record.set(QStringLiteral("CSVFile"), m_data.keyEnding());
        record.set(QStringLiteral("OutputPath"), m_output.path());
        record.set(QStringLiteral("Resultfile"), QString::fromLatin1(c.name));
        record.set(QStringLiteral("OutputFormat"), QString::fromLatin1(c.format));
        record.set(QStringLiteral("Language"), c.language);
        record.set(QStringLiteral("Dataset"), QStringLiteral("DE;FR;CZ;UK"));
        record.set(QStringLiteral("NumberRecords"), 26);
        record.set(QStringLiteral("ColumnOrder"), kAllColumns);
        if (c.adjust)
            c.adjust(record);
        return record;
    }

    EncryptedFixture m_data;
    QTemporaryDir m_output;
    QByteArray m_zone;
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
