/*
 * Turns the steps of a run into calls of a format's own hooks: the factory picks the writer,
 * Headline or PrepareRecords sets it up, the record steps follow, and Lastline closes and saves.
 * Text goes through append into the piece list of the shared context, which the base save() writes
 * out in one go unless the caller streams it. The first failure sets a flag that turns later steps
 * away until Headline or PrepareRecords clears it. Delimiter, quote and line break come from fixed
 * lists whose first entry is the fallback.
 */
#include "engine/writers/OutputWriter.h"

#include "config/ConfigClass.h"
#include "config/ConfigRecord.h"
#include "engine/CombinedFields.h"
#include "engine/RecordStore.h"
#include "engine/writers/CsvWriter.h"
#include "engine/writers/JsonOutputWriter.h"
#include "engine/writers/ResultText.h"
#include "engine/writers/SqlOutputWriter.h"
#include "engine/writers/XlsxOutputWriter.h"
#include "engine/writers/XmlOutputWriter.h"

#include <QCoreApplication>
#include <QPair>

// The type must match exactly, case included. The context is moved, which is sound because only
// one branch runs.
std::unique_ptr<OutputWriter> OutputWriter::create(const QString &OutputType, WriterContext context)
{
    if (OutputType == QLatin1String("CSV"))
        return std::unique_ptr<OutputWriter>(new CsvWriter(std::move(context)));
    if (OutputType == QLatin1String("JSON"))
        return std::unique_ptr<OutputWriter>(new JsonOutputWriter(std::move(context)));
    if (OutputType == QLatin1String("XML"))
        return std::unique_ptr<OutputWriter>(new XmlOutputWriter(std::move(context)));
    if (OutputType == QLatin1String("SQL"))
        return std::unique_ptr<OutputWriter>(new SqlOutputWriter(std::move(context)));
    if (OutputType == QLatin1String("XLSX"))
        return std::unique_ptr<OutputWriter>(new XlsxOutputWriter(std::move(context)));
    // A plain new, because the constructor is protected and std::make_unique could not reach it.
    return std::unique_ptr<OutputWriter>(new OutputWriter(OutputType, std::move(context)));
}

OutputWriter::OutputWriter(const QString &type, WriterContext context)
    : m_type(type),
      m_context(std::move(context))
{
    // Read once, so a later change of the setting does not reach this writer. Without a
    // configuration the text stays empty, but Headline and PrepareRecords then fail before a hook
    // could use it.
    if (m_context.config)
        m_lineBreak = CSVLineBreak(*m_context.config);
}

OutputWriter::~OutputWriter() = default;

bool OutputWriter::Headline(const QString &ResultFile)
{
    m_resultFile = ResultFile;
    m_error.clear();
    m_failed = false;
    // Emptied before the heading is written, so that the sizes taken below measure the heading
    // alone.
    if (m_context.output)
        m_context.output->clear();
    for (const QString &line : HeadlineLog(m_context.thisHeadline))
        log(line);
    if (!m_context.config || !m_context.values)
        return fail(
            QCoreApplication::translate("OutputWriter", "The writer was given no configuration or no records."));
    // Both are checked: a hook may call fail() and still return true.
    const bool ok = writeHeading() && !m_failed;
    m_headingBytes = m_context.output ? m_context.output->utf8().size() : 0;
    m_headingPieces = m_context.output ? m_context.output->size() : 0;
    m_recordsEnded = 0;
    return ok;
}

QStringList OutputWriter::HeadlineLog(const QStringList &thisHeadline)
{
    QStringList lines{QStringLiteral("Start Headline")};
    // Titles count from 1 in the log. The title is filled in last, so a percent sign in it is not
    // mistaken for a placeholder.
    for (int i = 0; i < thisHeadline.size(); ++i)
        lines << QStringLiteral("Headline %1. %2").arg(i + 1).arg(thisHeadline.at(i));
    return lines;
}

