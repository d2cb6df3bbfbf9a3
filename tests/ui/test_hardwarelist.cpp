// The Hardware tab as the user works it: the list built from the items with the column groups checked,
// the sorts, and cells edited in place reaching the items and the side panel.

#include "app/desktopopen.h"
#include "document/filecommands.h"
#include "document/mapfile.h"
#include "document/mapreader.h"
#include "document/protectedline.h"
#include "document/typeentry.h"
#include "panelfixture.h"
#include "settings/pageshrink.h"
#include "widgets/listbox.h"
#include "widgets/tabpanel.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace
{

using namespace globalCode;

class HardwareListTest : public PanelTest
{
  protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        list = w->hardwareLst();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }

    void checkGroups(bool system, bool memory, bool video, bool network, bool email)
    {
        w->systemChk()->setChecked(system);
        w->memoryChk()->setChecked(memory);
        w->videoChk()->setChecked(video);
        w->networkChk()->setChecked(network);
        w->emailChk()->setChecked(email);
    }

    QStringList headings() const
    {
        QStringList texts;
        for (int c = 0; c < list->columnCount(); ++c)
            texts << list->headerItem()->text(c);
        return texts;
    }
    // A column's cells, top row first, as the list keeps them.
    QStringList column(int c) const
    {
        QStringList cells;
        for (int r = 0; r < list->topLevelItemCount(); ++r)
            cells << list->cellText(r, c);
        return cells;
    }
    int columnOf(const QString &heading, int from = 0) const
    {
        return int(headings().indexOf(heading, from));
    }
    int rowOf(int itemIndex) const
    {
        return int(column(0).indexOf(QString::number(items[itemIndex]->itemID)));
    }

    void pressHeading(int c)
    {
        list->scrollTo(list->indexFromItem(list->itemAtRow(0), c));
        QHeaderView *header = list->header();
        const QPoint at(header->sectionViewportPosition(c) + header->sectionSize(c) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }
    // Clicks a cell, scrolled into view first as the user would.
    void click(int row, int c)
    {
        list->scrollTo(list->indexFromItem(list->itemAtRow(row), c));
        const QRect cell = list->visualRect(list->indexFromItem(list->itemAtRow(row), c));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Return ends an edit once the events queued by the key have run.
    static void pressReturn(QLineEdit *field)
    {
        QTest::keyClick(field, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    QLineEdit *editor(int row, int c) const { return qobject_cast<QLineEdit *>(list->cellEditor(row, c)); }
    // Clicks a cell, types over its text and leaves it by clicking the cell given.
    void edit(int row, int c, const QString &typed, int leaveRow, int leaveColumn)
    {
        click(row, c);
        QLineEdit *field = editor(row, c);
        ASSERT_TRUE(field);
        field->selectAll();
        QTest::keyClicks(field, typed);
        click(leaveRow, leaveColumn);
    }

    ListBox *list = nullptr;
};

TEST_F(HardwareListTest, EnteringTheTabListsEveryItemByTitleWithTheCheckedGroups)
{
    item(printer)->workstationModel = "Dell";
    item(printer)->workstationNotes = "desk" + vantor::kLineBreakMarker + "window";
    item(printer)->system = " spaced ";
    w->infoTabs()->setValue(1);
    EXPECT_EQ(headings(), QStringList({"", "Item", "Type", "Model", "System", "Notes", "Serial Number"}));
    EXPECT_EQ(column(1), QStringList({"link title", "network device title", "other title", "printer title",
                                      "workstation title"}));
    EXPECT_EQ(column(0), QStringList({"105", "102", "104", "103", "101"}));
    EXPECT_EQ(column(2), QStringList({"Link", "Network Device", "Other", "Printer", "Workstation"}));
    EXPECT_EQ(list->cellText(rowOf(printer), 3), "Dell");
    EXPECT_EQ(list->cellText(rowOf(printer), 5), "desk" + vantor::kLineBreakMarker + "window");
    EXPECT_EQ(list->cellText(rowOf(printer), 4), " spaced ");
    EXPECT_TRUE(list->isColumnHidden(0));
    EXPECT_EQ(list->header()->sectionResizeMode(0), QHeaderView::Fixed);

    // A box rebuilds the list at once; the items added since show.
    items << makeItem("printer", 106);
    checkGroups(true, true, true, true, true);
    EXPECT_EQ(list->columnCount(), 23);
    EXPECT_EQ(headings().mid(14),
              QStringList({"Drop", "IP Address", "Interface", "Machine/Domain Name", "Owner Name/Login",
                           "MAC Address", "Email Account", "Password", "Mail Aliases"}));
    EXPECT_EQ(list->topLevelItemCount(), 6);
    checkGroups(false, false, false, false, false);
    EXPECT_EQ(headings(), QStringList({"", "Item"}));
}

TEST_F(HardwareListTest, TheTypeColumnNamesEachKindOneWayAndAnEditKeepsTheStoredKeyword)
{
    // Items made new take the kind as the defaults spell it; the side panel writes the keyword.
    item(net)->itemType = "Workstation";
    item(printer)->itemType = "WORKSTATION";
    item(other)->itemType = "workstation";
    w->infoTabs()->setValue(1);
    for (int i : {net, printer, other})
        EXPECT_EQ(list->cellText(rowOf(i), 2), "Workstation");

    edit(rowOf(net), 1, "Renamed", rowOf(printer), 4);
    QLineEdit *field = editor(rowOf(printer), 4);
    ASSERT_TRUE(field);
    QTest::keyClicks(field, "Linux");
    pressReturn(field);
    EXPECT_EQ(item(net)->itemTitle, "Renamed");
    EXPECT_EQ(item(printer)->system, "Linux");
    EXPECT_EQ(item(net)->itemType, "Workstation");
    EXPECT_EQ(item(printer)->itemType, "WORKSTATION");
    EXPECT_EQ(list->cellText(rowOf(net), 2), "Workstation");

    // Sorting by the column sorts by the names it shows.
    pressHeading(2);
    EXPECT_EQ(column(2), QStringList({"Link", "Workstation", "Workstation", "Workstation", "Workstation"}));
}

TEST_F(HardwareListTest, HeadingsAndValuesShowWholeAndTheListScrollsWhenTheColumnsAreWider)
{
    for (int i = 0; i < 5; ++i) {
        ItemRef each = item(i);
        each->workstationModel = "OptiPlex 7090 Tower";
        each->system = "Debian GNU/Linux 12 (bookworm)";
        each->systemSerialNumber = QStringLiteral("SN-%1-WWW").arg(i * 7919, 8, 10, QChar(u'0'));
        each->ram = "16384";
        each->machineName = QStringLiteral("host%1.office.example.org").arg(i);
        each->ipAddress = QStringLiteral("192.168.100.%1").arg(200 + i);
    }
    // One note far longer than a column should grow for.
    item(printer)->workstationNotes = QString("Replaced the fuser and the drum. ").repeated(8);
    w->infoTabs()->setValue(1);

    // Cells and headings are measured as the list draws them: a shown column is at least as wide as that.
    const auto check = [this](const char *when) {
        SCOPED_TRACE(when);
        QCoreApplication::processEvents();
        QHeaderView *header = list->header();
        int total = 0;
        for (int c = 1; c < list->columnCount(); ++c) {
            SCOPED_TRACE(headings()[c].toStdString());
            EXPECT_FALSE(list->isColumnHidden(c));
            const int width = header->sectionSize(c);
            total += width;
            EXPECT_GE(width, header->sectionSizeHint(c));
            for (int r = 0; r < list->topLevelItemCount(); ++r) {
                const QModelIndex cell = list->indexFromItem(list->itemAtRow(r), c);
                if (list->itemAtRow(r)->text(c).size() < 100)
                    EXPECT_GE(width, list->sizeHintForIndex(cell).width()) << r;
                else
                    EXPECT_LT(width, list->viewport()->width() / 2) << "a long text is cut";
            }
        }
        return total;
    };

    // System, Memory and Network: wider than the list, which scrolls to show them all.
    checkGroups(true, true, false, true, false);
    int total = check("system, memory, network");
    EXPECT_GT(total, list->viewport()->width());
    EXPECT_TRUE(list->horizontalScrollBar()->isVisible());
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), total - list->viewport()->width());

    // Columns narrower than the list fill it, without a scroll bar.
    checkGroups(false, false, false, false, false);
    total = check("item only");
    EXPECT_EQ(total, list->viewport()->width());
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());

    // System only scrolls in the window as it opens; a window wider by enough shares its room again.
    checkGroups(true, false, false, false, false);
    total = check("system");
    EXPECT_TRUE(list->horizontalScrollBar()->isVisible());
    w->resizeContent(w->contentSize() + QSize(total - list->viewport()->width() + 40, 0));
    total = check("system, wider window");
    EXPECT_EQ(total, list->viewport()->width());
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
}

TEST_F(HardwareListTest, EverySortKeepsEachRowWithItsItem)
{
    const char *const models[] = {"Zeta", "Alpha", "Mid", "Beta", "Alpha"};
    for (int i = 0; i < 5; ++i)
        item(i)->workstationModel = models[i];
    w->infoTabs()->setValue(1);
    for (int c : {3, 2, 1, 3}) {
        pressHeading(c);
        for (int r = 0; r < 5; ++r) {
            const ItemRef shown = itemWithID(list->cellText(r, 0).toInt());
            ASSERT_TRUE(shown);
            EXPECT_EQ(list->cellText(r, 1), shown->itemTitle);
            EXPECT_EQ(list->cellText(r, 3), shown->workstationModel);
        }
    }
}

TEST_F(HardwareListTest, TheAddressSortOrdersByOctetsAndShowsPlainAddressesUntilTheNextRebuild)
{
    const char *const addresses[] = {"10.0.20.1", "10.0.3.1", "", "fileserver", "010.000.003.002"};
    for (int i = 0; i < 5; ++i)
        item(i)->ipAddress = addresses[i];
    w->infoTabs()->setValue(1);
    checkGroups(false, false, false, true, false);
    const int ip = columnOf("IP Address");
    pressHeading(ip);
    EXPECT_EQ(column(1), QStringList({"other title", "printer title", "network device title", "link title",
                                      "workstation title"}));
    EXPECT_EQ(column(ip), QStringList({"0.0.0.0", "0.0.0.0", "10.0.3.1", "10.0.3.2", "10.0.20.1"}));
    pressHeading(ip);
    EXPECT_EQ(column(ip), QStringList({"10.0.20.1", "10.0.3.2", "10.0.3.1", "0.0.0.0", "0.0.0.0"}));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(item(i)->ipAddress, addresses[i]);

    // Any other heading is the list's own text sort.
    EXPECT_FALSE(w->hardwareLst_HeaderPressed(columnOf("Drop")));

    w->emailChk()->setChecked(true);
    EXPECT_EQ(list->cellText(rowOf(other), ip), "fileserver");
    EXPECT_EQ(list->cellText(rowOf(link), ip), "010.000.003.002");

    items.clear();
    w->loadHardwareList();
    EXPECT_TRUE(w->hardwareLst_HeaderPressed(ip));
    EXPECT_EQ(list->topLevelItemCount(), 0);
}

TEST_F(HardwareListTest, AClickOpensAnEditorOnEditableCellsOnlyAndSelectsTheRowEitherWay)
{
    w->infoTabs()->setValue(1);
    checkGroups(true, true, true, true, true);
    const QSet<QString> fixed{"Type", "Model", "Display", "Interface"};
    for (int c = 1; c < list->columnCount(); ++c) {
        const int row = c % 5;
        SCOPED_TRACE(headings()[c].toStdString());
        click(row, c);
        EXPECT_EQ(list->currentItem(), list->itemAtRow(row));
        EXPECT_TRUE(list->itemAtRow(row)->isSelected());
        QLineEdit *field = editor(row, c);
        EXPECT_EQ(field != nullptr, !fixed.contains(headings()[c]));
        if (field) {
            QTest::keyClick(field, Qt::Key_Escape);
            QCoreApplication::processEvents();
        }
    }
}

TEST_F(HardwareListTest, AnEditReachesTheRowsItemTheSidePanelAndTheChangedFlag)
{
    w->infoTabs()->setValue(1);
    checkGroups(true, true, true, true, false);
    gDocumentChanged = false;
    // The selected item's title, left by a click on another row.
    edit(rowOf(ws), 1, "Reception PC", rowOf(net), 2);
    EXPECT_EQ(item(ws)->itemTitle, "Reception PC");
    EXPECT_EQ(w->itemNameEF()->text(), "Reception PC");
    EXPECT_TRUE(gDocumentChanged);
    // The list is not rebuilt by an edit: the row keeps its place and shows the text.
    EXPECT_EQ(list->cellText(4, 1), "Reception PC");

    // Each Serial Number column writes its own field; an item not selected leaves the panel alone.
    const int systemSerial = columnOf("Serial Number");
    const int displaySerial = columnOf("Serial Number", systemSerial + 1);
    edit(rowOf(printer), displaySerial, "DS-1", rowOf(printer), systemSerial);
    QLineEdit *field = editor(rowOf(printer), systemSerial);
    ASSERT_TRUE(field);
    QTest::keyClicks(field, "SS-1");
    pressReturn(field);
    EXPECT_EQ(item(printer)->displaySerialNumber, "DS-1");
    EXPECT_EQ(item(printer)->systemSerialNumber, "SS-1");
    EXPECT_EQ(w->itemNameEF()->text(), "Reception PC");

    // After a sort, a cell edits the item of its row, not the one at that row's old place.
    pressHeading(columnOf("Type"));
    pressHeading(columnOf("Type"));
    edit(0, columnOf("RAM"), "512", 1, 1);
    EXPECT_EQ(item(ws)->ram, "512");

    // A row whose item was deleted since the list was built takes no edit.
    const int gone = rowOf(other);
    items.removeAt(other);
    gDocumentChanged = false;
    edit(gone, 1, "Ghost", 0, 2);
    EXPECT_FALSE(gDocumentChanged);
    for (const ItemRef &each : items)
        EXPECT_NE(each->itemTitle, "Ghost");
}

// Items the map loses while the list shows (a smaller page in Map Settings drops those beyond it) leave
// the list at once, an editor open on one of their cells too, and nothing typed there is stored.
TEST_F(HardwareListTest, RowsOfItemsGoneFromTheMapLeaveTheListAtOnce)
{
    w->infoTabs()->setValue(1);
    const QStringList kept{QString::number(item(ws)->itemID), QString::number(item(net)->itemID)};
    click(rowOf(other), 1);
    const QPointer<QLineEdit> field = editor(rowOf(other), 1);
    ASSERT_TRUE(field);
    field->selectAll();
    QTest::keyClicks(field, "Ghost");

    // The printer, other and link items stand right of a page 300 points wide.
    gDesiredPageWidth = 300;
    gDesiredPageHeight = gCurPageHeight;
    resizeDeleteItem();
    QCoreApplication::processEvents();
    ASSERT_EQ(items.size(), 2);
    QStringList listed = column(0);
    listed.sort();
    EXPECT_EQ(listed, kept);
    EXPECT_TRUE(!field || !field->isVisible());
    for (const ItemRef &each : items)
        EXPECT_NE(each->itemTitle, "Ghost");

    // The rows left take edits as before.
    edit(rowOf(net), 1, "Switch", rowOf(ws), 2);
    EXPECT_EQ(item(net)->itemTitle, "Switch");

    // An edit open on a row that stays goes on while the rows of other items go.
    click(rowOf(ws), 1);
    QLineEdit *open = editor(rowOf(ws), 1);
    ASSERT_TRUE(open);
    open->selectAll();
    QTest::keyClicks(open, "Desk");
    gDesiredPageWidth = 200;
    resizeDeleteItem();
    QCoreApplication::processEvents();
    ASSERT_EQ(items.size(), 1);
    ASSERT_EQ(editor(rowOf(ws), 1), open);
    pressReturn(open);
    EXPECT_EQ(item(ws)->itemTitle, "Desk");
}

TEST_F(HardwareListTest, TabAndLeavingTheTabEndAnEditEscapeDropsIt)
{
    item(printer)->system = "before";
    const struct {
        const char *how;
        std::function<void(QLineEdit *)> end;
        QString stored;
    } ends[] = {
        {"Tab", [](QLineEdit *field) { QTest::keyClick(field, Qt::Key_Tab); }, "by Tab"},
        {"Escape", [](QLineEdit *field) { QTest::keyClick(field, Qt::Key_Escape); }, "by Tab"},
        {"layout tab", [this](QLineEdit *) { w->infoTabs()->setValue(0); }, "by layout tab"},
    };
    for (const auto &end : ends) {
        SCOPED_TRACE(end.how);
        w->infoTabs()->setValue(1);
        click(rowOf(printer), 4);
        QLineEdit *field = editor(rowOf(printer), 4);
        ASSERT_TRUE(field);
        field->setText(QStringLiteral("by ") + end.how);
        end.end(field);
        QCoreApplication::processEvents();
        EXPECT_EQ(item(printer)->system, end.stored);
        EXPECT_FALSE(list->cellEditor(rowOf(printer), 5));
    }
}

TEST_F(HardwareListTest, LeavingACellAsItOpenedStoresNothingAfterTheAddressSort)
{
    item(printer)->ipAddress = "";
    item(net)->ipAddress = "010.001.001.001";
    w->infoTabs()->setValue(1);
    checkGroups(false, false, false, true, false);
    const int ip = columnOf("IP Address");
    pressHeading(ip);
    gDocumentChanged = false;
    click(rowOf(printer), ip);
    ASSERT_TRUE(editor(rowOf(printer), ip));
    click(rowOf(net), ip);
    click(rowOf(ws), 1);
    EXPECT_EQ(item(printer)->ipAddress, "");
    EXPECT_EQ(item(net)->ipAddress, "010.001.001.001");
    EXPECT_FALSE(gDocumentChanged);
}

TEST_F(HardwareListTest, ThePasswordShowsMaskedIsEditedHiddenAndStoredExactly)
{
    item(ws)->password = "pa ss";
    w->infoTabs()->setValue(1);
    checkGroups(false, false, false, false, true);
    const int password = columnOf("Password");
    const int row = rowOf(ws);
    EXPECT_EQ(list->itemAtRow(row)->text(password), QString(5, QChar(0x2022)));
    EXPECT_EQ(list->cellText(row, password), "pa ss");
    click(row, password);
    QLineEdit *field = editor(row, password);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->echoMode(), QLineEdit::Password);
    EXPECT_EQ(field->text(), "pa ss");
    field->end(false);
    field->insert(" 2\u00e9");
    pressReturn(field);
    EXPECT_EQ(item(ws)->password, "pa ss 2\u00e9");
    EXPECT_EQ(list->itemAtRow(row)->text(password), QString(8, QChar(0x2022)));
}

