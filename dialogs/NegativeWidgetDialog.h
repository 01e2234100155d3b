#pragma once

#include "dialogs/SettingsDialogFrame.h"

#include <QString>

#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class Ui_NegativeWidgetDialog;

// The negative-test-case settings: for 21 fields a minimum, a maximum, extra
// characters and the switch for negative values (the 84 negative-test keys).
// The form holds the header line and the buttons; the 21 rows are built from
// one table, with the object names callers and tests look up ("MinCC" holds
// MinCreditCard, "NegBIrthday" NegBirthday), and bound to their keys, so the
// frame fills them, checks the numbers at OK and stores them.
class NegativeWidgetDialog : public SettingsDialogFrame
{
    Q_OBJECT

public:
    // One row of the table: the key stem, the object-name stem of its widgets
    // and where they stand.
    struct Row
    {
        const char *fieldStem;  // MinCompany, MaxCompany, ExtraCompany, NegCompany
        const char *widgetStem; // MinCC, MaxCC, ... hold the CreditCard keys
        const char *labelName;
        const char *labelText; // English source, context NegativeWidgetDialog
        int y;
        int labelX, labelWidth, labelHeight;
        int minX, maxX, extraX, negX;
        int editHeight; // the three line edits
        int negHeight;  // the check box, which stands 4 pixels lower
    };
    // The 21 rows in display order, which is not the key order of the
    // configuration's Negative section (Zip follows Address, IBAN LongText).
    static const std::array<Row, 21> &rows();

    struct RowWidgets
    {
        QLabel *label = nullptr;
        QLineEdit *min = nullptr;
        QLineEdit *max = nullptr;
        QLineEdit *extra = nullptr;
        QCheckBox *neg = nullptr;
    };

    explicit NegativeWidgetDialog(const QString &language, QWidget *parent = nullptr);
    ~NegativeWidgetDialog() override;

    // The established interface: these names are fixed.
    void set_language(const QString &language);

    // House names.
    // The widgets of the row whose key stem is FIELDSTEM (e.g. "CreditCard");
    // null widgets for a stem no row has.
    RowWidgets rowOf(const QString &fieldStem) const;

    static bool edit(ConfigRecord &record, const QString &language, const SettingsFlowOptions &options = {})
    {
        return runSettingsFlow<NegativeWidgetDialog>(record, language, options);
    }

private:
    void createRows();
    void retranslateRows();
    void bindKeys();

    // The established interface: these names are fixed.
    std::unique_ptr<Ui_NegativeWidgetDialog> ui;
    static QString myLanguage;

    // House names.
    std::array<RowWidgets, 21> m_rows;
};
