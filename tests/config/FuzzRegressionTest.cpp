// Inputs that the fuzz targets in fuzz/ found faults with, kept as ordinary
// cases: each goes through the reader that failed on it.

#include "config/CheckConfig.h"
#include "config/ConfigClass.h"
#include "config/ConfigJson.h"
#include "config/ConfigMaintenance.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

namespace {

QByteArray fuzzInput(const char *name)
{
    QFile file(QStringLiteral(PELGANO_SOURCE_DIR "/tests/config/data/fuzz/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

} // namespace

TEST(FuzzRegression, FloatsOutsideTheWholeNumberRangeReadAsNoNumber)
{
    // A configuration whose number overflowed qint64 when read as a whole
    // number (undefined behaviour, caught by the sanitizer). A whole number
    // beyond 64 bits is refused by the reader now, named as written; the
    // same value as a float is read and gives no whole number.
    const QByteArray input = fuzzInput("check_config-float-beyond-int64.json");
    const ConfigJson::ReadResult refused = ConfigJson::read(input);
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.message.startsWith(QStringLiteral("the number of Big, -9223372036854875809, is out of range")))
        << refused.message.toStdString();
    const ConfigJson::ReadResult read =
        ConfigJson::read(QByteArray(input).replace("-9223372036854875809", "-9223372036854875809.0"));
    ASSERT_TRUE(read.ok) << read.message.toStdString();
    EXPECT_FALSE(CheckConfig::CheckRecord(read.object).first);
    for (const ConfigRecord::Entry &entry : read.object.entries())
        (void)read.object.integer(entry.key);

    struct Case
    {
        double value;
        bool ok;
        qint64 whole;
    };
    const Case cases[] = {
        {2.9, true, 2},
        {-2.9, true, -2},
        {-9223372036854775808.0, true, std::numeric_limits<qint64>::min()},
        {9223372036854775808.0, false, 0},
        {-9.3e18, false, 0},
        {1e300, false, 0},
        {std::numeric_limits<double>::infinity(), false, 0},
        {std::nan(""), false, 0},
    };
    for (const Case &c : cases) {
        bool ok = !c.ok;
        EXPECT_EQ(ConfigValue(c.value).toInt(&ok), c.whole) << c.value;
        EXPECT_EQ(ok, c.ok) << c.value;
    }
}

TEST(FuzzRegression, LeadingFeffOfAKeyOrValueSurvivesTheJsonFile)
{
    // An older list file with U+FEFF starting a later line: the key kept the
    // character, but the JSON reader dropped it, so the converted file read
    // back as another record.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Pelgano.config"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(fuzzInput("list_format-bom-inside-key.config"));
    file.close();
    ConfigClass storage;
    const TextFileResult lines = storage.ReadFile(path);
    ASSERT_TRUE(lines.ok);
    const ConfigRecord record = ConfigMaintenance::Convert_List_To_Dict(lines.lines);
    ASSERT_TRUE(record.contains(QChar(0xFEFF) + QStringLiteral("File")));
    const ConfigJson::WriteResult written = ConfigJson::write(record);
    ASSERT_TRUE(written.ok);
    const ConfigJson::ReadResult again = ConfigJson::read(written.text);
    ASSERT_TRUE(again.ok);
    EXPECT_EQ(again.object, record);

    const ConfigJson::ReadResult value = ConfigJson::read(QByteArrayLiteral("{\"k\":\"\xEF\xBB\xBFv\"}"));
    ASSERT_TRUE(value.ok);
    EXPECT_EQ(value.object.text(QStringLiteral("k")), QChar(0xFEFF) + QStringLiteral("v"));
}
