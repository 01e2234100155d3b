/*
 * Lets the user choose and order columns by moving entries across a separator in three lists. A
 * code string, one character per column, is turned into a list by build and back into a string by
 * readBack; both rely on m_labels, whose positions match those of the column vocabulary. fill
 * loads the strings and flags from a record, the event filter tidies a list after a drag, and
 * store reads the lists again into a record. set_language must have filled m_labels before a list
 * is built, which the constructor sees to.
 */
#include "dialogs/ColumnsWidgetDialog.h"

#include "ui_ColumnsWidgetDialog.h"

#include "config/ConfigClass.h"
#include "config/VarLists.h"

#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QListWidget>

QString ColumnsWidgetDialog::myLanguage;
// Doubles as a marker: readBack recognises the separator by this text, so no column label may
// equal it.
const QString ColumnsWidgetDialog::minus20 = QString(20, QLatin1Char('='));

namespace {

const char *const context = "ColumnsWidgetDialog";

// The icon is built on the first call, when the application object exists, and is shared by later
// calls. The same holds for the two functions below.
const QIcon &usedIcon()
{
    static const QIcon icon(QStringLiteral(":/icons/greenok.svg"));
    return icon;
}

const QIcon &separatorIcon()
{
    static const QIcon icon(QStringLiteral(":/icons/blueminus.svg"));
    return icon;
}

const QIcon &unusedIcon()
{
    static const QIcon icon(QStringLiteral(":/icons/redcross.svg"));
    return icon;
}

// Vocabulary position of a column code (case-sensitive); -1 for any other
// character.
int columnOfCode(QChar code) { return VarLists::chars.indexOf(QString(code)); }

} // namespace

ColumnsWidgetDialog::ColumnsWidgetDialog(const QString &language, QWidget *parent)
    : SettingsDialogFrame(parent),
      ui(std::make_unique<Ui_ColumnsWidgetDialog>()),
      configlist(&m_flags)
{
    ui->setupUi(this);
    setupFrame(ui->OkButton, ui->CancelButton);
    myLanguage = language;
    set_language(language);
    m_refreshOnPaint = ConfigClass::GetArch().contains(QLatin1String("mac"));
    for (QListWidget *list : {ui->ColumnsList, ui->Combined1, ui->Combined2})
        list->installEventFilter(this);
}

ColumnsWidgetDialog::~ColumnsWidgetDialog() = default;

// A dragged entry keeps its old icon until this runs: reading the list back and building it anew
// gives an entry moved above the separator its tick.
bool ColumnsWidgetDialog::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type trigger = m_refreshOnPaint ? QEvent::Paint : QEvent::Enter;
    if (event->type() == trigger) {
        if (watched == ui->ColumnsList) {
            // Reading comes first: set_widget builds from columnorder, so without this step the
            // rebuild would undo the user's last drag. The combined fields follow the same order.
            get_widget();
            set_widget();
        } else if (watched == ui->Combined1) {
            get_cf1();
            set_cf1();
        } else if (watched == ui->Combined2) {
            get_cf2();
            set_cf2();
        }
    }
    return SettingsDialogFrame::eventFilter(watched, event);
}

void ColumnsWidgetDialog::set_language(const QString &language)
{
    if (installLanguage(language))
        ui->retranslateUi(this);
    // Refilled even when installLanguage returns false, since build and readBack need the labels.
    // A list built with earlier labels must be rebuilt after this, because readBack skips texts it
    // cannot find here.
    m_labels.clear();
    for (const QString &label : VarLists::lists)
        m_labels.append(QCoreApplication::translate(context, label.toUtf8().constData()));
}

void ColumnsWidgetDialog::set_configlist(ColumnFlags &flags) { configlist = &flags; }

void ColumnsWidgetDialog::set_columnorder(const QString &codes) { columnorder = codes; }

void ColumnsWidgetDialog::set_cf1_order(const QString &codes) { cf1_order = codes; }

void ColumnsWidgetDialog::set_cf2_order(const QString &codes) { cf2_order = codes; }

ColumnFlags &ColumnsWidgetDialog::get_configlist() const { return *configlist; }

