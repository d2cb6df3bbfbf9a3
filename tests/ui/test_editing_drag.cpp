// Dragging, hovering and scrolling on the real window's map canvas.

#include "app/projectpictures.h"
#include "document/mapindex.h"
#include "editingwndfixture.h"
#include "editor/gridvalues.h"
#include "render/mapdrawing.h"
#include "render/pagegeometry.h"

#include <QApplication>
#include <QWheelEvent>

namespace
{

using namespace globalCode;

class EditingDragTest : public EditingWindowTest
{
  protected:
    // Passes through the midpoint, so the canvas gets two moves before the release. Advancing the
    // clock by 1000 afterwards keeps the next press from counting as a double click with this one.
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(canvas, Qt::LeftButton, modifiers, from);
        QTest::mouseMove(canvas, (from + to) / 2);
        QTest::mouseMove(canvas, to);
        QTest::mouseRelease(canvas, Qt::LeftButton, modifiers, to);
        now += 1000;
    }
};

TEST_F(EditingDragTest, AnItemDraggedWithGridSnappingStandsBesideTheGridLines)
{
    gGridSize = 36;
    setGridValues();
    w->_MapSnaptoGrid_Action();
    ASSERT_TRUE(gGridSnapActive);
    // Cleared here so the check below shows that the drag itself marked the map changed.
    gDocumentChanged = false;
    // B's corner starts at (250, 100), and the drag shifts it by (40, 40). The snapped place (291,
    // 147) is expected instead of (290, 140).
    drag(QPoint(260, 110), QPoint(300, 150)); // B's corner would stand at (290, 140)
    EXPECT_EQ(QPoint(b->itemXLoc, b->itemYLoc), QPoint(291, 147));
    EXPECT_EQ(gHilitedItem, 1);
    EXPECT_TRUE(gDocumentChanged);
    EXPECT_FALSE(w->gItemCanDrag);

    // The second call turns snapping off. The next drag then shifts B by exactly (10, 10): from
    // (291, 147) to (301, 157).
    w->_MapSnaptoGrid_Action();
    drag(QPoint(300, 150), QPoint(310, 160));
    EXPECT_EQ(QPoint(b->itemXLoc, b->itemYLoc), QPoint(301, 157));
}

TEST_F(EditingDragTest, WithNodeGroupingTheItemsConnectedToTheDraggedOneComeAlong)
{
    // A and C both get B as parent. Dragging B by (30, 20) moves B from (250, 100) to (280, 120),
    // C from (250, 250) to (280, 270), and A from (100, 100) to (130, 120).
    c->itemParent = {22};
    a->itemParent = {22};
    w->_MapNodeGrouping_Action();
    ASSERT_TRUE(gNodeGrouping);
    drag(QPoint(260, 110), QPoint(290, 130));
    EXPECT_EQ(QPoint(b->itemXLoc, b->itemYLoc), QPoint(280, 120));
    EXPECT_EQ(QPoint(c->itemXLoc, c->itemYLoc), QPoint(280, 270));
    EXPECT_EQ(QPoint(a->itemXLoc, a->itemYLoc), QPoint(130, 120));

    // Dragging C, a child, moves C alone.
    drag(QPoint(290, 280), QPoint(300, 280));
    // C moved by (10, 0), from (280, 270); B stayed put.
    EXPECT_EQ(QPoint(c->itemXLoc, c->itemYLoc), QPoint(290, 270));
    EXPECT_EQ(QPoint(b->itemXLoc, b->itemYLoc), QPoint(280, 120));
}

TEST_F(EditingDragTest, LockedItemsCannotBeDraggedButTheButtonsStillWork)
{
    // Toggles the lock on. The drag still selects B but leaves it at (250, 100).
    w->_SiteLockItems_Action();
    ASSERT_TRUE(gItemsLocked);
    drag(QPoint(260, 110), QPoint(300, 150));
    EXPECT_EQ(QPoint(b->itemXLoc, b->itemYLoc), QPoint(250, 100));
    EXPECT_EQ(gHilitedItem, 1);
    drag(QPoint(295, 120), QPoint(260, 260)); // B's link button onto C
    EXPECT_EQ(b->itemParent, QList<int>{33});
    // Toggles the lock off again.
    w->_SiteLockItems_Action();
    EXPECT_FALSE(gItemsLocked);
}

