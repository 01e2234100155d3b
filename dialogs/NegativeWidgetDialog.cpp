/*
 * Builds a grid of 21 setting rows at fixed pixel positions from a static table and ties the
 * widgets to configuration keys. The table index links everything: row i of the table describes
 * the widgets in m_rows[i]. The constructor creates the rows, sets up the form, applies the
 * language and then binds the keys, since binding reads label texts from both the rows and the
 * form. Filling, checking and storing are left to the frame, which works through the bindings made
 * here.
 */
#include "dialogs/NegativeWidgetDialog.h"

#include "ui_NegativeWidgetDialog.h"

#include "config/ConfigKeys.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>

QString NegativeWidgetDialog::myLanguage;

namespace {

// Must equal the context given to QT_TRANSLATE_NOOP in the table; with another name the lookup
// would find no translation and the labels would stay English.
const char *const context = "NegativeWidgetDialog";

QFont fieldFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(12);
    return font;
}

} // namespace

// The field stem leads to the configuration key and the widget stem to the object name, and they
// may differ: the CreditCard row yields "MinCC" at x 289, y 541, bound to MinCreditCard. The table
// is built on the first call and lives until the program ends, so references to its rows stay
// valid. A new row needs both array sizes raised, here and for m_rows.
const std::array<NegativeWidgetDialog::Row, 21> &NegativeWidgetDialog::rows()
{
    // field stem, widget stem, label name, label text,
    //  y; label x, width, height; x of Min, Max, Extra, Neg; edit height, check box height
    // clang-format off
    static const std::array<Row, 21> table = {{
        {"Company", "Company", "CompanyLabel", QT_TRANSLATE_NOOP("NegativeWidgetDialog", "Company"),
          60, 20, 271, 20, 289, 430, 570, 720, 25, 17},
        {"Forename", "Forename", "ForenameLabel", QT_TRANSLATE_NOOP("NegativeWidgetDialog", "Forename"),
          90, 20, 271, 20, 289, 430, 570, 720, 25, 17},
        {"Lastname", "Lastname", "LastnameLabel", QT_TRANSLATE_NOOP("NegativeWidgetDialog", "Lastname"),
          120, 20, 271, 20, 290, 430, 570, 720, 25, 17},
        {"Address", "Address", "AddressLabel", QT_TRANSLATE_NOOP("NegativeWidgetDialog", "Address"),
          150, 20, 271, 20, 289, 430, 570, 720, 25, 17},
        {"Zip", "Zip", "ZipLabel", QT_TRANSLATE_NOOP("NegativeWidgetDialog", "Zip"),
          180, 20, 271, 23, 289, 430, 570, 720, 28, 20},
        {"Town", "Town", "TownLabel", QT_TRANSLATE_NOOP("NegativeWidgetDialog", "Town"),
          210, 20, 271, 23, 289, 430, 570, 720, 28, 20},
        {"Mail", "Mail", "MailLabel", QT_TRANSLATE_NOOP("NegativeWidgetDialog", "EMail Address"),
          240, 20, 271, 20, 289, 430, 570, 720, 25, 17},
        {"Linkedin", "Linkedin", "LinkedinLabel", QT_TRANSLATE_NOOP("NegativeWidgetDialog", "Social Account Linkedin"),
          270, 21, 271, 20, 290, 431, 571, 721, 25, 17},
        {"Facebook", "Facebook", "FacebookLabel", QT_TRANSLATE_NOOP("NegativeWidgetDialog", "Social Account Facebook"),
          300, 21, 271, 20, 290, 431, 571, 721, 25, 17},
        {"Instagram", "Instagram", "InstragramLabel", QT_TRANSLATE_NOOP("NegativeWidgetDialog", "Social Account Instagram"),
          330, 20, 271, 20, 289, 430, 570, 720, 25, 17},
        {"Pinterest", "Pinterest", "PinterestLabel", QT_TRANSLATE_NOOP("NegativeWidgetDialog", "Social Account Pinterest"),
          360, 21, 271, 20, 290, 431, 571, 721, 25, 17},
        {"X", "X", "XLabel", QT_TRANSLATE_NOOP("NegativeWidgetDialog", "Social Account X"),
          390, 20, 271, 20, 289, 430, 570, 720, 25, 17},
        {"Telegram", "Telegram", "TelegramLabel", QT_TRANSLATE_NOOP("NegativeWidgetDialog", "Social Account Telegram"),
          420, 21, 271, 20, 290, 431, 571, 721, 25, 17},
        {"LongText", "LongText", "LongTextLabel", QT_TRANSLATE_NOOP("NegativeWidgetDialog", "Long Text"),
          450, 21, 271, 20, 290, 431, 571, 721, 25, 17},
        {"IBAN", "IBAN", "IBANLabel", QT_TRANSLATE_NOOP("NegativeWidgetDialog", "IBAN"),
          480, 22, 280, 20, 290, 431, 571, 721, 25, 17},
        {"Birthday", "BIrthday", "BIrthdayLabel", QT_TRANSLATE_NOOP("NegativeWidgetDialog", "Birthday"),
          510, 21, 280, 20, 289, 430, 570, 720, 25, 17},
        {"CreditCard", "CC", "CCLabel", QT_TRANSLATE_NOOP("NegativeWidgetDialog", "Credit Card"),
          541, 21, 280, 20, 289, 430, 570, 720, 25, 17},
        {"ExpirationDate", "ExpDate", "ExpDateLabel", QT_TRANSLATE_NOOP("NegativeWidgetDialog", "CC Expiration Date"),
          570, 20, 280, 20, 288, 429, 569, 719, 25, 17},
        {"CVV", "CVV", "CVVLabel", QT_TRANSLATE_NOOP("NegativeWidgetDialog", "CVV"),
          600, 21, 280, 20, 289, 430, 570, 720, 25, 17},
        {"Bitcoin", "Bitcoin", "BitcoinLabel", QT_TRANSLATE_NOOP("NegativeWidgetDialog", "Bitcoin"),
          628, 21, 280, 20, 289, 430, 570, 720, 25, 17},
        {"UUID", "UUID", "UUIDLabel", QT_TRANSLATE_NOOP("NegativeWidgetDialog", "UUID"),
          660, 21, 280, 20, 289, 430, 570, 720, 25, 17},
    }};
    // clang-format on
    return table;
}

