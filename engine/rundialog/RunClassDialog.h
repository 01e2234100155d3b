#pragma once

#include "engine/MinMax.h"

#include <QDialog>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

class ConfigRecord;
class GenerationRun;
class Log;
class PreviewModel;
class QTranslator;
namespace Ui {
class RunClassDialog;
class ResultDialog;
} // namespace Ui

// The generation dialog: a progress bar while Run makes every record and
// writes the result file, then, after a finished run, the result preview.
// The work itself is done by GenerationRun, so that Run(false) needs no
// visible window.
class RunClassDialog : public QDialog
{
    Q_OBJECT

public:
    // lang: the interface catalogue (":/languages/en" ...); mylogfile: the run
    // log; myConfig: the record, read by reference until Run returns.
    RunClassDialog(const QString &lang, const QString &mylogfile, const ConfigRecord &myConfig,
                   QWidget *parent = nullptr);
    ~RunClassDialog() override;

    // The established interface: these names are fixed.
    void set_language(const QString &lang);
    void set_language_output(const QString &shortCode);

    // The whole run; ingui true shows progress and message boxes, false
    // prints the messages instead. The result path, or empty after a stop.
    QString Run(bool ingui);
    // True from construction and after a finished run; false after a run
    // that stopped early.
    bool closeResult() const { return m_closeResult; }

    void ThisProgressBar();
    static QPair<int, int> MinMax(int mymin, int mymax, int absmin, int absmax)
    {
        return ::MinMax(mymin, mymax, absmin, absmax);
    }
    // Turns the dialog into the result preview of the finished run.
    void NewView();

    static QString Translate(const QString &myName, const QString &myValue, int myLanguage);
    QStringList ListOfLists() const;
    // True when the column's code occurs in ColumnOrder; false for a name
    // outside the vocabulary.
    bool IsSelected(const QString &name) const;
    bool Check_if_Company() const { return IsSelected(QStringLiteral("Company")); }
    QString CSVDelimiter() const;
    QString CSVQuote() const;
    QString CSVLineBreak() const;

    // House names.
    // What the last run left.
    const GenerationRun &run() const { return *m_run; }
    // Worker threads of the next run; 0 is one per core.
    void setThreads(int threads);
    QString errorString() const;
    // The preview text of the written result (empty for a workbook).
    QString PreviewText() const;
    int outputLanguage() const { return m_outputLanguage; }

protected:
    // Closing the progress window asks a running generation to stop.
    void reject() override;

private:
    std::unique_ptr<Ui::RunClassDialog> m_progressUi;
    std::unique_ptr<Ui::ResultDialog> m_resultUi;
    const ConfigRecord &m_config;
    QString m_logFile;
    // The run log stays open, buffered, while a run writes it; the dialog's
    // end closes it also after a run that stopped early.
    std::unique_ptr<Log> m_log;
    int m_outputLanguage = 1;
    QString m_outputCode;
    QTranslator *m_translator = nullptr;
    std::unique_ptr<GenerationRun> m_run;
    PreviewModel *m_preview = nullptr;
    int m_progressValue = 0;
    bool m_closeResult = true;
    bool m_running = false;
    bool m_stopRequested = false;

    QString m_textGenerating;
    QString m_textResult;
    QString m_textPreviewOnly;
    QString m_textImportant;
    QString m_textNoCountry;
};
