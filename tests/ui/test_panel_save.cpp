// Writing the properties panel back: the pages filled from the selected item and only those, field by
// field; what viewing an item must never change in its record; and the loaded-flag rule that keeps one
// item's fields out of another.

#include "panelfixture.h"
#include "testdatacopy.h"

#include "document/filecommands.h"
#include "document/itemlifecycle.h"
#include "document/mapfile.h"
#include "document/mapreader.h"
#include "document/protectedline.h"
#include "document/savedreference.h"
#include "document/typeentry.h"
#include "editor/canvasinput.h"
#include "editor/ui/reorderwnd.h"
#include "mainwindow/tabswitch.h"
#include "settings/ui/editlistwnd.h"
#include "settings/ui/mapsettingswnd.h"
#include "widgets/listbox.h"
#include "widgets/tabpanel.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace
{

using namespace globalCode;

int rowOf(QComboBox *popup, const QString &text)
{
    return popup->findText(text);
}

// The user's edits of every field of the properties page.
void editPropertiesPage(::mainWnd &w)
{
    w.itemNameEF()->setText("Edited");
    w.nonPrintingChk()->setChecked(!w.nonPrintingChk()->isChecked());
    w.workstationPop()->setCurrentIndex(rowOf(w.workstationPop(), "Dell"));
    w.workstationNotesEF()->selectAll();
    w.workstationNotesEF()->insertPlainText("a\n\nb");
    w.systemSnEF()->setText("SN-9");
    w.systemEF()->setText("Linux 6");
    w.ramEF()->setText("lots");
    w.vramEF()->setText("");
    w.storageEF()->setText("4000");
    w.freeStorageEF()->setText("100");
    w.displaySizePop()->setCurrentIndex(rowOf(w.displaySizePop(), "24\""));
    w.displayPop()->setCurrentIndex(rowOf(w.displayPop(), "Studio"));
    w.displaySnEF()->setText("DSN-9");
}

void editNetworkPage(::mainWnd &w)
{
    w.ipAddressEF()->setText("10.0.0.9");
    w.dropNumberEF()->setText("D42");
    w.ownerNameEF()->setText("Ada");
    w.machineNameEF()->setText("ada-pc");
    w.interfaceTypePop()->setCurrentIndex(rowOf(w.interfaceTypePop(), "Fibre"));
    w.MACAddressEF()->setText("00:11:22:33:44:55");
    w.emailNameEF()->setText("ada@example.org");
    w.passwordEF()->setText("secret");
    w.aliasesEF()->setText("a@example.org");
}

TEST_F(PanelTest, EveryLoadedPageReachesTheRecordOfEveryKind)
{
    for (int index : {ws, net, printer, other, link}) {
        SCOPED_TRACE(index);
        const QString kind = item(index)->itemType;
        select(index);
        editPropertiesPage(*w);
        w->saveProperties();
        const itemTemplate &record = *item(index);
        EXPECT_EQ(record.itemTitle, "Edited");
        EXPECT_EQ(record.itemType, kind);
        EXPECT_TRUE(record.nonPrinting);
        EXPECT_EQ(record.workstationModel, "Dell");
        EXPECT_EQ(record.workstationNotes, "a" + vantor::kLineBreakMarker + vantor::kLineBreakMarker + "b");
        EXPECT_EQ(record.systemSerialNumber, "SN-9");
        EXPECT_EQ(record.system, "Linux 6");
        EXPECT_EQ(record.ram, "lots");
        EXPECT_EQ(record.vram, "");
        EXPECT_EQ(record.storage, "4000");
        EXPECT_EQ(record.freeStorage, "100");
        EXPECT_EQ(record.display, "24\"");
        EXPECT_EQ(record.displayModel, "Studio");
        EXPECT_EQ(record.displaySerialNumber, "DSN-9");
        EXPECT_EQ(record.itemIcon, "default");
        EXPECT_TRUE(gDocumentChanged);

        if (index == link)
            continue; // a link item has no network page
        w->networkBBtn()->click();
        EXPECT_EQ(w->controlsPanel()->value(), 3);
        editNetworkPage(*w);
        w->saveProperties();
        EXPECT_EQ(record.ipAddress, "10.0.0.9");
        EXPECT_EQ(record.dropNumber, "D42");
        EXPECT_EQ(record.ownerName, "Ada");
        EXPECT_EQ(record.machineName, "ada-pc");
        EXPECT_EQ(record.itemInterface, "Fibre");
        EXPECT_EQ(record.MAC, "00:11:22:33:44:55");
        EXPECT_EQ(record.account, "ada@example.org");
        EXPECT_EQ(record.password, "secret");
        EXPECT_EQ(record.aliases, "a@example.org");
        w->propertiesBBtn()->click();
    }
}

TEST_F(PanelTest, AWriteBackThatStoresNothingNewLeavesTheMapUnchanged)
{
    item(ws)->ram = "64";
    select(ws);
    w->ramEF()->setText("128");
    clearLoadedFlags();
    gDocumentChanged = false;
    w->saveProperties();
    EXPECT_EQ(item(ws)->ram, "64");
    EXPECT_FALSE(gDocumentChanged);

    // Looking at every item of a real map on every page, and at the other tabs, changes nothing.
    ASSERT_TRUE(openRoutine(testDataCopy(QStringLiteral("seed-current.vnt"))));
    w = mainWnd::instance();
    ASSERT_FALSE(gDocumentChanged);
    for (int i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        select(i);
        for (QAbstractButton *page :
             {w->networkBBtn(), w->devicesBBtn(), w->softwareBBtn(), w->propertiesBBtn()})
            page->click();
        w->saveProperties();
        w->infoTabs()->setValue(1);
        w->infoTabs()->setValue(0);
        EXPECT_FALSE(gDocumentChanged);
    }
}

TEST_F(PanelTest, EveryEditOfAFieldMarksTheMapChanged)
{
    struct Case {
        const char *name;
        std::function<void(::mainWnd &)> edit;
        bool networkPage;
    };
    const Case cases[] = {
        {"title", [](::mainWnd &w) { w.itemNameEF()->setText("Edited"); }, false},
        {"serial number", [](::mainWnd &w) { w.systemSnEF()->setText("SN-9"); }, false},
        {"notes", [](::mainWnd &w) { w.workstationNotesEF()->insertPlainText("more"); }, false},
        {"non-printing", [](::mainWnd &w) { w.nonPrintingChk()->click(); }, false},
        {"model",
         [](::mainWnd &w) { w.workstationPop()->setCurrentIndex(rowOf(w.workstationPop(), "Dell")); }, false},
        {"address", [](::mainWnd &w) { w.ipAddressEF()->setText("10.0.0.9"); }, true},
        {"drop number", [](::mainWnd &w) { w.dropNumberEF()->setText("D42"); }, true},
        {"password", [](::mainWnd &w) { w.passwordEF()->setText("secret"); }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        select(printer);
        select(ws);
        if (c.networkPage)
            w->networkBBtn()->click();
        gDocumentChanged = false;
        c.edit(*w);
        w->saveProperties();
        EXPECT_TRUE(gDocumentChanged);
        w->propertiesBBtn()->click();
    }
}

// A page button, or the context menu's Ping, writes the panel back before it fills the page it shows:
// what was typed reaches the record and shows again on the properties page, and only a value that really
// changed marks the map changed.
TEST_F(PanelTest, EveryRefillOfThePanelKeepsWhatWasTypedAndMarksOnlyARealChange)
{
    const auto ping = [](::mainWnd &w) {
        QAction entry(localization::kButtonPing());
        w.drawingCanvas_ContextualMenuAction(&entry);
    };
    const auto settingsOk = [this](const QString &width, const QString &height) {
        return [this, width, height](::mainWnd &) {
            mapSettingsWnd *settings = mapSettingsWnd::instance();
            settings->pageWidthEF()->setText(width);
            settings->pageHeightEF()->setText(height);
            ui.resizeWarningAnswers = {"move"};
            settings->okBtn()->click();
            flushDeletes();
        };
    };
    // Every road by which the panel is filled again while the item it shows is still on the map. Reading
    // or making another map asks the save prompt first, and a deleted item has no record to keep.
    const struct {
        const char *name;
        std::function<void(::mainWnd &)> refill;
        int page;    // the page shown afterwards
        bool marks;  // the road marks the map changed by itself
        bool copies; // the road adds a copy of the item, selected
    } refills[] = {
        {"Properties page button", [](::mainWnd &w) { w.propertiesBBtn()->click(); }, 0, false, false},
        {"Software page button", [](::mainWnd &w) { w.softwareBBtn()->click(); }, 1, false, false},
        {"Devices page button", [](::mainWnd &w) { w.devicesBBtn()->click(); }, 2, false, false},
        {"Network page button", [](::mainWnd &w) { w.networkBBtn()->click(); }, 3, false, false},
        {"Ping", ping, 3, false, false},
        {"another tab and back",
         [](::mainWnd &w) {
             w.infoTabs()->setValue(tabSwitch::statisticsTab);
             w.infoTabs()->setValue(tabSwitch::layoutTab);
         },
         0, false, false},
        {"a press on another item", [](::mainWnd &) { mapEditing::selectItem(printer); }, 0, false, false},
        {"Add Item", [](::mainWnd &w) { w._SiteAddItem_Action(); }, 0, true, false},
        {"Duplicate Item", [](::mainWnd &w) { w._SiteDuplicateItem_Action(); }, 0, true, true},
        {"Reorder Items, Done",
         [this](::mainWnd &) {
             reorderWnd *reorder = reorderWnd::instance();
             reorder->reorderListbox()->setCurrentRow(link);
             reorder->moveUpBtn()->click();
             reorder->PushButton1()->click();
             flushDeletes();
         },
         0, true, false},
        {"Map Settings, OK", settingsOk("8.5", "11"), 0, true, false},
        {"Map Settings, OK on a smaller page, Move", settingsOk("7", "7"), 0, true, false},
        {"a cell edited in the hardware list",
         [](::mainWnd &w) {
             w.infoTabs()->setValue(tabSwitch::hardwareTab);
             w.hardwareLst_CellClick(0, 1, 0, 0);
             auto *cell = qobject_cast<QLineEdit *>(w.hardwareLst()->cellEditor(0, 1));
             ASSERT_TRUE(cell);
             cell->setText("Edited in the list");
             QTest::keyClick(cell, Qt::Key_Return);
             QCoreApplication::processEvents();
             w.infoTabs()->setValue(tabSwitch::layoutTab);
         },
         0, true, false},
        {"the type editor's Done",
         [this](::mainWnd &) {
             editListWnd::instance()->doneBtn()->click();
             flushDeletes();
         },
         0, true, false},
    };
    for (const auto &r : refills) {
        for (const bool typed : {true, false}) {
            SCOPED_TRACE(std::string(r.name) + (typed ? ", typed" : ", nothing typed"));
            items = oneOfEachKind();
            gCurPageWidth = 612;
            gCurPageHeight = 792;
            ggUnit = "inches";
            w->infoTabs()->setValue(tabSwitch::layoutTab);
            const ItemRef shown = item(ws);
            shown->ipAddress.clear(); // Ping refuses an empty address at once and sends nothing
            shown->ram = "64";
            shown->systemSerialNumber = "SN-1";
            select(ws, false);
            w->propertiesBBtn()->click();
            ASSERT_EQ(w->ramEF()->text(), "64");
            gDocumentChanged = false;
            if (typed) {
                w->ramEF()->selectAll();
                QTest::keyClicks(w->ramEF(), "128");
                w->systemSnEF()->selectAll();
                QTest::keyClicks(w->systemSnEF(), "SN-9");
            }
            r.refill(*w);
            EXPECT_EQ(w->controlsPanel()->value(), r.page);
            EXPECT_EQ(shown->ram, typed ? "128" : "64");
            EXPECT_EQ(shown->systemSerialNumber, typed ? "SN-9" : "SN-1");
            EXPECT_EQ(gDocumentChanged, typed || r.marks);
            if (r.copies) {
                // A copy takes the record as typed, serial numbers excepted.
                EXPECT_EQ(item(gHilitedItem)->itemTitle, shown->itemTitle + " copy");
                EXPECT_EQ(item(gHilitedItem)->ram, typed ? "128" : "64");
                EXPECT_EQ(w->ramEF()->text(), typed ? "128" : "64");
            }
            // Shown again, the item shows what was typed.
            select(int(items.indexOf(shown)));
            w->propertiesBBtn()->click();
            EXPECT_EQ(w->ramEF()->text(), typed ? "128" : "64");
            EXPECT_EQ(w->systemSnEF()->text(), typed ? "SN-9" : "SN-1");
        }
    }
}

TEST_F(PanelTest, WhatWasTypedIsKeptThroughQuitAndSave)
{
    QTemporaryDir folder;
    gSaveLocation = folder.filePath("office.vnt");
    const auto savedSerial = [&] {
        QFile file(gSaveLocation);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return MapReader::read(file.readAll(), cipherKey()).items.value(ws)->systemSerialNumber;
    };

    // Typed, then Quit: the prompt sees the typing, and Save stores it.
    gDocumentChanged = false;
    w->systemSnEF()->setText("SN-TYPED");
    ui.msgDialogAnswers = {MsgDialogButton::action};
    EXPECT_FALSE(mainWndCancelClose(true));
    EXPECT_EQ(ui.calls.filter("showMsgDialog").size(), 1);
    EXPECT_EQ(shell.calls, QStringList{"quit"});
    EXPECT_EQ(savedSerial(), "SN-TYPED");

    // Saved, typed again, then Quit: asked again.
    ui.calls.clear();
    EXPECT_TRUE(saveFile());
    w->systemSnEF()->setText("SN-AGAIN");
    ui.msgDialogAnswers = {MsgDialogButton::action};
    EXPECT_FALSE(mainWndCancelClose(true));
    EXPECT_EQ(ui.calls.filter("showMsgDialog").size(), 1);
    EXPECT_EQ(savedSerial(), "SN-AGAIN");
}

// Notes with TABs pasted into them read back from the map file as the record showed them: the file keeps
// their line ends as TABs, so a TAB kept would come back as a line end.
TEST_F(PanelTest, NotesPastedWithTabsReadBackAfterASaveAndAReopenAsTheyWereStored)
{
    const struct {
        const char *name;
        QString pasted;
        QString shown; // by the notes area, after the save and the reopen
    } cases[] = {
        {"TABs on two lines", "Port\t12\nCable\tblue", "Port 12\nCable blue"},
        {"a TAB at each end", "\tPort\t", " Port "},
        {"TABs only", "\t\t", "  "},
    };
    QTemporaryDir folder;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        select(ws);
        w->workstationNotesEF()->selectAll();
        w->workstationNotesEF()->insertPlainText(c.pasted);
        w->saveProperties();
        const QString stored = item(ws)->workstationNotes;
        EXPECT_EQ(panelRules::notesForField(stored), c.shown);
        gSaveLocation = folder.filePath("office.vnt");
        ASSERT_TRUE(saveFile());
        ASSERT_TRUE(openRoutine(gSaveLocation));
        w = mainWnd::instance();
        EXPECT_EQ(item(ws)->workstationNotes, stored);
        select(ws);
        EXPECT_EQ(w->workstationNotesEF()->toPlainText(), c.shown);
    }
}

TEST_F(PanelTest, OnlyThePageFilledForTheNewSelectionIsWrittenIntoIt)
{
    item(printer)->ram = "16";
    select(ws);
    w->networkBBtn()->click();
    select(printer);
    EXPECT_EQ(w->controlsPanel()->value(), 3);
    // The properties page still holds the workstation's values; the printer keeps its own.
    w->saveProperties();
    EXPECT_EQ(item(printer)->ram, "16");
    EXPECT_EQ(item(printer)->itemTitle, "printer title");
}

TEST_F(PanelTest, DevicesAreWrittenBackAsRowsJoinedByTabs)
{
    const struct {
        QStringList rows;
        const char *devices;
    } cases[] = {{{"A", "B"}, "A\tB"}, {{"Scanner"}, "Scanner"}, {{}, ""}, {{""}, ""}};
    select(ws);
    gDevicePropertiesLoaded = true;
    for (const auto &c : cases) {
        w->devicesLst()->clear();
        for (const QString &row : c.rows)
            w->devicesLst()->addTopLevelItem(new QTreeWidgetItem(QStringList{row}));
        w->saveProperties();
        EXPECT_EQ(item(ws)->devices, c.devices);
    }
}

TEST_F(PanelTest, ViewingAnItemNeverChangesItsRecord)
{
    itemTemplate &record = *item(ws);
    record.display = "22\"";          // none of the popup's rows
    record.workstationModel = "imac"; // a row in other letter case
    record.displayModel = "";         // shows "Other"
    record.itemInterface = "ETHERNET";
    record.workstationNotes = "old\rline ends";
    select(ws);
    w->networkBBtn()->click();
    EXPECT_EQ(w->displaySizePop()->currentText(), "Other");
    EXPECT_EQ(w->workstationPop()->currentText(), "iMac");
    w->saveProperties();
    EXPECT_EQ(record.display, "22\"");
    EXPECT_EQ(record.workstationModel, "imac");
    EXPECT_EQ(record.displayModel, "");
    EXPECT_EQ(record.itemInterface, "ETHERNET");
    EXPECT_EQ(record.workstationNotes, "old\rline ends");

    // A kind the panel does not know keeps its text, though the kind popup still shows the last kind.
    item(other)->itemType = "Router";
    w->propertiesBBtn()->click();
    select(printer);
    select(other);
    EXPECT_EQ(w->itemTypePop()->currentText(), "Printer");
    w->saveProperties();
    EXPECT_EQ(item(other)->itemType, "Router");

    // Once the user chooses, the choice is written.
    select(ws);
    w->displaySizePop()->setCurrentIndex(rowOf(w->displaySizePop(), "17\""));
    w->workstationPop()->setCurrentIndex(rowOf(w->workstationPop(), "Dell"));
    w->saveProperties();
    EXPECT_EQ(record.display, "17\"");
    EXPECT_EQ(record.workstationModel, "Dell");
}

TEST_F(PanelTest, TheLinkTargetIsStoredOnceAndOtherKindsLinkNowhere)
{
    QTemporaryDir folder;
    const QString map = folder.filePath("branch.vnt");
    item(link)->itemLink = "kept.vnt";
    select(link);
    ui.calls.clear();
    gLinkPath = map;
    w->saveProperties();
    EXPECT_EQ(item(link)->itemLink, vantor::savedReference(map));
    EXPECT_TRUE(gLinkPath.isEmpty());
    w->saveProperties();
    EXPECT_EQ(item(link)->itemLink, vantor::savedReference(map));

    item(printer)->itemLink = "stale.vnt";
    select(printer);
    ui.calls.clear();
    w->saveProperties();
    EXPECT_TRUE(item(printer)->itemLink.isEmpty());

    // A link item made a workstation links nowhere.
    select(link);
    w->itemTypePop()->setCurrentIndex(0);
    w->saveProperties();
    EXPECT_EQ(item(link)->itemType, "workstation");
    EXPECT_TRUE(item(link)->itemLink.isEmpty());
}

// The loaded-flag rule, moment by moment: without it the write-back would pour one item's page into
// another.
TEST_F(PanelTest, AnEditOnAPageLeftReachesItsItemAtTheNextSelection)
{
    item(ws)->ram = "64";
    select(ws);
    w->ramEF()->setText("128");
    w->networkBBtn()->click();
    select(net);
    EXPECT_EQ(item(ws)->ram, "128");
    EXPECT_TRUE(item(net)->ram.isEmpty());
}

TEST_F(PanelTest, ANewItemKeepsTheNetworkFieldsItWasMadeWith)
{
    item(ws)->ipAddress = "10.1.1.1";
    select(ws);
    w->networkBBtn()->click(); // the network page is filled for the workstation
    w->propertiesBBtn()->click();
    gDefaultItem = "printer";
    newItem();
    const ItemRef made = items.last();
    EXPECT_EQ(made->ipAddress, "0.0.0.0");
    select(ws);
    EXPECT_EQ(made->ipAddress, "0.0.0.0");
    EXPECT_EQ(made->itemInterface, "Other");
}

TEST_F(PanelTest, AnotherMapsItemsKeepTheirOwnFields)
{
    item(ws)->ipAddress = "10.1.1.1";
    select(ws);
    w->networkBBtn()->click();
    ASSERT_TRUE(openRoutine(testDataCopy(QStringLiteral("seed-current.vnt"))));
    w = mainWnd::instance();
    const QString first = items[0]->ipAddress;
    const QString firstTitle = items[0]->itemTitle;
    ASSERT_GT(items.size(), 1);
    select(1);
    EXPECT_EQ(items[0]->ipAddress, first);
    EXPECT_EQ(items[0]->itemTitle, firstTitle);
}

TEST_F(PanelTest, AnAddressEditedInTheHardwareListIsKeptWhenTheLayoutTabReturns)
{
    select(ws);
    w->networkBBtn()->click();
    w->propertiesBBtn()->click(); // the network page stays filled, the properties page shown
    w->infoTabs()->setValue(1);
    w->networkChk()->setChecked(true);
    ListBox *list = w->hardwareLst();
    const int ip = 8; // after the key, the Item, the System group's five and the Drop
    ASSERT_EQ(list->headerItem()->text(ip), "IP Address");
    int row = 0;
    while (row < list->topLevelItemCount() && list->cellText(row, 0) != "101")
        ++row;
    w->hardwareLst_CellClick(row, ip, 0, 0);
    auto *field = qobject_cast<QLineEdit *>(list->cellEditor(row, ip));
    ASSERT_TRUE(field);
    field->setText("192.168.7.7");
    QTest::keyClick(field, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(item(ws)->ipAddress, "192.168.7.7");
    w->infoTabs()->setValue(0);
    EXPECT_EQ(item(ws)->ipAddress, "192.168.7.7");
}

TEST_F(PanelTest, RefillingTheTypePopupsNeverWritesIntoTheItemSelectedBefore)
{
    item(ws)->itemInterface = "Fibre";
    select(ws);
    w->networkBBtn()->click();
    EXPECT_EQ(w->interfaceTypePop()->currentText(), "Fibre");
    gDocumentChanged = false;
    select(net);
    EXPECT_EQ(item(ws)->itemInterface, "Fibre");
    // Filling the new item's page is no choice of the user's either.
    EXPECT_TRUE(item(net)->itemInterface.isEmpty());
}

TEST_F(PanelTest, ValuesLongerThanATypingLimitAreShownAndWrittenBackWhole)
{
    const QString address = "fileserver.branch.example.org"; // longer than the field's 15
    item(ws)->ipAddress = address;
    item(ws)->dropNumber = "D12345";
    item(ws)->ram = QString(30, u'9');
    select(ws);
    EXPECT_EQ(w->ramEF()->text(), QString(30, u'9'));
    w->networkBBtn()->click();
    EXPECT_EQ(w->ipAddressEF()->text(), address);
    EXPECT_EQ(w->dropNumberEF()->text(), "D12345");
    w->saveProperties();
    EXPECT_EQ(item(ws)->ipAddress, address);
    EXPECT_EQ(item(ws)->dropNumber, "D12345");
    select(net);
    EXPECT_EQ(item(ws)->ram, QString(30, u'9'));
}

} // namespace
