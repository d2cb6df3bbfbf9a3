#include "render/mapviewfit.h"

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
