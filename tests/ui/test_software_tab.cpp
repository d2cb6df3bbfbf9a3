// The Software tab in the real main window: the register list with its folder and seat rows, selection
// and the "Assigned To" popup, the buttons, the software item dialog in its three modes, the card, and a
// register made here that is saved and read back.

#include "document/labelplace.h"
#include "document/mapfile.h"
#include "document/typeentry.h"
#include "inventory/softwarepictures.h"
#include "inventory/ui/newsoftwarewnd.h"
#include "mainwndfixture.h"
#include "settings/pageshrink.h"
#include "softwareentry.h"
#include "tooltiptext.h"
#include "widgets/bevelbutton.h"
#include "widgets/canvas.h"
#include "widgets/listbox.h"
#include "widgets/tabpanel.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <utility>

namespace
{

using namespace globalCode;

QString seatSlots(const QStringList &ids)
{
    return ids.join(vantor::kFieldSeparator);
}

ItemRef namedItem(int id, const QString &title)
{
    auto made = std::make_shared<itemTemplate>();
    made->itemID = id;
    made->itemTitle = title;
    made->itemType = "workstation";
    return made;
}

class SoftwareTabTest : public MainWndTest
{
  protected:
    void SetUp() override
    {
        MainWndTest::SetUp();
        items = {namedItem(1, "root"), namedItem(11, "Server"), namedItem(22, "Desk"),
                 namedItem(33, "Laptop")};
        softwareList = {softwareEntry("Ledger", "1.0", "A0", 1, "22", "Ledger2.0A1"),
                        softwareEntry("Ledger", "2.0", "A1", 1, "11", "master"),
                        softwareEntry("Site", "5", "S5", 0, ""),
                        softwareEntry("Seats", "1", "Z", 3, seatSlots({"11", "", "33"})),
                        softwareEntry("Alpha", "", "", 2, seatSlots({"", ""}))};
        w = ::mainWnd::instance();
        list = w->softwareMasterLst();
        w->infoTabs()->setValue(2);
        gDocumentChanged = false;
    }
    void TearDown() override
    {
        newSoftwareWnd::closeIfOpen();
        flushDeletes();
        MainWndTest::TearDown();
    }

    // The cell of every row as the list shows them, top to bottom: each row, then the rows inside it
    // while it is open.
    QStringList column(int cell) const
    {
        QStringList texts;
        const std::function<void(const QTreeWidgetItem *)> add = [&](const QTreeWidgetItem *item) {
            texts << item->text(cell);
            if (item->isExpanded())
                for (int i = 0; i < item->childCount(); ++i)
                    add(item->child(i));
        };
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            add(list->topLevelItem(i));
        return texts;
    }
    int shownRowCount() const { return int(column(0).size()); }
    int rowTitled(const QString &title) const { return int(column(0).indexOf(title)); }
    void select(int row) { list->setCurrentItem(list->itemAtRow(row)); }
    void setExpanded(const QString &title, bool open)
    {
        list->setRowOpen(list->itemAtRow(rowTitled(title)), open);
    }
    void choose(const QString &title) { w->usersPop()->setCurrentIndex(w->usersPop()->findText(title)); }

