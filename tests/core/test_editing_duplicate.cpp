/*
 * Checks duplicating an item. duplicateOf builds the copy from a source record and a given
 * identifier. Through the editing fixture, duplicateSelItem writes the selected item's properties
 * back, adds a copy with a freshly drawn identifier, selects the copy and redraws.
 */
#include "editingfixture.h"
#include "editor/duplicateitem.h"

namespace
{

using namespace globalCode;

TEST(EditingDuplicate, TheCopyKeepsTheRecordButNotWhatBelongsToTheOneItem)
{
    itemTemplate source;
    source.itemType = "Workstation";
    source.itemTitle = "PC-12";
    source.itemParent = {4, 5};
    source.workstationModel = "iMac";
    source.workstationNotes = "desk 3 ^^&&$&&^^ by the window";
    source.ram = "512";
    source.vram = "64";
    source.storage = "80000";
    source.freeStorage = "20000";
    source.display = "17\"";
    source.ipAddress = "10.0.0.7";
    source.ownerName = "ann";
    source.machineName = "pc12";
    source.password = "secret";
    source.aliases = "ann@office";
    source.itemID = 77;
    source.dropNumber = "D12";
    source.account = "ann";
    source.displaySerialNumber = "DS-1";
    source.systemSerialNumber = "SS-1";
    source.displayModel = "Studio";
    source.itemIcon = "imac";
    source.itemLink = "../maps/branch.vnt";
    source.itemXLoc = 100;
    source.itemYLoc = 200;
    source.nonPrinting = true;
    source.devices = "scanner\tprinter";
    source.itemInterface = "Ethernet";
    source.system = "OS 9";
    source.messages = true;
    source.hideChildren = true;
    source.MAC = "00:11:22:33:44:55";

    // The second argument becomes the copy's identifier. The title gains " copy", and the corner
    // moves 40 right and 40 down, here from (100, 200) to (140, 240).
    const itemTemplate copy = duplicateOf(source, 900);
    // Kept.
    EXPECT_EQ(copy.itemType, source.itemType);
    EXPECT_EQ(copy.workstationModel, source.workstationModel);
    EXPECT_EQ(copy.workstationNotes, source.workstationNotes);
    EXPECT_EQ(copy.ram, source.ram);
    EXPECT_EQ(copy.vram, source.vram);
    EXPECT_EQ(copy.storage, source.storage);
    EXPECT_EQ(copy.freeStorage, source.freeStorage);
    EXPECT_EQ(copy.display, source.display);
    EXPECT_EQ(copy.ipAddress, source.ipAddress);
    EXPECT_EQ(copy.ownerName, source.ownerName);
    EXPECT_EQ(copy.machineName, source.machineName);
    EXPECT_EQ(copy.password, source.password);
    EXPECT_EQ(copy.aliases, source.aliases);
    EXPECT_EQ(copy.account, source.account);
    EXPECT_EQ(copy.displayModel, source.displayModel);
    EXPECT_EQ(copy.itemIcon, source.itemIcon);
    EXPECT_EQ(copy.devices, source.devices);
    EXPECT_EQ(copy.itemInterface, source.itemInterface);
    EXPECT_EQ(copy.system, source.system);
    // Made anew.
    EXPECT_EQ(copy.itemTitle, "PC-12 copy");
    EXPECT_EQ(copy.itemID, 900);
    EXPECT_EQ(copy.itemXLoc, 140);
    EXPECT_EQ(copy.itemYLoc, 240);
    // Left empty or off.
    EXPECT_TRUE(copy.itemParent.isEmpty());
    EXPECT_TRUE(copy.dropNumber.isEmpty());
    EXPECT_TRUE(copy.displaySerialNumber.isEmpty());
    EXPECT_TRUE(copy.systemSerialNumber.isEmpty());
    EXPECT_TRUE(copy.itemLink.isEmpty());
    EXPECT_TRUE(copy.MAC.isEmpty());
    EXPECT_FALSE(copy.nonPrinting || copy.messages || copy.hideChildren);
}

class EditingDuplicateTest : public EditingTest
{
};

TEST_F(EditingDuplicateTest, DuplicatingAddsTheCopyWithAFreshIdentifierSelectsItAndRedraws)
{
    const ItemRef root = addItem(500'000, 100, 200, "PC-12", {7});
    const ItemRef other = addItem(7, 300, 300, "Hub");
    gHilitedItem = 0;
    gNetworkPropertiesLoaded = true;
    gLinkPath = "/maps/branch.vnt";
    // Each draw maps to a candidate identifier: 0.5 gives the root's 500'000 and 0.000007 gives
    // the hub's 7. Both are taken, so the copy gets 250'000 from the third draw.
    scriptRandom({0.5, 0.000007, 0.25, 0.75}); // the root's identifier, then the hub's, then free ones
    duplicateSelItem();
    ASSERT_EQ(items.size(), 3);
    const itemTemplate &copy = *items.last();
    EXPECT_EQ(copy.itemID, 250'000);
    EXPECT_EQ(copy.itemTitle, "PC-12 copy");
    EXPECT_TRUE(copy.itemParent.isEmpty());
    EXPECT_EQ(root->itemParent, QList<int>{7}); // the source keeps its lines
    // The copy is appended at index 2 and becomes the selection, and the network properties and
    // link path are reset.
    EXPECT_EQ(gHilitedItem, 2);
    EXPECT_FALSE(gNetworkPropertiesLoaded);
    EXPECT_TRUE(gLinkPath.isEmpty());
    EXPECT_FALSE(gSelectingItem);
    // Written back before the copy is taken, and again as the selection moves to it.
    EXPECT_EQ(view.calls,
              (QStringList{"saveProperties", "saveProperties", "updateProperties", "offScreenDraw"}));

    // Twice in a row copies the copy.
    duplicateSelItem();
    // The selection is now the copy, so its title gains another " copy" and its corner moves
    // another 40 each way, from (140, 240) to (180, 280).
    EXPECT_EQ(items.last()->itemTitle, "PC-12 copy copy");
    EXPECT_EQ(QPoint(items.last()->itemXLoc, items.last()->itemYLoc), QPoint(180, 280));
    EXPECT_EQ(gHilitedItem, 3);
}

} // namespace