bool OutputWriter::PrepareRecords()
{
    m_error.clear();
    m_failed = false;
    if (!m_context.config || !m_context.values)
        return fail(
            QCoreApplication::translate("OutputWriter", "The writer was given no configuration or no records."));
    // The heading sets up what the records need; its text is not kept.
    PieceList *const output = m_context.output;
    PieceList heading;
    // The hooks append through the context, so its list is swapped for a local one while the
    // heading runs. The pointer must be put back before returning, or it would refer to a
    // destroyed list.
    m_context.output = &heading;
    const bool ok = writeHeading() && !m_failed;
    m_context.output = output;
    // The real list is not cleared here and may already hold text; that text counts as the
    // heading, so Endline measures only what the first record adds.
    m_headingBytes = output ? output->utf8().size() : 0;
    m_headingPieces = output ? output->size() : 0;
    m_recordsEnded = 0;
    return ok;
}

// Returns nothing, so a failure in startRecord shows up only in the result of Everyline or
// Lastline.
void OutputWriter::Beginline()
{
    if (!m_failed)
        startRecord();
}

bool OutputWriter::Everyline(qint64 whichline)
{
    if (m_failed)
        return false;
    return writeRecord(whichline) && !m_failed;
}

void OutputWriter::Endline(bool LastLine)
{
    if (m_failed)
        return;
    endRecord(LastLine);
    // The first record tells how large the text will grow; room for all of
    // it at once spares copying the buffer over and over as it grows.
    if (++m_recordsEnded == 1 && m_context.output && m_context.recordCount > 1) {
        const PieceList &output = *m_context.output;
        const qint64 later = m_context.recordCount - 1;
        // Growth since the heading is the size of the first record, provided Endline is reached
        // for the first time.
        const qint64 bytes = output.utf8().size() - m_headingBytes;
        const qint64 pieces = output.size() - m_headingPieces;
        // Adds a quarter for longer records, plus a fixed margin. With 1000 records and a first
        // one of 100 bytes in 8 pieces, that is 100 * 999 / 4 * 5 + 65536 = 190411 bytes and 8 *
        // 999 + 16 = 8008 pieces beyond the present size.
        m_context.output->reserve(output.utf8().size() + bytes * later / 4 * 5 + 65536,
                                  output.size() + pieces * later + 16);
    }
}

bool OutputWriter::Lastline(const QString &OutputPath, const QString &OutputName, const QString &OutputType,
                            const QString &OutputEnding)
{
    // Logged even after a failure, before the early return.
    log(QStringLiteral("SAVE ") + OutputType);
    if (m_failed)
        return false;
    // Must come before save(), which writes the list as it stands. An empty OutputPath leaves the
    // path given to Headline in force.
    writeClosing();
    // A text result goes where the storage class puts result files; the
    // workbook already lies at the path Headline was given.
    if (textFormat() && !OutputPath.isEmpty())
        m_resultFile = ConfigClass::GetResultFile(OutputPath, OutputName, OutputType, OutputEnding);
    return save() && !m_failed;
}

bool OutputWriter::save()
{
    // The caller writes the pieces itself, so the closing text just appended is left in the list
    // for it.
    if (m_context.streamed)
        return true;
    // Stands in when there is no piece list, so that the write gets an empty text instead of a
    // null pointer.
    static const PieceList none;
    const PieceList &pieces = m_context.output ? *m_context.output : none;
    QString error;
    if (!ResultText::Write(m_resultFile, pieces.utf8(), &error))
        return fail(error);
    return true;
}

namespace {

// One format setting: its known values with the texts they stand for; the
// first is the default that stands in for a value outside the list.
struct FormatSetting
{
    const char *key;
    QVector<QPair<QString, QString>> choices;
};

// The list is built on first use and lives until the program ends, so pointers to its entries stay
// valid. The match is exact: TAB gives a tab, while Tab falls back to the semicolon.
const FormatSetting &delimiterSetting()
{
    static const FormatSetting setting{"Delimiter",
                                       {{QStringLiteral("SEMICOLON"), QStringLiteral(";")},
                                        {QStringLiteral("COMA"), QStringLiteral(",")},
                                        {QStringLiteral("TAB"), QStringLiteral("\t")}}};
    return setting;
}

const FormatSetting &quoteSetting()
{
    static const FormatSetting setting{"Quote",
                                       {{QStringLiteral("No"), QString()},
                                        {QStringLiteral("Single"), QStringLiteral("'")},
                                        {QStringLiteral("Double"), QStringLiteral("\"")}}};
    return setting;
}

const FormatSetting &lineBreakSetting()
{
    static const FormatSetting setting{"LineBreak",
                                       {{QStringLiteral("CRLF"), QStringLiteral("\r\n")},
                                        {QStringLiteral("CR"), QStringLiteral("\r")},
                                        {QStringLiteral("LF"), QStringLiteral("\n")}}};
    return setting;
}

// Null means the value is outside the list. Callers need that apart from the default, which can
// also be chosen on purpose.
const QPair<QString, QString> *knownChoice(const FormatSetting &setting, const ConfigRecord &config)
{
    const QString value = config.text(QLatin1String(setting.key));
    for (const auto &choice : setting.choices) {
        if (choice.first == value)
            return &choice;
    }
    return nullptr;
}

QString settingText(const FormatSetting &setting, const ConfigRecord &config)
{
    const auto *choice = knownChoice(setting, config);
    return choice ? choice->second : setting.choices.first().second;
}

} // namespace