// For a string naming columns 3, 0 and 3 the rows are 3, 0, 3, the separator, then 1, 2, 4 and so
// on. An empty string puts the separator first and every column below it.
void ColumnsWidgetDialog::build(QListWidget *widget, const QString &order) const
{
    QList<int> upper;
    // Sized by the labels but indexed by positions in VarLists::chars, so the vocabulary's codes
    // and labels must have the same order and length.
    QList<bool> used(m_labels.size(), false);
    for (const QChar code : order) {
        const int column = columnOfCode(code);
        if (column < 0)
            continue;
        used[column] = true;
        upper.append(column); // a code named twice lists its column twice
    }
    widget->clear();
    for (const int column : upper)
        widget->addItem(new QListWidgetItem(usedIcon(), m_labels.at(column)));
    widget->addItem(new QListWidgetItem(separatorIcon(), minus20));
    for (int column = 0; column < m_labels.size(); ++column) {
        if (!used.at(column))
            widget->addItem(new QListWidgetItem(unusedIcon(), m_labels.at(column)));
    }
}

// Undoes build: a list just built gives back its code string, less the characters that are no
// column code. FLAGS may be null, as it is for the combined fields, which have no flags.
QString ColumnsWidgetDialog::readBack(const QListWidget *widget, ColumnFlags *flags) const
{
    if (flags) {
        // Clearing the names first makes a column that was dragged below the separator lose its
        // earlier true.
        for (const QString &name : ConfigClass::ListOfAllColumns())
            flags->insert(name, false);
    }
    QString order;
    for (int row = 0; row < widget->count(); ++row) {
        const QString text = widget->item(row)->text();
        // The first separator ends the part in use; whatever follows stays
        // unused, so the flags are true exactly for the columns above it.
        if (text == minus20)
            break;
        // The first equal label wins, so two columns with the same translated label could not be
        // told apart.
        const int column = m_labels.indexOf(text);
        if (column < 0)
            continue;
        order += VarLists::chars.at(column);
        if (flags)
            flags->insert(VarLists::names.at(column), true);
    }
    return order;
}

void ColumnsWidgetDialog::set_widget() { build(ui->ColumnsList, columnorder); }

void ColumnsWidgetDialog::set_cf1() { build(ui->Combined1, cf1_order); }

void ColumnsWidgetDialog::set_cf2() { build(ui->Combined2, cf2_order); }

// Writes through configlist, so the flags land in whichever map was handed over last.
void ColumnsWidgetDialog::get_widget() { columnorder = readBack(ui->ColumnsList, configlist); }

void ColumnsWidgetDialog::get_cf1() { cf1_order = readBack(ui->Combined1, nullptr); }

void ColumnsWidgetDialog::get_cf2() { cf2_order = readBack(ui->Combined2, nullptr); }

void ColumnsWidgetDialog::fill(const ConfigRecord &record, const SettingsFlowOptions &)
{
    // Every caller, the add-template dialog too, starts from the record's selection: OK without
    // a change must keep it.
    set_cf1_order(record.text(QStringLiteral("FieldsComposite")));
    set_cf2_order(record.text(QStringLiteral("FieldsComposite2")));
    set_cf1();
    set_cf2();
    set_columnorder(record.text(QStringLiteral("ColumnOrder")));
    set_widget();
    // A fresh map: the refreshes rewrite it while the dialog is open, and the
    // record's own flags change only when the caller stores after OK.
    m_flags.clear();
    for (const QString &name : ConfigClass::ListOfAllColumns())
        m_flags.insert(name, record.boolean(name));
    // From here on the refreshes write to the dialog's own map, also when a caller had set another
    // one before.
    set_configlist(m_flags);
}

// Works on a local flag map and leaves the dialog's strings and flags as they are, which lets it
// be const.
void ColumnsWidgetDialog::store(ConfigRecord &record) const
{
    record.set(QStringLiteral("FieldsComposite"), readBack(ui->Combined1, nullptr));
    record.set(QStringLiteral("FieldsComposite2"), readBack(ui->Combined2, nullptr));
    ColumnFlags flags;
    record.set(QStringLiteral("ColumnOrder"), readBack(ui->ColumnsList, &flags));
    for (const QString &name : ConfigClass::ListOfAllColumns())
        record.set(name, flags.value(name));
}

void ColumnsWidgetDialog::SaveData()
{
    if (!validateAndReport())
        return;
    // Brings columnorder and the flags up to the last drag, which may have had no refresh after
    // it, before the dialog closes.
    get_widget();
    acceptSettings();
}
