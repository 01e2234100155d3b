/*
 * Edits the output format settings, which fall into two groups. Endings, flags and names are bound
 * to their widgets in the constructor and moved by fillBound and storeBound. The four choices are
 * listed in choices, which fill and store walk to select the record's entries and to write the
 * selected texts back.
 */
#include "dialogs/FormatWidgetDialog.h"

#include "ui_FormatWidgetDialog.h"

#include "config/ConfigKeys.h"
#include "config/Variables.h"

QString FormatWidgetDialog::myLanguage;

FormatWidgetDialog::FormatWidgetDialog(const QString &language, QWidget *parent)
    : SettingsDialogFrame(parent),
      ui(std::make_unique<Ui::FormatWidgetDialog>())
{
    ui->setupUi(this);
    setupFrame(ui->OkButton, ui->CancelButton);
    myLanguage = language;
    set_language(language);

    // The endings, then (after the choices) the JSON, XML and SQL settings.
    bindText(QStringLiteral("CSVFile"), ui->CSVEnd);
    bindText(QStringLiteral("JSONFile"), ui->JSONEnd);
    bindText(QStringLiteral("XMLFile"), ui->XMLEnd);
    bindText(QStringLiteral("SQLFile"), ui->SQLEnd);
    bindText(QStringLiteral("XLSXFile"), ui->XLSXEnd);
    bindFlag(QStringLiteral("JSONArray"), ui->JSONArrayCheckBox);
    bindFlag(QStringLiteral("JSONEmpty"), ui->JSONEmptyCheckBox);
    bindText(QStringLiteral("XMLRoot"), ui->XMLRoot);
    bindText(QStringLiteral("XMLRecord"), ui->XMLRecord);
    bindFlag(QStringLiteral("inclCreateTable"), ui->SQLTable);
    bindText(QStringLiteral("tableName"), ui->TableName);
}

FormatWidgetDialog::~FormatWidgetDialog() = default;

void FormatWidgetDialog::set_language(const QString &language)
{
    if (installLanguage(language))
        ui->retranslateUi(this);
    text_OK = tr("OK");
    text_Cancel = tr("Cancel");
}

// The order is a contract: FillFormat pairs its arguments with these rows by index, and store
// pairs ReturnFormat's texts with them in the same way. A new choice needs a place in each.
QList<FormatWidgetDialog::Choice> FormatWidgetDialog::choices() const
{
    return {{"OutputFormat", ui->outputFormat, &Variables::OFormat},
            {"Delimiter", ui->DelimiterComboBox, &Variables::Delimiter},
            {"LineBreak", ui->LinebreakComboBox, &Variables::Linebreak},
            {"Quote", ui->QuoteComboBox, &Variables::Quote}};
}

void FormatWidgetDialog::FillFormat(const QString &OutputFormatItem, const QString &DelimiterItem,
                                    const QString &LinebreakItem, const QString &QuoteItem)
{
    // Built on the first call and kept, as the defaults are needed only for lookups.
    static const ConfigRecord defaults = ConfigKeys::DefaultRecord();
    const QString wanted[] = {OutputFormatItem, DelimiterItem, LinebreakItem, QuoteItem};
    const QList<Choice> all = choices();
    for (int i = 0; i < all.size(); ++i) {
        QComboBox *box = all[i].box;
        // Emptied first, so that filling the dialog again does not double the entries.
        box->clear();
        box->addItems(*all[i].entries);
        // An exact match, so a value that differs only in case counts as unknown and the key's
        // default is tried next.
        int index = box->findText(wanted[i], Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0)
            index = box->findText(defaults.text(QString::fromLatin1(all[i].key)),
                                  Qt::MatchExactly | Qt::MatchCaseSensitive);
        // If the default is not among the entries either, index is still -1 and the first entry is
        // selected.
        box->setCurrentIndex(qMax(index, 0));
    }
}

// Gives the texts on show, not indexes, in the order of choices.
QStringList FormatWidgetDialog::ReturnFormat() const
{
    QStringList texts;
    for (const Choice &choice : choices())
        texts << choice.box->currentText();
    return texts;
}

// Both groups need filling: fillBound does not know the four choices, because they are not bound
// in the constructor.
void FormatWidgetDialog::fill(const ConfigRecord &record, const SettingsFlowOptions &)
{
    fillBound(record);
    FillFormat(record.text(QStringLiteral("OutputFormat")), record.text(QStringLiteral("Delimiter")),
               record.text(QStringLiteral("LineBreak")), record.text(QStringLiteral("Quote")));
}

void FormatWidgetDialog::store(ConfigRecord &record) const
{
    storeBound(record);
    const QStringList texts = ReturnFormat();
    const QList<Choice> all = choices();
    // Stores the entry's text under its key, the same form that FillFormat looks up when the
    // record is loaded again.
    for (int i = 0; i < all.size(); ++i)
        record.set(QString::fromLatin1(all[i].key), texts[i]);
}
