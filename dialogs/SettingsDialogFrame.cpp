/*
 * Carries the shared life of a settings dialog: bindings made in a subclass constructor decide
 * which widgets fill() loads from the record and store() writes back. OK runs SaveData(), which
 * checks the number fields and, if they pass, sets m_goback and closes; Cancel just closes. The
 * caller reads goback() after the modal run and only then calls store(), so the widgets must
 * outlive the closing. Widgets are held by QPointer, and one that has been destroyed is skipped.
 */
#include "dialogs/SettingsDialogFrame.h"

#include "dialogs/CustomMessageBox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

SettingsDialogFrame::SettingsDialogFrame(QWidget *parent)
    : QDialog(parent)
{
}

SettingsDialogFrame::~SettingsDialogFrame() = default;

const QTranslator *SettingsDialogFrame::installedTranslator() const { return m_catalogue.translator(); }

std::optional<qint64> SettingsDialogFrame::readNumber(const QString &text)
{
    // The pattern settles the form and the conversion settles the range. " +007 " gives 7, "1.5"
    // and "1e3" fail the pattern, and 9223372036854775808 passes it but is one too large for
    // qint64.
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    const QString trimmed = text.trimmed();
    if (!wholeNumber.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = trimmed.toLongLong(&ok, 10);
    if (!ok) // too large for a whole number the record can hold
        return std::nullopt;
    return value;
}

qint64 SettingsDialogFrame::numberOf(const QLineEdit *field) { return readNumber(field->text()).value_or(0); }

bool SettingsDialogFrame::validate(QWidget **badWidget, QString *why) const
{
    for (const NumberField &entry : m_numberFields) {
        if (!entry.field || readNumber(entry.field->text()))
            continue;
        // The label is read at check time, so the message follows a change of language. "Length: "
        // becomes "Length"; a field registered without a label uses its fixed name.
        QString name = entry.label ? entry.label->text() : entry.name;
        name = name.trimmed();
        if (name.endsWith(QLatin1Char(':')))
            name.chop(1);
        if (badWidget)
            *badWidget = entry.field;
        if (why)
            *why = tr("The field \"%1\" must hold a whole number.").arg(name);
        return false;
    }
    return true;
}

void SettingsDialogFrame::setupFrame(QPushButton *okButton, QPushButton *cancelButton)
{
    setWindowIcon(QIcon(QStringLiteral(":/icons/pgoicon.ico")));
    okButton->setDefault(true);
    // SaveData is virtual, so an override in a subclass is what the click runs.
    connect(okButton, &QPushButton::clicked, this, &SettingsDialogFrame::SaveData);
    connect(cancelButton, &QPushButton::clicked, this, &QWidget::close);
}

// Differs from OwnedTranslator::install() alone, which keeps the held catalogue when the new one
// fails to load.
bool SettingsDialogFrame::installLanguage(const QString &language)
{
    // A language that does not load leaves the dialog with no catalogue of its own.
    m_catalogue.remove();
    return m_catalogue.install(language);
}

void SettingsDialogFrame::addNumberField(QLineEdit *field, const QLabel *label)
{
    m_numberFields.push_back({field, label, QString()});
}

void SettingsDialogFrame::addNumberField(QLineEdit *field, const QString &name)
{
    m_numberFields.push_back({field, nullptr, name});
}

void SettingsDialogFrame::bindText(const QString &key, QLineEdit *field)
{
    m_bindings.push_back({key, Binding::Kind::Text, field});
}

void SettingsDialogFrame::bindNumber(const QString &key, QLineEdit *field, const QLabel *label)
{
    // Entered in both lists: the binding moves the value, the number field entry gets it checked
    // before store() runs.
    m_bindings.push_back({key, Binding::Kind::Number, field});
    addNumberField(field, label);
}

void SettingsDialogFrame::bindNumber(const QString &key, QLineEdit *field, const QString &name)
{
    m_bindings.push_back({key, Binding::Kind::Number, field});
    addNumberField(field, name);
}

void SettingsDialogFrame::bindFlag(const QString &key, QAbstractButton *box)
{
    m_bindings.push_back({key, Binding::Kind::Flag, box});
}

void SettingsDialogFrame::fill(const ConfigRecord &record, const SettingsFlowOptions &) { fillBound(record); }

void SettingsDialogFrame::store(ConfigRecord &record) const { storeBound(record); }

void SettingsDialogFrame::fillBound(const ConfigRecord &record) const
{
    for (const Binding &binding : m_bindings) {
        if (!binding.widget)
            continue;
        // The casts rely on the bind functions, which pair Flag with a button and the other two
        // kinds with a line edit. A new kind needs its own branch here and in storeBound().
        if (binding.kind == Binding::Kind::Flag)
            static_cast<QAbstractButton *>(binding.widget.data())->setChecked(record.boolean(binding.key));
        else
            static_cast<QLineEdit *>(binding.widget.data())->setText(record.text(binding.key));
    }
}

void SettingsDialogFrame::storeBound(ConfigRecord &record) const
{
    for (const Binding &binding : m_bindings) {
        // The key of a destroyed widget keeps the value the record already has.
        if (!binding.widget)
            continue;
        switch (binding.kind) {
        case Binding::Kind::Text:
            record.set(binding.key, static_cast<const QLineEdit *>(binding.widget.data())->text());
            break;
        case Binding::Kind::Number:
            // A text that is no number would be written as 0 here, so validation has to come
            // first. The number is stored, not the text: "+007" goes back as 7.
            record.set(binding.key, numberOf(static_cast<const QLineEdit *>(binding.widget.data())));
            break;
        case Binding::Kind::Flag:
            record.set(binding.key, static_cast<const QAbstractButton *>(binding.widget.data())->isChecked());
            break;
        }
    }
}

bool SettingsDialogFrame::validateAndReport()
{
    QWidget *bad = nullptr;
    QString why;
    if (validate(&bad, &why))
        return true;
    // The box runs to its end before the focus moves, so the user returns straight to the bad
    // field, with its text selected for overtyping.
    CustomMessageBox box(tr("Important"), why, QStringLiteral("redcross"));
    box.exec();
    if (bad) {
        bad->setFocus(Qt::OtherFocusReason);
        if (auto *edit = qobject_cast<QLineEdit *>(bad))
            edit->selectAll();
    }
    return false;
}

void SettingsDialogFrame::acceptSettings()
{
    // The flag is what tells OK from Cancel: both end in close(), which QDialog treats as a
    // rejection, so the result of exec() is the same for either.
    m_goback = true;
    close();
}

void SettingsDialogFrame::SaveData()
{
    if (validateAndReport())
        acceptSettings();
}

void SettingsDialogFrame::done(int result)
{
    // Runs as the dialog finishes, not when it is destroyed, so the catalogue is already gone when
    // the caller goes on to store().
    m_catalogue.remove();
    QDialog::done(result);
}
