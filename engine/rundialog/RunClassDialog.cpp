/*
 * Carries one generation run from its progress window to the view of its result, with or without a
 * user interface. The constructor loads the texts and builds the run object; Run then connects it
 * through hooks to the progress bar, the message boxes and the stop requests. Stopping works by a
 * flag: reject sets it while the run is active, and the run asks for it through a hook. NewView
 * and PreviewText read what the run object holds, so they belong after Run.
 */
#include "engine/rundialog/RunClassDialog.h"

#include "config/ConfigRecord.h"
#include "config/Languages.h"
#include "config/Log.h"
#include "config/VarLists.h"
#include "engine/ColumnCodes.h"
#include "engine/CombinedFields.h"
#include "engine/run/GenerationRun.h"
#include "engine/rundialog/PreviewModel.h"
#include "engine/writers/ColumnTitles.h"
#include "engine/writers/OutputWriter.h"
#include "platform/ModalSeam.h"
#include "platform/RandomSource.h"
#include "platform/StopSignals.h"
#include "ui_ResultDialog.h"
#include "ui_RunClassDialog.h"

#include <QApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QTranslator>

#include <cstdio>

namespace {

// A catalogue's text, or the English source when it has none.
QString textOf(const QTranslator *translator, const char *context, const char *source)
{
    const QString text = translator ? translator->translate(context, source) : QString();
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

} // namespace

RunClassDialog::RunClassDialog(const QString &lang, const QString &mylogfile, const ConfigRecord &myConfig,
                               QWidget *parent)
    : QDialog(parent),
      m_progressUi(std::make_unique<Ui::RunClassDialog>()),
      m_config(myConfig),
      m_logFile(mylogfile),
      m_log(std::make_unique<Log>())
{
    m_progressUi->setupUi(this);
    RandomSource::seedFromSystem();
    // Fills the text members, so it has to come before the window title is set from one of them.
    set_language(lang);
    setWindowTitle(m_textGenerating);
    m_outputLanguage = GenerationRun::OutputLanguageIndex(myConfig);
    m_outputCode = Languages::codes().at(m_outputLanguage);
    set_language_output(m_outputCode);
    m_run = std::make_unique<GenerationRun>(m_config, *m_log, m_logFile);
}

// Defined here, where the Ui classes are complete; the unique_ptr members need that to delete
// them.
RunClassDialog::~RunClassDialog() = default;

void RunClassDialog::set_language(const QString &lang)
{
    // The dialog owns the translator, so an installed catalogue goes out of use when the dialog is
    // destroyed.
    auto *translator = new QTranslator(this);
    const bool loaded = translator->load(lang);
    if (loaded)
        QCoreApplication::installTranslator(translator);
    // Without the catalogue the English texts show; an empty title or message
    // would tell the user nothing.
    const QTranslator *source = loaded ? translator : nullptr;
    m_textGenerating = textOf(source, "RunClassDialog", "Generating");
    m_textResult = textOf(source, "RunClassDialog", "Result");
    m_textPreviewOnly = textOf(source, "RunClassDialog", "This is a preview only. The result file is in");
    m_textImportant = textOf(source, "OutputWidgetDialog", "Important");
    m_textNoCountry = textOf(source, "OutputWidgetDialog", "No country selected");
}

void RunClassDialog::set_language_output(const QString &shortCode)
{
    // Only the run's texts (the default column titles) are looked up in the
    // output catalogue, directly: installed for the whole program it would
    // turn the menus and every box of the run into the output language.
    auto *translator = new QTranslator(this);
    // A failed load is not an error: m_translator then points to a translator without texts, never
    // to null.
    static_cast<void>(translator->load(QStringLiteral(":/languages/") + shortCode));
    m_translator = translator;
}

void RunClassDialog::ThisProgressBar()
{
    m_progressUi->progressBar->setValue(m_progressValue);
    // Run occupies the thread of the window, so clicks are handled only here. A press that reaches
    // reject sets the flag the run asks for.
    QCoreApplication::processEvents();
}

QString RunClassDialog::Run(bool ingui)
{
    // Without a user interface the progress hook stays unset, and the stopped hook prints instead
    // of opening a box.
    GenerationRun::Hooks hooks;
    hooks.translator = m_translator;
    if (ingui) {
        hooks.progress = [this](int value) {
            m_progressValue = value;
            ThisProgressBar();
        };
    }
    hooks.stopped = [this, ingui](bool noCountry, const QString &text) {
        // For a missing country the dialog's own translated text replaces the one the run passes.
        const QString shown = noCountry ? m_textNoCountry : text;
        if (ingui) {
            // A stop the user asked for is news, not an error.
            const QMessageBox::Icon icon = noCountry ? QMessageBox::NoIcon
                : m_stopRequested                    ? QMessageBox::Information
                                                     : QMessageBox::Critical;
            QMessageBox box(icon, m_textImportant, shown, QMessageBox::Ok, this);
            ModalSeam::exec(box, [&box] { return box.exec(); });
        } else if (noCountry) {
            // A console run prints this text; an error is the caller's to report, once.
            std::fprintf(stdout, "%s\n", shown.toLocal8Bit().constData());
            std::fflush(stdout);
        }
    };
    // SIGTERM and SIGINT of a console program stop the run as Stop does.
    hooks.stopRequested = [this] { return m_stopRequested || StopSignals::requested(); };
    // Cleared before the run starts, or a stop from an earlier run would end this one at once.
    // m_running is true exactly while the run's call lasts, which is what reject goes by.
    m_stopRequested = false;
    m_running = true;
    const QString result = m_run->Run(hooks);
    m_running = false;
    m_closeResult = m_run->closeResult();
    return result;
}

void RunClassDialog::setThreads(int threads) { m_run->setThreads(threads); }

void RunClassDialog::reject()
{
    // Closing the dialog here would pull it away while Run is still on the call stack, so the
    // first request only asks for a stop. Once Run has returned, a further one closes the dialog.
    if (m_running) {
        m_stopRequested = true;
        return;
    }
    QDialog::reject();
}

QString RunClassDialog::errorString() const { return m_run->errorString(); }

QString RunClassDialog::PreviewText() const
{
    const PieceList &pieces = m_run->my_output();
    // The whole output is shown only when it has fewer than PreviewPieces pieces and the run cut
    // nothing. With exactly PreviewPieces pieces, all of them are shown, but below the line that
    // names the result file.
    if (pieces.size() < GenerationRun::PreviewPieces && !m_run->previewCut()) {
        return QString::fromUtf8(pieces.utf8());
    }
    QString text = m_textPreviewOnly + QStringLiteral(" \"") + m_run->resultFile() + QStringLiteral("\"\r\n");
    for (qint64 i = 0; i < qMin(pieces.size(), GenerationRun::PreviewPieces); ++i)
        text += pieces.at(i);
    return text;
}

void RunClassDialog::NewView()
{
    // The result widgets are set up on this same dialog, so the progress bar would otherwise stay
    // visible among them.
    m_progressUi->progressBar->hide();
    m_resultUi = std::make_unique<Ui::ResultDialog>();
    m_resultUi->setupUi(this);
    setWindowTitle(m_textResult);
    m_resultUi->FilenameLabel->setText(m_run->resultFile());

    // The model reads its cells from the run's record store on demand, so m_run must stay in place
    // while the table is shown.
    m_preview = new PreviewModel(m_run->values(), m_run->colOrder(), m_run->thisHeadline(), m_run->NoOfLines(),
                                 m_outputLanguage, this);
    QTableView *table = m_resultUi->ResultTable;
    table->setModel(m_preview);
    // Fixed rows of one height spare the view from measuring the contents of each row, which
    // matters with many records.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(14);
    const QFont font(QStringLiteral("Arial"), 12);
    table->setFont(font);
    // Comes after the model and the font are set, since the widths are measured from both.
    table->resizeColumnsToContents();
    m_resultUi->ResultBrowser->setFont(font);

    // A workbook gets no text preview, so the table is given its own geometry and the text browser
    // is hidden.
    if (m_run->outputType() == QLatin1String("XLSX")) {
        table->setGeometry(10, 50, 1180, 790);
        m_resultUi->ResultBrowser->hide();
    } else {
        m_resultUi->ResultBrowser->setPlainText(PreviewText());
    }
}

QString RunClassDialog::Translate(const QString &myName, const QString &myValue, int myLanguage)
{
    return CombinedFields::Translate(myName, myValue, myLanguage);
}

bool RunClassDialog::IsSelected(const QString &name) const
{
    // An unknown name gives a negative position and counts as not selected; the test also keeps
    // at() within its range.
    const int column = ColumnCodes::indexOfName(name);
    return column >= 0 && m_config.text(QStringLiteral("ColumnOrder")).contains(VarLists::chars.at(column));
}

QStringList RunClassDialog::ListOfLists() const { return ColumnTitles::ListOfLists(m_translator); }

QString RunClassDialog::CSVDelimiter() const { return OutputWriter::CSVDelimiter(m_config); }

QString RunClassDialog::CSVQuote() const { return OutputWriter::CSVQuote(m_config); }

QString RunClassDialog::CSVLineBreak() const { return OutputWriter::CSVLineBreak(m_config); }
