#pragma once

// Seeded generation runs with a pinned clock on a trimmed copy of a few
// shipped tables (golden/tables/, encrypted on the fly), so that changes to
// the shipped data set do not touch what these runs write.

#include "config/ConfigKeys.h"
#include "config/ConfigRecord.h"
#include "engine/writers/XlsxPackageCheck.h"
#include "platform/Clock.h"
#include "tests/support/EncryptedFixture.h"
#include "tests/support/TempConfigDir.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ctime>

inline const QString kGoldenDir = QStringLiteral(PELGANO_SOURCE_DIR "/tests/engine/golden");

// Every column, in an order that is not the vocabulary's.
inline const QString kAllColumns = QStringLiteral("NSFLMAZTECOBRUIXV89WHY123456D7QGJK0");

// The log names the temporary directories; they differ from run to run.
inline QByteArray normalisedLog(QByteArray log, const QString &input, const QString &output)
{
    log.replace(output.toUtf8(), "<output>");
    log.replace(input.toUtf8(), "<input>");
    return log;
}

// The workbook's members that carry data, each after a line with its name,
// in the order of their names. Read in this process: a child process started
// while the run's threads are fresh confuses ThreadSanitizer.
inline QByteArray workbookMembers(const QString &path)
{
    QMap<QString, QByteArray> parts;
    const QString problem = XlsxPackageCheck::Problem(path, &parts);
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    QByteArray members;
    for (auto it = parts.cbegin(); it != parts.cend(); ++it) {
        if (it.key() == QLatin1String("docProps/core.xml"))
            continue;
        members += "== " + it.key().toUtf8() + '\n' + it.value() + '\n';
    }
    return members;
}

class SeededRunFixture : public ::testing::Test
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

    // The default record on the fixture tables, writing NAME in FORMAT.
    ConfigRecord config(const char *name, const char *format, int language) const
    {
        ConfigRecord record = ConfigKeys::DefaultRecord();
        record.set(QStringLiteral("InputPath"), m_data.dir());
        record.set(QStringLiteral("CSVFile"), m_data.keyEnding());
        record.set(QStringLiteral("OutputPath"), m_output.path());
        record.set(QStringLiteral("Resultfile"), QString::fromLatin1(name));
        record.set(QStringLiteral("OutputFormat"), QString::fromLatin1(format));
        record.set(QStringLiteral("Language"), language);
        record.set(QStringLiteral("Dataset"), QStringLiteral("DE;FR;CZ;UK"));
        record.set(QStringLiteral("NumberRecords"), 26);
        record.set(QStringLiteral("ColumnOrder"), kAllColumns);
        return record;
    }

    EncryptedFixture m_data;
    QTemporaryDir m_output;
    QByteArray m_zone;
};
