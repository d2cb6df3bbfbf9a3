// Filling the properties panel from the selected item: the page buttons by kind, the switch back to the
// properties page, every control of the properties page, the icon search, popup rows by value, notes and
// the link target.

#include "panelfixture.h"

#include "app/projectpictures.h"
#include "app/ui/desktopservices.h"
#include "document/savedreference.h"
#include "document/typeentry.h"
#include "widgets/canvas.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

namespace
{

using namespace globalCode;

TEST_F(PanelTest, ThePropertiesPageShowsTheRecordOfEveryKind)
{
    const struct {
        int index;
        int kindRow;
        const char *icon;
        const char *position;
        int sliderMaximum;
        int sliderValue;
        bool sliderEnabled;
    } kinds[] = {
        {ws, 0, "ws4", "4 of 9", 9, 4, true},          {net, 1, "NET2", "2 of 2", 2, 2, true},
        {printer, 2, "default", "1 of 5", 5, 1, true}, {other, 3, "default", "1 of 1", 1, 1, false},
        {link, 5, "link3", "3 of 3", 3, 3, true},
    };
    for (const auto &k : kinds) {
        SCOPED_TRACE(k.icon);
        itemTemplate &record = *item(k.index);
        record.itemTitle = "Title " + QString::number(k.index);
        record.itemIcon = k.icon;
        record.nonPrinting = k.index % 2 == 1;
        record.workstationModel = "iMac";
        record.workstationNotes = "first" + vantor::kLineBreakMarker + "second";
        record.systemSerialNumber = "SN" + QString::number(k.index);
        record.system = "System 9";
        record.ram = "64";
        record.vram = "8";
        record.storage = "2000";
        record.freeStorage = "500";
        record.display = "17\"";
        record.displayModel = "Studio";
        record.displaySerialNumber = "DSN";
        select(k.index, false);

        EXPECT_EQ(w->controlsPanel()->value(), 0);
        EXPECT_TRUE(gGeneralPropertiesLoaded);
        EXPECT_EQ(w->itemNameEF()->text(), record.itemTitle);
        EXPECT_EQ(w->itemTypePop()->currentIndex(), k.kindRow);
        EXPECT_EQ(w->iconLabelFld()->text(), k.icon);
        EXPECT_EQ(w->iconNumFld()->text(), k.position);
        EXPECT_EQ(w->iconSldr()->maximum(), k.sliderMaximum);
        EXPECT_EQ(w->iconSldr()->value(), k.sliderValue);
        EXPECT_EQ(w->iconSldr()->isEnabled(), k.sliderEnabled);
        const QList<IconRef> &library = *panelRules::iconsOf(panelRules::kindOf(record.itemType));
        EXPECT_EQ(gCurIcon, library[k.sliderValue - 1]->iconImage);
        EXPECT_EQ(w->iconPreview(), gCurIcon);
        EXPECT_EQ(w->nonPrintingChk()->isChecked(), record.nonPrinting);
        EXPECT_EQ(w->workstationPop()->currentText(), "iMac");
        EXPECT_EQ(w->workstationNotesEF()->toPlainText(), "first\nsecond");
        EXPECT_EQ(w->systemSnEF()->text(), record.systemSerialNumber);
        EXPECT_EQ(w->systemEF()->text(), "System 9");
        EXPECT_EQ(w->ramEF()->text(), "64");
        EXPECT_EQ(w->vramEF()->text(), "8");
        EXPECT_EQ(w->storageEF()->text(), "2000");
        EXPECT_EQ(w->freeStorageEF()->text(), "500");
        EXPECT_EQ(w->displaySizePop()->currentText(), "17\"");
        EXPECT_EQ(w->displayPop()->currentText(), "Studio");
        EXPECT_EQ(w->displaySnEF()->text(), "DSN");
        EXPECT_TRUE(w->gUserSelecting);
    }
}

TEST_F(PanelTest, PageButtonsFollowTheKindAndAnUnknownKindKeepsThem)
{
    item(other)->itemType = "router";
    const struct {
        int index;
        bool software, devices, network;
    } cases[] = {{ws, true, true, true},      {net, false, false, true},    {printer, false, false, true},
                 {link, false, false, false}, {other, false, false, false}, // as the link item left them
                 {ws, true, true, true}};
    for (const auto &c : cases) {
        select(c.index);
        SCOPED_TRACE(item(c.index)->itemType.toStdString());
        EXPECT_TRUE(w->propertiesBBtn()->isEnabled());
        EXPECT_EQ(w->softwareBBtn()->isEnabled(), c.software);
        EXPECT_EQ(w->devicesBBtn()->isEnabled(), c.devices);
        EXPECT_EQ(w->networkBBtn()->isEnabled(), c.network);
    }
    // "Workstation" in other letter case is a workstation.
    item(other)->itemType = "Workstation";
    select(link);
    select(other);
    EXPECT_TRUE(w->softwareBBtn()->isEnabled() && w->devicesBBtn()->isEnabled() &&
                w->networkBBtn()->isEnabled());
    EXPECT_EQ(w->itemTypePop()->currentIndex(), 0);
}

TEST_F(PanelTest, APageTheKindLacksGivesWayToThePropertiesPageOnce)
{
    // An unresolvable link asks once per fill of the properties page: once here.
    item(link)->itemLink = vantor::savedReference(QDir::tempPath() + "/no such folder/map.vnt");
    const struct {
        int index;
        BevelButton *down;
    } cases[] = {{printer, w->devicesBBtn()},
                 {net, w->softwareBBtn()},
                 {link, w->networkBBtn()},
                 {link, w->devicesBBtn()}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.down->objectName().toStdString());
        select(ws);
        c.down->click();
        ui.calls.clear();
        select(c.index);
        EXPECT_TRUE(w->propertiesBBtn()->isDown());
        EXPECT_FALSE(c.down->isDown());
        EXPECT_EQ(w->controlsPanel()->value(), 0);
        EXPECT_TRUE(gGeneralPropertiesLoaded);
        EXPECT_FALSE(gDevicePropertiesLoaded || gNetworkPropertiesLoaded);
        EXPECT_EQ(ui.calls.count("messageBox:" + localization::kDialogMsg05()), c.index == link ? 1 : 0);
    }
}

