#include "document/filecommands.h"
#include "document/mapfile.h"
#include "document/savedreference.h"
#include "editingfixture.h"
#include "editor/canvasinput.h"
#include "mapfixture.h"

#include <QFile>
#include <QRegularExpression>

namespace
{

using namespace globalCode;
using mapEditing::mouseDown;
using mapEditing::mouseDrag;
using mapEditing::mouseUp;

// Three items: the root A at page (100, 100), B at (300, 100) and C at (300, 300); A is selected.
class EditingClicksTest : public EditingTest
{
  protected:
    void SetUp() override
    {
        EditingTest::SetUp();
        a = addItem(11, 100, 100, "A");
        b = addItem(22, 300, 100, "B");
        c = addItem(33, 300, 300, "C");
        gHilitedItem = 0;
    }
    bool press(int x, int y, bool contextual = false)
    {
        return mouseDown(state, edit, x, y, false, contextual);
    }
    void release(int x, int y) { mouseUp(state, edit, x, y); }
    void click(int x, int y)
    {
        press(x, y);
        release(x, y);
    }

    ItemRef a, b, c;
};

TEST_F(EditingClicksTest, ACommandPressStartsHandScrollingAndLeavesTheMapAlone)
{
    edit.bars[0] = 30;
    edit.bars[1] = 40;
    gSelLine = "11-22";
    gInLine = "11-22";
    EXPECT_TRUE(mouseDown(state, edit, 310, 110, true, false)); // over B
    EXPECT_EQ(state.gMouseScroll, "310/110");
    EXPECT_EQ(state.gScrollBarPos, "30/40");
    EXPECT_EQ(edit.calls, QStringList{"cursor:grabbingHand"});
    EXPECT_EQ(gHilitedItem, 0);
    EXPECT_EQ(gSelLine, "11-22");
    EXPECT_FALSE(state.gItemCanDrag);
    EXPECT_TRUE(view.calls.isEmpty());
}

TEST_F(EditingClicksTest, APressOnAnotherItemWritesThePanelBackThenSelectsItAndArmsItsDrag)
{
    gGeneralPropertiesLoaded = gDevicePropertiesLoaded = gNetworkPropertiesLoaded = true;
    gLinkPath = "/maps/branch.vnt";
    gSelLine = "11-22";
    EXPECT_TRUE(press(310, 105));
    EXPECT_EQ(gHilitedItem, 1);
    EXPECT_EQ(view.calls,
              (QStringList{"saveProperties", "fillTypePopup:network:", "fillTypePopup:workstation:",
                           "fillTypePopup:display:", "updateProperties", "offScreenDraw"}));
    EXPECT_FALSE(gGeneralPropertiesLoaded || gDevicePropertiesLoaded || gNetworkPropertiesLoaded);
    EXPECT_TRUE(gLinkPath.isEmpty());
    EXPECT_FALSE(gSelectingItem);
    EXPECT_TRUE(gSelLine.isEmpty());
    EXPECT_TRUE(state.gItemCanDrag);
    EXPECT_EQ(state.gXOffset, 10);
    EXPECT_EQ(state.gYOffset, 5);
    EXPECT_EQ(state.gPrevXLoc, 300);
    EXPECT_EQ(state.gPrevYLoc, 100);

    // A press on the item already selected changes nothing, and arms its drag again.
    release(310, 105);
    now += 200;
    clearCalls();
    EXPECT_TRUE(press(330, 130));
    EXPECT_TRUE(view.calls.isEmpty());
    EXPECT_TRUE(state.gItemCanDrag);
    EXPECT_EQ(state.gXOffset, 30);
}

TEST_F(EditingClicksTest, APressOnEmptyCanvasSelectsTheHoveredLineOrElsePressesTheButtonThere)
{
    // The create button of A lies at canvas x 79 to 96, y 111 to 127.
    gInLine = "11-22";
    EXPECT_TRUE(press(85, 120));
    EXPECT_EQ(gSelLine, "11-22");
    EXPECT_EQ(items.size(), 3); // the button under the line does nothing
    EXPECT_FALSE(state.gItemCanDrag);

    gInLine.clear();
    EXPECT_TRUE(press(600, 600)); // away from lines and buttons: the line is no longer selected
    EXPECT_TRUE(gSelLine.isEmpty());
    EXPECT_EQ(gHilitedItem, 0);
    EXPECT_TRUE(view.calls.isEmpty());

    EXPECT_TRUE(press(85, 120));
    EXPECT_EQ(items.size(), 4);
}

TEST_F(EditingClicksTest, TheCreateButtonAddsAnItemBelowRightOfTheSelectionWithAnIdentifierNoItemHas)
{
    gDefaultItem = "printer";
    scriptRandom({0.000022, 0.5}); // the first draw is B's identifier
    press(79, 127);
    ASSERT_EQ(items.size(), 4);
    const itemTemplate &made = *items.last();
    EXPECT_EQ(made.itemID, 500'000);
    EXPECT_EQ(made.itemXLoc, 140);
    EXPECT_EQ(made.itemYLoc, 140);
    EXPECT_EQ(made.itemType, "printer");
    EXPECT_EQ(made.itemTitle, "???");
    EXPECT_TRUE(made.itemParent.isEmpty());
    EXPECT_EQ(gHilitedItem, 3);
    EXPECT_EQ(view.calls, (QStringList{"saveProperties", "updateProperties", "offScreenDraw"}));
}

TEST_F(EditingClicksTest, TheLinkButtonStartsTheRubberBandWhenThereIsAnItemToLinkTo)
{
    // The link area of A: x 136 to 153, y 111 to 127; its strip up to x 140 belongs to A's hit box.
    EXPECT_TRUE(press(138, 120));
    EXPECT_FALSE(state.gUsingLinkLine);
    EXPECT_TRUE(state.gItemCanDrag);
    release(138, 120);
    now += 200;

    EXPECT_TRUE(press(145, 120));
    EXPECT_TRUE(state.gUsingLinkLine);
    EXPECT_EQ(edit.calls.last(), "lineOffscreenDraw:145,120");
    EXPECT_TRUE(ui.calls.isEmpty());
    release(600, 600);
    now += 200;

    items = {a};
    clearCalls();
    press(145, 120);
    EXPECT_FALSE(state.gUsingLinkLine);
    EXPECT_EQ(ui.calls, QStringList{"beep"});
    EXPECT_TRUE(edit.calls.filter("lineOffscreenDraw").isEmpty());
}

TEST_F(EditingClicksTest, TheDeleteButtonRefusesTheRootAndDeletesAnotherItemOnceConfirmed)
{
    // The delete area of A: x 108 to 125, y 136 to 152; its strip up to y 140 belongs to A's hit box.
    press(110, 138);
    EXPECT_TRUE(ui.calls.isEmpty());
    release(110, 138);
    now += 200;
    press(110, 145);
    EXPECT_EQ(ui.calls, (QStringList{"beep", "messageBox:You cannot delete the root object."}));
    EXPECT_EQ(items.size(), 3);
    release(110, 145);
    now += 200;

    a->itemParent = {22, 33};
    c->itemParent = {22};
    click(310, 110); // B
    now += 200;
    clearCalls();
    gDocumentChanged = false;
    ui.msgDialogAnswers = {MsgDialogButton::cancel, MsgDialogButton::action};
    press(310, 145);
    EXPECT_EQ(ui.calls,
              QStringList{"showMsgDialog:Are you sure you want to delete this item?||Delete|-|cancel"});
    EXPECT_EQ(items.size(), 3);
    EXPECT_EQ(view.calls, QStringList{"offScreenDraw"});
    EXPECT_FALSE(gDocumentChanged);

    gGeneralPropertiesLoaded = true;
    press(310, 145);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items, (QList<ItemRef>{a, c}));
    EXPECT_EQ(a->itemParent, QList<int>{33}); // the lines to B went with it
    EXPECT_TRUE(c->itemParent.isEmpty());
    EXPECT_EQ(gHilitedItem, 0);
    EXPECT_FALSE(gGeneralPropertiesLoaded);
    EXPECT_TRUE(gDocumentChanged);
}

TEST_F(EditingClicksTest, TheReleaseEndsEverythingThePressStartedAndOpensTheDoubleClickWindow)
{
    state.gItemCanDrag = true;
    state.gMouseScroll = "5/5";
    gSnapToX = gSnapToY = true;
    gDocumentChanged = false;
    release(600, 600);
    EXPECT_EQ(view.calls, QStringList{"offScreenDraw"});
    EXPECT_EQ(edit.calls, (QStringList{"cursor:arrow", "takeKeyboardFocus", "startDoubleClickTimer"}));
    EXPECT_FALSE(state.gItemCanDrag || state.gUsingLinkLine || gSnapToX || gSnapToY);
    EXPECT_TRUE(state.gMouseScroll.isEmpty());
    EXPECT_FALSE(gDocumentChanged); // the press and release changed nothing
    EXPECT_TRUE(state.doubleClickWindow.isOpen());
    now += 149;
    EXPECT_TRUE(state.doubleClickWindow.isOpen());
    now += 1;
    EXPECT_FALSE(state.doubleClickWindow.isOpen());
    release(600, 600); // every release opens it for the full length again
    now += 100;
    EXPECT_TRUE(state.doubleClickWindow.isOpen());
    state.doubleClickWindow.close(); // the timer's action
    EXPECT_FALSE(state.doubleClickWindow.isOpen());
}

TEST_F(EditingClicksTest, AGestureMarksTheMapChangedOnlyWhenItChangedTheMap)
{
    struct Step {
        enum Kind { press, drag, release } kind;
        int x, y;
    };
    struct Case {
        const char *name;
        QList<Step> steps;
        bool changed;
    };
    const Case cases[] = {
        {"a click that selects another item", {{Step::press, 310, 110}, {Step::release, 310, 110}}, false},
        {"a click on the selected item", {{Step::press, 110, 110}, {Step::release, 110, 110}}, false},
        {"a click on empty canvas", {{Step::press, 600, 600}, {Step::release, 600, 600}}, false},
        {"a drag that ends where it began",
         {{Step::press, 110, 110}, {Step::drag, 110, 110}, {Step::release, 110, 110}},
         false},
        {"a drag that moves the item",
         {{Step::press, 110, 110}, {Step::drag, 130, 150}, {Step::release, 130, 150}},
         true},
        {"a link gesture released over no item",
         {{Step::press, 145, 120}, {Step::drag, 600, 600}, {Step::release, 600, 600}},
         false},
        {"a link gesture that connects two items",
         {{Step::press, 145, 120}, {Step::drag, 310, 310}, {Step::release, 310, 310}},
         true},
        {"the create button", {{Step::press, 79, 127}, {Step::release, 79, 127}}, true},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        a->itemXLoc = a->itemYLoc = 100;
        items = {a, b, c};
        a->itemParent.clear();
        gHilitedItem = 0;
        now += 1000;
        gDocumentChanged = false;
        for (const Step &step : test.steps) {
            if (step.kind == Step::press)
                mouseDown(state, edit, step.x, step.y, false, false);
            else if (step.kind == Step::drag)
                mouseDrag(state, edit, step.x, step.y);
            else
                mouseUp(state, edit, step.x, step.y);
        }
        EXPECT_EQ(gDocumentChanged, test.changed);
    }

    // Deleting an item marks it too; the dialog's Cancel does not.
    now += 1000;
    items = {a, b, c};
    gHilitedItem = 1;
    gDocumentChanged = false;
    ui.msgDialogAnswers = {MsgDialogButton::cancel, MsgDialogButton::action};
    click(310, 145);
    EXPECT_FALSE(gDocumentChanged);
    now += 1000;
    click(310, 145);
    EXPECT_EQ(items.size(), 2);
    EXPECT_TRUE(gDocumentChanged);
}

TEST_F(EditingClicksTest, TheLinkGestureConnectsTheSelectionToTheItemUnderTheRelease)
{
    const auto gesture = [this](int x, int y) {
        press(145, 120); // A's link button
        mouseDrag(state, edit, x, y);
        release(x, y);
        now += 200;
    };
    gesture(310, 110);
    EXPECT_EQ(a->itemParent, QList<int>{22}); // A holds the line to B
    EXPECT_TRUE(b->itemParent.isEmpty());
    EXPECT_FALSE(state.gUsingLinkLine);
    EXPECT_EQ(edit.calls.filter("lineOffscreenDraw"),
              (QStringList{"lineOffscreenDraw:145,120", "lineOffscreenDraw:310,110"}));

    gesture(310, 110); // connected already
    c->itemParent = {11};
    gesture(310, 310); // connected the other way
    gesture(600, 600); // over no item
    EXPECT_EQ(a->itemParent, QList<int>{22});
    EXPECT_FALSE(state.gUsingLinkLine);

    // Link mode ended with that release: the next click on an item connects nothing.
    c->itemParent.clear();
    click(310, 310);
    EXPECT_TRUE(c->itemParent.isEmpty() && a->itemParent == QList<int>{22});
}

TEST_F(EditingClicksTest, ReleasingTheLinkGestureOverTheSelectedItemConnectsNothing)
{
    press(145, 120);
    release(110, 110);
    EXPECT_TRUE(a->itemParent.isEmpty());
    // Nor over another item with the same identifier, as a map file may hold.
    now += 200;
    c->itemID = 11;
    press(145, 120);
    release(310, 310);
    EXPECT_TRUE(a->itemParent.isEmpty());
}

TEST_F(EditingClicksTest, APressOnAnyItemInsideTheDoubleClickWindowIsADoubleClickOnTheSelection)
{
    a->itemTitle = "PC-12";
    click(600, 600); // a release anywhere opens the window
    now += 100;
    clearCalls();
    EXPECT_TRUE(press(310, 110)); // B lies under the press
    EXPECT_EQ(edit.calls, QStringList{"showMessagesFiltered:PC-12"});
    EXPECT_EQ(gHilitedItem, 0);
    EXPECT_FALSE(state.gItemCanDrag);
    EXPECT_TRUE(view.calls.isEmpty());

    release(310, 110);
    now += 150; // the window has closed
    clearCalls();
    EXPECT_TRUE(press(310, 110));
    EXPECT_EQ(gHilitedItem, 1);
    EXPECT_TRUE(edit.calls.isEmpty());
    EXPECT_TRUE(state.gItemCanDrag);

    // Every kind but the link kind shows the messages.
    release(310, 110);
    now += 50;
    b->itemType = "Network Device";
    clearCalls();
    press(110, 110);
    EXPECT_EQ(edit.calls, QStringList{"showMessagesFiltered:B"});
}

TEST_F(EditingClicksTest, ADoubleClickOnALinkItemWritesThePanelBackThenOpensTheLinkedMap)
{
    QString readable = mapfixture::load("small-map.txt");
    readable.replace("P:Front Desk", "P:BRANCH");
    QFile file(path("branch.vnt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(mapfixture::expand(readable));
    file.close();
    // Following a link is no change: only a map changed before is asked about.
    for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed);
        a->itemType = "LINK";
        a->itemLink = vantor::savedReference(file.fileName());
        items = {a, b, c};
        gHilitedItem = 0;
        click(110, 110);
        now += 10;
        clearCalls();
        gDocumentChanged = changed;
        ui.msgDialogAnswers = {MsgDialogButton::alternate};
        // Declined: no release may mark the map just opened as changed.
        EXPECT_FALSE(press(110, 110));
        ASSERT_FALSE(view.calls.isEmpty());
        EXPECT_EQ(view.calls.first(), "saveProperties");
        ASSERT_EQ(ui.calls.size(), changed ? 1 : 0);
        if (changed) {
            EXPECT_TRUE(ui.calls.first().startsWith("showMsgDialog:This map has been modified."));
        }
        ASSERT_FALSE(items.isEmpty());
        EXPECT_EQ(items.first()->itemTitle, "BRANCH");
        EXPECT_EQ(gSaveLocation, file.fileName());
        EXPECT_FALSE(gDocumentChanged);
        EXPECT_TRUE(edit.calls.isEmpty());
        now += 1000;
    }
}

TEST_F(EditingClicksTest, AContextualPressSelectsLikeAPlainOneButIsDeclinedAndArmsNoDrag)
{
    EXPECT_FALSE(press(310, 110, true));
    EXPECT_EQ(gHilitedItem, 1);
    EXPECT_FALSE(state.gItemCanDrag);

    // Inside the double-click window it is a double click, declined as well.
    release(600, 600);
    now += 20;
    clearCalls();
    EXPECT_FALSE(press(310, 310, true));
    EXPECT_EQ(edit.calls, QStringList{"showMessagesFiltered:B"});
    EXPECT_EQ(gHilitedItem, 1);

    // On empty canvas it is an ordinary press, taken.
    now += 200;
    EXPECT_TRUE(press(600, 600, true));
}

TEST_F(EditingClicksTest, NoDragArmedBeforeSurvivesANewPress)
{
    // A contextual press on B is followed by no release; a press on empty canvas and a drag then
    // must not move B.
    press(310, 110, true);
    EXPECT_TRUE(press(600, 600));
    mouseDrag(state, edit, 650, 650);
    EXPECT_EQ(b->itemXLoc, 300);
    EXPECT_EQ(b->itemYLoc, 100);

    // However the drag came to be armed, a press that hits no item disarms it.
    state.gItemCanDrag = true;
    state.gXOffset = state.gYOffset = 10;
    press(600, 600);
    EXPECT_FALSE(state.gItemCanDrag);
    mouseDrag(state, edit, 650, 650);
    EXPECT_EQ(b->itemXLoc, 300);
}

TEST_F(EditingClicksTest, AContextualPressLeavesNoModeBehind)
{
    // No release follows a contextual press, with or without Command: a context menu takes it.
    const struct {
        const char *what;
        int x, y;
        bool command;
    } presses[] = {{"on A's link button", 145, 120, false},
                   {"with Command on empty canvas", 600, 600, true},
                   {"with Command on A", 110, 110, true},
                   {"with Command on A's link button", 145, 120, true}};
    gSnapActive = gGridSnapActive = false;
    for (const auto &p : presses) {
        SCOPED_TRACE(p.what);
        now += 1000;
        mouseDown(state, edit, p.x, p.y, p.command, true);
        EXPECT_FALSE(state.gUsingLinkLine);
        EXPECT_TRUE(state.gMouseScroll.isEmpty());
        EXPECT_FALSE(state.gItemCanDrag);
        EXPECT_TRUE(edit.calls.filter("grabbingHand").isEmpty());

        // A drag from empty canvas onto C then links nothing, and B, pressed next, follows the mouse.
        EXPECT_TRUE(press(600, 600));
        mouseDrag(state, edit, 310, 310);
        release(310, 310);
        EXPECT_TRUE(a->itemParent.isEmpty());
        now += 1000;
        press(310, 110);
        mouseDrag(state, edit, 330, 130);
        release(330, 130);
        EXPECT_EQ(QPoint(b->itemXLoc, b->itemYLoc), QPoint(320, 120));
        b->itemXLoc = 300;
        b->itemYLoc = 100;
        gHilitedItem = 0;
        clearCalls();
    }
}

TEST_F(EditingClicksTest, APressEndsTheModesOfAPressWhoseReleaseNeverCame)
{
    state.gUsingLinkLine = true;
    state.gMouseScroll = "600/600";
    state.gScrollBarPos = "0/0";
    EXPECT_TRUE(press(600, 600));
    EXPECT_FALSE(state.gUsingLinkLine);
    EXPECT_TRUE(state.gMouseScroll.isEmpty());
    mouseDrag(state, edit, 310, 310);
    EXPECT_TRUE(edit.calls.filter(QRegularExpression("lineOffscreenDraw|setScrollBar")).isEmpty());
}

TEST_F(EditingClicksTest, ItemsLockedStillTakeSelectionButtonsAndLinks)
{
    gItemsLocked = true;
    click(310, 110);
    EXPECT_EQ(gHilitedItem, 1);
    now += 200;
    press(279, 120); // B's create button
    EXPECT_EQ(items.size(), 4);
    release(279, 120);
    now += 200;
    click(310, 110); // B again
    now += 200;
    press(345, 120); // B's link button
    release(310, 310);
    EXPECT_EQ(b->itemParent, QList<int>{33});
}

} // namespace