    ::mainWnd *w = nullptr;
    ListBox *list = nullptr;
};

TEST_F(SoftwareTabTest, TheListShowsCurrentEntriesSortedWithBadges)
{
    EXPECT_EQ(column(0), QStringList({"Alpha", "Ledger", "Seats", "Site"}));
    EXPECT_EQ(column(3), QStringList({"", "Server", "", "Unlimited"}));
    EXPECT_EQ(column(6), QStringList({"2", "1", "3", "Unlimited"}));
    EXPECT_EQ(column(4), QStringList({"", "master", "", ""}));
    const bool badges[] = {true, false, true, true};
    for (int row = 0; row < 4; ++row) {
        QTreeWidgetItem *shown = list->itemAtRow(row);
        EXPECT_EQ(!shown->icon(0).isNull(), badges[row]) << row;
        EXPECT_EQ(shown->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator, row == 0 || row == 2);
        EXPECT_FALSE(list->isRowOpen(shown));
    }
    EXPECT_EQ(list->sortedColumn(), 0);
    EXPECT_EQ(list->headerItem()->text(3), "Assigned To");
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_EQ(rows(w->usersPop()), QStringList({"no one", "-", "Desk", "Laptop", "root", "Server"}));
    EXPECT_FALSE(w->usersPop()->isEnabled());
    EXPECT_FALSE(w->deleteItemBtn()->isEnabled());
    EXPECT_FALSE(w->editItemBtn()->isEnabled());

    // Filled again after a sort the other way round, the list is by title ascending, as its heading shows,
    // and the next click on the heading turns it round.
    list->sortByHeading(0);
    ASSERT_EQ(column(0), QStringList({"Site", "Seats", "Ledger", "Alpha"}));
    w->loadSoftwareList();
    EXPECT_EQ(column(0), QStringList({"Alpha", "Ledger", "Seats", "Site"}));
    EXPECT_EQ(list->header()->sortIndicatorOrder(), Qt::AscendingOrder);
    list->sortByHeading(0);
    EXPECT_EQ(column(0), QStringList({"Site", "Seats", "Ledger", "Alpha"}));
    EXPECT_EQ(list->header()->sortIndicatorOrder(), Qt::DescendingOrder);

    // An empty register: an empty list.
    softwareList.clear();
    w->loadSoftwareList();
    EXPECT_EQ(shownRowCount(), 0);
}

TEST_F(SoftwareTabTest, AFolderOpensIntoItsSeatsAndClosesThemAgain)
{
    setExpanded("Seats", true);
    EXPECT_EQ(column(0),
              QStringList({"Alpha", "Ledger", "Seats", "   Seats", "   Seats", "   Seats", "Site"}));
    EXPECT_EQ(column(2).mid(3, 3), QStringList({"Z (1)", "Z (2)", "Z (3)"}));
    EXPECT_EQ(column(3).mid(3, 3), QStringList({"Server", "", "Laptop"}));

    // Another folder's seat rows stay when this one closes; it removes only its own.
    setExpanded("Alpha", true);
    ASSERT_EQ(shownRowCount(), 9);
    setExpanded("Seats", false);
    EXPECT_EQ(column(0), QStringList({"Alpha", "   Alpha", "   Alpha", "Ledger", "Seats", "Site"}));

    // The program's own opening and closing, while it sets controls, change no rows.
    w->gUserSelecting = false;
    setExpanded("Seats", true);
    w->gUserSelecting = true;
    EXPECT_EQ(shownRowCount(), 6);
    setExpanded("Seats", false);
    EXPECT_EQ(shownRowCount(), 6);

    // Sorting closes every open folder and takes its seat rows away first.
    setExpanded("Seats", true);
    list->header()->sectionClicked(1);
    EXPECT_EQ(shownRowCount(), 4);
    for (int row = 0; row < 4; ++row)
        EXPECT_FALSE(list->isRowOpen(list->itemAtRow(row)));
    EXPECT_TRUE(w->gUserSelecting);

    // An open folder keeps its triangle: a click on it closes the folder.
    setExpanded("Seats", true);
    ASSERT_EQ(shownRowCount(), 7);
    QTreeWidgetItem *folder = list->itemAtRow(rowTitled("Seats"));
    const QRect cell = list->visualItemRect(folder);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      QPoint(cell.left() - list->indentation() / 2, cell.center().y()));
    EXPECT_FALSE(list->isRowOpen(folder));
    EXPECT_EQ(shownRowCount(), 4);
}

TEST_F(SoftwareTabTest, TheViewsOwnOpeningAndTheKeysOpenAndCloseAFolder)
{
    QTreeWidgetItem *folder = list->itemAtRow(rowTitled("Seats"));
    folder->setExpanded(true);
    EXPECT_TRUE(list->isRowOpen(folder));
    EXPECT_EQ(shownRowCount(), 7);
    folder->setExpanded(true);
    EXPECT_EQ(shownRowCount(), 7);

    // Left closes an open folder, Right opens it again.
    select(rowTitled("Seats"));
    QTest::keyClick(list, Qt::Key_Left);
    EXPECT_FALSE(list->isRowOpen(folder));
    EXPECT_EQ(shownRowCount(), 4);
    QTest::keyClick(list, Qt::Key_Right);
    EXPECT_TRUE(list->isRowOpen(folder));
    EXPECT_EQ(column(2).mid(3, 3), QStringList({"Z (1)", "Z (2)", "Z (3)"}));
    EXPECT_EQ(column(0).last(), "Site");
}

TEST_F(SoftwareTabTest, AFolderOfAHugeCountFromAFileOpensIntoTheMostSeats)
{
    softwareList = {softwareEntry("Huge", "1", "H", 20000, "")};
    w->loadSoftwareList();
    setExpanded("Huge", true);
    EXPECT_EQ(shownRowCount(), 1 + 9999);
    setExpanded("Huge", false);
    EXPECT_EQ(shownRowCount(), 1);
}

TEST_F(SoftwareTabTest, SelectingARowSetsThePopupAndTheButtons)
{
    setExpanded("Seats", true);
    const struct {
        int row;
        const char *popup;
        bool popupEnabled;
        bool buttons;
    } selections[] = {
        {rowTitled("Ledger"), "Server", true, true},     {rowTitled("Site"), "no one", false, true},
        {rowTitled("Seats"), "no one", false, true},     {rowTitled("Seats") + 3, "Laptop", true, false},
        {rowTitled("Seats") + 2, "no one", true, false},
    };
    for (const auto &s : selections) {
        SCOPED_TRACE(s.row);
        select(s.row);
        EXPECT_EQ(w->usersPop()->currentText(), s.popup);
        EXPECT_EQ(w->usersPop()->isEnabled(), s.popupEnabled);
        EXPECT_EQ(w->deleteItemBtn()->isEnabled(), s.buttons);
        EXPECT_EQ(w->editItemBtn()->isEnabled(), s.buttons);
        EXPECT_TRUE(w->gUserSelecting);
    }
    EXPECT_FALSE(gDocumentChanged);
    EXPECT_EQ(softwareList[3]->user, seatSlots({"11", "", "33"}));
    list->clearSelection();
    EXPECT_FALSE(w->usersPop()->isEnabled());
    EXPECT_FALSE(w->deleteItemBtn()->isEnabled());
}

