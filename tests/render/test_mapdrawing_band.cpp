#include "mapdrawingfixture.h"
#include "render/mapswitches.h"

namespace
{

using namespace globalCode;
using namespace testPictures;

const QColor kTarget(40, 42, 138), kFrame(160, 160, 160);

class RubberBandTest : public MapDrawingTest
{
  protected:
    void SetUp() override
    {
        MapDrawingTest::SetUp();
        addItem("workstation", 100, 100); // the selected one, the line's start
        addItem("printer", 300, 100);
        addItem("other", 310, 110); // over the printer
        gFirstItemIcon = solid(QSize(14, 14), kCreate);
    }
    // Whether the target frame stands around the icon whose top-left corner is at (x, y) on the picture.
    static bool framed(int x, int y)
    {
        return count(QRect(x - 3, y - 3, 2, 36), kTarget, 0) == 72 &&
               count(QRect(x + 31, y - 3, 2, 36), kTarget, 0) == 72;
    }
};

TEST_F(RubberBandTest, TheItemUnderThePointIsFramedEdgesIncludedTheLowerIndexFirst)
{
    struct Case {
        QPoint mouse;
        int framedIndex; // -1: none
    };
    const Case cases[] = {
        {{300, 100}, 1},  {{332, 132}, 1},  // the printer's square, both corners included
        {{333, 120}, 2},  {{342, 142}, 2},  // only the other item covers these
        {{343, 142}, -1}, {{342, 143}, -1}, // beyond both
        {{116, 116}, -1},                   // the selected item's own icon
        {{200, 300}, -1},
    };
    const QPoint corners[] = {{100, 100}, {300, 100}, {310, 110}};
    for (const Case &c : cases) {
        lineOffscreenDraw(c.mouse.x(), c.mouse.y());
        for (int i = 1; i <= 2; ++i)
            EXPECT_EQ(framed(corners[i].x(), corners[i].y()), i == c.framedIndex)
                << c.mouse.x() << "," << c.mouse.y() << " item " << i;
        EXPECT_FALSE(framed(100, 100));
    }
}

TEST_F(RubberBandTest, TheLineRunsFromTheSelectedIconsCentreOverTheMapAndItsButtons)
{
    gSnapActive = gSnapToX = gSnapToY = true;
    lineOffscreenDraw(116, 300);
    // A vertical line from (116, 116), over the icon's lower part and the delete button's column.
    EXPECT_EQ(at(116, 200), kTarget);
    EXPECT_EQ(at(116, 299), kTarget);
    EXPECT_EQ(at(116, 302), kPageFill);
    EXPECT_EQ(at(117, 200), kPageFill);
    EXPECT_EQ(at(100 - 21, 100 + 11), kCreate);
    // No grey selection frame, no guides.
    EXPECT_EQ(count(QRect(0, 0, 600, 400), kFrame, 0), 0);
    EXPECT_EQ(count(QRect(0, 0, 600, 400), QColor(200, 200, 200), 0), 0);
    // It is shown even while the canvas is hidden.
    EXPECT_EQ(view.calls, QStringList{"showPagePicture"});
    view.canvas.canvasVisible = false;
    lineOffscreenDraw(116, 300);
    EXPECT_EQ(view.calls.size(), 2);
}

TEST_F(RubberBandTest, ScrollingMovesTheTargetAndTheStartButNotTheMousePoint)
{
    gPageXModifier = -50;
    gPageYModifier = -20;
    lineOffscreenDraw(255, 85);
    EXPECT_TRUE(framed(250, 80));
    EXPECT_EQ(at(66, 96), kTarget);
    EXPECT_EQ(count(QRect(160, 88, 1, 5), kTarget, 0), 1); // on its way to the mouse point

    // A point off the picture draws the line to its edge.
    lineOffscreenDraw(5000, 96);
    EXPECT_EQ(at(599, 96), kTarget);
    lineOffscreenDraw(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

// ---- the blink timer and the switches ----

TEST_F(MapDrawingTest, EachTickOnTheLayoutTabFlipsTheMarksAndRedrawsUnlessAConnectionIsDrawn)
{
    ItemRef item = addItem("workstation", 100, 100);
    item->messages = true;
    ASSERT_FALSE(gMessagesOn);

    blinkMessageMarks(10, true, false);
    EXPECT_TRUE(gMessagesOn);
    EXPECT_EQ(at(100, 100), kMessage);
    blinkMessageMarks(10, true, false);
    EXPECT_FALSE(gMessagesOn);
    EXPECT_EQ(at(100, 100), kPageFill);
    EXPECT_EQ(view.calls.size(), 2);

    // Drawing a connection: the phase flips, the picture stays.
    blinkMessageMarks(10, true, true);
    EXPECT_TRUE(gMessagesOn);
    EXPECT_EQ(at(100, 100), kPageFill);
    EXPECT_EQ(view.calls.size(), 2);
    // The rubber band's next drawing shows the phase.
    lineOffscreenDraw(400, 300);
    EXPECT_EQ(at(100, 100), kMessage);

    // Another tab, or the window parked out of sight: nothing at all.
    view.calls.clear();
    blinkMessageMarks(10, false, false);
    blinkMessageMarks(kParkedWindowLeft, true, false);
    blinkMessageMarks(kParkedWindowLeft, false, true);
    EXPECT_TRUE(gMessagesOn);
    EXPECT_TRUE(view.calls.isEmpty());
    blinkMessageMarks(kParkedWindowLeft + 1, true, false);
    EXPECT_FALSE(gMessagesOn);
}

TEST_F(MapDrawingTest, TheGridSwitchFollowsItsCheckMarkAndRedrawsTheViewSwitchesOnlyFlip)
{
    addItem("workstation", 100, 100);
    EXPECT_TRUE(switchGrid(false));
    EXPECT_TRUE(gDrawGrid);
    EXPECT_EQ(at(36, 5), QColor(150, 150, 255));
    EXPECT_FALSE(switchGrid(true));
    EXPECT_FALSE(gDrawGrid);
    EXPECT_EQ(at(36, 5), kPageFill);
    EXPECT_EQ(view.calls.size(), 2);

    view.calls.clear();
    gViewLinks = gViewDrops = gViewBackgroundImage = false;
    switchViewLinks();
    switchViewDropNumbers();
    switchViewBackgroundImage();
    EXPECT_TRUE(gViewLinks && gViewDrops && gViewBackgroundImage);
    switchViewLinks();
    switchViewDropNumbers();
    switchViewBackgroundImage();
    EXPECT_FALSE(gViewLinks || gViewDrops || gViewBackgroundImage);
    EXPECT_TRUE(view.calls.isEmpty());
}

} // namespace
