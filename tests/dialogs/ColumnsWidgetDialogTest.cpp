#include "dialogs/ColumnsWidgetDialog.h"

#include "config/ConfigKeys.h"
#include "config/VarLists.h"
#include "tests/dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDropEvent>
#include <QEnterEvent>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace DialogTest;

namespace {

const char *const context = "ColumnsWidgetDialog";
const QString separator = QString(20, QLatin1Char('='));

enum class Part { Used, Separator, Unused };

QImage imageOf(const QIcon &icon) { return icon.pixmap(16, 16).toImage(); }

Part partOf(const QListWidgetItem *item)
{
    const QImage image = imageOf(item->icon());
    if (image == imageOf(QIcon(QStringLiteral(":/icons/greenok.svg"))))
        return Part::Used;
    if (image == imageOf(QIcon(QStringLiteral(":/icons/blueminus.svg"))))
        return Part::Separator;
    EXPECT_EQ(image, imageOf(QIcon(QStringLiteral(":/icons/redcross.svg")))) << qPrintable(item->text());
    return Part::Unused;
}

QStringList textsOf(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// The entries a list shows: the upper part's texts, then whether the icons
// and the lower part (every other column in vocabulary order) are right.
QStringList upperPart(const QListWidget *list)
{
    QStringList upper;
    int i = 0;
    for (; i < list->count() && list->item(i)->text() != separator; ++i) {
        upper << list->item(i)->text();
        EXPECT_EQ(partOf(list->item(i)), Part::Used) << qPrintable(list->item(i)->text());
    }
    return upper;
}

// The lower part of a freshly built list: every column not above, crossed,
// in vocabulary order, after the separator.
void expectBuiltLowerPart(const QListWidget *list, const QStringList &labels)
{
    const QStringList upper = upperPart(list);
    ASSERT_LT(upper.size(), list->count());
    EXPECT_EQ(partOf(list->item(upper.size())), Part::Separator);
    QStringList lower;
    for (int i = upper.size() + 1; i < list->count(); ++i) {
        lower << list->item(i)->text();
        EXPECT_EQ(partOf(list->item(i)), Part::Unused) << qPrintable(list->item(i)->text());
    }
    QStringList expected;
    for (const QString &label : labels) {
        if (!upper.contains(label))
            expected << label;
    }
    EXPECT_EQ(lower, expected);
}

QStringList englishLabels() { return VarLists::lists; }

QListWidget *list(const QWidget *dialog, const char *name) { return child<QListWidget>(dialog, name); }

// The pointer enters a list: the refresh every list does then.
void enter(QListWidget *widget)
{
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(widget, &event);
}

// Drags the entry at SOURCEROW of SOURCE to the upper edge of the entry at
// TARGETROW of TARGET, where it lands in front of that entry, through the target view's own drop handling, with the
// data the source's model gives for a drag. As the toolkit's drag does after an accepted move, the source then loses
// the entry.
bool dragEntry(QListWidget *source, int sourceRow, QListWidget *target, int targetRow)
{
    const QModelIndex index = source->model()->index(sourceRow, 0);
    std::unique_ptr<QMimeData> data(source->model()->mimeData({index}));
    if (!data)
        return false;
    const QRect rect = target->visualItemRect(target->item(targetRow));
    const QPoint at(rect.center().x(), rect.top() + 2);
    QWidget *viewport = target->viewport();

    // A drag from these lists proposes their default drop action, a move.
    QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
    QDropEvent drop(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &drop);
    if (!drop.isAccepted() || drop.dropAction() != Qt::MoveAction)
        return false;
    delete source->takeItem(sourceRow);
    return true;
}

// Moves the entry at FROM of a list to row TO of the same list, as an
// internal move leaves it.
void moveWithin(QListWidget *widget, int from, int to)
{
    QListWidgetItem *item = widget->takeItem(from);
    widget->insertItem(to, item);
}

ConfigRecord columnsRecord(const QString &order, const QString &cf1, const QString &cf2)
{
    ConfigRecord record = ConfigKeys::DefaultRecord();
    record.set(QStringLiteral("ColumnOrder"), order);
    record.set(QStringLiteral("FieldsComposite"), cf1);
    record.set(QStringLiteral("FieldsComposite2"), cf2);
    // Flags that disagree with the order, so a flow that does not rewrite them all is caught.
    for (int i = 0; i < VarLists::names.size(); ++i)
        record.set(VarLists::names.at(i), i % 2 == 0);
    return record;
}

// Closes the dialog when a failed assertion leaves a check early, so the
// flow's exec() returns.
struct CloseAtExit
{
    QWidget *dialog;
    ~CloseAtExit()
    {
        if (dialog->isVisible())
            dialog->close();
    }
};

// The record's flags: true exactly for the columns whose codes stand in ORDER.
void expectFlagsFollow(const ConfigRecord &record, const QString &order)
{
    for (int i = 0; i < VarLists::names.size(); ++i)
        EXPECT_EQ(record.value(VarLists::names.at(i)), ConfigValue(order.contains(VarLists::chars.at(i))))
            << qPrintable(VarLists::names.at(i));
}

} // namespace

// ---- the form ----------------------------------------------------------

struct ColumnsLanguageCase
{
    QString language;
    QString title;
    QString selected;
    QString company;
};

class ColumnsDialogLanguage : public ::testing::TestWithParam<ColumnsLanguageCase>
{
};

TEST_P(ColumnsDialogLanguage, TitleTextsAndEntriesFollowTheLanguage)
{
    const ColumnsLanguageCase &c = GetParam();
    ColumnsWidgetDialog dialog(c.language);
    dialog.set_widget();
    EXPECT_EQ(dialog.windowTitle(), c.title);
    EXPECT_EQ(child<QLabel>(&dialog, "SelectedLabel")->text(), c.selected);
    const struct
    {
        const char *name;
        const char *source;
    } texts[] = {
        {"Combined1Label", "Combined Field 1"},
        {"Combined2Label", "Combined Field 2"},
        {"TextLabel",
         "Every column above the line ==== will be used, columns below will be ignored. Columnorder is for "
         "creating the output list. Combined Field 1 and 2 will combine more columns in one column. Use drag "
         "and drop to move the columns up and down."},
        {"OkButton", "OK"},
        {"CancelButton", "Cancel"},
    };
    for (const auto &t : texts) {
        QWidget *widget = child(&dialog, t.name);
        const QString shown = widget->property("text").toString();
        EXPECT_EQ(shown, translated(c.language, context, t.source)) << t.name;
    }
    const QStringList entries = textsOf(list(&dialog, "ColumnsList"));
    ASSERT_EQ(entries.size(), 36);
    EXPECT_EQ(entries.at(0), separator);
    EXPECT_EQ(entries.at(1), c.company);
    EXPECT_EQ(entries.at(1 + 20), QStringLiteral("Any Number")); // no catalogue has it
    for (int i = 0; i < 35; ++i)
        EXPECT_EQ(entries.at(1 + i), translated(c.language, context, VarLists::lists.at(i).toUtf8().constData()));
}

INSTANTIATE_TEST_SUITE_P(
    AllLanguages, ColumnsDialogLanguage,
    ::testing::Values(ColumnsLanguageCase{":/languages/en", "Output Columns", "Selected Columns", "Company"},
                      ColumnsLanguageCase{":/languages/de", "Ausgabespalten", "Ausgewählte Spalten", "Firma"},
                      ColumnsLanguageCase{":/languages/fr", "Colonnes de sortie", "Colonnes sélectionnées", "Société"},
                      ColumnsLanguageCase{":/languages/cz", "Výstupní sloupce", "Vybrané sloupce", "Společnost"}),
    CaseName::byLanguage<ColumnsLanguageCase>);

TEST(ColumnsDialog, ListsAllowDragAndDropOfSingleEntries)
{
    ColumnsWidgetDialog dialog(QStringLiteral(":/languages/en"));
    for (const char *name : {"ColumnsList", "Combined1", "Combined2"}) {
        QListWidget *l = list(&dialog, name);
        EXPECT_EQ(l->dragDropMode(), QAbstractItemView::DragDrop) << name;
        EXPECT_EQ(l->defaultDropAction(), Qt::MoveAction) << name;
        EXPECT_EQ(l->selectionMode(), QAbstractItemView::SingleSelection) << name;
        EXPECT_TRUE(l->acceptDrops()) << name;
        EXPECT_EQ(l->iconSize(), QSize(16, 16)) << name;
    }
    EXPECT_EQ(list(&dialog, "ColumnsList")->geometry(), QRect(30, 40, 320, 441));
    EXPECT_EQ(list(&dialog, "Combined2")->geometry(), QRect(430, 290, 320, 191));
    EXPECT_TRUE(child<QPushButton>(&dialog, "OkButton")->isDefault());
}

// ---- build and read-back -----------------------------------------------

struct BuildCase
{
    const char *order;
    QStringList upper;    // what stands above the separator
    const char *readBack; // the code string after OK without changes
};

class ColumnsDialogBuild : public ::testing::TestWithParam<BuildCase>
{
};

TEST_P(ColumnsDialogBuild, EachListShowsItsCodesThenTheRestAndReadsBackWhatItShows)
{
    const BuildCase &c = GetParam();
    ColumnsWidgetDialog dialog(QStringLiteral(":/languages/en"));
    dialog.set_cf1_order(QLatin1String(c.order));
    dialog.set_cf2_order(QLatin1String(c.order));
    dialog.set_columnorder(QLatin1String(c.order));
    dialog.set_cf1();
    dialog.set_cf2();
    dialog.set_widget();
    for (const char *name : {"ColumnsList", "Combined1", "Combined2"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(upperPart(list(&dialog, name)), c.upper);
        expectBuiltLowerPart(list(&dialog, name), englishLabels());
    }

    ConfigRecord record = columnsRecord(QLatin1String(c.order), QLatin1String(c.order), QLatin1String(c.order));
    onModal([](QWidget *d) { pressOk(d); });
    EXPECT_TRUE(ColumnsWidgetDialog::edit(record, QStringLiteral(":/languages/de")));
    EXPECT_EQ(record.text(QStringLiteral("ColumnOrder")), QLatin1String(c.readBack));
    EXPECT_EQ(record.text(QStringLiteral("FieldsComposite")), QLatin1String(c.readBack));
    EXPECT_EQ(record.text(QStringLiteral("FieldsComposite2")), QLatin1String(c.readBack));
    expectFlagsFollow(record, QLatin1String(c.readBack));
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ColumnsDialogBuild,
    ::testing::Values(BuildCase{"", {}, ""}, BuildCase{"SFL", {"Salutation", "Forename", "Lastname"}, "SFL"},
                      BuildCase{"SFS", {"Salutation", "Forename", "Salutation"}, "SFS"},
                      BuildCase{"S?F", {"Salutation", "Forename"}, "SF"}, BuildCase{"sF", {"Forename"}, "F"},
                      BuildCase{"0KJ89", {"UUID", "Bitcoin", "Long Text", "CC Expiration Date", "CC CVV"}, "0KJ89"}),
    [](const auto &info) { return CaseName::of(info.param.order); });

TEST(ColumnsDialog, TheFirstSeparatorEndsThePartInUse)
{
    ColumnsWidgetDialog dialog(QStringLiteral(":/languages/en"));
    ColumnFlags flags;
    dialog.set_configlist(flags);
    dialog.set_columnorder(QStringLiteral("SFL"));
    dialog.set_widget();
    QListWidget *columns = list(&dialog, "ColumnsList");

    // The separator dragged to the top: nothing in use.
    moveWithin(columns, 3, 0);
    dialog.get_widget();
    EXPECT_EQ(dialog.get_columnorder(), QString());
    EXPECT_EQ(flags.size(), 35);
    EXPECT_EQ(flags.values().count(true), 0);
    EXPECT_EQ(&dialog.get_configlist(), &flags);

    // A second separator (dropped in from another list) changes nothing.
    dialog.set_columnorder(QStringLiteral("SFL"));
    dialog.set_widget();
    columns->insertItem(2, new QListWidgetItem(separator));
    dialog.get_widget();
    EXPECT_EQ(dialog.get_columnorder(), QStringLiteral("SF"));
    EXPECT_TRUE(flags.value(QStringLiteral("Salutation")));
    EXPECT_FALSE(flags.value(QStringLiteral("Lastname")));

    // A list that lost its separator has every entry in use.
    dialog.set_columnorder(QStringLiteral("SFL"));
    dialog.set_widget();
    delete columns->takeItem(3);
    dialog.get_widget();
    EXPECT_EQ(dialog.get_columnorder().size(), 35);
    EXPECT_EQ(flags.values().count(true), 35);

    // A column listed above and below the separator is in use.
    dialog.set_columnorder(QStringLiteral("SFL"));
    dialog.set_widget();
    columns->addItem(QStringLiteral("Forename"));
    dialog.get_widget();
    EXPECT_EQ(dialog.get_columnorder(), QStringLiteral("SFL"));
    EXPECT_TRUE(flags.value(QStringLiteral("Forename")));
}

TEST(ColumnsDialog, GermanEntriesReadBackToTheSameCodes)
{
    ConfigRecord record = columnsRecord(QStringLiteral("HSMU"), QStringLiteral("YU"), QStringLiteral("0"));
    onModal([](QWidget *d) {
        EXPECT_EQ(upperPart(list(d, "ColumnsList")), QStringList({"Any Number", "Anrede", "Firma", "Familienstand"}));
        EXPECT_EQ(upperPart(list(d, "Combined1")), QStringList({"Augenfarbe", "Familienstand"}));
        pressOk(d);
    });
    EXPECT_TRUE(ColumnsWidgetDialog::edit(record, QStringLiteral(":/languages/de")));
    EXPECT_EQ(record.text(QStringLiteral("ColumnOrder")), QStringLiteral("HSMU"));
    EXPECT_EQ(record.text(QStringLiteral("FieldsComposite")), QStringLiteral("YU"));
    EXPECT_EQ(record.text(QStringLiteral("FieldsComposite2")), QStringLiteral("0"));
    expectFlagsFollow(record, QStringLiteral("HSMU"));
}

// ---- drag and drop -----------------------------------------------------

TEST(ColumnsDialog, AColumnDraggedIntoACombinedFieldLeavesTheOutputColumns)
{
    ConfigRecord record = columnsRecord(QStringLiteral("SFL"), QStringLiteral("SM"), QString());
    onModal([](QWidget *d) {
        CloseAtExit guard{d};
        QListWidget *columns = list(d, "ColumnsList");
        QListWidget *combined = list(d, "Combined1");
        ASSERT_EQ(columns->item(1)->text(), QStringLiteral("Forename"));
        // Forename in front of the entry "Company" (row 1) of Combined1.
        ASSERT_TRUE(dragEntry(columns, 1, combined, 1));
        EXPECT_EQ(textsOf(combined).mid(0, 4), QStringList({"Salutation", "Forename", "Company", separator}));
        EXPECT_EQ(textsOf(columns).mid(0, 3), QStringList({"Salutation", "Lastname", separator}));

        // The pointer passes over both lists: each is refreshed.
        enter(columns);
        enter(combined);
        EXPECT_EQ(upperPart(columns), QStringList({"Salutation", "Lastname"}));
        expectBuiltLowerPart(columns, englishLabels());
        EXPECT_EQ(textsOf(columns).indexOf(QStringLiteral("Forename")), 3 + 1); // after Company
        EXPECT_EQ(upperPart(combined), QStringList({"Salutation", "Forename", "Company"}));
        expectBuiltLowerPart(combined, englishLabels());

        // The separator of Combined2 dragged into the lower part of Combined1: its
        // first separator still ends the part in use.
        ASSERT_TRUE(dragEntry(list(d, "Combined2"), 0, combined, 10));
        pressOk(d);
    });
    EXPECT_TRUE(ColumnsWidgetDialog::edit(record, QStringLiteral(":/languages/en")));
    EXPECT_EQ(record.text(QStringLiteral("ColumnOrder")), QStringLiteral("SL"));
    EXPECT_EQ(record.text(QStringLiteral("FieldsComposite")), QStringLiteral("SFM"));
    // Combined2 lost its separator: every column is in use there.
    EXPECT_EQ(record.text(QStringLiteral("FieldsComposite2")), VarLists::chars.join(QString()));
    expectFlagsFollow(record, QStringLiteral("SL"));
}

TEST(ColumnsDialog, ADropIsReadWithoutARefreshAndIconsFollowAtTheNextOne)
{
    ColumnsWidgetDialog dialog(QStringLiteral(":/languages/en"));
    ColumnFlags flags;
    dialog.set_configlist(flags);
    dialog.set_columnorder(QStringLiteral("S"));
    dialog.set_widget();
    dialog.set_cf1_order(QString());
    dialog.set_cf1();
    QListWidget *columns = list(&dialog, "ColumnsList");
    QListWidget *combined = list(&dialog, "Combined1");
    // Company (crossed, below Combined1's separator) to the top of ColumnsList.
    ASSERT_TRUE(dragEntry(combined, 1, columns, 0));
    EXPECT_EQ(partOf(columns->item(0)), Part::Unused); // the icon it came with
    dialog.get_widget();
    EXPECT_EQ(dialog.get_columnorder(), QStringLiteral("MS"));
    EXPECT_TRUE(flags.value(QStringLiteral("Company")));
    enter(columns);
    EXPECT_EQ(partOf(columns->item(0)), Part::Used);
    enter(combined);
    expectBuiltLowerPart(combined, englishLabels());
    EXPECT_EQ(upperPart(combined), QStringList());
}

class ColumnsDialogWayOut : public ::testing::TestWithParam<WayOut>
{
};

TEST_P(ColumnsDialogWayOut, LeavesTheRecordByteIdenticalAfterRearranging)
{
    ConfigRecord record = columnsRecord(QStringLiteral("SFL"), QStringLiteral("SM"), QStringLiteral("Y"));
    const QByteArray before = bytesOf(record);
    onModal([](QWidget *d) {
        CloseAtExit guard{d};
        QListWidget *columns = list(d, "ColumnsList");
        ASSERT_TRUE(dragEntry(columns, 0, list(d, "Combined2"), 0));
        moveWithin(columns, 5, 0);
        enter(columns); // rewrites the dialog's flags map
        leave(d, GetParam());
    });
    EXPECT_FALSE(ColumnsWidgetDialog::edit(record, QStringLiteral(":/languages/fr")));
    EXPECT_EQ(bytesOf(record), before);
    EXPECT_EQ(QCoreApplication::translate(context, "Company"), QStringLiteral("Company"));
}

INSTANTIATE_TEST_SUITE_P(NoOk, ColumnsDialogWayOut,
                         ::testing::Values(WayOut::Cancel, WayOut::Escape, WayOut::CloseControl), wayOutName);