QString OutputWriter::CSVDelimiter(const ConfigRecord &config) { return settingText(delimiterSetting(), config); }

QString OutputWriter::CSVQuote(const ConfigRecord &config) { return settingText(quoteSetting(), config); }

QString OutputWriter::CSVLineBreak(const ConfigRecord &config) { return settingText(lineBreakSetting(), config); }

QStringList OutputWriter::UnknownFormatSettings(const ConfigRecord &config)
{
    QStringList lines;
    for (const FormatSetting *setting : {&delimiterSetting(), &quoteSetting(), &lineBreakSetting()}) {
        // For a Delimiter of PIPE the line reads: Delimiter "PIPE" is unknown; the default
        // SEMICOLON is used. The key of the default is shown, not its text, since a line break
        // would split the log line.
        if (!knownChoice(*setting, config)) {
            lines << QStringLiteral("%1 \"%2\" is unknown; the default %3 is used")
                         .arg(QLatin1String(setting->key), config.text(QLatin1String(setting->key)),
                              setting->choices.first().first);
        }
    }
    return lines;
}

namespace {
// The one test behind fieldValue and fieldUtf8, so both forms of a value agree on what is
// translated.
bool translated(const WriterContext &context, const OutputColumn &column)
{
    return context.translate && CombinedFields::IsTranslated(column.index);
}
} // namespace

// Reads the store without a null check; Headline and PrepareRecords refuse a context that has
// none.
QString OutputWriter::fieldValue(const OutputColumn &column, qint64 record) const
{
    const QString stored = m_context.values->value(column.index, record);
    if (translated(m_context, column))
        return m_context.translate(column.name, stored);
    return stored;
}

QByteArrayView OutputWriter::fieldUtf8(const OutputColumn &column, qint64 record, QByteArray &scratch) const
{
    return fieldUtf8(column, *m_context.values, record, scratch);
}

QByteArrayView OutputWriter::fieldUtf8(const OutputColumn &column, const RecordStore &values, qint64 record,
                                       QByteArray &scratch) const
{
    // Untranslated values skip the way through QString and leave scratch untouched.
    if (!translated(m_context, column))
        return values.utf8(column.index, record);
    // The returned view points into scratch, so it must be used up before scratch is changed,
    // destroyed or passed in for another field.
    scratch = m_context.translate(column.name, values.value(column.index, record)).toUtf8();
    return scratch;
}

// Without a piece list the text is dropped silently and is not counted as a failure.
void OutputWriter::append(const QString &piece)
{
    if (m_context.output)
        m_context.output->append(piece);
}

void OutputWriter::appendUtf8(QByteArrayView piece)
{
    if (m_context.output)
        m_context.output->appendUtf8(piece);
}

// Only the first message is kept and logged, since later ones tend to follow from it. Returning
// false lets callers write return fail(...).
bool OutputWriter::fail(const QString &message)
{
    if (!m_failed) {
        m_failed = true;
        m_error = message;
        log(QStringLiteral("ERROR ") + message);
    }
    return false;
}

void OutputWriter::log(const QString &line) const
{
    if (m_context.log)
        m_context.log(line);
}

// Valid in the hooks because setup fails early when the configuration is null; a call before that
// has no such cover.
const ConfigRecord &OutputWriter::config() const { return *m_context.config; }
