/*
 * Lets the user edit the column headings one language at a time and writes them to a configuration
 * record on OK. set_config copies the record's headings into m_headings, and the line edits show
 * that map's entries for one language. When the language choice changes, the edits' texts go into
 * the map before the next language is loaded; SaveData does the same for the language on show
 * before it writes the record. edit gives the order of calls: construct, set_config,
 * set_widget_data, exec.
 */
#include "dialogs/CNamesWidgetDialog.h"

#include "ui_CNamesWidgetDialog.h"

#include "config/ConfigKeys.h"
#include "config/VarLists.h"
#include "config/Variables.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

// One value for the whole class: each dialog constructed overwrites it, while set_language leaves
// it alone.
QString CNamesWidgetDialog::myLanguage;

namespace {

const char *const context = "CNamesWidgetDialog";

// Every line edit keeps one size; a label reaches from its x to its edit.
constexpr int labelHeight = 21;
constexpr int editWidth = 231, editHeight = 20;

} // namespace

// Row i, VarLists::names.at(i), m_labels[i] and m_edits[i] belong together, so moving a row
// without the vocabulary would store a heading under another column's key. The place on screen is
// independent of this: SeqNumber is row 14 but sits at y 600, below Passport at 510.
// QT_TRANSLATE_NOOP only marks the texts for translation, so the table stays English and serves
// any interface language.
const std::array<CNamesWidgetDialog::Row, VarLists::ColumnCount> &CNamesWidgetDialog::rows()
{
    // Vocabulary order; SeqNumber, Bitcoin and UUID fill the left column's
    // end. The right column's labels take the free space left of them, so
    // the longer French and German labels fit.
    // clang-format off
    static const std::array<Row, VarLists::ColumnCount> table = {{
        {"Company", "CompanyLabel", QT_TRANSLATE_NOOP("CNamesWidgetDialog", "Company"), 20, 90, 210},
        {"Salutation", "SalutationLabel", QT_TRANSLATE_NOOP("CNamesWidgetDialog", "Salutation"), 20, 120, 210},
        {"FirstName", "FirstNameLabel", QT_TRANSLATE_NOOP("CNamesWidgetDialog", "First Name"), 20, 150, 210},
        {"LastName", "LastNameLabel", QT_TRANSLATE_NOOP("CNamesWidgetDialog", "Last Name"), 20, 180, 210},
        {"Address", "AddressLabel", QT_TRANSLATE_NOOP("CNamesWidgetDialog", "Address"), 20, 210, 210},
        {"Zip", "ZipLabel", QT_TRANSLATE_NOOP("CNamesWidgetDialog", "Zip"), 20, 240, 210},
        {"Town", "TownLabel", QT_TRANSLATE_NOOP("CNamesWidgetDialog", "Town"), 20, 270, 210},
        {"State", "StateLabel", QT_TRANSLATE_NOOP("CNamesWidgetDialog", "State"), 20, 300, 210},
        {"Country", "CountryLabel", QT_TRANSLATE_NOOP("CNamesWidgetDialog", "Country"), 20, 330, 210},
        {"Phone", "PhoneLabel", QT_TRANSLATE_NOOP("CNamesWidgetDialog", "Phone"), 20, 360, 210},
        {"Birthday", "BirthdayLabel", QT_TRANSLATE_NOOP("CNamesWidgetDialog", "Birthday"), 20, 390, 210},
        {"Birthname", "BirthnameLabel", QT_TRANSLATE_NOOP("CNamesWidgetDialog", "Birthname"), 20, 420, 210},
        {"MaritalStatus", "MaritalStatusLabel", QT_TRANSLATE_NOOP("CNamesWidgetDialog", "Marital Status"), 20, 450, 210},
        {"Mail", "MailLabel", QT_TRANSLATE_NOOP("CNamesWidgetDialog", "Mail"), 20, 480, 210},
        {"SeqNumber", "SeqNumberLabel", QT_TRANSLATE_NOOP("CNamesWidgetDialog", "SeqNumber"), 20, 600, 210},
        {"Passport", "PassportLabel", QT_TRANSLATE_NOOP("CNamesWidgetDialog", "Passport"), 20, 510, 210},
        {"CreditCard", "CreditCardLabel", QT_TRANSLATE_NOOP("CNamesWidgetDialog", "Credit Card"), 500, 90, 710},
        {"ExpDate", "ExpDateLabel", QT_TRANSLATE_NOOP("CNamesWidgetDialog", "Expiration Date"), 500, 120, 710},
        {"CVV", "CVVLabel", QT_TRANSLATE_NOOP("CNamesWidgetDialog", "CVV"), 500, 150, 710},
        {"Password", "PasswordLabel", QT_TRANSLATE_NOOP("CNamesWidgetDialog", "Password"), 500, 180, 710},
        {"SpecialNumber", "AnyNumberLabel", QT_TRANSLATE_NOOP("CNamesWidgetDialog", "Special Number"), 500, 210, 710},
        {"Eye", "EyeLabel", QT_TRANSLATE_NOOP("CNamesWidgetDialog", "Eye colour"), 500, 240, 710},
        {"Linkedin", "LinkedinLabel", QT_TRANSLATE_NOOP("CNamesWidgetDialog", "Linkedin"), 500, 270, 710},
        {"Facebook", "FacebookLabel", QT_TRANSLATE_NOOP("CNamesWidgetDialog", "Facebook"), 500, 300, 710},
        {"Instagram", "InstagramLabel", QT_TRANSLATE_NOOP("CNamesWidgetDialog", "Instagram"), 500, 330, 710},
        {"Pinterest", "PinterestLabel", QT_TRANSLATE_NOOP("CNamesWidgetDialog", "Pinterest"), 500, 360, 710},
        {"X", "XLabel", QT_TRANSLATE_NOOP("CNamesWidgetDialog", "X"), 500, 390, 710},
        {"Telegram", "TelegramLabel", QT_TRANSLATE_NOOP("CNamesWidgetDialog", "Telegram"), 500, 420, 710},
        {"IBAN", "IBANLabel", QT_TRANSLATE_NOOP("CNamesWidgetDialog", "IBAN"), 500, 450, 710},
        {"DeliveryDay", "DeliveryDayLabel", QT_TRANSLATE_NOOP("CNamesWidgetDialog", "Delivery Day"), 500, 480, 710},
        {"CombinedField", "CombinedFieldLabel", QT_TRANSLATE_NOOP("CNamesWidgetDialog", "Combined Field"), 500, 510, 710},
        {"CombinedField2", "CombinedField2Label", QT_TRANSLATE_NOOP("CNamesWidgetDialog", "Combined Field 2"), 500, 540, 710},
        {"LongText", "LongTextLabel", QT_TRANSLATE_NOOP("CNamesWidgetDialog", "Long Text"), 500, 570, 710},
        {"Bitcoin", "BitcoinLabel", QT_TRANSLATE_NOOP("CNamesWidgetDialog", "Bitcoin"), 20, 540, 210},
        {"UUID", "UUIDLabel", QT_TRANSLATE_NOOP("CNamesWidgetDialog", "UUID"), 20, 570, 210},
    }};
    // clang-format on
    return table;
}

