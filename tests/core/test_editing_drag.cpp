/*
 * Checks how dragging an icon and scrolling the canvas are worked out. mapDrag::dragStep turns the
 * mouse point, the grab offset and the previous corner into a Move: the new corner, the guide
 * flags, the children and their shift. It does this without touching the items, and applyMove
 * writes the Move back. The first tests call these directly with a plain Settings, and mapScroll's
 * hand-scroll and wheel helpers are checked as plain arithmetic. The fixture tests then send mouse
 * presses, drags, releases, moves and wheel turns through mapEditing, and read the globals and the
 * recorded view and edit calls.
 */
#include "document/itemtemplate.h"
#include "editingfixture.h"
#include "editor/canvasinput.h"
#include "editor/dragstep.h"
#include "editor/handscroll.h"

#include <limits>

namespace
{

using mapDrag::dragStep;

// Builds a shared item with only its identifier, corner and the identifiers it names as parents
// set; every other field keeps the type's default.
ItemRef item(int id, int x, int y, QList<int> parents = {})
{
    auto made = std::make_shared<itemTemplate>();
    made->itemID = id;
    made->itemXLoc = x;
    made->itemYLoc = y;
    made->itemParent = parents;
    return made;
}

// The window at its smallest, 700 by 525, unscrolled: the icon's corner may stand at canvas x 26 to 366
// and y 16 to 422.
mapDrag::Settings plain()
{
    mapDrag::Settings settings;
    settings.window = QSize(700, 525);
    return settings;
}

// The step that puts the grab point, 10 right of and 5 below the corner, at the mouse: the item's corner
// would then stand at (x, y) before snapping and bounds.
mapDrag::Input to(int x, int y, QPoint previous = QPoint())
{
    // The third field is the corner before this step, and the children's shift is measured from
    // it: to(130, 90, (100, 100)) shifts them by (30, -10).
    return {QPoint(x + 10, y + 5), QPoint(10, 5), previous};
}

QPoint placed(const mapDrag::Move &move)
{
    return move.position;
}

TEST(EditingDrag, TheItemFollowsTheMouseAtItsGrabPoint)
{
    const QList<ItemRef> items{item(1, 100, 150)};
    // The mouse at (160, 175) less the grab offset (10, 5) puts the corner at (150, 170); with no
    // snapping set, nothing else moves it.
    const mapDrag::Move move =
        dragStep(items, 0, {QPoint(160, 175), QPoint(10, 5), QPoint(100, 150)}, plain());
    EXPECT_EQ(placed(move), QPoint(150, 170));
    EXPECT_FALSE(move.snapToX || move.snapToY);
    EXPECT_TRUE(move.children.isEmpty());
    EXPECT_EQ(items[0]->itemXLoc, 100); // the step only works it out
    // Only applyMove writes the worked-out corner into the item.
    mapDrag::applyMove(items, 0, move);
    EXPECT_EQ(QPoint(items[0]->itemXLoc, items[0]->itemYLoc), QPoint(150, 170));
}

TEST(EditingDrag, SnappingToItemsPullsEachCoordinateWithinNinePointsOntoAnotherItems)
{
    const QList<ItemRef> items{item(1, 50, 50), item(2, 200, 300)};
    mapDrag::Settings settings = plain();
    settings.snapToItems = true;
    const struct {
        int x, y;
        QPoint at;
        bool snapX, snapY;
    } cases[] = {
        {191, 100, {200, 100}, true, false},  {209, 100, {200, 100}, true, false},
        {190, 100, {190, 100}, false, false}, {210, 100, {210, 100}, false, false},
        {120, 295, {120, 300}, false, true},  {205, 305, {200, 300}, true, true},
    };
    // Item 2 stands at (200, 300). A corner coordinate 9 or less from the matching one takes it
    // and raises that axis's guide, while one 10 away does not. Each axis is judged on its own, so
    // (205, 305) snaps both ways.
    for (const auto &c : cases) {
        const mapDrag::Move move = dragStep(items, 0, to(c.x, c.y), settings);
        EXPECT_EQ(placed(move), c.at) << c.x << "," << c.y;
        EXPECT_EQ(move.snapToX, c.snapX) << c.x << "," << c.y;
        EXPECT_EQ(move.snapToY, c.snapY) << c.x << "," << c.y;
    }
    settings.snapToItems = false;
    // With item snapping off, the same point that snapped twice stays where the mouse put it.
    EXPECT_EQ(placed(dragStep(items, 0, to(205, 305), settings)), QPoint(205, 305));
}

TEST(EditingDrag, AmongSeveralItemsToSnapToTheLastInIndexOrderWithinReachDecides)
{
    mapDrag::Settings settings = plain();
    settings.snapToItems = true;
    const QList<ItemRef> ascending{item(1, 50, 50), item(2, 200, 400), item(3, 205, 400)};
    // x 198 is within 9 of both 200 and 205; the target later in the list wins, so reversing the
    // two flips the result.
    EXPECT_EQ(placed(dragStep(ascending, 0, to(198, 100), settings)).x(), 205);
    const QList<ItemRef> descending{item(1, 50, 50), item(3, 205, 400), item(2, 200, 400)};
    EXPECT_EQ(placed(dragStep(descending, 0, to(198, 100), settings)).x(), 200);
}

TEST(EditingDrag, SnappingToTheGridPutsAnIconEdgeBesideTheNearestLine)
{
    QList<ItemRef> items{item(1, 50, 50)};
    mapDrag::Settings settings = plain();
    settings.snapToGrid = true;
    settings.gridH = settings.gridV = {36, 72, 108, 144, 180};
    const struct {
        int value, snapped;
    } cases[] = {{40, 39}, {30, 39}, {83, 75}, {50, 50}, {66, 75}, {62, 62}};
    for (const auto &c : cases) {
        // The corner lands 3 past a line, and a value within 9 of that spot takes it. 83 is 8 from
        // 72 + 3 and becomes 75, and 30 is 9 from 39. 62 is 13 from 75 and 50 is 11 from 39, so
        // both stay. gridH governs x and gridV governs y.
        EXPECT_EQ(placed(dragStep(items, 0, to(c.value, 200), settings)).x(), c.snapped) << c.value;
        EXPECT_EQ(placed(dragStep(items, 0, to(200, c.value), settings)).y(), c.snapped) << c.value;
    }
    settings.gridH.clear(); // no positions: nothing to snap to
    EXPECT_EQ(placed(dragStep(items, 0, to(40, 200), settings)).x(), 40);

    // Grid snapping follows item snapping and may move the value again; the guide stays.
    items.append(item(2, 42, 300));
    settings.gridH = {36, 72};
    settings.snapToItems = true;
    // Item 2's x of 42 first pulls 50 to 42 (8 away); 42 then lies 3 from the grid spot 39 and
    // moves again, while snapToX stays set from the item snap.
    const mapDrag::Move both = dragStep(items, 0, to(50, 200), settings);
    EXPECT_EQ(placed(both).x(), 39);
    EXPECT_TRUE(both.snapToX);
}

TEST(EditingDrag, TheIconStaysWhereItsButtonsShowOnTheCanvas)
{
    const QList<ItemRef> items{item(1, 50, 50)};
    mapDrag::Settings settings = plain();
    const struct {
        QPoint scroll, to, at;
    } cases[] = {
        {{0, 0}, {-40, -40}, {26, 16}},      {{0, 0}, {500, 500}, {366, 422}},
        {{0, 0}, {366, 422}, {366, 422}},    {{0, 0}, {26, 16}, {26, 16}},
        {{-200, 0}, {100, 100}, {226, 100}}, {{-200, 0}, {700, 100}, {566, 100}},
        {{0, -50}, {100, 0}, {100, 66}},
    };
    for (const auto &c : cases) {
        // The bounds move against the scroll. A scroll of -200 across allows 226 to 566, and one
        // of -50 down raises the top bound from 16 to 66.
        settings.scroll = c.scroll;
        EXPECT_EQ(placed(dragStep(items, 0, to(c.to.x(), c.to.y()), settings)), c.at)
            << c.to.x() << "," << c.to.y();
    }
    // A larger window leaves more room, and the bounds may undo a snap.
    settings.scroll = QPoint();
    settings.window = QSize(1000, 800);
    // The upper bounds follow the window: 1000 - 334 = 666 and 800 - 103 = 697, the same margins
    // that turn 700 into 366 and 525 into 422.
    EXPECT_EQ(placed(dragStep(items, 0, to(900, 900), settings)), QPoint(666, 697));
    settings.window = QSize(700, 525);
    settings.snapToGrid = true;
    settings.gridH = {396};
    // 390 snaps to the grid spot 396 + 3 = 399, and the bound then pulls it back to 366, so
    // bounding comes after snapping.
    EXPECT_EQ(placed(dragStep(items, 0, to(390, 100), settings)).x(), 366);
}

TEST(EditingDrag, NodeGroupingCarriesTheChildrenByTheParentsStepWithoutSnappingOrBoundingThem)
{
    // 2 and 3 name the parent 1 (3 twice); 1 names 4, which is no child of it.
    const QList<ItemRef> items{item(1, 100, 100, {4}), item(2, 400, 100, {1}), item(3, 690, 500, {1, 1}),
                               item(4, 230, 300)};
    mapDrag::Settings settings = plain();
    settings.nodeGrouping = true;
    settings.snapToItems = true;
    // childrenOf returns the indexes of the items naming the parent's identifier. Item 3 names it
    // twice yet appears once, and item 4, which the parent itself names, is left out.
    EXPECT_EQ(mapDrag::childrenOf(items, 0), (QList<int>{1, 2}));

    // Near a child's x nothing snaps; near 4's x it does.
    mapDrag::Move move = dragStep(items, 0, to(395, 250, QPoint(100, 100)), settings);
    // 395 lies 5 from child 2's x of 400, but the children are not snap targets, so no guide is
    // raised.
    EXPECT_FALSE(move.snapToX);
    move = dragStep(items, 0, to(130, 90, QPoint(100, 100)), settings);
    EXPECT_EQ(placed(move), QPoint(130, 90));
    EXPECT_EQ(move.children, (QList<int>{1, 2}));
    // The shift is the new corner less the previous one: (130, 90) - (100, 100).
    EXPECT_EQ(move.childShift, QPoint(30, -10));
    mapDrag::applyMove(items, 0, move);
    EXPECT_EQ(QPoint(items[1]->itemXLoc, items[1]->itemYLoc), QPoint(430, 90));
    EXPECT_EQ(QPoint(items[2]->itemXLoc, items[2]->itemYLoc), QPoint(720, 490)); // beyond the bounds
    EXPECT_EQ(QPoint(items[3]->itemXLoc, items[3]->itemYLoc), QPoint(230, 300));

    // Held at a bound, the parent holds its children back too.
    move = dragStep(items, 0, to(1000, 90, QPoint(130, 90)), settings);
    // The mouse asks for 1000 but the bound stops the parent at 366, so the children move by 366 -
    // 130 = 236, not by the unbounded distance.
    EXPECT_EQ(move.childShift, QPoint(366 - 130, 0));

    // Dragging the child moves nothing else; without grouping no child goes along.
    EXPECT_TRUE(dragStep(items, 1, to(300, 90, QPoint(430, 90)), settings).children.isEmpty());
    settings.nodeGrouping = false;
    EXPECT_TRUE(dragStep(items, 0, to(140, 90, QPoint(130, 90)), settings).children.isEmpty());
}

TEST(EditingDrag, AnItemConnectedToItselfIsNoChildOfItself)
{
    const QList<ItemRef> items{item(1, 100, 100, {1}), item(2, 400, 100, {1})};
    mapDrag::Settings settings = plain();
    settings.nodeGrouping = true;
    // Item 1 names itself, but only the other item counts as its child.
    EXPECT_EQ(mapDrag::childrenOf(items, 0), QList<int>{1});
    const mapDrag::Move move = dragStep(items, 0, to(1000, 100, QPoint(100, 100)), settings);
    // The bound holds to(1000) at 366, a shift of 266 from 100. That moves item 2 from 400 to 666,
    // and the parent is not shifted a second time as its own child.
    mapDrag::applyMove(items, 0, move);
    EXPECT_EQ(items[0]->itemXLoc, 366); // where the bounds put it, not once more further
    EXPECT_EQ(items[1]->itemXLoc, 666);
}

TEST(EditingDrag, HandScrollingMovesTheBarsAgainstTheMouseFromThePress)
{
    const struct {
        int x, y, horizontal, vertical;
    } cases[] = {{190, 170, 40, 20}, {200, 150, 30, 40}, {0, 0, 230, 190}, {400, 500, -170, -310}};
    for (const auto &c : cases) {
        // The press point and the bar values come as "x/y" strings. Each bar becomes its value at
        // the press plus the press point less the mouse: 30 + (200 - 190) = 40 and 40 + (150 -
        // 170) = 20. Nothing bounds the results here, so they can go negative.
        const mapScroll::BarValues values = mapScroll::handScrollValues("200/150", "30/40", c.x, c.y);
        EXPECT_EQ(values.horizontal, c.horizontal) << c.x;
        EXPECT_EQ(values.vertical, c.vertical) << c.x;
    }
}

TEST(EditingDrag, EachNotchOfTheWheelMovesABarByALineStep)
{
    const struct {
        const char *what;
        int angleX, angleY;
        bool sideways;
        int horizontal, vertical;
    } cases[] = {{"a notch down", 0, -120, false, 0, 10},
                 {"two notches up", 0, 240, false, 0, -20},
                 {"a tilt to the right", -120, 0, false, 10, 0},
                 {"Shift and a notch down", 0, -120, true, 10, 0},
                 {"Shift and a notch up", 0, 120, true, -10, 0},
                 {"Shift and a tilt to the left", 120, 0, true, -10, 0},
                 {"part of a notch", 0, -60, false, 0, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        mapScroll::BarValues pending;
        // A notch is 120 of angle and moves a bar by the line step of 10 against the turn: -120
        // gives +10 and 240 gives -20. With sideways set, the vertical angle drives the horizontal
        // bar. A half notch moves nothing and is kept in pending.
        const mapScroll::BarValues change =
            mapScroll::wheelSteps(pending, c.angleX, c.angleY, c.sideways, 10);
        EXPECT_EQ(change.horizontal, c.horizontal);
        EXPECT_EQ(change.vertical, c.vertical);
    }

    // Small turns add up to whole notches, however they are split; a turn back takes them away again.
    mapScroll::BarValues pending;
    int moved = 0;
    for (int turn : {-50, -50, -50, -90})
        moved += mapScroll::wheelSteps(pending, 0, turn, false, 10).vertical;
    EXPECT_EQ(moved, 20);
    // 30 back is under a notch and is held; with the next 120, the 150 held make one notch up,
    // -10, leaving 30 in pending.
    EXPECT_EQ(mapScroll::wheelSteps(pending, 0, 30, false, 10).vertical, 0);
    EXPECT_EQ(mapScroll::wheelSteps(pending, 0, 120, false, 10).vertical, -10);
    // Even an angle at the top of the int range yields only whole line steps.
    EXPECT_EQ(mapScroll::wheelSteps(pending, 0, std::numeric_limits<int>::max(), false, 10).vertical % 10, 0);
}

using namespace globalCode;

// The drag events through the canvas's editing state.
class EditingDragEventsTest : public EditingTest
{
  protected:
    void SetUp() override
    {
        EditingTest::SetUp();
        // A (id 11) at (100, 100) is selected, and B (id 22) at (300, 100) names 11, so under node
        // grouping B is A's child.
        a = addItem(11, 100, 100, "A");
        b = addItem(22, 300, 100, "B", {11});
        gHilitedItem = 0;
        gNodeGrouping = true;
    }
    ItemRef a, b;
};

TEST_F(EditingDragEventsTest, AnItemDragStepMovesTheGroupSetsTheGuidesAndRedraws)
{
    // With gSnapActive on, the drag snaps to other items.
    gSnapActive = true;
    // The press is 10 right of and 5 below A's corner, which becomes the grab offset.
    ASSERT_TRUE(mapEditing::mouseDown(state, edit, 110, 105, false, false));
    // A's corner goes to (140, 120) and B follows by the same (40, 20). The previous-corner fields
    // keep the new corner for the next step, and one offscreen redraw is asked for.
    mapEditing::mouseDrag(state, edit, 150, 125);
    EXPECT_EQ(QPoint(a->itemXLoc, a->itemYLoc), QPoint(140, 120));
    EXPECT_EQ(QPoint(b->itemXLoc, b->itemYLoc), QPoint(340, 120));
    EXPECT_EQ(QPoint(state.gPrevXLoc, state.gPrevYLoc), QPoint(140, 120));
    EXPECT_EQ(view.calls, QStringList{"offScreenDraw"});
    EXPECT_TRUE(gDocumentChanged); // the step that moved the items marks it

    // The guides show the step that snapped, and go with the next that does not.
    addItem(33, 200, 400, "C");
    // Corner x 205 lies 5 from C's 200 and snaps to it, so B moves by the snapped 60, from 340 to
    // 400.
    mapEditing::mouseDrag(state, edit, 215, 125);
    EXPECT_TRUE(gSnapToX);
    EXPECT_EQ(a->itemXLoc, 200);
    EXPECT_EQ(b->itemXLoc, 400);
    // 250 is 50 from 200, so this step clears the guide.
    mapEditing::mouseDrag(state, edit, 260, 125);
    EXPECT_FALSE(gSnapToX);
}

TEST_F(EditingDragEventsTest, EachPressCarriesTheChildrenTheItemHasThen)
{
    ASSERT_TRUE(mapEditing::mouseDown(state, edit, 110, 105, false, false));
    // Two steps of 10 move B by 20 in all, and gDraggedItems holds A and its child by index while
    // the drag lasts.
    mapEditing::mouseDrag(state, edit, 120, 105);
    mapEditing::mouseDrag(state, edit, 130, 105);
    EXPECT_EQ(b->itemXLoc, 320);
    EXPECT_EQ(gDraggedItems, (QList<int>{0, 1}));
    mapEditing::mouseUp(state, edit, 130, 105);
    EXPECT_TRUE(gDraggedItems.isEmpty());

    // B is no longer A's child: the next press leaves it where it is.
    b->itemParent.clear();
    now += 1000;
    ASSERT_TRUE(mapEditing::mouseDown(state, edit, 130, 105, false, false));
    mapEditing::mouseDrag(state, edit, 140, 105);
    // The children are read at this press, after B dropped its parent, so only A moves.
    EXPECT_EQ(a->itemXLoc, 130);
    EXPECT_EQ(b->itemXLoc, 320);
    EXPECT_EQ(gDraggedItems, QList<int>{0});
}

TEST_F(EditingDragEventsTest, LockedItemsStayPutWhileTheRubberBandAndHandScrollingStillWork)
{
    gItemsLocked = true;
    // With gItemsLocked set, the drag leaves A in place and draws nothing.
    mapEditing::mouseDown(state, edit, 110, 105, false, false);
    mapEditing::mouseDrag(state, edit, 150, 125);
    EXPECT_EQ(QPoint(a->itemXLoc, a->itemYLoc), QPoint(100, 100));
    EXPECT_TRUE(view.calls.isEmpty());
    mapEditing::mouseUp(state, edit, 150, 125);

    now += 1000;
    mapEditing::mouseDown(state, edit, 145, 120, false, false); // A's link button
    mapEditing::mouseDrag(state, edit, 200, 200);
    // A press on the link button starts a rubber-band line that follows the mouse even while items
    // are locked.
    EXPECT_EQ(edit.calls.last(), "lineOffscreenDraw:200,200");
    mapEditing::mouseUp(state, edit, 200, 200);

    clearCalls();
    edit.bars[0] = 30;
    edit.bars[1] = 40;
    edit.barsEnabled[0] = false;
    // The fifth argument set to true starts hand scrolling from this press, as the grabbing cursor
    // shows, with the bars at 30 and 40.
    mapEditing::mouseDown(state, edit, 200, 150, true, false);
    mapEditing::mouseDrag(state, edit, 190, 170);
    mapEditing::mouseDrag(state, edit, 100, 400); // past the vertical bar's end
    // The horizontal bar is disabled, so only the vertical bar is set: 40 + (150 - 170) = 20, then
    // 40 + (150 - 400) = -210, which leaves the bar at 0.
    EXPECT_EQ(edit.calls,
              (QStringList{"cursor:grabbingHand", "setScrollBar:vertical:20", "setScrollBar:vertical:-210"}));
    EXPECT_EQ(edit.bars[0], 30);
    EXPECT_EQ(edit.bars[1], 0);
    EXPECT_EQ(QPoint(a->itemXLoc, a->itemYLoc), QPoint(100, 100)); // no item moves while scrolling
    EXPECT_TRUE(view.calls.isEmpty());
}

TEST_F(EditingDragEventsTest, TheWheelScrollsThroughTheEnabledBarsAndMovesNoItem)
{
    edit.bars[0] = 30;
    edit.bars[1] = 40;
    // A notch down moves the vertical bar from 40 to 50. Two notches up with sideways move the
    // horizontal bar from 30 to 10. Ten notches up ask for -50, and the bar stays at 0.
    mapEditing::mouseWheel(state, edit, 0, -120, false);
    mapEditing::mouseWheel(state, edit, 0, 240, true);
    mapEditing::mouseWheel(state, edit, 0, 1200, false); // past the bar's start
    EXPECT_EQ(edit.calls, (QStringList{"setScrollBar:vertical:50", "setScrollBar:horizontal:10",
                                       "setScrollBar:vertical:-50"}));
    EXPECT_EQ(edit.bars[1], 0);

    clearCalls();
    edit.barsEnabled[0] = false;
    // With the horizontal bar disabled, a sideways notch sets nothing.
    mapEditing::mouseWheel(state, edit, 0, -120, true);
    EXPECT_TRUE(edit.calls.isEmpty());
    EXPECT_EQ(edit.bars[0], 10);
    EXPECT_EQ(QPoint(a->itemXLoc, a->itemYLoc), QPoint(100, 100));
    EXPECT_TRUE(view.calls.isEmpty());
}

TEST_F(EditingDragEventsTest, AfterALinkGestureTheTargetCarriesItsNewChildAlong)
{
    b->itemParent.clear();
    mapEditing::mouseDown(state, edit, 145, 120, false, false); // A's link button
    // Releasing over B makes the pressed item A name B's identifier, so A is now B's child.
    mapEditing::mouseUp(state, edit, 310, 110);                 // over B: A holds the line
    ASSERT_EQ(a->itemParent, QList<int>{22});
    now += 1000;
    mapEditing::mouseDown(state, edit, 310, 110, false, false); // B
    // Dragging B by 10 carries its new child A from 100 to 110.
    mapEditing::mouseDrag(state, edit, 320, 110);
    EXPECT_EQ(a->itemXLoc, 110);
    mapEditing::mouseUp(state, edit, 320, 110);
    now += 1000;
    mapEditing::mouseDown(state, edit, 120, 110, false, false); // A
    // A names B but B names nothing, so dragging A leaves B where it is.
    mapEditing::mouseDrag(state, edit, 130, 110);
    EXPECT_EQ(a->itemXLoc, 120);
    EXPECT_EQ(b->itemXLoc, 310);
}

TEST_F(EditingDragEventsTest, AMouseMoveHighlightsTheButtonUnderItAndFindsTheLineUnderIt)
{
    b->itemParent.clear();
    a->itemParent = {22};
    // The point is (38, 20) from A's corner, inside both the link area and the hit box, and the
    // link button is what gets reported.
    mapEditing::mouseMove(edit, 138, 120); // A's link area, over A's hit box too
    EXPECT_EQ(edit.calls, (QStringList{"cursor:pointingFinger", "buttons:link"}));
    EXPECT_EQ(view.calls, QStringList{"offScreenDraw"});
    clearCalls();
    // Centres lie 16 in from the corners, so the A-B line runs along y 116 and 117 is within
    // reach; gInLine names the holder, then the target.
    mapEditing::mouseMove(edit, 200, 117); // on the line from A to B
    EXPECT_EQ(edit.calls, (QStringList{"cursor:arrow", "buttons:none"}));
    EXPECT_EQ(gInLine, "11-22");
    // (-21, 11) from A's corner is in the create area. Each move appends a cursor call and then a
    // buttons call, hence mid(2) and mid(6).
    mapEditing::mouseMove(edit, 79, 111);
    EXPECT_EQ(edit.calls.mid(2), (QStringList{"cursor:pointingFinger", "buttons:create"}));
    EXPECT_TRUE(gInLine.isEmpty());
    // (25, 52) from the corner is the far corner of the remove area.
    mapEditing::mouseMove(edit, 125, 152);
    EXPECT_EQ(edit.calls.last(), "buttons:remove");
    // One point left of the create area shows no button.
    mapEditing::mouseMove(edit, 78, 111);
    EXPECT_EQ(edit.calls.mid(6), (QStringList{"cursor:arrow", "buttons:none"}));
    EXPECT_EQ(view.calls.size(), 4); // every move redraws
}

} // namespace
