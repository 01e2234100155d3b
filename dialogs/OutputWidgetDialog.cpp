/*
 * Moves the output settings between a record and the form, with the countries as the involved
 * part. Simple text and number fields are bound in the constructor, while path, language and
 * countries are handled by hand in fill and store. A country fill reads the data file into
 * parallel lists of names and codes, then selects the stored codes. Every selection change updates
 * m_selectionOrder, from which SaveData builds the code string that store writes. The row number
 * is the shared key, so the widget and both lists must be refilled together.
 */
#include "dialogs/OutputWidgetDialog.h"

#include "ui_OutputWidgetDialog.h"

#include "config/Variables.h"
#include "dialogs/CustomMessageBox.h"
#include "dialogs/DirectoryChooser.h"

#include <QIcon>
#include <QItemSelectionModel>

QString OutputWidgetDialog::myLanguage;

OutputWidgetDialog::OutputWidgetDialog(const QString &language, QWidget *parent)
    : SettingsDialogFrame(parent),
      ui(std::make_unique<Ui::OutputWidgetDialog>()),
      countries_filename(Variables::countries_filename)
{
    ui->setupUi(this);
    setupFrame(ui->OkButton, ui->CancelButton);
    connect(ui->toolButton, &QToolButton::clicked, this, &OutputWidgetDialog::DirChooserOutput);
    // Connected before any fill, so rows selected by the program are recorded in order just like
    // those the user clicks.
    connect(ui->outputCountries, &QListWidget::itemSelectionChanged, this, &OutputWidgetDialog::selectionChanged);
    set_language(language);
    myLanguage = language;

    bindText(QStringLiteral("Logfile"), ui->logFile);
    bindText(QStringLiteral("LogFileEnding"), ui->logFileEnding);
    bindText(QStringLiteral("Resultfile"), ui->resultFile);
    bindNumber(QStringLiteral("NumberRecords"), ui->numRecords, ui->numRecordsLabel);
}

OutputWidgetDialog::~OutputWidgetDialog() = default;

void OutputWidgetDialog::set_language(const QString &language)
{
    if (installLanguage(language))
        ui->retranslateUi(this);
    text_German = tr("German");
    text_English = tr("English");
    text_French = tr("French");
    text_Czech = tr("Czech");
    text_important = tr("Important");
    text_nocountry = tr("No country selected");
    text_choosedir = tr("Choose directory");
    text_unreadable = tr("The list of countries could not be read.");
    text_OK = tr("OK");
    text_Cancel = tr("Cancel");
}

// Keeps a pointer, not a copy: the record must stay alive for as long as the two _in_Output fills
// may be called.
void OutputWidgetDialog::set_config(const ConfigRecord &record) { config = &record; }

// The position in the list is the stored value: 0 German, 1 English, 2 French, 3 Czech. store
// writes the current index, so reordering these lines would change the meaning of existing
// records.
void OutputWidgetDialog::fillLanguages(int index)
{
    ui->outputLanguage->clear();
    ui->outputLanguage->addItem(QIcon(Variables::icons_de), text_German);
    ui->outputLanguage->addItem(QIcon(Variables::icons_en), text_English);
    ui->outputLanguage->addItem(QIcon(Variables::icons_fr), text_French);
    ui->outputLanguage->addItem(QIcon(Variables::icons_cz), text_Czech);
    // An index outside the four leaves the choice without a current item.
    ui->outputLanguage->setCurrentIndex(index >= 0 && index < ui->outputLanguage->count() ? index : -1);
}

void OutputWidgetDialog::FillLanguage_in_Output()
{
    fillLanguages(config ? static_cast<int>(config->integer(QStringLiteral("Language"))) : -1);
}

void OutputWidgetDialog::FillLanguage_in_Template(int index) { fillLanguages(index); }

void OutputWidgetDialog::FillCountries_in_Output()
{
    const ConfigRecord none;
    const ConfigRecord &record = config ? *config : none;
    fillCountries(record.text(QStringLiteral("InputPath")), record.text(QStringLiteral("CSVFile")));
}

void OutputWidgetDialog::FillCountries_in_Template() { fillCountries(Variables::TestDataDir, Variables::CSVEnding); }