TEST_F(PanelTest, APageButtonWritesThePanelBackThenShowsAndRefillsItsPage)
{
    item(ws)->ram = "64";
    select(ws);
    w->ramEF()->setText("128");
    w->networkBBtn()->click();
    EXPECT_EQ(w->controlsPanel()->value(), 3);
    EXPECT_TRUE(w->networkBBtn()->isDown());
    EXPECT_FALSE(w->propertiesBBtn()->isDown() || w->softwareBBtn()->isDown() || w->devicesBBtn()->isDown());
    EXPECT_EQ(item(ws)->ram, "128");
    EXPECT_TRUE(gGeneralPropertiesLoaded); // the page left keeps its flag
    // The page shown is filled again from the record, which holds the edit.
    w->propertiesBBtn()->click();
    EXPECT_EQ(w->ramEF()->text(), "128");
    // A press on the button that is down leaves it down, writes back and fills its page again.
    w->ramEF()->setText("256");
    w->propertiesBBtn()->click();
    EXPECT_TRUE(w->propertiesBBtn()->isDown());
    EXPECT_EQ(item(ws)->ram, "256");
    EXPECT_EQ(w->ramEF()->text(), "256");
}

TEST_F(PanelTest, AnIconOutsideTheLibraryShowsTheNotFoundPicture)
{
    item(ws)->itemIcon = "ws4";
    select(ws);
    const PictureRef found = gCurIcon;
    item(printer)->itemIcon = "toaster";
    select(printer);
    EXPECT_EQ(w->iconNumFld()->text(), "-not found-");
    EXPECT_EQ(w->iconSldr()->value(), 1);
    EXPECT_EQ(w->iconSldr()->maximum(), 5);
    EXPECT_EQ(w->iconLabelFld()->text(), "toaster");
    EXPECT_EQ(gCurIcon, found); // not changed
    ASSERT_TRUE(projectPictures::iconNotFoundIcon());
    EXPECT_EQ(w->iconPreview(), projectPictures::iconNotFoundIcon());
    // The preview shows the picture set last: a found icon after the backdrop.
    select(ws);
    EXPECT_EQ(w->iconPreview(), found);
    const QImage shown = w->iconCnvs()->grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(16, 16)), QColor(80, 0, 0));

    // A kind whose library holds only its "default" icon: the slider cannot move, whatever came before.
    item(other)->itemIcon = "DEFAULT";
    select(other);
    EXPECT_EQ(w->iconNumFld()->text(), "1 of 1");
    EXPECT_FALSE(w->iconSldr()->isEnabled());
}

