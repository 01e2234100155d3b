#pragma once

#include "config/ConfigRecord.h"
#include "dialogs/OwnedTranslator.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <optional>
#include <vector>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QTranslator;

// How a settings dialog uses this frame
// -------------------------------------
// class FooWidgetDialog : public SettingsDialogFrame   // Q_OBJECT, form in FooWidgetDialog.ui
// {
// public:
//     explicit FooWidgetDialog(const QString &language, QWidget *parent = nullptr);
//     void set_language(const QString &language);        // installLanguage(), then ui->retranslateUi(this)
//     // only where the dialog has more than bound widgets (combo boxes, lists, path rules):
//     void fill(const ConfigRecord &record, const SettingsFlowOptions &options = {}) override;
//     void store(ConfigRecord &record) const override;    // only called after an accepted OK
//     static bool edit(ConfigRecord &record, const QString &language,
//                      const SettingsFlowOptions &options = {})
//     { return runSettingsFlow<FooWidgetDialog>(record, language, options); }
// private:
//     std::unique_ptr<Ui_FooWidgetDialog> ui;             // the form; callers and tests find its widgets by name
//     static QString myLanguage;                          // language of the newest dialog of the class
//     QString text_OK, text_Cancel;                       // texts cached by set_language
// };
//
// A dialog keeps its state private; what a caller or a test reads of it goes through a const
// accessor of the same name (goback(), the input dialog's text_choosedir()).
//
// Constructor: ui->setupUi(this); setupFrame(ui->OkButton, ui->CancelButton); myLanguage = language;
// set_language(language); then bind every plain widget to its key in the order of the section's
// table: bindText(key, lineEdit), bindNumber(key, lineEdit, label), bindFlag(key, checkBox).
// The frame's fill() and store() move the bound widgets; a dialog with more (combo boxes, lists,
// path rules) overrides them and calls fillBound(record) / storeBound(record) itself. setupFrame connects OkButton to
// SaveData and CancelButton to close (the forms carry no connections of their own). Every bound number field is checked
// by SaveData before the dialog closes, so store() never meets a bad number and the record is written only when every
// field holds a valid value. A number field that is not bound (a grid read back by the dialog's own code) is registered
// with addNumberField and read with numberOf().
//
// The dialog's catalogue belongs to the dialog and is removed from the application when the
// dialog closes, so opening a dialog leaves no catalogue behind.

// Where a settings flow runs: the main window's settings buttons or the template dialogs'.
// The two differ only in a few fills (see each dialog's fill()).
struct SettingsFlowOptions
{
    enum class Caller { MainWindow, TemplateDialog };
    Caller caller = Caller::MainWindow;

    static SettingsFlowOptions mainWindow() { return {}; }
    static SettingsFlowOptions templateDialog()
    {
        SettingsFlowOptions options;
        options.caller = Caller::TemplateDialog;
        return options;
    }
    bool forTemplate() const { return caller == Caller::TemplateDialog; }
};

class SettingsDialogFrame : public QDialog
{
    Q_OBJECT

public:
    ~SettingsDialogFrame() override;

    // The established interface: these names are fixed.
    // True only after this dialog's OK accepted it.
    bool goback() const { return m_goback; }

    // House names.
    // The number rule of every number field: a decimal whole number, blanks around it, a leading
    // sign and leading zeros allowed; empty text, fractions, exponents and letters are no number.
    static std::optional<qint64> readNumber(const QString &text);

    // Checks every registered number field in the order they were registered (the form's
    // order). On the first bad one: false, *badWidget names the field and *why says why in the
    // interface language.
    virtual bool validate(QWidget **badWidget, QString *why) const;

    // Moves the section between the record and the widgets. The frame's versions move the bound
    // widgets (fillBound/storeBound); a dialog with fills of its own overrides them.
    virtual void fill(const ConfigRecord &record, const SettingsFlowOptions &options = {});
    virtual void store(ConfigRecord &record) const;

    // The catalogue this dialog installed; null when none loaded or once the dialog has closed.
    const QTranslator *installedTranslator() const;

public slots:
    // OK: validates every field first; a bad one keeps the dialog open with the field focused and
    // a message naming it. Only a dialog that passes sets goback and closes.
    virtual void SaveData();

protected:
    explicit SettingsDialogFrame(QWidget *parent = nullptr);

    // Call right after ui->setupUi(this): the compiled-in window icon, OK as the default button
    // (Enter in a field never presses Cancel), OK to SaveData and Cancel to close.
    void setupFrame(QPushButton *okButton, QPushButton *cancelButton);

    // Loads the catalogue named by the resource (":/languages/de") into the dialog's own
    // translator and installs it; true when it loaded (then the caller retranslates the form).
    bool installLanguage(const QString &language);

    // Binds a widget to a key of the record: texts as they are, numbers as their decimal text
    // (read back by the number rule), flags as check states. The binding order is the order of
    // fillBound and storeBound, and number fields are checked in it.
    void bindText(const QString &key, QLineEdit *field);
    void bindNumber(const QString &key, QLineEdit *field, const QLabel *label);
    void bindNumber(const QString &key, QLineEdit *field, const QString &name);
    void bindFlag(const QString &key, QAbstractButton *box);
    void fillBound(const ConfigRecord &record) const;
    void storeBound(ConfigRecord &record) const;

    // Registers a number field, named in messages by the label's text at the time of the check
    // (or by a fixed, already translated name).
    void addNumberField(QLineEdit *field, const QLabel *label);
    void addNumberField(QLineEdit *field, const QString &name);

    // validate(), and on failure the message box and the focus. True when all fields passed.
    bool validateAndReport();
    // Marks the dialog accepted and closes it.
    void acceptSettings();

    // The whole number of a field that validate() passed (0 for a text that is no number).
    static qint64 numberOf(const QLineEdit *field);

    void done(int result) override;

private:
    struct NumberField
    {
        QPointer<QLineEdit> field;
        QPointer<const QLabel> label;
        QString name;
    };
    struct Binding
    {
        enum class Kind { Text, Number, Flag };
        QString key;
        Kind kind;
        QPointer<QWidget> widget;
    };
    bool m_goback = false;
    OwnedTranslator m_catalogue;
    std::vector<NumberField> m_numberFields;
    std::vector<Binding> m_bindings;
};

// The flow every settings button runs: create the dialog with the interface language, fill it
// from the record, run it modally, and store back only when it was accepted. An empty record
// opens nothing (the caller reports it in its own way). Returns whether the record was changed.
template <class Dialog>
bool runSettingsFlow(ConfigRecord &record, const QString &language, const SettingsFlowOptions &options)
{
    if (record.isEmpty())
        return false;
    Dialog dialog(language);
    dialog.fill(record, options);
    dialog.exec();
    if (!dialog.goback())
        return false;
    dialog.store(record);
    return true;
}