// A cell's rule applies to what the user brings into it: a paste keeps its words apart and leaves a copied
// line's end out; the line ends of the note the cell opened with are the note's own, and stay.
TEST_F(HardwareListTest, AnEditedCellKeepsWhatTheUserBringsToOneLineAndWhatItHeldAsItWas)
{
    const QString marker = vantor::kLineBreakMarker;
    enum Entry { typed, pasted };
    const struct {
        const char *name;
        QString note;
        Entry entry;
        QString entered;
        QString stored;
    } cases[] = {
        {"a note whose lines end in CR", "Main switch\rUPS below", typed, " ok", "Main switch\rUPS below ok"},
        {"a note with the line-break mark", "Main switch" + marker + "UPS below", typed, " ok",
         "Main switch" + marker + "UPS below ok"},
        {"a paste after CR line ends", "Main switch\rUPS below", pasted, " ok\n",
         "Main switch\rUPS below ok"},
        {"a pasted cell of a spreadsheet", "Rack", pasted, "\tPro\tEd\r\n", "Rack Pro Ed"},
        {"pasted lines", "Rack", pasted, " 1\n2\r\n3\r", "Rack 1 2 3"},
    };
    w->infoTabs()->setValue(1);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        item(ws)->workstationNotes = c.note;
        w->infoTabs()->setValue(0);
        w->infoTabs()->setValue(1);
        const int notes = columnOf(list->headerItem()->text(5));
        const QString shown = list->itemAtRow(rowOf(ws))->text(notes);
        click(rowOf(ws), notes);
        QLineEdit *field = editor(rowOf(ws), notes);
        ASSERT_TRUE(field);
        field->end(false);
        if (c.entry == typed) {
            QTest::keyClicks(field, c.entered);
        } else {
            QApplication::clipboard()->setText(c.entered);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        }
        pressReturn(field);
        EXPECT_EQ(item(ws)->workstationNotes, c.stored);
        // The cell shows the note as it shows any note of the map.
        EXPECT_EQ(list->cellText(rowOf(ws), notes), c.stored);
        EXPECT_TRUE(list->itemAtRow(rowOf(ws))->text(notes).startsWith(shown));
    }
}