TEST_F(SoftwareTabTest, ThePopupAssignsASingleLicenceOrOneSeat)
{
    select(rowTitled("Ledger"));
    choose("Desk");
    EXPECT_EQ(softwareList[1]->user, "22");
    EXPECT_EQ(column(3)[rowTitled("Ledger")], "Desk");
    EXPECT_EQ(list->selectedItems(), QList<QTreeWidgetItem *>{list->itemAtRow(rowTitled("Ledger"))});
    EXPECT_TRUE(gDocumentChanged);

    gDocumentChanged = false;
    setExpanded("Seats", true);
    const int seat2 = rowTitled("Seats") + 2;
    select(seat2);
    choose("Desk");
    EXPECT_EQ(softwareList[3]->user, seatSlots({"11", "22", "33"}));
    EXPECT_EQ(list->itemAtRow(seat2)->text(3), "Desk");
    EXPECT_EQ(list->selectedItems(), QList<QTreeWidgetItem *>{list->itemAtRow(seat2)});
    EXPECT_TRUE(gDocumentChanged);
    choose("no one");
    EXPECT_EQ(softwareList[3]->user, seatSlots({"11", "", "33"}));
    EXPECT_EQ(list->itemAtRow(seat2)->text(3), "");
    EXPECT_TRUE(ui.calls.isEmpty());

    // A row whose entry is gone: the message, and nothing changes.
    softwareList[3]->title = "Renamed";
    gDocumentChanged = false;
    choose("Server");
    EXPECT_EQ(ui.calls, QStringList{"messageBox:The selected software item could not be found!"});
    EXPECT_FALSE(gDocumentChanged);
}

TEST_F(SoftwareTabTest, AnAssignmentKeepsTheOpenFoldersTheSelectionAndTheRowInView)
{
    // Enough entries that the list scrolls: the rows chosen lie below its first screenful.
    for (int i = 0; i < 40; ++i)
        softwareList.append(
            softwareEntry(QString("Tool %1").arg(i, 2, 10, QChar('0')), "1", "T", 1, i == 35 ? "22" : ""));
    softwareList.append(softwareEntry("Zeta", "1", "ZZ", 3, seatSlots({"", "33", ""})));
    const struct {
        const char *name;
        QString row;  // the title of the folder or entry row
        int seat;     // the seat row inside it; 0: the row itself
        int sortedBy; // the column the user sorted the list by, descending; -1 for none
        QString chosen;
    } cases[] = {
        {"single licence", "Tool 37", 0, -1, "Desk"},
        {"seat", "Zeta", 3, -1, "Laptop"},
        {"no one", "Tool 35", 0, -1, "no one"},
        {"seat to no one", "Zeta", 2, -1, "no one"},
        // The row moves to its place in the order the user chose, and the list follows it.
        {"single licence sorted by its user", "Tool 30", 0, 3, "Laptop"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        w->loadSoftwareList();
        if (c.sortedBy >= 0) {
            list->sortByHeading(c.sortedBy);
            list->sortByHeading(c.sortedBy);
        }
        for (const char *folder : {"Seats", "Zeta"})
            setExpanded(folder, true);
        const int shown = shownRowCount();
        QTreeWidgetItem *row = list->itemAtRow(rowTitled(c.row) + c.seat);
        list->setCurrentItem(row);
        list->scrollToItem(row);
        const QString entryKey = row->text(0) + row->text(1) + row->text(2);
        ASSERT_GT(list->rowOf(row), 20);

        choose(c.chosen);
        ASSERT_EQ(list->selectedItems().size(), 1);
        QTreeWidgetItem *selected = list->selectedItems().first();
        EXPECT_EQ(selected->text(0) + selected->text(1) + selected->text(2), entryKey);
        EXPECT_EQ(selected->text(3), c.chosen == "no one" ? "" : c.chosen);
        EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(selected)));
        EXPECT_TRUE(list->isRowOpen(list->itemAtRow(rowTitled("Seats"))));
        EXPECT_TRUE(list->isRowOpen(list->itemAtRow(rowTitled("Zeta"))));
        EXPECT_EQ(shownRowCount(), shown);
        if (c.sortedBy >= 0) {
            QStringList users;
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                users << list->topLevelItem(i)->text(c.sortedBy);
            QStringList descending = users;
            std::stable_sort(descending.begin(), descending.end(), std::greater<>());
            EXPECT_EQ(users.join(", ").toStdString(), descending.join(", ").toStdString());
        }
    }
}

