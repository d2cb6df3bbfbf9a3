// The list box's rows as they show: the row each item stands in and the item each row shows, as rows are
// opened, closed, added, removed and sorted.

#include "widgets/listbox.h"

#include "tooltiptext.h"

#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QTreeWidgetItem>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// The rows as the view shows them, walked from the top.
QList<QTreeWidgetItem *> shownItems(const ListBox &list)
{
    QList<QTreeWidgetItem *> items;
    for (QTreeWidgetItem *item = list.topLevelItem(0); item; item = list.itemBelow(item))
        items << item;
    return items;
}

void expectRowsAsShown(const ListBox &list)
{
    const QList<QTreeWidgetItem *> shown = shownItems(list);
    for (int row = 0; row < shown.size(); ++row) {
        EXPECT_EQ(list.rowOf(shown[row]), row) << shown[row]->text(0).toStdString();
        EXPECT_EQ(list.itemAtRow(row), shown[row]) << row;
    }
    EXPECT_EQ(list.itemAtRow(int(shown.size())), nullptr);
    EXPECT_EQ(list.itemAtRow(-1), nullptr);
}

// Folders whose rows their opening puts inside them, as the program's handlers do.
struct FolderList {
    FolderList()
    {
        list.setHierarchical(true);
        QObject::connect(&list, &ListBox::expandRow, [this](int row) {
            QTreeWidgetItem *folder = list.itemAtRow(row);
            for (int i = 0; i < 3; ++i)
                folder->addChild(
                    new QTreeWidgetItem(QStringList{folder->text(0) + u'.' + QString::number(i)}));
        });
        QObject::connect(&list, &ListBox::collapseRow, [this](int row) {
            if (!keepRows)
                qDeleteAll(list.itemAtRow(row)->takeChildren());
        });
        for (const char *title : {"e", "b", "d", "a", "c"}) {
            auto *folder = new QTreeWidgetItem(QStringList{QString::fromLatin1(title)});
            folder->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
            list.addTopLevelItem(folder);
        }
    }
    QTreeWidgetItem *top(int index) const { return list.topLevelItem(index); }
    ListBox list{1, nullptr};
    // Closing leaves the rows inside the folder, as while the program sets its controls.
    bool keepRows = false;
};

TEST(ListBoxRows, RowsFollowEveryChangeOfWhatTheListShows)
{
    const struct {
        const char *step;
        std::function<void(FolderList &)> change;
    } steps[] = {
        {"open the last folder", [](FolderList &f) { f.list.setRowOpen(f.top(4), true); }},
        {"open folders upwards",
         [](FolderList &f) { f.list.setRowOpen(f.top(2), true), f.list.setRowOpen(f.top(0), true); }},
        {"close one in the middle", [](FolderList &f) { f.list.setRowOpen(f.top(2), false); }},
        {"open one downwards", [](FolderList &f) { f.list.setRowOpen(f.top(3), true); }},
        {"close one keeping its rows inside",
         [](FolderList &f) { f.keepRows = true, f.list.setRowOpen(f.top(0), false), f.keepRows = false; }},
        {"open it again", [](FolderList &f) { f.top(0)->setExpanded(true); }},
        {"add a row inside an open one",
         [](FolderList &f) { f.top(0)->addChild(new QTreeWidgetItem(QStringList{"x"})); }},
        {"remove a row inside", [](FolderList &f) { delete f.top(3)->takeChild(1); }},
        {"add a top-level row",
         [](FolderList &f) { f.list.insertTopLevelItem(1, new QTreeWidgetItem(QStringList{"n"})); }},
        {"remove a top-level row", [](FolderList &f) { delete f.list.takeTopLevelItem(0); }},
        {"sort", [](FolderList &f) { f.list.sortRows(0, Qt::AscendingOrder); }},
        {"open by key handling", [](FolderList &f) { f.top(1)->setExpanded(true); }},
        {"empty the list", [](FolderList &f) { f.list.clear(); }},
    };
    FolderList folders;
    expectRowsAsShown(folders.list);
    for (const auto &step : steps) {
        SCOPED_TRACE(step.step);
        // Asking for the rows first makes the list count them before the change.
        folders.list.rowOf(folders.list.topLevelItem(folders.list.topLevelItemCount() - 1));
        step.change(folders);
        expectRowsAsShown(folders.list);
    }
}