// A cell's editor opens with the whole of a field, however long: closed without an edit it stores nothing,
// and the map stays unchanged.
TEST_F(HardwareListTest, ALongNoteOpenedAndClosedWithoutAnEditStaysWholeAndUnchanged)
{
    const QString note = QString(40000, u'n') + u'\r' + QString(78000, u'o');
    item(ws)->workstationNotes = note;
    w->infoTabs()->setValue(1);
    gDocumentChanged = false;
    const int notes = columnOf(list->headerItem()->text(5));
    click(rowOf(ws), notes);
    QLineEdit *field = editor(rowOf(ws), notes);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text().size(), note.size());
    pressReturn(field);
    EXPECT_TRUE(item(ws)->workstationNotes == note);
    EXPECT_FALSE(gDocumentChanged);
}

TEST_F(HardwareListTest, AnOpenEditorIsStoredInItsOwnMapBeforeTheMapIsSavedClosedOrReplaced)
{
    // Two files of one map: the second a copy, so every row of the first has an item of the same id there.
    QTemporaryDir folder;
    const QString pristine = folder.filePath("pristine.vnt");
    const QString office = folder.filePath("office.vnt");
    const QString copy = folder.filePath("copy.vnt");
    gSaveLocation = pristine;
    ASSERT_TRUE(saveFile());
    const QString title = item(printer)->itemTitle;
    const auto titleIn = [title](const QString &path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return MapReader::read(file.readAll(), cipherKey()).items.value(printer)->itemTitle;
    };

    const struct {
        const char *how;
        std::function<void()> run;
        bool asks;
        bool replaced;
    } cases[] = {
        {"File > Save", [this] { w->_FileSave_Action(); }, false, false},
        {"File > Close", [] { mainWndCancelClose(false); }, true, false},
        {"Quit", [] { mainWndCancelClose(true); }, true, false},
        {"File > New", [this] { w->_FileNew_Action(); }, true, false},
        {"File > Open",
         [this, copy] {
             ui.fileAnswers = {copy};
             w->_FileOpen_Action();
         },
         true, true},
        {"a second start's hand-over", [copy] { openDesktopDocument(copy); }, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        for (const QString &file : {office, copy}) {
            QFile::remove(file);
            ASSERT_TRUE(QFile::copy(pristine, file));
        }
        ASSERT_TRUE(openRoutine(office));
        flushDeletes();
        w = mainWnd::instance();
        list = w->hardwareLst();
        ui.calls.clear();

        // A title typed into its cell and left open, the map unchanged otherwise.
        w->infoTabs()->setValue(1);
        click(rowOf(printer), 1);
        const QPointer<QLineEdit> field = editor(rowOf(printer), 1);
        ASSERT_TRUE(field);
        field->selectAll();
        QTest::keyClicks(field, "Typed");
        ASSERT_FALSE(gDocumentChanged);

        ui.msgDialogAnswers = {MsgDialogButton::action};
        c.run();
        EXPECT_EQ(ui.calls.filter("showMsgDialog").size(), c.asks ? 1 : 0);
        EXPECT_EQ(titleIn(office), "Typed");
        EXPECT_EQ(titleIn(copy), title);

        // The editor is closed: Return, or leaving it, stores nothing more anywhere.
        QCoreApplication::processEvents();
        if (field)
            pressReturn(field);
        EXPECT_EQ(item(printer)->itemTitle, c.replaced ? title : "Typed");
        EXPECT_EQ(gSaveLocation, c.replaced ? copy : office);
        EXPECT_FALSE(gDocumentChanged);
        // The list lists the map shown, never the one it replaced.
        flushDeletes();
        w = mainWnd::instance();
        list = w->hardwareLst();
        w->infoTabs()->setValue(1);
        EXPECT_EQ(list->cellText(rowOf(printer), 1), c.replaced ? title : "Typed");
    }
}

} // namespace