TEST_F(SoftwareTabTest, AnAssignedRowGoesWhereAFreshListSortedTheSameWayPutsIt)
{
    // Titles that capitals put first by character codes and a desktop's collation puts among the others.
    softwareList.clear();
    for (const char *title : {"alpha", "Zulu", "beta", "Omega", "delta"})
        softwareList << softwareEntry(title, "1", "S", 1, "");
    softwareList << softwareEntry("echo", "1", "E", 1, "22")
                 << softwareEntry("Seats", "1", "Z", 3, seatSlots({"11", "", "33"}));
    using Sort = std::pair<int, Qt::SortOrder>;
    const struct {
        const char *name;
        QList<Sort> sorts; // the sorts after the list was filled, which sorts it by title
        QString row;
        QString chosen;
    } cases[] = {
        {"by title", {}, "alpha", "Desk"},
        {"by title, descending", {{0, Qt::DescendingOrder}}, "Zulu", "Server"},
        {"by user", {{3, Qt::AscendingOrder}}, "beta", "Laptop"},
        {"by user, descending", {{3, Qt::DescendingOrder}}, "delta", "Desk"},
        {"to no one, by user", {{1, Qt::AscendingOrder}, {3, Qt::AscendingOrder}}, "echo", "no one"},
    };
    const auto rowsShown = [this] {
        QStringList shown;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *row = list->topLevelItem(i);
            shown << QStringList({row->text(0), row->text(3)}).join('|');
        }
        return shown;
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        w->loadSoftwareList();
        for (const Sort &sort : c.sorts)
            list->sortRows(sort.first, sort.second);
        select(rowTitled(c.row));
        choose(c.chosen);
        ASSERT_EQ(list->selectedItems().size(), 1);
        EXPECT_EQ(list->selectedItems().first()->text(0), c.row);
        const std::string assigned = rowsShown().join(", ").toStdString();

        w->loadSoftwareList();
        for (const Sort &sort : c.sorts)
            list->sortRows(sort.first, sort.second);
        EXPECT_EQ(assigned, rowsShown().join(", ").toStdString());
    }
}

TEST_F(SoftwareTabTest, TheListSortsItsCellsAsTheToolkitsOwnListsDo)
{
    // Texts that character codes and a desktop's collation order apart: case, accents, the Turkish i's,
    // blanks, digits; and empty cells, unset as a filled list leaves them or set empty by an assignment.
    const QStringList texts{"alpha", "Zulu", "beta", "Omega", "delta", "Éclair", "eclair", "Eclair", "a b",
                            "ab",    "İx",   "ix",   "Ix",    "ıx",    "10",     "9",      "_x",     ""};
    items << namedItem(44, "éclair") << namedItem(55, "Zulu") << namedItem(66, "alpha");
    const QStringList users{"22", "", "44", "55", "66", ""};
    const int licences[] = {1, 1, 1, 2, 1, 0, 1}; // a folder of seats, an unlimited licence among them
    softwareList.clear();
    for (qsizetype i = 0; i < texts.size(); ++i)
        softwareList << softwareEntry(texts[i], texts[(i * 7) % texts.size()], texts[(i * 5) % texts.size()],
                                      licences[i % std::size(licences)], users[i % users.size()]);
    w->loadSoftwareList();
    select(rowTitled("alpha"));
    choose("no one");
    ASSERT_TRUE(list->selectedItems().first()->data(3, Qt::DisplayRole).isValid());

    // The same cells, set or unset alike, in a list of the toolkit's own rows, each row numbered.
    QTreeWidget plain;
    plain.setColumnCount(11);
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        auto *copy = new QTreeWidgetItem;
        for (int cell = 0; cell < 11; ++cell) {
            const QVariant text = list->topLevelItem(i)->data(cell, Qt::DisplayRole);
            if (text.isValid())
                copy->setData(cell, Qt::DisplayRole, text);
        }
        copy->setData(0, Qt::UserRole, i);
        list->topLevelItem(i)->setData(0, Qt::UserRole, i);
        plain.addTopLevelItem(copy);
    }
    const auto order = [](const QTreeWidget &rows) {
        QList<int> numbers;
        for (int i = 0; i < rows.topLevelItemCount(); ++i)
            numbers << rows.topLevelItem(i)->data(0, Qt::UserRole).toInt();
        return numbers;
    };
    for (int cell : {0, 1, 2, 3}) {
        for (Qt::SortOrder direction : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            list->sortRows(cell, direction);
            plain.sortItems(cell, direction);
            EXPECT_EQ(order(*list), order(plain)) << cell << " " << direction;
        }
    }
}

TEST_F(SoftwareTabTest, DeleteRemovesTheEntryWithItsOlderVersions)
{
    select(rowTitled("Ledger"));
    w->deleteItemBtn()->click();
    ASSERT_EQ(softwareList.size(), 3);
    for (const SoftwareRef &entry : softwareList)
        EXPECT_NE(entry->title, "Ledger");
    EXPECT_EQ(column(0), QStringList({"Alpha", "Seats", "Site"}));
    EXPECT_TRUE(gDocumentChanged);
}