TEST_F(EditingDragTest, HoveringShowsTheButtonsFingerAndTheLineUnderTheMouse)
{
    a->itemParent = {22};
    // The index is invalidated, so the hover code must build it anew before it can find the A-to-B
    // line just added.
    mapIndex().invalidate();                   // the map is changed behind the editing's back
    QTest::mouseMove(canvas, QPoint(85, 120)); // A's create button
    EXPECT_EQ(canvas->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(gFirstItemIcon, projectPictures::itemCreateIconHilite());
    EXPECT_EQ(gSecondItemIcon, projectPictures::itemDeleteIcon());
    EXPECT_EQ(gThirdItemIcon, projectPictures::itemLinkIcon());
    QTest::mouseMove(canvas, QPoint(115, 145)); // its delete button
    EXPECT_EQ(gFirstItemIcon, projectPictures::itemCreateIcon());
    EXPECT_EQ(gSecondItemIcon, projectPictures::itemDeleteIconHilite());

    QTest::mouseMove(canvas, QPoint(200, 118)); // on the line from A to B
    EXPECT_EQ(canvas->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(gSecondItemIcon, projectPictures::itemDeleteIcon());
    EXPECT_EQ(gInLine, "11-22");
    // The hovered line is drawn a point wider.
    const QImage page = *gOffscreenGraphics;
    QTest::mouseMove(canvas, QPoint(200, 150));
    EXPECT_TRUE(gInLine.isEmpty());
    int widerRows = 0;
    for (int y = 105; y < 128; ++y)
        widerRows += page.pixel(200, y) != gOffscreenGraphics->pixel(200, y);
    EXPECT_EQ(widerRows, 1);

    // Leaving the canvas brings the arrow back.
    QTest::mouseMove(canvas, QPoint(85, 120));
    // Moving within the canvas sends no Leave event, so one is sent by hand.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(canvas, &leave);
    EXPECT_EQ(canvas->cursor().shape(), Qt::ArrowCursor);
}

// A page picture made at another ratio than the one of the canvas's screen (a window moved to another
// screen) is made anew at the screen's once the window shows it, and the map works on as before.
TEST_F(EditingDragTest, APagePictureAtAnotherRatioThanTheScreensIsMadeAnew)
{
    a->itemParent = {22};
    mapIndex().invalidate();
    // The page size is recorded in points. The picture is then remade at ratio 2, and it must come
    // back at the canvas's ratio within 2000 ms with the same size in points.
    const QSize page = pagePoints(*gOffscreenGraphics);
    ASSERT_TRUE(makePagePicture(page, 2));
    w->offScreenDraw();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return gOffscreenGraphics->devicePixelRatio() == canvas->devicePixelRatioF(); }, 2000));
    EXPECT_EQ(pagePoints(*gOffscreenGraphics), page);

    QTest::mouseMove(canvas, QPoint(200, 118)); // on the line from A to B
    EXPECT_EQ(gInLine, "11-22");
    drag(QPoint(260, 110), QPoint(300, 150));
    EXPECT_EQ(QPoint(b->itemXLoc, b->itemYLoc), QPoint(290, 140));
    EXPECT_NE(gOffscreenGraphics->pixelColor(306, 156), QColor(230, 230, 230));
}