TEST(ListBoxRows, ARowInsideAClosedRowShowsNowhere)
{
    FolderList folders;
    folders.list.setRowOpen(folders.top(1), true);
    QTreeWidgetItem *inside = folders.top(1)->child(0);
    EXPECT_EQ(folders.list.rowOf(inside), 2);
    folders.top(1)->setExpanded(false);
    folders.top(1)->addChild(new QTreeWidgetItem(QStringList{"kept"}));
    EXPECT_EQ(folders.list.rowOf(folders.top(1)->child(0)), -1);
    EXPECT_EQ(folders.list.rowOf(nullptr), -1);
}

TEST(ListBoxRows, RowsThatFitPicturesKeepOneHeightAsTheirPicturesComeAndGo)
{
    QPixmap dot(16, 16);
    dot.fill(Qt::blue);
    ListBox list(2, nullptr);
    list.setFont([] {
        QFont small;
        small.setPixelSize(9);
        return small;
    }());
    auto *pictured = new QTreeWidgetItem(QStringList{QString(), "pictured"});
    pictured->setIcon(0, QIcon(dot));
    list.addTopLevelItems({pictured, new QTreeWidgetItem(QStringList{QString(), "plain"})});
    const auto heightOf = [&](int row) { return list.visualItemRect(list.topLevelItem(row)).height(); };
    // As a list is made, a row without a picture is lower: the lists that never show one keep their rows.
    ASSERT_LT(heightOf(1), heightOf(0));

    list.setRowsFitPictures(true);
    const int height = heightOf(0);
    EXPECT_EQ(heightOf(1), height);
    pictured->setIcon(0, QIcon());
    EXPECT_EQ(heightOf(0), height);
    EXPECT_EQ(heightOf(1), height);
    list.topLevelItem(1)->setIcon(0, QIcon(dot));
    EXPECT_EQ(heightOf(1), height);
}

// A cell the list cuts to its room shows its whole text when the mouse rests on it, as the status line
// does; a cell shown whole, a hidden cell and a cell with a tip of its own show no such tip.
TEST(ListBoxCells, ACellCutToItsRoomShowsItsWholeTextInItsTip)
{
    const QString longText = QStringLiteral("https://support.example.com/a/very/long/path/that/is/cut");
    ListBox list(3, nullptr);
    list.setHierarchical(true);
    list.setColumnWidths(QStringLiteral("120, 120, 120"));
    list.setMaskedColumn(2);
    auto *folder = new QTreeWidgetItem(QStringList{"Folder", "short", longText});
    auto *tipped = new QTreeWidgetItem(QStringList{"Tipped", longText, "x"});
    tipped->setToolTip(1, QStringLiteral("its own tip"));
    list.addTopLevelItems({folder, tipped, new QTreeWidgetItem(QStringList{"Plain", longText, "x"})});
    // Nearly as wide as a top-level row's room in the first column: it fits there, but not one indent
    // further in, inside a folder.
    const QString indentedText = [&] {
        QString text = QStringLiteral("n");
        while (list.fontMetrics().horizontalAdvance(text + u'n') < 120 - list.indentation() - 10)
            text += u'n';
        return text;
    }();
    folder->addChild(new QTreeWidgetItem(QStringList{indentedText, "short", "x"}));
    list.addTopLevelItem(new QTreeWidgetItem(QStringList{indentedText, "short", "x"}));
    list.setRowOpen(folder, true);
    list.resize(400, 200);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));

    const auto tipAt = [&](int row, int column) {
        QTreeWidgetItem *item = list.itemAtRow(row);
        const QPoint at(list.header()->sectionViewportPosition(column) + 100,
                        list.visualItemRect(item).center().y());
        return toolTipAt(list.viewport(), at);
    };
    struct Case {
        int row;
        int column;
        QString tip;
    };
    const Case cases[] = {
        {0, 1, QString()},    // "short" shows whole
        {0, 2, QString()},    // a hidden cell never shows its text
        {1, 0, indentedText}, // cut by its indent inside the folder
        {2, 1, QStringLiteral("its own tip")},
        {3, 1, longText},  // cut to its column
        {4, 0, QString()}, // the same text fits at the top level
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << ", column " << c.column);
        EXPECT_EQ(tipAt(c.row, c.column), c.tip);
    }
}

} // namespace
