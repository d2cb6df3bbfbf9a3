/*
 * Tests for the document's global records: the start values of fresh item, software, icon and
 * message records; item references that stay valid while the global list grows; the lookups by ID
 * and by icon name; resetDocument returning every global to its load-time value; and the changed
 * flag's listener. Each test starts and ends with resetDocument, because all of these records are
 * process-wide globals that one test would otherwise leave set for the next.
 */
#include "document/globalcode.h"
#include "document/messagetemplate.h"

#include <gtest/gtest.h>

namespace
{

class Records : public ::testing::Test
{
  protected:
    // Resetting on both sides keeps each test's globals apart, whichever test runs first or fails
    // halfway.
    void SetUp() override { globalCode::resetDocument(); }
    void TearDown() override { globalCode::resetDocument(); }
};

TEST_F(Records, FreshRecordsHoldTheirInitialValues)
{
    const itemTemplate item;
    // A fresh item's parent list holds one entry, 0, rather than being empty.
    EXPECT_EQ(item.itemParent, QList<int>{0});
    EXPECT_TRUE(item.itemType.isEmpty());
    EXPECT_TRUE(item.itemTitle.isEmpty());
    EXPECT_EQ(item.itemID, 0);
    EXPECT_EQ(item.itemXLoc, 0);
    EXPECT_EQ(item.itemYLoc, 0);
    EXPECT_FALSE(item.nonPrinting);
    EXPECT_FALSE(item.messages);
    EXPECT_FALSE(item.hideChildren);
    EXPECT_TRUE(item.MAC.isEmpty());

    const softwareTemplate software;
    EXPECT_EQ(software.licenses, 1); // a single licence held by nobody
    EXPECT_TRUE(software.user.isEmpty());
    EXPECT_TRUE(software.upgrade.isEmpty());
    EXPECT_EQ(software.expandedRow, 0);

    const itemIconTemplate icon;
    EXPECT_EQ(icon.iconImage, nullptr);
    EXPECT_TRUE(icon.iconName.isEmpty());

    const messageTemplate message;
    EXPECT_FALSE(message.newMessage);
    EXPECT_TRUE(message.headers.isEmpty() && message.contents.isEmpty() && message.id.isEmpty());
    EXPECT_TRUE(message.completedDate.isEmpty() && message.completedBy.isEmpty());
}

TEST_F(Records, AHeldItemSurvivesInsertionsIntoTheList)
{
    // The list holds shared references, so a reference taken before the list changes points at the
    // same record afterwards.
    auto root = std::make_shared<itemTemplate>();
    root->itemTitle = "root";
    globalCode::items.append(root);
    const ItemRef held = globalCode::items[0];
    // After 100 insertions at the front the root moves from index 0 to index 100, the last one.
    for (int i = 0; i < 100; ++i)
        globalCode::items.insert(0, std::make_shared<itemTemplate>());
    // Renaming through the held reference shows up on the list's last element, so the record was
    // not copied when the list moved its entries.
    held->itemTitle = "renamed";
    EXPECT_EQ(globalCode::items.last()->itemTitle, "renamed");
}

TEST_F(Records, LookupsTakeTheFirstMatchInArrayOrder)
{
    // Both items get ID 7, so only the search order decides which one is found.
    for (const char *title : {"a", "b"}) {
        auto item = std::make_shared<itemTemplate>();
        item->itemID = 7;
        item->itemTitle = title;
        globalCode::items.append(item);
    }
    ASSERT_NE(globalCode::itemWithID(7), nullptr);
    // "a" was appended first, so it is the item that comes back.
    EXPECT_EQ(globalCode::itemWithID(7)->itemTitle, "a");
    EXPECT_EQ(globalCode::itemWithID(8), nullptr);

    QList<IconRef> icons;
    for (const char *name : {"default", "Server", "server"}) {
        auto icon = std::make_shared<itemIconTemplate>();
        icon->iconName = name;
        icons.append(icon);
    }
    // The name compare ignores case: "SERVER" matches "Server" at index 1 and stops there, before
    // the equally matching "server" at index 2.
    EXPECT_EQ(globalCode::iconNamed(icons, "SERVER"), icons[1]);
    EXPECT_EQ(globalCode::iconNamed(icons, "missing"), nullptr);
    // A list whose only slot is null yields no match.
    EXPECT_EQ(globalCode::iconNamed(QList<IconRef>{nullptr}, "default"), nullptr);
}

TEST_F(Records, ResetDocumentRestoresEveryLoadTimeValue)
{
    using namespace globalCode;
    // Every global the reset covers is first given a value other than its load-time one, so each
    // check below can fail.
    items.append(std::make_shared<itemTemplate>());
    softwareList.append(std::make_shared<softwareTemplate>());
    itemIconsLink.append(std::make_shared<itemIconTemplate>());
    gWorkstationTypes << "Mac<(*&^&*)>global";
    gDisplayTypes << "LCD";
    gNetworkTypes << "Ethernet";
    // The five sizes are all set to 600, so any one left unreset shows as a nonzero sum.
    gCurPageWidth = gCurPageHeight = gGridSize = gDesiredPageWidth = gDesiredPageHeight = 600;
    gUseFont = ggUnit = gDefaultItem = gBackgroundImage = gSaveLocation = "x";
    gDocumentChanged = gCanChangePageSize = true;
    gNodeGrouping = gDrawGrid = gGridSnapActive = gSnapActive = true;
    gViewDrops = gViewLinks = gViewBackgroundImage = gItemsLocked = gMessagesOn = true;
    gHilitedItem = 3;
    gPageXModifier = gPageYModifier = -40;
    gInLine = gSelLine = "1-2";
    gSnapToX = gSnapToY = true;
    gGridPosH << 1;
    gGridPosV << 2;
    gOffscreenGraphics = gFirstItemIcon = gSecondItemIcon = gThirdItemIcon = gCurIcon =
        std::shared_ptr<QImage>(static_cast<QImage *>(nullptr), [](QImage *) {});
    gInitialize = gSelectingItem = gNoCloseActions = true;
    gGeneralPropertiesLoaded = gDevicePropertiesLoaded = gNetworkPropertiesLoaded = true;
    gEditing = gAppOpened = gFileWndInitialized = gFileWndOpen = true;
    gLinkPath = gResizeWarningResult = ggSingleWndType = gIconLoc = gPageSetupParams = "x";
    // The dialog result is set to cancel so that the reset must bring it back to none.
    gMsgDialogResult = MsgDialogButton::cancel;
    gAppDefaults << "Workstation"
                 << "inches"
                 << "Arial";

    // One call must restore every value set above.
    resetDocument();

    EXPECT_TRUE(items.isEmpty());
    EXPECT_TRUE(softwareList.isEmpty());
    for (const auto *icons :
         {&itemIconsWorkstation, &itemIconsNetwork, &itemIconsPrinter, &itemIconsOther, &itemIconsLink})
        EXPECT_EQ(*icons, QList<IconRef>{nullptr}); // one empty slot until the library loads
    EXPECT_TRUE(gWorkstationTypes.isEmpty() && gDisplayTypes.isEmpty() && gNetworkTypes.isEmpty());
    EXPECT_EQ(gCurPageWidth + gCurPageHeight + gGridSize + gDesiredPageWidth + gDesiredPageHeight, 0);
    EXPECT_TRUE(gUseFont.isEmpty() && ggUnit.isEmpty() && gDefaultItem.isEmpty());
    EXPECT_TRUE(gBackgroundImage.isEmpty() && gSaveLocation.isEmpty() && gLinkPath.isEmpty());
    EXPECT_FALSE(gDocumentChanged || gCanChangePageSize);
    EXPECT_FALSE(gNodeGrouping || gDrawGrid || gGridSnapActive || gSnapActive);
    EXPECT_FALSE(gViewDrops || gViewLinks || gViewBackgroundImage || gItemsLocked || gMessagesOn);
    EXPECT_EQ(gHilitedItem, 0);
    EXPECT_EQ(gPageXModifier, 0);
    EXPECT_EQ(gPageYModifier, 0);
    EXPECT_TRUE(gInLine.isEmpty() && gSelLine.isEmpty());
    EXPECT_FALSE(gSnapToX || gSnapToY);
    EXPECT_TRUE(gGridPosH.isEmpty() && gGridPosV.isEmpty());
    EXPECT_FALSE(gOffscreenGraphics || gFirstItemIcon || gSecondItemIcon || gThirdItemIcon || gCurIcon);
    EXPECT_FALSE(gInitialize || gSelectingItem || gNoCloseActions);
    EXPECT_FALSE(gGeneralPropertiesLoaded || gDevicePropertiesLoaded || gNetworkPropertiesLoaded);
    EXPECT_FALSE(gEditing || gAppOpened || gFileWndInitialized || gFileWndOpen);
    EXPECT_EQ(gMsgDialogResult, MsgDialogButton::none);
    EXPECT_TRUE(gResizeWarningResult.isEmpty() && ggSingleWndType.isEmpty());
    EXPECT_TRUE(gAppDefaults.isEmpty() && gIconLoc.isEmpty() && gPageSetupParams.isEmpty());
    // The page setup pointer was not set in this test, yet it must still read null after a reset.
    EXPECT_EQ(gPageSetup, nullptr);
}

// The changed flag tells its listener of each change of its value, and only then, so that what shows it (the
// main window's title) follows every command that marks, saves or drops the map without the command
// telling it.
TEST_F(Records, TheChangedFlagTellsItsListenerOfEveryChangeOfValue)
{
    QStringList told;
    // setListener hands back the listener it replaces, which is put back at the end so later tests
    // see the flag as it was.
    const ChangedFlag::Listener before = globalCode::gDocumentChanged.setListener(
        [&told](bool changed) { told << (changed ? "changed" : "unchanged"); });
    const struct {
        bool assigned;
        QStringList told;
    } steps[] = {{true, {"changed"}}, {true, {}}, {false, {"unchanged"}}, {false, {}}, {true, {"changed"}}};
    for (const auto &s : steps) {
        told.clear();
        globalCode::gDocumentChanged = s.assigned;
        EXPECT_EQ(told, s.told) << s.assigned;
        EXPECT_EQ(bool(globalCode::gDocumentChanged), s.assigned);
    }
    told.clear();
    // The flag is true from the last step, so the reset clearing it is told as "unchanged", just
    // like an assignment of false.
    globalCode::resetDocument();
    EXPECT_EQ(told, QStringList{"unchanged"});
    globalCode::gDocumentChanged.setListener(before);
}

} // namespace
