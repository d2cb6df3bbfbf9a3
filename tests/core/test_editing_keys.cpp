/*
 * Drives the map editor's key handler on a two-item map. Item A (id 11) sits at (100,100) and
 * lists B (id 22), at (300,100), as its parent. The tests check which keys move the highlighted
 * item, which keys remove the selected line, and when the handler refuses to act. The handler
 * reports only through its return value, the item fields, gDocumentChanged and the view's call
 * log, so each case resets whichever of these it inspects.
 */
#include "editingfixture.h"
#include "editor/keyboardediting.h"

namespace
{

using namespace globalCode;

class EditingKeysTest : public EditingTest
{
  protected:
    void SetUp() override
    {
        EditingTest::SetUp();
        // A's parent list holds 22, which is the link the selected line "11-22" names in the
        // removal tests.
        a = addItem(11, 100, 100, "A", {22});
        b = addItem(22, 300, 100, "B");
        // Index 1 in the item list is B, the second item added, so the arrow keys act on B.
        gHilitedItem = 1;
        // Grouping and both snap modes are switched on so the arrow test can show that a one-point
        // nudge ignores them.
        gNodeGrouping = gSnapActive = gGridSnapActive = true;
    }
    // Sends one character with the given code as the key text. The result says whether the handler
    // acted.
    bool key(int code) { return mapEditing::keyDown(edit, QString(QChar(code))); }

    ItemRef a, b;
};

TEST_F(EditingKeysTest, TheArrowKeysMoveTheSelectedItemAloneByOnePoint)
{
    const struct {
        int code, x, y;
    } cases[] = {{28, 299, 100}, {29, 301, 100}, {30, 300, 99}, {31, 300, 101}};
    for (const auto &c : cases) {
        // Position and change flag are reset each round so every key is measured from the same
        // start.
        b->itemXLoc = 300;
        b->itemYLoc = 100;
        gDocumentChanged = false;
        view.calls.clear();
        EXPECT_TRUE(key(c.code)) << c.code;
        EXPECT_EQ(QPoint(b->itemXLoc, b->itemYLoc), QPoint(c.x, c.y)) << c.code;
        EXPECT_TRUE(gDocumentChanged);
        // A move redraws the off-screen buffer once and makes no other view call.
        EXPECT_EQ(view.calls, QStringList{"offScreenDraw"});
    }
    // A, B's child, stays with node grouping on; nothing snaps and no page edge holds the item.
    EXPECT_EQ(QPoint(a->itemXLoc, a->itemYLoc), QPoint(100, 100));
    // At x 0 a left move gives -1, so no page edge clamps the position.
    b->itemXLoc = 0;
    EXPECT_TRUE(key(28));
    EXPECT_EQ(b->itemXLoc, -1);
    // At the largest int a right move leaves x unchanged rather than wrapping to a negative value.
    b->itemXLoc = std::numeric_limits<int>::max();
    EXPECT_TRUE(key(29));
    EXPECT_EQ(b->itemXLoc, std::numeric_limits<int>::max());
}

TEST_F(EditingKeysTest, BackspaceAndDeleteRemoveTheSelectedLineFromItsHolder)
{
    for (int code : {8, 127}) {
        SCOPED_TRACE(code);
        a->itemParent = {22};
        gSelLine.clear();
        gDocumentChanged = false;
        view.calls.clear();
        EXPECT_FALSE(key(code)); // no line selected
        EXPECT_FALSE(gDocumentChanged);
        EXPECT_TRUE(view.calls.isEmpty());

        gSelLine = "11-22";
        EXPECT_TRUE(key(code));
        EXPECT_TRUE(a->itemParent.isEmpty());
        EXPECT_TRUE(gDocumentChanged);
        EXPECT_EQ(view.calls, QStringList{"offScreenDraw"});
        EXPECT_EQ(gSelLine, "11-22");
        view.calls.clear();
        EXPECT_FALSE(key(code)); // nothing left to remove
        EXPECT_TRUE(view.calls.isEmpty());
        EXPECT_EQ(items.size(), 2);
    }
}

TEST_F(EditingKeysTest, BackspaceOnOneOfTwoLinesBetweenTheSameItemsLeavesTheOther)
{
    a->itemParent = {22, 22};
    b->itemParent = {11};
    gSelLine = "11-22";
    EXPECT_TRUE(key(8));
    EXPECT_EQ(a->itemParent, QList<int>{22});
    EXPECT_EQ(b->itemParent, QList<int>{11});

    // When the holder no longer holds it, the line held the other way round goes.
    a->itemParent.clear();
    EXPECT_TRUE(key(8));
    EXPECT_TRUE(b->itemParent.isEmpty());
    gSelLine = "99-11"; // an identifier no item has
    b->itemParent = {11};
    EXPECT_FALSE(key(8));
    EXPECT_EQ(b->itemParent, QList<int>{11});
}

TEST_F(EditingKeysTest, KeysDoNothingWhileItemsAreLockedOrAnotherTabShowsOrForOtherKeys)
{
    gSelLine = "11-22";
    gItemsLocked = true;
    EXPECT_FALSE(key(8));
    EXPECT_FALSE(key(127));
    EXPECT_FALSE(key(29));
    gItemsLocked = false;
    edit.layoutTab = false;
    EXPECT_FALSE(key(8));
    EXPECT_FALSE(key(127));
    EXPECT_FALSE(key(31));
    edit.layoutTab = true;
    for (int code : {13, int('a'), 27})
        EXPECT_FALSE(key(code)) << code;
    EXPECT_FALSE(mapEditing::keyDown(edit, QString()));
    EXPECT_EQ(a->itemParent, QList<int>{22});
    EXPECT_EQ(QPoint(b->itemXLoc, b->itemYLoc), QPoint(300, 100));
    EXPECT_FALSE(gDocumentChanged);
    EXPECT_TRUE(view.calls.isEmpty());
}

} // namespace