void OutputWidgetDialog::fillCountries(const QString &inputPath, const QString &keyEnding)
{
    // The recorded order holds row numbers of the old list and would point to other countries
    // after a refill, so it is dropped along with the lists.
    ui->outputCountries->clear();
    m_selectionOrder.clear();
    country_list.clear();
    m_countrycode_list.clear();

    // An unreadable key file or Countries file leaves the list empty, so only Cancel leaves;
    // the user is told why instead of facing a list that cannot be filled.
    const DataFileResult read = cc.ReadTestFileResult(true, countries_filename, inputPath, keyEnding);
    countries = read.lines;
    if (!read.ok()) {
        CustomMessageBox box(text_important, text_unreadable + QLatin1Char('\n') + read.message,
                             QStringLiteral("redcross"));
        box.exec();
        return;
    }

    // Column 0 holds the code and the names start at column 1, so a language index of 2 reads
    // column 3. myLanguage must therefore be set before a country fill.
    const int nameColumn = 1 + ConfigClass::ilang(myLanguage);
    // Data starts at the third line; the first two are passed over.
    for (int i = 2; i < countries.size(); ++i) {
        if (countries[i].isEmpty())
            continue;
        const QStringList fields = countries[i].split(QLatin1Char(';'));
        if (fields.size() <= nameColumn) // a line without this language's name is no country
            continue;
        // Both lists grow in the same step, so a skipped line leaves no gap and row n of the
        // widget has code n.
        country_list << fields[nameColumn];
        m_countrycode_list << fields[0];
    }
    ui->outputCountries->addItems(country_list);

    const QStringList wanted = myOutputCountries.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // The codes form the outer loop so that rows are selected in stored order. With DE in row 0
    // and FR in row 1, "FR;DE" records the order 1, 0 and is saved as "FR;DE" again. A code that
    // matches no row selects nothing.
    for (const QString &code : wanted) {
        for (int row = 0; row < m_countrycode_list.size(); ++row) {
            if (m_countrycode_list[row] == code)
                ui->outputCountries->item(row)->setSelected(true);
        }
    }
}

void OutputWidgetDialog::selectionChanged()
{
    // The toolkit reports selected rows in list order; the codes must keep the order in which
    // the rows were chosen, so newly selected rows go to the end.
    QList<int> order;
    // Rows still selected keep their place. From the order 3, adding row 1 gives 3, 1; deselecting
    // 3 leaves 1, and selecting it again gives 1, 3. Rows that become selected in one step are
    // appended in list order.
    for (int row : m_selectionOrder) {
        if (const QListWidgetItem *item = ui->outputCountries->item(row); item && item->isSelected())
            order << row;
    }
    for (int row = 0; row < ui->outputCountries->count(); ++row) {
        if (ui->outputCountries->item(row)->isSelected() && !order.contains(row))
            order << row;
    }
    m_selectionOrder = order;
}

int OutputWidgetDialog::langshort_int(const QString &language) { return ConfigClass::ilang(language); }

void OutputWidgetDialog::SaveData()
{
    // Either early return leaves the dialog open with the user's input intact.
    if (!validateAndReport())
        return;
    if (m_selectionOrder.isEmpty()) {
        CustomMessageBox box(text_important, text_nocountry, QString());
        box.exec();
        return;
    }
    QStringList codes;
    for (int row : m_selectionOrder)
        codes << m_countrycode_list.value(row);
    // Must be set before the settings are accepted, because store takes the countries from this
    // string and not from the list.
    myOutputCountries = codes.join(QLatin1Char(';'));
    acceptSettings();
}

QString OutputWidgetDialog::get_dir_dialog(const QString &text) const
{
    return DirectoryChooser::chooseDirectory(text_choosedir, ConfigClass::get_OutputPath(text), text);
}

void OutputWidgetDialog::DirChooserOutput() { ui->outputPath->setText(get_dir_dialog(ui->outputPath->text())); }

void OutputWidgetDialog::fill(const ConfigRecord &record, const SettingsFlowOptions &options)
{
    const QString outputPath = record.text(QStringLiteral("OutputPath"));
    if (options.forTemplate()) {
        ui->outputPath->setText(outputPath);
        fillBound(record);
        FillLanguage_in_Template(static_cast<int>(record.integer(QStringLiteral("Language"))));
        // Has to precede the country fill, which reads this string to preselect rows; the same
        // holds in the other branch.
        myOutputCountries = record.text(QStringLiteral("Dataset"));
        FillCountries_in_Template();
    } else {
        set_config(record);
        ui->outputPath->setText(ConfigClass::get_OutputPath(outputPath));
        fillBound(record);
        FillLanguage_in_Output();
        myOutputCountries = record.text(QStringLiteral("Dataset"));
        FillCountries_in_Output();
    }
}

void OutputWidgetDialog::store(ConfigRecord &record) const
{
    record.set(QStringLiteral("OutputPath"), ui->outputPath->text());
    storeBound(record);
    // Without a current item the index is -1, which fillLanguages shows as an empty choice again.
    record.set(QStringLiteral("Language"), ui->outputLanguage->currentIndex());
    record.set(QStringLiteral("Dataset"), myOutputCountries);
}