NegativeWidgetDialog::NegativeWidgetDialog(const QString &language, QWidget *parent)
    : SettingsDialogFrame(parent),
      ui(std::make_unique<Ui_NegativeWidgetDialog>())
{
    // The rows first: the creation order is the focus order, so the focus runs
    // through the 21 rows and then to OK and Cancel.
    createRows();
    ui->setupUi(this);
    setupFrame(ui->OkButton, ui->CancelButton);
    // Kept per class, not per dialog: a later dialog overwrites it.
    myLanguage = language;
    set_language(language);
    // Comes last because the messages for the number fields are put together from label texts,
    // which must already be in the dialog's language.
    bindKeys();
}

NegativeWidgetDialog::~NegativeWidgetDialog() = default;

void NegativeWidgetDialog::set_language(const QString &language)
{
    // The generated form knows nothing of the table's rows, so their labels are translated
    // separately. If the language cannot be installed, the texts already shown stay.
    if (installLanguage(language)) {
        ui->retranslateUi(this);
        retranslateRows();
    }
}

// Creates the widgets as children of the dialog, which deletes them; m_rows holds plain pointers
// for later lookup. Within a row the edits and the check box are created from left to right, which
// sets the focus order there too.
void NegativeWidgetDialog::createRows()
{
    const QFont font = fieldFont();
    for (std::size_t i = 0; i < rows().size(); ++i) {
        const Row &row = rows()[i];
        const QString stem = QLatin1String(row.widgetStem);
        RowWidgets &w = m_rows[i];

        w.label = new QLabel(this);
        w.label->setObjectName(QLatin1String(row.labelName));
        w.label->setGeometry(row.labelX, row.y, row.labelWidth, row.labelHeight);

        // Prefix and widget stem form the object name, so "Max" and "CC" give "MaxCC". The three
        // edits of a row share its y and height and differ in x and width.
        auto edit = [&](const char *prefix, int x, int width) {
            auto *field = new QLineEdit(this);
            field->setObjectName(QLatin1String(prefix) + stem);
            field->setGeometry(x, row.y, width, row.editHeight);
            field->setFont(font);
            return field;
        };
        w.min = edit("Min", row.minX, 91);
        w.max = edit("Max", row.maxX, 91);
        w.extra = edit("Extra", row.extraX, 51);

        w.neg = new QCheckBox(this);
        w.neg->setObjectName(QStringLiteral("Neg") + stem);
        // The offset of 4 centres the box on the edits: (25 - 17) / 2 = 4, and in the taller Zip
        // and Town rows (28 - 20) / 2 = 4.
        w.neg->setGeometry(row.negX, row.y + 4, 70, row.negHeight);
        w.neg->setFont(font);

        w.label->setFont(font);
    }
    // Gives the labels a text at once, so they are not blank if installing the dialog's language
    // fails later.
    retranslateRows();
}

