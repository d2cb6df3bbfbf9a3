/*
 * Tests creating and deleting map items on the document fixture. Each test fills the item list,
 * scripts the random fractions that new identifiers are drawn from, runs one item command, then
 * checks the list, the selection index, the state flags and the calls recorded by the fixture's
 * view and ui. SetUp fixes the application defaults and the default item kind, so the kind of each
 * new item is known in advance.
 */
#include "document/itemlifecycle.h"
#include "document/randomsource.h"
#include "documentfixture.h"

namespace
{

using namespace globalCode;

class ItemLifecycleTest : public DocumentTest
{
  protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        gAppDefaults = {"Workstation", "inches", "Arial"};
        gDefaultItem = "printer";
    }
    // The scripted source is cleared so that no later test draws from this test's list.
    void TearDown() override
    {
        setRandomSource(nullptr);
        DocumentTest::TearDown();
    }
    // Random fractions in this order.
    void script(QList<double> fractions)
    {
        // The list is shared by the returned function, which takes one fraction per draw and
        // returns 0.5 once the list is empty.
        setRandomSource([list = std::make_shared<QList<double>>(std::move(fractions))] {
            return list->isEmpty() ? 0.5 : list->takeFirst();
        });
    }
    // Builds a bare item with an identifier and the identifiers of its parents; every other field
    // keeps its default.
    static ItemRef item(int id, QList<int> parents = {})
    {
        auto made = std::make_shared<itemTemplate>();
        made->itemID = id;
        made->itemParent = parents;
        return made;
    }
};

TEST_F(ItemLifecycleTest, TheRootItemOfANewMapIsCentredNearTheTopWithTheApplicationsDefaultKind)
{
    items = {item(1), item(2)};
    gHilitedItem = 1;
    gGeneralPropertiesLoaded = true;
    script({0.25});
    initializeItem();
    ASSERT_EQ(items.size(), 1);
    const itemTemplate &root = *items.first();
    // The scripted fraction 0.25 becomes the root's identifier 250'000'000.
    EXPECT_EQ(root.itemID, 250'000'000);
    EXPECT_EQ(root.itemXLoc, 263); // a canvas 576 wide
    EXPECT_EQ(root.itemYLoc, 16);
    EXPECT_EQ(root.itemType, "Workstation");
    EXPECT_EQ(root.itemTitle, "???");
    EXPECT_EQ(root.itemIcon, "default");
    EXPECT_EQ(root.ipAddress, "0.0.0.0");
    EXPECT_EQ(root.workstationModel, "Other");
    EXPECT_EQ(root.itemInterface, "Other");
    EXPECT_TRUE(root.itemParent.isEmpty());
    EXPECT_EQ(gHilitedItem, 0);
    EXPECT_FALSE(gGeneralPropertiesLoaded);
    EXPECT_TRUE(view.calls.isEmpty()); // neither the panel nor the map
}

TEST_F(ItemLifecycleTest, NewItemsStandBelowAndRightOfTheSelectionAndBecomeIt)
{
    items = {item(7)};
    items[0]->itemXLoc = 100;
    items[0]->itemYLoc = 50;
    gNetworkPropertiesLoaded = true;
    newItem();
    newItem();
    ASSERT_EQ(items.size(), 3);
    // Each new item sits 40 to the right of and 40 below the current selection: from 100,50 the
    // first lands at 140,90 and the second, placed from the first, at 180,130.
    EXPECT_EQ(items[2]->itemXLoc, 180);
    EXPECT_EQ(items[2]->itemYLoc, 130);
    EXPECT_EQ(items[2]->itemType, "printer");
    EXPECT_TRUE(items[1]->itemParent.isEmpty());
    EXPECT_TRUE(items[0]->itemParent.isEmpty());
    EXPECT_EQ(gHilitedItem, 2);
    EXPECT_FALSE(gNetworkPropertiesLoaded);
    EXPECT_FALSE(gSelectingItem);
    // The panel goes back into the old selection before the new one is shown.
    EXPECT_EQ(view.calls,
              (QStringList{"saveProperties", "updateProperties", "saveProperties", "updateProperties"}));
}

TEST_F(ItemLifecycleTest, ANewIdentifierIsDrawnAgainWhileAnItemHasIt)
{
    items = {item(500'000), item(250'000)};
    // The fractions 0.5 and 0.25 give identifiers that are already in use, so a new one is drawn
    // each time until 0.75 gives a free one.
    script({0.5, 0.25, 0.75});
    newItem();
    EXPECT_EQ(items.last()->itemID, 750'000);
}

TEST_F(ItemLifecycleTest, DeletingAnItemRemovesEveryLineToItAndLeavesOthers)
{
    items = {item(1, {2, 3}), item(2, {3, 1}), item(3, {1, 1, 2}), item(4, {1})};
    gHilitedItem = 3;
    deleteItem(0);
    ASSERT_EQ(items.size(), 3);
    // Deleting item 1 removes every copy of 1 from the parent lists: {3,1} becomes {3}, {1,1,2}
    // becomes {2}, and {1} becomes empty.
    EXPECT_EQ(items[0]->itemParent, QList<int>{3});
    EXPECT_EQ(items[1]->itemParent, QList<int>{2});
    EXPECT_TRUE(items[2]->itemParent.isEmpty());
    EXPECT_EQ(gHilitedItem, 3); // the caller selects again
    deleteItem(7);              // out of range: nothing
    EXPECT_EQ(items.size(), 3);
}

TEST_F(ItemLifecycleTest, TheDeleteCommandsRefuseTheRootAndAskFirst)
{
    items = {item(1), item(2, {1})};
    gHilitedItem = 0;
    // Index 0 is the root, so the command beeps, shows a message and deletes nothing, but still
    // redraws.
    deleteSelectedItem(true);
    EXPECT_EQ(ui.calls, (QStringList{"beep", "messageBox:You cannot delete the root object."}));
    EXPECT_EQ(view.calls, QStringList{"offScreenDraw"});
    EXPECT_EQ(items.size(), 2);

    struct Case {
        bool fromMenu;
        MsgDialogButton answer;
        const char *asked;
        bool deleted;
    } const cases[] = {
        {true, MsgDialogButton::cancel,
         "showMsgDialog:Are you sure you want to delete this item?|This action cannot be "
         "undone.|Delete|-|cancel",
         false},
        {false, MsgDialogButton::action,
         "showMsgDialog:Are you sure you want to delete this item?||Delete|-|cancel", true},
    };
    for (const Case &c : cases) {
        ui.calls.clear();
        view.calls.clear();
        gHilitedItem = 1;
        gDocumentChanged = false;
        ui.msgDialogAnswers = {c.answer};
        deleteSelectedItem(c.fromMenu);
        EXPECT_EQ(ui.calls, QStringList{c.asked});
        EXPECT_EQ(items.size(), c.deleted ? 1 : 2);
        EXPECT_EQ(gDocumentChanged, c.deleted);
        EXPECT_EQ(gHilitedItem, c.deleted ? 0 : 1);
        EXPECT_EQ(view.calls, c.deleted ? (QStringList{"updateProperties", "offScreenDraw"})
                                        : QStringList{"offScreenDraw"});
    }
}

} // namespace