TEST_F(SoftwareTabTest, PlusOpensTheAddDialogWithItsDefaults)
{
    w->addItemBtn()->click();
    EXPECT_EQ(ui.calls, QStringList{"showNewSoftwareWnd"});
    ASSERT_TRUE(newSoftwareWnd::isOpen());
    newSoftwareWnd *d = newSoftwareWnd::instance();
    EXPECT_EQ(d->windowTitle(), "Add Software Item");
    EXPECT_EQ(d->size(), QSize(268, 325));
    for (QLineEdit *field : {d->titleEF(), d->versionEF(), d->serialnumberEF(), d->manufacturerEF(),
                             d->supportNumEF(), d->supportURLEF(), d->notesEF()})
        EXPECT_TRUE(field->text().isEmpty()) << field->objectName().toStdString();
    EXPECT_TRUE(d->siteNumRad()->isChecked());
    EXPECT_EQ(d->siteLicenseNumEF()->text(), "1");
    EXPECT_EQ(d->StaticText1()->text(), "Software Title:");
    EXPECT_EQ(d->GroupBox1()->title(), "Number of Licenses");
    EXPECT_EQ(d->okBtn()->geometry(), QRect(194, 285, 60, 20));
    EXPECT_EQ(d->notesEF()->geometry(), QRect(104, 246, 150, 18));

    // "Unlimited" empties and disables the count; "Fixed Number" puts 1 back.
    d->siteLicenseNumEF()->setText("7");
    d->siteUnlimitedRad()->click();
    EXPECT_TRUE(d->siteLicenseNumEF()->text().isEmpty());
    EXPECT_FALSE(d->siteLicenseNumEF()->isEnabled());
    d->siteNumRad()->click();
    EXPECT_EQ(d->siteLicenseNumEF()->text(), "1");
    EXPECT_TRUE(d->siteLicenseNumEF()->isEnabled());

    d->titleEF()->setText(" Books ");
    d->siteLicenseNumEF()->setText("3");
    d->okBtn()->click();
    flushDeletes();
    EXPECT_FALSE(newSoftwareWnd::isOpen());
    ASSERT_EQ(softwareList.size(), 6);
    EXPECT_EQ(softwareList[5]->title, "Books");
    EXPECT_EQ(softwareList[5]->user, seatSlots({"", "", ""}));
    EXPECT_EQ(column(0), QStringList({"Alpha", "Books", "Ledger", "Seats", "Site"}));
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_TRUE(gDocumentChanged);
}

TEST_F(SoftwareTabTest, ACountAboveTheMostSeatsBeepsAndTheDialogStays)
{
    w->addItemBtn()->click();
    newSoftwareWnd *d = newSoftwareWnd::instance();
    d->siteLicenseNumEF()->setText("10000");
    d->okBtn()->click();
    flushDeletes();
    EXPECT_EQ(ui.calls, QStringList({"showNewSoftwareWnd", "beep"}));
    ASSERT_TRUE(newSoftwareWnd::isOpen());
    EXPECT_EQ(softwareList.size(), 5);
    EXPECT_FALSE(gDocumentChanged);
    d->siteLicenseNumEF()->setText("9999");
    d->okBtn()->click();
    flushDeletes();
    EXPECT_FALSE(newSoftwareWnd::isOpen());
    EXPECT_EQ(softwareList.size(), 6);
}

// An item taken off the map while the tab is in front (Map Settings' smaller page) leaves the "Assigned To"
// popup at once, and the selected entry whose user it was shows no one.
TEST_F(SoftwareTabTest, AnItemGoneFromTheMapLeavesThePopupAtOnce)
{
    for (const ItemRef &item : std::as_const(items)) {
        item->itemXLoc = item->itemTitle == "Server" ? 500 : 100;
        item->itemYLoc = 100;
    }
    select(rowTitled("Ledger"));
    ASSERT_EQ(w->usersPop()->currentText(), "Server");
    gDesiredPageWidth = 450;
    gDesiredPageHeight = 792;
    resizeDeleteItem();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(w->infoTabs()->value(), 2);
    EXPECT_EQ(rows(w->usersPop()), QStringList({"no one", "-", "Desk", "Laptop", "root"}));
    EXPECT_EQ(w->usersPop()->currentText(), "no one");
}