TEST_F(EditingDragTest, HandScrollingMovesTheBarsAndTheBarsMoveTheMap)
{
    // The page is larger than the 700 by 525 canvas both ways, so both bars are enabled.
    w->resizeContent(QSize(700, 525)); // the page, 792 by 612, is larger than the canvas both ways
    QScrollBar *horizontal = w->horizontalScrollBar();
    QScrollBar *vertical = w->verticalScrollBar();
    ASSERT_TRUE(horizontal->isEnabled() && vertical->isEnabled());
    horizontal->setValue(30);
    vertical->setValue(40);
    const auto offset = [this](double page, int visible, int value) {
        return mapView::scrollOffset(page, visible, value, 100);
    };

    // A press with Control starts hand scrolling. Moving the mouse by (-10, +20) moves the bars
    // the other way: horizontal 30→40, vertical 40→20.
    QTest::mousePress(canvas, Qt::LeftButton, Qt::ControlModifier, QPoint(200, 150));
    EXPECT_EQ(canvas->cursor().shape(), Qt::ClosedHandCursor);
    QTest::mouseMove(canvas, QPoint(190, 170));
    EXPECT_EQ(horizontal->value(), 40);
    EXPECT_EQ(vertical->value(), 20);
    EXPECT_EQ(gPageXModifier, offset(gCurPageWidth, canvas->width(), 40));
    EXPECT_EQ(gPageYModifier, offset(gCurPageHeight, canvas->height(), 20));
    // The move from the press point is (-100, +250), which pushes the bars past their ends. They
    // clamp to the horizontal maximum, 100, and to vertical 0.
    QTest::mouseMove(canvas, QPoint(100, 400)); // beyond both ends
    EXPECT_EQ(horizontal->value(), 100);
    EXPECT_EQ(vertical->value(), 0);
    // Back at the press point the bars return to 30 and 40, so the bars follow the distance from
    // the press, not the sum of the moves.
    QTest::mouseMove(canvas, QPoint(200, 150));
    EXPECT_EQ(horizontal->value(), 30);
    EXPECT_EQ(vertical->value(), 40);
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::ControlModifier, QPoint(200, 150));
    EXPECT_EQ(canvas->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(w->gMouseScroll.isEmpty());
    // Hand scrolling moved no item and selected none.
    EXPECT_EQ(QPoint(b->itemXLoc, b->itemYLoc), QPoint(250, 100));
    EXPECT_EQ(gHilitedItem, 0);
    now += 1000;

    // The items are hit where the scrolled map shows them.
    const QPoint shown(260 + gPageXModifier, 110 + gPageYModifier);
    ASSERT_LT(gPageXModifier, 0);
    click(shown);
    EXPECT_EQ(gHilitedItem, 1);
}

TEST_F(EditingDragTest, TheWheelScrollsTheMapDownwardsAndWithShiftSideways)
{
    w->resizeContent(QSize(700, 525));
    QScrollBar *horizontal = w->horizontalScrollBar();
    QScrollBar *vertical = w->verticalScrollBar();
    ASSERT_TRUE(horizontal->isEnabled() && vertical->isEnabled());
    // Sends a wheel event with only a vertical angle and reports whether the canvas accepted it.
    // Each 120-unit notch moves a bar by 10: -240 gives vertical 20, and -120 with Shift gives
    // horizontal 10.
    const auto turn = [this](int angleY, Qt::KeyboardModifiers modifiers) {
        const QPoint at(200, 150);
        QWheelEvent event(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, angleY), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas, &event);
        return event.isAccepted();
    };
    EXPECT_TRUE(turn(-240, {})); // two notches towards the user
    EXPECT_EQ(vertical->value(), 20);
    EXPECT_EQ(horizontal->value(), 0);
    EXPECT_EQ(gPageYModifier, mapView::scrollOffset(gCurPageHeight, canvas->height(), 20, 100));
    EXPECT_TRUE(turn(-120, Qt::ShiftModifier));
    EXPECT_EQ(horizontal->value(), 10);
    EXPECT_EQ(vertical->value(), 20);
    EXPECT_LT(gPageXModifier, 0);
    // One notch away from the user scrolls back up by 10.
    EXPECT_TRUE(turn(120, {}));
    EXPECT_EQ(vertical->value(), 10);
}

} // namespace