// confwidget needs just the address of m_noRecord, which is constructed after it. With that
// stand-by record get_config has something to refer to before set_config is called.
CNamesWidgetDialog::CNamesWidgetDialog(const QString &language, QWidget *parent)
    : SettingsDialogFrame(parent),
      ui(std::make_unique<Ui_CNamesWidgetDialog>()),
      confwidget(&m_noRecord)
{
    ui->setupUi(this);
    // Must come before set_language, which sets texts on the row labels through m_labels.
    createRows();
    setupFrame(ui->OkButton, ui->CancelButton);
    myLanguage = language;
    set_language(language);
    // Connected before set_widget_data can run, because filling the choice is what triggers the
    // first call of the slot.
    connect(ui->LanguageComboBox, &QComboBox::currentIndexChanged, this, &CNamesWidgetDialog::SaveLanguageData);
}

CNamesWidgetDialog::~CNamesWidgetDialog() = default;

void CNamesWidgetDialog::set_language(const QString &language)
{
    if (installLanguage(language)) {
        ui->retranslateUi(this);
        retranslateRows();
    }
}

// The dialog is the parent of the labels and edits and deletes them; the two arrays hold plain
// pointers to them.
void CNamesWidgetDialog::createRows()
{
    // The rows come after the form's buttons in creation order; each is put
    // into the focus chain behind the language choice, so the focus runs
    // through the headings first and then to OK and Cancel.
    QWidget *previous = ui->LanguageComboBox;
    for (std::size_t i = 0; i < rows().size(); ++i) {
        const Row &row = rows()[i];
        m_labels[i] = new QLabel(this);
        m_labels[i]->setObjectName(QLatin1String(row.labelName));
        // The label ends on the edit's first pixel: 210 - 20 + 1 = 191 wide in the left column,
        // 710 - 500 + 1 = 211 in the right one.
        m_labels[i]->setGeometry(row.labelX, row.y, row.editX - row.labelX + 1, labelHeight);
        m_edits[i] = new QLineEdit(this);
        m_edits[i]->setObjectName(QLatin1String(row.editName));
        m_edits[i]->setGeometry(row.editX, row.y, editWidth, editHeight);
        // Focus follows the vocabulary and not the screen: from Mail at y 480 it goes to SeqNumber
        // at 600 and then back up to Passport at 510.
        setTabOrder(previous, m_edits[i]);
        previous = m_edits[i];
    }
    m_edits[0]->setFrame(false);
    // set_language fills the labels only when installLanguage returns true, so they get their
    // first texts here in any case.
    retranslateRows();
}