void NegativeWidgetDialog::retranslateRows()
{
    // QT_TRANSLATE_NOOP merely marks the English text for extraction; the translation is looked up
    // here, on each call, from the translators installed at that moment.
    for (std::size_t i = 0; i < rows().size(); ++i)
        m_rows[i].label->setText(QCoreApplication::translate(context, rows()[i].labelText));
}

void NegativeWidgetDialog::bindKeys()
{
    // The section's order, prefix by prefix with the stems in key order: the
    // fill, the check at OK and the store all follow it.
    QList<std::pair<QString, RowWidgets>> stems;
    // The Min keys alone supply the stems, e.g. "MinZip" gives "Zip"; the other three prefixes are
    // then put before the same stems. Each stem needs a table row with that field stem, because
    // the label of the row found is dereferenced below.
    for (const QString &key : ConfigKeys::NegativeFields()) {
        if (key.startsWith(QLatin1String("Min")))
            stems.append({key.mid(3), rowOf(key.mid(3))});
    }
    // A message names the row and the column, e.g. "Firma (Min. Länge)".
    const QString pattern = QStringLiteral("%1 (%2)");
    // The two-argument form of arg replaces both markers in one pass, so a percent sign in a
    // translated label is not taken for a marker.
    for (const auto &[stem, w] : stems)
        bindNumber(QStringLiteral("Min") + stem, w.min, pattern.arg(w.label->text(), ui->MinLengthLabel->text()));
    for (const auto &[stem, w] : stems)
        bindNumber(QStringLiteral("Max") + stem, w.max, pattern.arg(w.label->text(), ui->MaxLengthLabel->text()));
    // Extra characters are bound as free text, so they do not go through the number binding used
    // for Min and Max.
    for (const auto &[stem, w] : stems)
        bindText(QStringLiteral("Extra") + stem, w.extra);
    for (const auto &[stem, w] : stems)
        bindFlag(QStringLiteral("Neg") + stem, w.neg);
}

// Compares the key stem exactly, including case, and not the widget stem: "CreditCard" finds a
// row, "CC" does not. The result is a copy of the pointers; the widgets still belong to the
// dialog.
NegativeWidgetDialog::RowWidgets NegativeWidgetDialog::rowOf(const QString &fieldStem) const
{
    for (std::size_t i = 0; i < rows().size(); ++i) {
        if (fieldStem == QLatin1String(rows()[i].fieldStem))
            return m_rows[i];
    }
    return {};
}
