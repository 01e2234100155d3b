#pragma once

#include "dialogs/SettingsDialogFrame.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

class QListWidget;
class Ui_ColumnsWidgetDialog;

// The per-column flags of a configuration: column name -> in use.
using ColumnFlags = QMap<QString, bool>;

// The output-columns settings: three drag-and-drop lists of the 35 columns,
// the output columns (ColumnsList) and the two combined fields (Combined1,
// Combined2). In each list the columns above the separator entry are in use,
// in list order; the ones below it are not. The dialog edits three code
// strings (ColumnOrder, FieldsComposite, FieldsComposite2) and a map of
// per-column flags that its caller hands over and takes back.
class ColumnsWidgetDialog : public SettingsDialogFrame
{
    Q_OBJECT

public:
    explicit ColumnsWidgetDialog(const QString &language, QWidget *parent = nullptr);
    ~ColumnsWidgetDialog() override;

    // The established interface: these names are fixed.
    // The separator entry's text: 20 equals signs.
    static const QString minus20;
    // Refreshes a list when the pointer enters it (on macOS when it is
    // painted): every entry gets the icon of its part, the unused columns go
    // back into vocabulary order. No event is consumed.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void set_language(const QString &language);

    // Keeps FLAGS itself (it must outlive the dialog); every read-back of
    // ColumnsList rewrites its 35 entries.
    void set_configlist(ColumnFlags &flags);
    // The code strings; the lists change only at the next build.
    void set_columnorder(const QString &codes);
    void set_cf1_order(const QString &codes);
    void set_cf2_order(const QString &codes);
    ColumnFlags &get_configlist() const;
    QString get_columnorder() const { return columnorder; }
    QString get_cf1_order() const { return cf1_order; }
    QString get_cf2_order() const { return cf2_order; }

    // Build a list from its code string: the columns of the string in its
    // order (ticked), the separator, every other column in vocabulary order
    // (crossed). Characters that are no column code are skipped.
    void set_cf1();
    void set_cf2();
    void set_widget();
    // Read a list back: the codes above its first separator, in list order.
    // get_widget also sets the flags: true exactly for the columns above it.
    void get_widget();
    void get_cf1();
    void get_cf2();

    // House names.
    // The calling order of every caller: combined fields first, then the
    // output columns, then a fresh map of the record's column flags. A new
    // template starts with nothing selected.
    void fill(const ConfigRecord &record, const SettingsFlowOptions &options = {}) override;
    // Reads all three lists again: a change in a combined field counts even
    // when no refresh ran after it.
    void store(ConfigRecord &record) const override;

    static bool edit(ConfigRecord &record, const QString &language, const SettingsFlowOptions &options = {})
    {
        return runSettingsFlow<ColumnsWidgetDialog>(record, language, options);
    }

public slots:
    void SaveData() override;

private:
    void build(QListWidget *widget, const QString &order) const;
    QString readBack(const QListWidget *widget, ColumnFlags *flags) const;

    // The established interface: these names are fixed.
    std::unique_ptr<Ui_ColumnsWidgetDialog> ui;
    static QString myLanguage;
    QString columnorder, cf1_order, cf2_order;
    ColumnFlags *configlist;

    // House names.
    // The labels in the dialog's language, looked up once while its
    // catalogue is installed, so read-backs after the close still match.
    QStringList m_labels;
    ColumnFlags m_flags; // the map fill() hands over; held until a caller's replaces it
    bool m_refreshOnPaint = false;
};
