#include "render/mapviewfit.h"
#include "render/pagegeometry.h"

#include <gtest/gtest.h>

TEST(MapViewFit, TheCanvasIsTheWindowLessTheSidePanelAndTheScrollBars)
{
    EXPECT_EQ(mapView::fit(QSize(700, 525), 0, 0).canvas, QSize(423, 478));
    EXPECT_EQ(mapView::fit(QSize(1200, 900), 0, 0).canvas, QSize(923, 853));
}

TEST(MapViewFit, ADirectionScrollsWhileTheCanvasShowsLessThanThePage)
{
    const struct {
        QSize window;
        double width, height;
        bool horizontal, vertical;
    } cases[] = {
        {{1277, 847}, 1000, 800, false, false}, // the canvas shows exactly the page
        {{1276, 847}, 1000, 800, true, false},     {{1277, 846}, 1000, 800, false, true},
        {{1262, 832}, 1000, 800, true, true},      // the scroll bars' 15 points hide the page's last ones
        {{1277, 847}, 1000.5, 800.25, true, true}, // fractions of a point count
        {{700, 525}, 0, 0, false, false},          // no map yet
    };
    for (const auto &c : cases) {
        const mapView::Fit fit = mapView::fit(c.window, c.width, c.height);
        EXPECT_EQ(fit.horizontal, c.horizontal) << c.window.width() << " " << c.width;
        EXPECT_EQ(fit.vertical, c.vertical) << c.window.height() << " " << c.height;
    }
}

TEST(MapViewFit, APageStepIsOneCanvasOfTheHiddenPartInTheBarsRange)
{
    // 423 points shown of a 1269-point page: 846 hidden, so a page is half the bar's range.
    EXPECT_EQ(mapView::fit(QSize(700, 525), 1269, 0).horizontalPageStep, 50);
    // A huge page still pages by at least one; a page barely wider pages in one step.
    EXPECT_EQ(mapView::fit(QSize(700, 525), 32767, 0).horizontalPageStep, 1);
    EXPECT_EQ(mapView::fit(QSize(700, 525), 440, 0).horizontalPageStep, 100);
    EXPECT_EQ(mapView::fit(QSize(700, 525), 0, 956).verticalPageStep, 100);
}

TEST(MapViewFit, AScrollValueBringsASpanOfThePageIntoViewMovingAsLittleAsItCan)
{
    // 503 points shown of a 792-point page: 289 hidden, the part starting at 289 * value / 100.
    const struct {
        int value;
        qint64 first, last;
        int expected;
    } cases[] = {
        {0, 100, 200, 0},     // shows already
        {0, 576, 672, 59},    // right of the part: the first value that ends it at or after 672
        {100, 576, 672, 100}, // shows already
        {100, 10, 106, 3},    // left of the part: the last value that starts it at or before 10
        {50, 300, 400, 50},   // shows already in the middle
        {0, 100, 700, 34},    // longer than the part: shown from its start
        {0, 780, 900, 100},   // beyond the page: its last points
        {50, -50, 20, 0},     // before the page: its first points
        {-5, 100, 200, 0},    // a value outside the range is held to it
    };
    for (const auto &c : cases)
        EXPECT_EQ(mapView::scrollValueShowing(792, 503, c.value, 100, c.first, c.last), c.expected)
            << c.value << " " << c.first << ".." << c.last;
    // A page the part holds whole does not scroll.
    EXPECT_EQ(mapView::scrollValueShowing(400, 503, 37, 100, 350, 390), 37);
}
