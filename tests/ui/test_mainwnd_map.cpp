/*
 * Checks the main window once a map is open: the offscreen page picture and the canvas that shows
 * it, how the window is fitted and kept on screen, the grid and view switches, the message blink,
 * and how far the scroll bars reach. Each test first calls openMap, which opens a fresh copy of
 * the seed file and returns the window singleton. The tests then set globals such as gCurPageWidth
 * or gDrawGrid directly and call the window's methods to see what follows.
 */
#include "app/ui/menu.h"
#include "document/mapfile.h"
#include "mainwndfixture.h"
#include "testdatacopy.h"
#include "widgets/canvas.h"
#include "widgets/tabpanel.h"

#include <QAction>
#include <QImage>
#include <QScreen>
#include <QScrollBar>

namespace
{

using globalCode::gCurPageHeight;
using globalCode::gCurPageWidth;
using globalCode::gDrawGrid;
using globalCode::gMessagesOn;
using globalCode::gOffscreenGraphics;
using globalCode::gPageXModifier;
using globalCode::gPageYModifier;
using globalCode::gViewBackgroundImage;
using globalCode::gViewDrops;
using globalCode::gViewLinks;
using globalCode::openRoutine;
using globalCode::pagePictureSize;

class MainWndMapTest : public MainWndTest
{
  protected:
    // EXPECT rather than ASSERT, so a failed open still returns the window and the later checks
    // report what went wrong.
    mainWnd &openMap()
    {
        EXPECT_TRUE(openRoutine(testDataCopy(QStringLiteral("seed-current.vnt"))));
        return *mainWnd::instance();
    }
};

TEST_F(MainWndMapTest, AnOpenedMapIsDrawnAndTheCanvasShowsThePagePicture)
{
    mainWnd &w = openMap();
    ASSERT_TRUE(gOffscreenGraphics);
    // The offscreen picture's size is derived from the current page size through pagePictureSize.
    EXPECT_EQ(gOffscreenGraphics->size(), pagePictureSize(gCurPageWidth, gCurPageHeight));
    // The page fill, where nothing else is drawn.
    const QPoint empty(gOffscreenGraphics->width() - 3, gOffscreenGraphics->height() - 3);
    // The grid is off so that the corner pixel three in from the bottom right shows the page fill
    // and not a grid line.
    gDrawGrid = false;
    w.offScreenDraw();
    // The canvas is sized to the picture so the grab covers the same pixels, and point (40, 40)
    // can be compared one-to-one with the offscreen picture.
    w.drawingCanvas()->resize(gOffscreenGraphics->size());
    const QImage shown = w.drawingCanvas()->grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(empty)), QColor(230, 230, 230));
    EXPECT_EQ(shown.pixel(40, 40), gOffscreenGraphics->pixel(40, 40));
}

TEST_F(MainWndMapTest, TheWholeWindowFrameAndMenuBarIncludedStaysOnTheScreen)
{
    mainWnd &w = openMap();
    const QRect available = w.screen()->availableGeometry();
    const auto shown = [&] {
        const QRect frame = w.frameGeometry();
        return QStringLiteral("%1,%2 %3x%4 on %5x%6")
            .arg(frame.x())
            .arg(frame.y())
            .arg(frame.width())
            .arg(frame.height())
            .arg(available.width())
            .arg(available.height())
            .toStdString();
    };

    // A page larger than the screen: the window fitted to it, frame and menu bar included.
    gCurPageWidth = 3000;
    gCurPageHeight = 3000;
    // setItemSize refits the window to the new 3000 by 3000 page, and setLeft then places it at x
    // 10.
    w.setItemSize();
    w.setLeft(10);
    // Lets the window system apply the new geometry before frameGeometry is read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(available.contains(w.frameGeometry())) << shown();
    EXPECT_EQ(w.frameGeometry().left(), 10) << shown();

    // A window above the screen's top edge is brought down, so that its title bar can be reached.
    w.move(10, available.top() - 40);
    // Forty pixels above the available top puts the title bar off screen; setLeft must bring the
    // window down and keep its left edge at 10.
    w.setLeft(10);
    QCoreApplication::processEvents();
    EXPECT_TRUE(available.contains(w.frameGeometry())) << shown();
    EXPECT_EQ(w.frameGeometry().left(), 10) << shown();
}

TEST_F(MainWndMapTest, TheGridSwitchTurnsTheGridAndItsMarkTogether)
{
    mainWnd &w = openMap();
    gDrawGrid = false;
    // showFlags sets the grid mark from the flag, so both start off before the switch is tested.
    Menu::instance()->showFlags();
    // The handler reports "not handled" (false) but still flips both the flag and its mark; a
    // second call flips them back.
    EXPECT_FALSE(w._SiteGrid_Action());
    EXPECT_TRUE(gDrawGrid);
    EXPECT_TRUE(w.SiteGrid()->isChecked());
    w._SiteGrid_Action();
    EXPECT_FALSE(gDrawGrid);
    EXPECT_FALSE(w.SiteGrid()->isChecked());

    // The view switches change their flag only.
    const bool links = gViewLinks, drops = gViewDrops, background = gViewBackgroundImage;
    EXPECT_FALSE(w._ViewLinks_Action());
    EXPECT_FALSE(w._ViewDropNumbers_Action());
    EXPECT_FALSE(w._ViewBackgroundImage_Action());
    EXPECT_EQ(gViewLinks, !links);
    EXPECT_EQ(gViewDrops, !drops);
    EXPECT_EQ(gViewBackgroundImage, !background);
}

TEST_F(MainWndMapTest, TheBlinkFlipsOnlyOnTheLayoutTab)
{
    mainWnd &w = openMap();
    // The starting phase is taken as found, so the test holds whichever phase an earlier blink
    // left.
    const bool phase = gMessagesOn;
    w.infoTabs()->setValue(1);
    // Tab 1 is not the layout tab, so the blink must leave the phase alone.
    w.messageDisplayTimr_Action();
    EXPECT_EQ(gMessagesOn, phase);
    w.infoTabs()->setValue(0);
    w.messageDisplayTimr_Action();
    EXPECT_EQ(gMessagesOn, !phase);
}

TEST_F(MainWndMapTest, TheScrollBarsReachTheWholePage)
{
    mainWnd &w = openMap();
    gCurPageWidth = 2000;
    gCurPageHeight = 1500;
    w.resizeContent(QSize(900, 700));
    w.resizeContent(QSize(901, 701)); // the bars are fitted to the new page
    const QSize canvas = w.drawingCanvas()->size();
    // Each bar is expected to reach its end at value 100; the modifier is then the page overflow
    // as a negative offset. For example, a 901-wide canvas gives 901 − 2000 = −1099.
    w.horizontalScrollBar()->setValue(100);
    w.verticalScrollBar()->setValue(100);
    // The page's last point stands at the canvas's last point.
    EXPECT_EQ(gPageXModifier, canvas.width() - 2000);
    EXPECT_EQ(gPageYModifier, canvas.height() - 1500);
    w.horizontalScrollBar()->setValue(0);
    // At value 0 the page's left edge is back at the canvas's left edge.
    EXPECT_EQ(gPageXModifier, 0);
}

} // namespace