TEST_F(SoftwareTabTest, TypingKeepsFieldsOnOneLineAndNotesWithinTheirLimit)
{
    w->addItemBtn()->click();
    newSoftwareWnd *d = newSoftwareWnd::instance();
    d->show();
    d->titleEF()->setFocus();
    QTest::keyClicks(d->titleEF(), "Big");
    QApplication::clipboard()->setText("\tBook\r\nPro");
    QTest::keyClick(d->titleEF(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(d->titleEF()->text(), "Big Book Pro");
    // The cursor stays after what was pasted.
    QTest::keyClicks(d->titleEF(), "!");
    EXPECT_EQ(d->titleEF()->text(), "Big Book Pro!");

    QTest::keyClicks(d->notesEF(), QString(120, u'n'));
    QApplication::clipboard()->setText("0123456789");
    QTest::keyClick(d->notesEF(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(d->notesEF()->text(), QString(120, u'n') + "01234");
    QTest::keyClicks(d->notesEF(), "x");
    EXPECT_EQ(d->notesEF()->text().size(), 125);
    // The other fields take any length, and a longer note set by the program stands whole.
    QTest::keyClicks(d->supportURLEF(), QString(300, u'u'));
    EXPECT_EQ(d->supportURLEF()->text().size(), 300);
    d->notesEF()->setText(QString(200, u'm'));
    EXPECT_EQ(d->notesEF()->text().size(), 200);
}

TEST_F(SoftwareTabTest, DoubleClickEditsAnEntryRowButNotASeatRow)
{
    softwareList[3]->manufacturer = "Acme";
    softwareList[3]->notes = "Keep";
    w->loadSoftwareList();
    setExpanded("Seats", true);
    select(rowTitled("Seats") + 1);
    w->softwareMasterLst_DoubleClick();
    EXPECT_FALSE(newSoftwareWnd::isOpen());
    list->clearSelection();
    w->softwareMasterLst_DoubleClick();
    EXPECT_FALSE(newSoftwareWnd::isOpen());

    select(rowTitled("Seats"));
    w->softwareMasterLst_DoubleClick();
    ASSERT_TRUE(newSoftwareWnd::isOpen());
    newSoftwareWnd *d = newSoftwareWnd::instance();
    EXPECT_EQ(d->windowTitle(), "Edit Software Item");
    EXPECT_EQ(d->size(), QSize(268, 325));
    EXPECT_EQ(d->titleEF()->text(), "Seats");
    EXPECT_TRUE(d->siteNumRad()->isChecked());
    EXPECT_EQ(d->siteLicenseNumEF()->text(), "3");
    EXPECT_EQ(d->manufacturerEF()->text(), "Acme");
    EXPECT_EQ(d->notesEF()->text(), "Keep");
    d->siteLicenseNumEF()->setText("4");
    d->okBtn()->click();
    flushDeletes();
    EXPECT_EQ(softwareList[3]->user, seatSlots({"11", "", "33", ""}));
    EXPECT_TRUE(gDocumentChanged);

    select(rowTitled("Site"));
    w->softwareMasterLst_DoubleClick();
    d = newSoftwareWnd::instance();
    EXPECT_TRUE(d->siteUnlimitedRad()->isChecked());
    d->cancelBtn()->click();
    flushDeletes();
    EXPECT_EQ(softwareList.size(), 5);
}

TEST_F(SoftwareTabTest, AWindowThatClosesOrGoesWhileTheDialogIsOpenIsUsedNoMore)
{
    select(rowTitled("Site"));
    w->softwareMasterLst_DoubleClick();
    w->closeWithoutActions();
    newSoftwareWnd::instance()->versionEF()->setText("6");
    newSoftwareWnd::instance()->okBtn()->click();
    // The closed window's selected row is not asked for, so Edit finds no entry, and its list is not
    // rebuilt, so the row stays selected.
    EXPECT_EQ(softwareList[2]->version, "5");
    EXPECT_EQ(list->selectedItems().size(), 1);
    EXPECT_FALSE(newSoftwareWnd::isOpen());
    flushDeletes();

    // A window deleted without being closed first.
    w = ::mainWnd::instance();
    w->addItemBtn()->click();
    w->deleteLater();
    flushDeletes();
    newSoftwareWnd::instance()->titleEF()->setText("Books");
    newSoftwareWnd::instance()->okBtn()->click();
    flushDeletes();
    EXPECT_EQ(softwareList.size(), 6);
    EXPECT_FALSE(newSoftwareWnd::isOpen());
}

TEST_F(SoftwareTabTest, UpgradeShowsOnlyTitleVersionAndSerial)
{
    select(rowTitled("Seats"));
    w->editItemBtn()->click();
    ASSERT_TRUE(newSoftwareWnd::isOpen());
    newSoftwareWnd *d = newSoftwareWnd::instance();
    EXPECT_EQ(d->windowTitle(), "Upgrade Software Item");
    EXPECT_EQ(d->size(), QSize(268, 137));
    EXPECT_EQ(d->okBtn()->geometry(), QRect(194, 97, 60, 20));
    EXPECT_EQ(d->cancelBtn()->geometry(), QRect(124, 97, 60, 20));
    EXPECT_EQ(d->titleEF()->text(), "Seats");
    EXPECT_TRUE(d->versionEF()->text().isEmpty());
    EXPECT_TRUE(d->serialnumberEF()->text().isEmpty());
    EXPECT_TRUE(d->GroupBox1()->isHidden());
    EXPECT_TRUE(d->siteNumRad()->isChecked());
    EXPECT_EQ(d->siteLicenseNumEF()->text(), "3");
    d->versionEF()->setText("2");
    d->okBtn()->click();
    flushDeletes();
    ASSERT_EQ(softwareList.size(), 6);
    EXPECT_EQ(softwareList[3]->upgrade, "Seats2"); // the serial number field starts empty
    EXPECT_EQ(softwareList[5]->user, seatSlots({"11", "", "33"}));
    EXPECT_EQ(column(1)[rowTitled("Seats")], "2");
}

TEST_F(SoftwareTabTest, TheCardIsDrawnForTheSelectedRow)
{
    ASSERT_NE(w->gSoftwareInfoPic, nullptr);
    EXPECT_EQ(w->gSoftwareInfoPic->size(), QSize(145, 418));
    const auto inkBelow = [this](int top) {
        const QImage &card = *w->gSoftwareInfoPic;
        for (int y = top; y < card.height(); ++y)
            for (int x = 0; x < card.width(); ++x)
                if (qAlpha(card.pixel(x, y)) > 0)
                    return true;
        return false;
    };
    EXPECT_FALSE(inkBelow(220)); // no selection: no upgrade path
    select(rowTitled("Ledger"));
    EXPECT_TRUE(inkBelow(220)); // the older version's block
    const QColor active = w->gSoftwareInfoPic->pixelColor(0, 213);
    list->clearSelection();
    EXPECT_FALSE(inkBelow(220));
    EXPECT_NE(w->gSoftwareInfoPic->pixelColor(0, 213).rgb(), active.rgb()); // dimmed
}

// The card is drawn at its canvas's pixel ratio, so a dense screen shows its text as sharp as the list's.
// One made at another ratio (the window moved to a screen of another scale) is drawn anew at the canvas's,
// with the same row and look, on the screen's event or once shown.
TEST_F(SoftwareTabTest, TheCardIsDrawnAtThePixelRatioOfItsCanvas)
{
    select(rowTitled("Ledger"));
    Canvas *canvas = w->softwareItemInfoCnvs();
    const qreal ratio = canvas->devicePixelRatioF();
    ASSERT_NE(w->gSoftwareInfoPic, nullptr);
    const QImage made = *w->gSoftwareInfoPic;
    EXPECT_EQ(made.devicePixelRatio(), ratio);
    EXPECT_EQ(made.size(), QSize(145, 418) * ratio);

    // At two pixels a point or more the text has detail finer than a point: a card drawn a pixel a point
    // and enlarged has none.
    if (ratio >= 2) {
        const int n = int(ratio);
        int detailed = 0;
        for (int y = 10; y < 270; ++y)
            for (int x = 0; x < 145; ++x) {
                const QRgb corner = made.pixel(x * n, y * n);
                bool uniform = true;
                for (int dy = 0; dy < n && uniform; ++dy)
                    for (int dx = 0; dx < n && uniform; ++dx)
                        uniform = made.pixel(x * n + dx, y * n + dy) == corner;
                detailed += !uniform;
            }
        EXPECT_GT(detailed, 100);
    }

    const auto madeAtTwice = [&] {
        auto other =
            std::make_shared<QImage>(QSize(145, 418) * (2 * ratio), QImage::Format_ARGB32_Premultiplied);
        other->setDevicePixelRatio(2 * ratio);
        other->fill(Qt::transparent);
        w->gSoftwareInfoPic = other;
    };
    madeAtTwice();
    ASSERT_TRUE(canvas->pixelRatioChange);
    canvas->pixelRatioChange();
    ASSERT_NE(w->gSoftwareInfoPic, nullptr);
    EXPECT_EQ(*w->gSoftwareInfoPic, made);

    madeAtTwice();
    QImage shown(canvas->size(), QImage::Format_ARGB32_Premultiplied);
    canvas->render(&shown);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->gSoftwareInfoPic->devicePixelRatio() == ratio; }, 2000));
    EXPECT_EQ(*w->gSoftwareInfoPic, made);
}

TEST_F(SoftwareTabTest, TheCardsValuesBeginAfterTheirLabelsAndStayOnTheCard)
{
    const QImage &card = *w->gSoftwareInfoPic;
    // The first and last columns of ink from column from on, on the line with baseline y, or -1 for
    // none. Only the part above the baseline is looked at, so lines 11 pixels apart stay apart.
    const auto inkFrom = [&card](int baseline, int from) {
        int first = -1, last = -1;
        for (int x = std::max(from, 0); x < card.width(); ++x)
            for (int y = baseline - 8; y <= baseline; ++y)
                if (qAlpha(card.pixel(x, y)) > 0) {
                    if (first < 0)
                        first = x;
                    last = x;
                }
        return std::pair{first, last};
    };
    // Where the label at x ends, measured as the card draws it.
    const auto labelEnd = [&card](int x, const QString &label) {
        return x + QFontMetricsF(softwarePictures::cardFont(true), &card)
                       .horizontalAdvance(vantor::labelInk(label));
    };
    // The value on the label's line, if any, leaves a clear column after the label's measured end: a
    // value drawn over the label's end would have ink right there. Returns where its ink begins, or -1.
    const auto valueStartsAfter = [&](int x, int baseline, const QString &label) {
        const double end = labelEnd(x, label);
        const int first = inkFrom(baseline, int(end)).first;
        if (first >= 0) {
            EXPECT_GE(first, end + 1) << label.toStdString();
        }
        return first;
    };
    const QString countLabel = "Number of Licenses:";

    select(rowTitled("Seats")); // a count of 3 beside its label
    EXPECT_GE(valueStartsAfter(0, 20, countLabel), 0);

    // "Unlimited": beside its label when the card has room for it, else on the line below; whole on the
    // card either way, its last column of ink short of the card's edge.
    select(rowTitled("Site"));
    const int beside = valueStartsAfter(0, 20, countLabel);
    const auto below = inkFrom(31, 0);
    EXPECT_TRUE((beside >= 0) != (below.first >= 0));
    EXPECT_LT(std::max(inkFrom(20, int(labelEnd(0, countLabel))).second, below.second), card.width() - 1);

    select(rowTitled("Ledger")); // one older version: 1.0, A0, one licence
    EXPECT_GE(valueStartsAfter(10, 230, "Version: "), 0);
    EXPECT_GE(valueStartsAfter(10, 245, "SN: "), 0);
    EXPECT_GE(valueStartsAfter(10, 260, "Licenses: "), 0);
}

TEST_F(SoftwareTabTest, AValueCutToItsRoomOnTheCardShowsWholeInItsTooltip)
{
    const QString url =
        QStringLiteral("https://support.example.com/office-suite/2024/knowledge-base/licensing");
    const QString serial = QStringLiteral("OS21-1234-5678-9012-3456-7890-ABCD-EFGH");
    // More lines than the notes' room holds, one word wider than a line, and text that looks like markup.
    const QString notes =
        QStringLiteral("Renew <b>before</b> March. Call https://licensing.example.com/renewals/"
                       "office-suite-2024 first. ") +
        QStringLiteral("Keep the receipt. ").repeated(12);
    SoftwareRef entry = softwareEntry("Suite", "2024", "S24", 1, "", "master");
    entry->manufacturer = QStringLiteral("Acme");
    entry->supportURL = url;
    entry->notes = notes;
    softwareList << entry << softwareEntry("Suite", "2021", serial, 1, "", "Suite2024S24");
    w->loadSoftwareList();
    select(rowTitled("Suite"));
    Canvas *card = w->softwareItemInfoCnvs();

    const struct {
        const char *what;
        QPoint at;
        QString toolTip;
    } cases[] = {
        {"a URL cut at the card's edge", {40, 110}, url},
        {"a serial number of the upgrade path", {60, 242}, serial},
        {"notes beyond their room", {40, 150}, notes},
        {"a value that fits", {25, 50}, QString()},
        {"a label", {5, 97}, QString()},
        {"nothing", {100, 400}, QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(toolTipAt(card, c.at).toStdString(), c.toolTip.toStdString()) << c.what;

    // The notes end above the upgrade path's heading: no ink between them.
    const QImage &picture = *w->gSoftwareInfoPic;
    for (int y = 198; y < 201; ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_EQ(qAlpha(picture.pixel(x, y)), 0) << x << "," << y;

    // Another row's card has no tooltips of the last one.
    select(rowTitled("Ledger"));
    EXPECT_EQ(toolTipAt(card, QPoint(40, 110)).toStdString(), "");
}

TEST_F(SoftwareTabTest, ARegisterMadeHereIsSavedAndReadBack)
{
    softwareList.clear();
    w->loadSoftwareList();
    const auto add = [this](const QString &title, const QString &count, bool unlimited) {
        w->addItemBtn()->click();
        newSoftwareWnd *d = newSoftwareWnd::instance();
        d->titleEF()->setText(title);
        d->versionEF()->setText("1");
        d->manufacturerEF()->setText("Maker of " + title);
        if (unlimited)
            d->siteUnlimitedRad()->click();
        else
            d->siteLicenseNumEF()->setText(count);
        d->okBtn()->click();
        flushDeletes();
    };
    add("Office", "3", false);
    add("Mail", "1", false);
    add("Viewer", "", true);
    setExpanded("Office", true);
    select(rowTitled("Office") + 2);
    choose("Laptop");
    select(rowTitled("Mail"));
    choose("Server");
    select(rowTitled("Mail"));
    w->editItemBtn()->click();
    newSoftwareWnd::instance()->versionEF()->setText("2");
    newSoftwareWnd::instance()->okBtn()->click();
    flushDeletes();

    QList<softwareTemplate> made;
    for (const SoftwareRef &entry : softwareList)
        made << *entry;
    ASSERT_EQ(made.size(), 4);

    QTemporaryDir folder;
    gCurPageWidth = 792;
    gCurPageHeight = 612;
    gSaveLocation = folder.filePath("register.vnt");
    ASSERT_TRUE(saveFile());
    softwareList.clear();
    ASSERT_TRUE(openRoutine(gSaveLocation, true)) << ui.calls.join('\n').toStdString();
    flushDeletes();
    ASSERT_EQ(softwareList.size(), made.size());
    for (qsizetype i = 0; i < made.size(); ++i) {
        const softwareTemplate &read = *softwareList[i];
        SCOPED_TRACE(read.title.toStdString());
        EXPECT_EQ(QStringList({read.title, read.version, read.serialnumber, read.user, read.upgrade,
                               read.manufacturer}),
                  QStringList({made[i].title, made[i].version, made[i].serialnumber, made[i].user,
                               made[i].upgrade, made[i].manufacturer}));
        EXPECT_EQ(read.licenses, made[i].licenses);
    }
    EXPECT_EQ(made[0].user, seatSlots({"", "33", ""}));
    EXPECT_EQ(made[1].user, "11");
    EXPECT_EQ(made[1].upgrade, "Mail2");
    EXPECT_EQ(made[3].upgrade, "master");
}

} // namespace