// The lookup happens at the time of the call, so it has to be repeated after a catalogue change. A
// text without a translation comes back as its English source.
void CNamesWidgetDialog::retranslateRows()
{
    for (std::size_t i = 0; i < rows().size(); ++i)
        m_labels[i]->setText(QCoreApplication::translate(context, rows()[i].labelText));
}

QString CNamesWidgetDialog::headingKey(int column, const QString &languageWord)
{
    return VarLists::names.at(column) + QLatin1Char('_') + languageWord;
}

// The record is only read here. Later edits stay in m_headings, so a dialog that is cancelled
// leaves the record's headings as they were.
void CNamesWidgetDialog::set_config(ConfigRecord &record)
{
    confwidget = &record;
    m_headings.clear();
    // A key an incomplete record lacks shows, and at OK stores, its default.
    for (const QString &key : ConfigKeys::CNamesFields())
        m_headings.insert(key, record.text(key));
    // m_c_language is still empty before the choice is filled, so the first language word is named
    // directly.
    set_widget(Variables::language.first());
}

ConfigRecord &CNamesWidgetDialog::get_config() const { return *confwidget; }

// A key that the map lacks shows as an empty line edit.
void CNamesWidgetDialog::set_widget(const QString &languageWord)
{
    for (int i = 0; i < int(m_edits.size()); ++i)
        m_edits[std::size_t(i)]->setText(m_headings.value(headingKey(i, languageWord)));
}

// Replaces what the map held for this language. An edit the user has emptied is kept as an empty
// heading and does not fall back to the default.
void CNamesWidgetDialog::get_widget(const QString &languageWord)
{
    for (int i = 0; i < int(m_edits.size()); ++i)
        m_headings.insert(headingKey(i, languageWord), m_edits[std::size_t(i)]->text());
}

// An unknown word gives -1 from indexOf, which is raised to 0, the first entry of the choice.
int CNamesWidgetDialog::trans_lang_to_int(const QString &languageWord) const
{
    return std::max(0, int(config_language.indexOf(languageWord)));
}

// An index out of range, such as the -1 of a choice with nothing selected, gives an empty string;
// SaveLanguageData tests for that.
QString CNamesWidgetDialog::trans_lang_to_string(int index) const { return config_language.value(index); }

// The two lists must run in parallel: an index in the choice, filled from config_combo, is used to
// look up the language word in config_language.
void CNamesWidgetDialog::set_config_name()
{
    config_language = Variables::language;
    config_combo = Variables::Clanguage;
}

void CNamesWidgetDialog::set_widget_data()
{
    // Needed before addItems: the first entry added to an empty choice moves its index from -1 to
    // 0, which runs SaveLanguageData at once, and that slot reads config_language.first().
    set_config_name();
    // The entries stay English in every interface language.
    ui->LanguageComboBox->addItems(config_combo);
}

void CNamesWidgetDialog::SaveLanguageData()
{
    if (m_c_language.isEmpty()) {
        // The first selection, made by filling the choice: English.
        m_c_language = config_language.first();
        // m_c_language is already set, so if this call does change the index, the nested run of
        // the slot takes the switching path below and not this branch again.
        ui->LanguageComboBox->setCurrentIndex(trans_lang_to_int(m_c_language));
        set_widget(m_c_language);
        return;
    }
    const QString next = trans_lang_to_string(ui->LanguageComboBox->currentIndex());
    if (next.isEmpty())
        return;
    // Has to run while m_c_language still names the language being left; after the assignment the
    // old texts would land under the new language's keys.
    get_widget(m_c_language);
    m_c_language = next;
    set_widget(m_c_language);
}

void CNamesWidgetDialog::SaveData()
{
    // On a failed validation neither the map nor the record is touched.
    if (!validateAndReport())
        return;
    // Switching languages stores the one being left, so the texts of the language on show are not
    // in the map yet.
    if (!m_c_language.isEmpty())
        get_widget(m_c_language);
    // Writes the same keys that set_config read, so languages the user did not open keep the
    // values loaded then.
    for (const QString &key : ConfigKeys::CNamesFields())
        confwidget->set(key, m_headings.value(key));
    acceptSettings();
}

// The result comes from goback and not from exec. An empty record ends the call with false before
// a dialog is built.
bool CNamesWidgetDialog::edit(ConfigRecord &record, const QString &language, const SettingsFlowOptions &)
{
    if (record.isEmpty())
        return false;
    CNamesWidgetDialog dialog(language);
    dialog.set_config(record);
    dialog.set_widget_data();
    dialog.exec();
    return dialog.goback();
}
