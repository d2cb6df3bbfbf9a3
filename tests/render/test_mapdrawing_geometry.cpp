#include "render/backgroundpicture.h"
#include "render/pagegeometry.h"

#include <gtest/gtest.h>
#include <limits>

namespace
{

struct FitCase {
    double pageWidth, pageHeight;
    QSize screen, window, maximum, canvas;
};

TEST(WindowFit, TheWindowShowsThePageWithItsMarginsUnlessTheScreenIsSmaller)
{
    const FitCase cases[] = {
        // Capped in width only; the maximum and the canvas keep the whole page.
        {2000, 1000, QSize(1920, 1080), QSize(1900, 1047), QSize(2277, 1047), QSize(2000, 1000)},
        // Exactly the screen less the margins: the full size.
        {1643, 1033, QSize(1920, 1080), QSize(1920, 1080), QSize(1920, 1080), QSize(1643, 1033)},
        {1644, 1034, QSize(1920, 1080), QSize(1900, 1060), QSize(1921, 1081), QSize(1644, 1034)},
        // A fraction of a point is a whole point, as in the page picture.
        {612.5, 792, QSize(1920, 1080), QSize(890, 839), QSize(890, 839), QSize(613, 792)},
        // No screen known caps nothing; no page gives the margins alone.
        {420, 470, QSize(), QSize(697, 517), QSize(697, 517), QSize(420, 470)},
        {0, 0, QSize(1920, 1080), QSize(277, 47), QSize(277, 47), QSize(0, 0)},
        // A screen smaller than its margin gives no negative size.
        {420, 470, QSize(10, 10), QSize(0, 0), QSize(697, 517), QSize(420, 470)},
        // A page beyond the largest, or not a number, is never more than the largest.
        {1e12, std::numeric_limits<double>::quiet_NaN(), QSize(), QSize(32767 + 277, 47),
         QSize(32767 + 277, 47), QSize(32767, 0)},
    };
    for (const FitCase &c : cases) {
        const mapView::WindowFit fit = mapView::fitWindowToPage(c.pageWidth, c.pageHeight, c.screen);
        EXPECT_EQ(fit.window, c.window) << c.pageWidth << "x" << c.pageHeight;
        EXPECT_EQ(fit.maximum, c.maximum) << c.pageWidth << "x" << c.pageHeight;
        EXPECT_EQ(fit.canvas, c.canvas) << c.pageWidth << "x" << c.pageHeight;
    }
}

TEST(ScrollBars, TheBarsRangeMapsOntoTheHiddenPartOfThePageSoItsEndShowsTheLastPoint)
{
    struct OffsetCase {
        double page;
        int visible, value, offset;
    };
    const OffsetCase offsets[] = {
        {1000, 800, 0, 0},       {1000, 800, 50, -100},     {1000, 800, 100, -200},   {1000, 800, 150, -200},
        {1000, 800, -5, 0},      {1000, 985, 100, -15},     {1000.5, 800, 100, -201}, {1000, 1200, 100, 0},
        {32767, 0, 100, -32767}, {32767, -50, 100, -32767},
    };
    for (const OffsetCase &c : offsets)
        EXPECT_EQ(mapView::scrollOffset(c.page, c.visible, c.value, 100), c.offset)
            << c.page << " " << c.visible << " " << c.value;
    EXPECT_EQ(mapView::scrollOffset(1000, 800, 7, 0), 0);
}

TEST(BackgroundFit, AWidePictureTakesThePageWidthAnyOtherThePageHeight)
{
    struct Case {
        QSize picture, page, drawn;
    };
    const Case cases[] = {
        {QSize(400, 200), QSize(600, 800), QSize(600, 300)},
        {QSize(200, 400), QSize(600, 800), QSize(400, 800)},
        {QSize(300, 300), QSize(600, 800), QSize(800, 800)},
        {QSize(400, 300), QSize(600, 300), QSize(600, 450)},
        {QSize(3, 1), QSize(100, 100), QSize(100, 33)},
        {QSize(0, 10), QSize(600, 800), QSize()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BackgroundPicture::fittedSize(c.picture, c.page), c.drawn)
            << c.picture.width() << "x" << c.picture.height();
}

} // namespace
