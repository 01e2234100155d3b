// A link planted in the output directory where a run writes a temporary
// file: the run writes its own file and never the one the link points to.

#include "tests/hostile/HostileRun.h"

#include "tests/support/TempConfigDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

TEST(PlantedLink, TheWorkbookNeverFollowsALinkAtItsTemporaryName)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString output = root.filePath(QStringLiteral("out"));
    const QString victim = root.filePath(QStringLiteral("victim.txt"));
    ASSERT_TRUE(TempConfigDir::writeBytes(victim, "a file the user owns\n"));
    ASSERT_TRUE(QDir().mkpath(output));
    const QString result = output + QStringLiteral("/Pelgano.xlsx");
    // The fixed name the workbook writer once used.
    const QString planted = result + QStringLiteral(".part");
    ASSERT_TRUE(QFile::link(victim, planted));

    const ConfigRecord config = HostileRun::baseConfig(output, QStringLiteral("Excel"));
    const HostileRun::Outcome outcome = HostileRun::run(config, root.filePath(QStringLiteral("run.log")));
    ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
    EXPECT_EQ(outcome.resultFile, result);
    EXPECT_EQ(TempConfigDir::readBytes(victim), QByteArray("a file the user owns\n"));
    EXPECT_FALSE(QFileInfo(result).isSymLink());
    EXPECT_EQ(QFileInfo(planted).symLinkTarget(), victim);
    // Nothing else is left beside the result and the link.
    EXPECT_EQ(QDir(output).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{QStringLiteral("Pelgano.xlsx"), QStringLiteral("Pelgano.xlsx.part")}));
    // A workbook that openpyxl reads with the records of the run.
    const QString rejected = HostileRun::readersReject(
        QJsonArray{HostileRun::manifestEntry(config, outcome, QStringLiteral("planted"))}, root.path());
    EXPECT_TRUE(rejected.isEmpty()) << rejected.toStdString();
}