TEST_F(PanelTest, APopupSelectsTheRecordsValueAppendingItWhereAllowed)
{
    itemTemplate &record = *item(ws);
    record.workstationModel = "PowerBook";
    record.display = "22\"";
    record.displayModel = "studio";
    select(ws);
    EXPECT_EQ(rows(w->workstationPop()), QStringList({"Other", "-", "Dell", "iMac", "-", "PowerBook"}));
    EXPECT_EQ(w->workstationPop()->currentIndex(), 5);
    EXPECT_EQ(w->displaySizePop()->currentText(), "Other"); // never appended
    EXPECT_EQ(w->displaySizePop()->count(), 7);
    EXPECT_EQ(w->displayPop()->currentText(), "Studio"); // another letter case finds the row
    EXPECT_EQ(w->displayPop()->count(), 3);

    // Filling again finds the appended row and adds nothing.
    w->propertiesBBtn()->click();
    EXPECT_EQ(w->workstationPop()->count(), 6);
    EXPECT_EQ(w->workstationPop()->currentIndex(), 5);

    // An empty value shows "Other", also after an item whose row was another.
    item(net)->workstationModel.clear();
    item(net)->display.clear();
    gHilitedItem = net;
    w->updateProperties();
    EXPECT_EQ(w->workstationPop()->currentIndex(), 0);
    EXPECT_EQ(w->displaySizePop()->currentIndex(), 0);
}

TEST_F(PanelTest, NotesShowEachMarkerAsALineEnd)
{
    item(ws)->workstationNotes = "a" + vantor::kLineBreakMarker + vantor::kLineBreakMarker + "b^^&&$&&^^c";
    select(ws);
    EXPECT_EQ(w->workstationNotesEF()->toPlainText(), "a\n\nb^^&&$&&^^c");
    EXPECT_EQ(w->workstationNotesEF()->document()->blockCount(), 3);
}

TEST_F(PanelTest, ALinkTargetIsResolvedOrRefused)
{
    QTemporaryDir folder;
    const QString map = folder.filePath("branch office.vnt");
    item(link)->itemLink = vantor::savedReference(map); // need not exist
    select(link);
    EXPECT_EQ(w->linkEF()->text(), "branch office.vnt");
    EXPECT_EQ(gLinkPath, QDir::cleanPath(map));
    EXPECT_TRUE(ui.calls.isEmpty());

    // A link whose folder is gone: the message, the field as it was, no target.
    item(link)->itemLink = vantor::savedReference(folder.filePath("gone/other.vnt"));
    select(link);
    EXPECT_EQ(ui.calls, QStringList{"messageBox:" + localization::kDialogMsg05()});
    EXPECT_EQ(w->linkEF()->text(), "branch office.vnt");
    EXPECT_TRUE(gLinkPath.isEmpty());

    // No link: an empty field, and a file chosen for the item and not yet written back is kept.
    item(link)->itemLink.clear();
    gLinkPath = map;
    gSelectingItem = true;
    w->updateProperties();
    gSelectingItem = false;
    EXPECT_TRUE(w->linkEF()->text().isEmpty());
    EXPECT_EQ(gLinkPath, map);
}

} // namespace

namespace
{

// The loading window closes on its own timer: a map opened at launch may ask about its link while that
// window is still in front and then goes away, taking the question's box with it.
TEST_F(MainWndTest, AQuestionOutlivesTheWindowInFrontClosingUnderIt)
{
    auto *front = new QWidget;
    front->show();
    front->activateWindow();
    QApplication::setActiveWindow(front);
    ASSERT_EQ(QApplication::activeWindow(), front);
    QTimer::singleShot(0, front, [front] { delete front; });
    DesktopServices desktop;
    desktop.messageBox("The file of the selected link cannot be found.");

    auto *second = new QWidget;
    second->show();
    QApplication::setActiveWindow(second);
    QTimer::singleShot(0, second, [second] { delete second; });
    MsgDialog dialog;
    dialog.message = "Save?";
    EXPECT_EQ(desktop.showMsgDialog(dialog), MsgDialogButton::cancel);
}

} // namespace
