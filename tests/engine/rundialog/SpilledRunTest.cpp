// A run whose record store goes beyond its memory budget keeps the older
// records in a temporary file: the result file and the preview must be the
// same as those of a run that kept everything in memory.

#include "config/Log.h"
#include "engine/run/GenerationRun.h"
#include "engine/rundialog/PreviewModel.h"
#include "platform/RandomSource.h"
#include "tests/engine/SeededRunFixture.h"

#include <QFileInfo>

namespace {

// Everything one run leaves behind for comparison. A failed run fills error alone: result stays
// empty, spilled stays 0 and cells has no entries.
struct Outcome
{
    QString error;
    QByteArray result;
    qint64 spilled = 0;
    QStringList cells; // the preview's table, row by row
};

class SpilledRun : public SeededRunFixture
{
protected:
    // Reseeds the random source and fixes threads and chunk size on every call, so two calls with
    // the same format differ only in budget and directory and can be expected to give equal
    // output.
    Outcome run(const char *format, qint64 budget, const QString &directory)
    {
        ConfigRecord record = config("spilled", format, 0);
        // 61 is no multiple of the chunk size 4 set below: 15 chunks of 4 leave one record over.
        record.set(QStringLiteral("NumberRecords"), 61);
        RandomSource::seed(31);
        Log runLog;
        GenerationRun generation(record, runLog, QDir(m_output.path()).filePath(QStringLiteral("spilled.log")));
        generation.setThreads(3);
        generation.setChunkSize(4);
        generation.setStoreBudget(budget, directory);
        const QString result = generation.Run({});
        Outcome outcome;
        outcome.error = generation.errorString();
        if (result.isEmpty())
            return outcome;
        // A workbook is a zip archive, whose bytes can differ while its contents agree, so Excel
        // results are compared by their members.
        outcome.result = QString::fromLatin1(format) == QLatin1String("Excel") ? workbookMembers(result)
                                                                               : TempConfigDir::readBytes(result);
        outcome.spilled = generation.values().spilledBytes();
        const PreviewModel model(generation.values(), generation.colOrder(), generation.thisHeadline(),
                                 generation.NoOfLines(), generation.outputLanguage());
        // The cells are copied out as strings because generation, which the model is built on,
        // ends with this function.
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int column = 0; column < model.columnCount(); ++column)
                outcome.cells << model.data(model.index(row, column)).toString();
        }
        return outcome;
    }
};

} // namespace

TEST_F(SpilledRun, ASpilledRunWritesAndPreviewsTheSameRecords)
{
    QTemporaryDir spill;
    ASSERT_TRUE(spill.isValid());
    for (const char *format : {"CSV", "Excel"}) {
        SCOPED_TRACE(format);
        const Outcome memory = run(format, RecordStore::DefaultMemoryBudget, QString());
        ASSERT_TRUE(memory.error.isEmpty()) << memory.error.toStdString();
        EXPECT_EQ(memory.spilled, 0);
        // One cell per record and column; without this check two empty previews would pass as
        // equal further down.
        ASSERT_EQ(memory.cells.size(), 61 * kAllColumns.size());
        // A budget of 0 forces the spill, which the byte count below confirms.
        const Outcome spilled = run(format, 0, spill.path());
        ASSERT_TRUE(spilled.error.isEmpty()) << spilled.error.toStdString();
        EXPECT_GT(spilled.spilled, 0);
        EXPECT_TRUE(spilled.result == memory.result);
        EXPECT_EQ(spilled.cells, memory.cells);
        // The run's file went with the run.
        EXPECT_TRUE(QDir(spill.path()).isEmpty());
    }
}

TEST_F(SpilledRun, ASpillThatCannotBeWrittenStopsTheRun)
{
    // Stands for the result of an earlier run, which must survive the failure byte for byte.
    const QString earlier = QDir(m_output.path()).filePath(QStringLiteral("spilled.csv"));
    TempConfigDir::writeBytes(earlier, "earlier result\n");
    // This directory is never created, so the run fails once it needs its temporary file.
    const QString missing = QDir(m_output.path()).filePath(QStringLiteral("no such directory"));
    const Outcome outcome = run("CSV", 0, missing);
    EXPECT_TRUE(outcome.cells.isEmpty());
    EXPECT_TRUE(outcome.error.contains(missing)) << outcome.error.toStdString();
    EXPECT_EQ(TempConfigDir::readBytes(earlier), QByteArray("earlier result\n"));
    EXPECT_TRUE(TempConfigDir::readBytes(QDir(m_output.path()).filePath(QStringLiteral("spilled.log")))
                    .contains("RUN STOPPED: Cannot create a temporary file for the records"));
}
