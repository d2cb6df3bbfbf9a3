// The list box's rows as they show: the row each item stands in and the item each row shows, as rows are
// opened, closed, added, removed and sorted.

#include "widgets/listbox.h"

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

} // namespace
