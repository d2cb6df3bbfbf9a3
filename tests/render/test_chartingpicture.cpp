#include "document/randomsource.h"
#include "render/mapdrawing.h"
#include "statistics/chartingpicture.h"
#include "statistics/statspicture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

namespace
{

const QColor kRed(200, 0, 0);
const QColor kBlue(0, 0, 200);

QColor at(const chartingPicture &picture, int x, int y)
{
    return picture.image().pixelColor(x, y);
}

} // namespace

TEST(ChartingPicture, ValuesKeepTheirCaptionTagAndColour)
{
    chartingPicture picture(100, 100, 32);
    picture.addColoredValue(5, "five", QColor(10, 20, 30), "tag");
    EXPECT_EQ(picture.values(), (QList<double>{5}));
    EXPECT_EQ(picture.captions(), (QList<QString>{"five"}));
    EXPECT_EQ(picture.yTag(), (QList<QString>{"tag"}));
    EXPECT_EQ(picture.valueR, (QList<int>{10}));
    EXPECT_EQ(picture.valueG, (QList<int>{20}));
    EXPECT_EQ(picture.valueB, (QList<int>{30}));
    picture.clearValues();
    picture.addColoredValue(7, "seven", kRed, "t2");
    EXPECT_EQ(picture.values(), (QList<double>{7}));
    EXPECT_EQ(picture.valueR, (QList<int>{200}));
    EXPECT_EQ(picture.yTag(), (QList<QString>{"t2"}));
}

TEST(ChartingPicture, PieShowsItsSlicesRingAndFrameAndLeavesTheHeaderStyle)
{
    chartingPicture picture(267, 110, 32);
    picture.addColoredValue(3, "", kRed, "");
    picture.addColoredValue(1, "", kBlue, "");
    picture.chartType = 2;
    picture.drawChart();
    EXPECT_EQ(at(picture, 90, 60), kRed);  // right of the centre: the first slice
    EXPECT_EQ(at(picture, 60, 20), kRed);  // above the centre
    EXPECT_EQ(at(picture, 40, 75), kBlue); // lower left: the last quarter
    EXPECT_EQ(at(picture, 200, 55), QColor(QColor::fromHsvF(0, 0, 0.9f).rgb())); // the ground
    EXPECT_EQ(at(picture, 0, 0), QColor(100, 100, 100));                         // the frame
    EXPECT_EQ(at(picture, 266, 109), QColor(100, 100, 100));
    EXPECT_EQ(at(picture, 60, 5).value(), QColor::fromHsvF(0, 0, 0.4f).value()); // the ring at the top

    EXPECT_TRUE(picture.graphics().bold);
    EXPECT_EQ(picture.graphics().textSize, 11);
    EXPECT_EQ(picture.graphics().colour, QColor(100, 100, 100));
}

// The slices' edges are smooth: along a slanting edge between two slices the pixels blend the two colours,
// where slices filled as polygons without smoothing show steps of the one colour or the other.
TEST(ChartingPicture, SlicesMeetAlongSmoothEdges)
{
    chartingPicture picture(267, 110, 32);
    picture.addColoredValue(1, "", kRed, "");
    picture.addColoredValue(7, "", kBlue, "");
    picture.chartType = 2;
    picture.drawChart();
    // The edge runs from the centre (60, 55) an eighth of a turn on from the bottom, down and to the right,
    // through the corners of the pixels (60 + d, 55 + d).
    int blended = 0;
    for (int d = 8; d < 40; ++d) {
        const QColor c = at(picture, 60 + d, 55 + d);
        blended += c.red() > 40 && c.blue() > 40;
    }
    EXPECT_GE(blended, 30);
    EXPECT_EQ(at(picture, 62, 75), kRed); // inside each slice its own colour
    EXPECT_EQ(at(picture, 75, 62), kBlue);
}

TEST(ChartingPicture, AnEmptyPieShowsGroundRingAndFrame)
{
    chartingPicture picture(267, 110, 32);
    picture.chartType = 2;
    picture.drawChart();
    EXPECT_EQ(at(picture, 60, 55), QColor(QColor::fromHsvF(0, 0, 0.9f).rgb()));
    EXPECT_EQ(at(picture, 60, 5).value(), QColor::fromHsvF(0, 0, 0.4f).value());
}

TEST(ChartingPicture, BarChartDrawsBarsOnTheGrid)
{
    chartingPicture picture(300, 150, 32);
    picture.addColoredValue(10, "", kRed, "ten");
    picture.addColoredValue(20, "", kRed, "twenty");
    picture.addColoredValue(30, "", kBlue, "thirty");
    picture.chartType = 1;
    picture.titleColor = QColor(0, 120, 0);
    picture.drawChart();
    EXPECT_EQ(picture.grid().top, 5);
    EXPECT_EQ(picture.grid().bottom, 139);
    ASSERT_EQ(picture.grid().lines.size(), 5);
    const QLine top = picture.grid().lines[0].line;
    EXPECT_EQ(at(picture, top.x2() - 2, 5), QColor(0, 120, 0));
    // The bar of 30 reaches from the top line to the bottom line.
    const double d = picture.grid().chartWidth / 6;
    const int x = int(d * 3 + int(d + picture.grid().xOffset + 10)) + 2;
    EXPECT_EQ(at(picture, x, 8), kBlue);
    EXPECT_EQ(at(picture, x, 137), kBlue);
}

TEST(ChartingPicture, UnsetChartTypeDrawsTheGridAlone)
{
    chartingPicture picture(300, 150, 32);
    picture.addColoredValue(30, "", kBlue, "");
    picture.titleColor = QColor(0, 120, 0);
    picture.drawChart();
    ASSERT_EQ(picture.grid().lines.size(), 5);
    const QImage &image = picture.image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_NE(image.pixelColor(x, y), kBlue) << x << "," << y;
}

TEST(ChartingPicture, LineChartJoinsItsPointsInTheValuesColours)
{
    globalCode::setRandomSource([] { return 0.0; });
    chartingPicture picture(300, 150, 32);
    picture.addColoredValue(0, "", kRed, "");
    picture.addColoredValue(30, "", kRed, "");
    picture.chartType = 3;
    picture.chartLineWidth = 1;
    picture.drawChart();
    globalCode::setRandomSource(nullptr);
    // Halfway between the two points lies the line in the second value's colour.
    const int x0 = picture.grid().xOffset;
    const int x1 = int(picture.grid().chartWidth / 2 + x0);
    const int xm = (x0 + x1) / 2;
    const int ym = (picture.grid().bottom + picture.grid().top) / 2;
    bool found = false;
    for (int dy = -2; dy <= 2; ++dy)
        found = found || at(picture, xm, ym + dy) == kRed;
    EXPECT_TRUE(found);
}

// Printing goes through the print dialog: tests/ui/test_chart_print.cpp.
TEST(ChartingPicture, CopyingGivesTheDrawnChart)
{
    chartingPicture picture(267, 110, 32);
    picture.addColoredValue(1, "", kRed, "");
    picture.chartType = 2;
    const QImage copied = picture.copyChart();
    EXPECT_EQ(copied.pixelColor(60, 55), kRed);
    const QImage onClipboard = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(onClipboard.isNull());
    EXPECT_EQ(onClipboard.pixelColor(60, 55), kRed);
}

TEST(StatsPicture, TheLegendStandsRightOfThePie)
{
    const statsChart::Chart chart = statsChart::storageChart("12,000 MB", "1,500 MB");
    const auto picture = statsPicture::make(chart, QSize(267, 110), QString());
    ASSERT_EQ(picture->width(), 267);
    EXPECT_EQ(at(*picture, 126, 20), QColor::fromRgb(statsChart::palette()[1])); // the Used swatch
    EXPECT_EQ(at(*picture, 126, 40), QColor::fromRgb(statsChart::palette()[0])); // the Available swatch
    // Some legend text in RGB(50,50,50) stands on the "Used:" row.
    bool text = false;
    for (int x = 135; x < 185 && !text; ++x)
        for (int y = 17; y <= 25 && !text; ++y)
            text = at(*picture, x, y) == QColor(50, 50, 50);
    EXPECT_TRUE(text);
    EXPECT_TRUE(picture->graphics().bold); // the legend kept the chart's bold style
}

TEST(StatsPicture, ALongLabelIsCondensedIntoItsWidth)
{
    const statsChart::Chart chart =
        statsChart::breakdownChart({{"A very long model name that never fits in the legend", "1"}}, 400);
    const auto picture = statsPicture::make(chart, QSize(267, 110), QString());
    // The share stands outside the picture; the label ends 100 points after its start at 135.
    for (int x = 237; x < 266; ++x)
        for (int y = 16; y <= 27; ++y)
            ASSERT_NE(at(*picture, x, y), QColor(50, 50, 50)) << x << "," << y;
}

// On a screen of more than a pixel a point the pie and its legend are drawn at the screen's resolution, in
// the places and colours they have at a pixel a point, the frame in the outermost pixels.
TEST(StatsPicture, AtAScreensPixelRatioThePieAndLegendAreDrawnAtItsResolution)
{
    const statsChart::Chart chart =
        statsChart::breakdownChart({{"iMac", "2"}, {"Mac Pro", "1"}, {"Server", "1"}}, 220);
    const QSize points(267, 110);
    const QImage plain = statsPicture::make(chart, points, "Liberation Sans")->image();
    ASSERT_EQ(plain.size(), points);
    const QColor frame(100, 100, 100);
    for (const qreal ratio : {1.5, 2.0, 3.0}) {
        SCOPED_TRACE(ratio);
        const auto picture = statsPicture::make(chart, points, "Liberation Sans", ratio);
        const QImage &image = picture->image();
        EXPECT_EQ(QSize(picture->width(), picture->height()), points);
        EXPECT_EQ(image.devicePixelRatio(), ratio);
        ASSERT_EQ(image.size(), globalCode::pagePixels(points, ratio));
        const auto colourAt = [&](QPointF p) { return image.pixelColor((p * ratio).toPoint()).name(); };
        for (const QPoint p : {QPoint(90, 60), QPoint(40, 75), QPoint(126, 20), QPoint(126, 32),
                               QPoint(126, 44), QPoint(200, 55)})
            EXPECT_EQ(colourAt(p + QPointF(0.5, 0.5)), plain.pixelColor(p).name()) << p.x() << "," << p.y();
        const int right = image.width() - 1, bottom = image.height() - 1;
        for (const QPoint p : {QPoint(0, 50), QPoint(right, 50), QPoint(100, 0), QPoint(100, bottom)})
            EXPECT_EQ(image.pixelColor(p).name(), frame.name()) << p.x() << "," << p.y();

        // The legend's text has detail finer than a point: a picture drawn a pixel a point and enlarged has
        // none.
        if (ratio != std::floor(ratio))
            continue;
        const int n = int(ratio);
        int detailed = 0;
        for (int y = 17; y < 50; ++y)
            for (int x = 135; x < 230; ++x) {
                const QColor corner = image.pixelColor(x * n, y * n);
                bool uniform = true;
                for (int dy = 0; dy < n && uniform; ++dy)
                    for (int dx = 0; dx < n && uniform; ++dx)
                        uniform = image.pixelColor(x * n + dx, y * n + dy) == corner;
                detailed += !uniform;
            }
        EXPECT_GT(detailed, 100);
    }
}

TEST(ChartingPicture, GradientRunsFromLightBlueToWhite)
{
    chartingPicture picture(100, 200, 32);
    picture.setGradient();
    EXPECT_EQ(at(picture, 50, 0), QColor(170, 204, 233));
    EXPECT_EQ(at(picture, 50, 100), QColor(212, 229, 244));
    const QColor bottom = at(picture, 50, 199);
    EXPECT_GE(bottom.red(), 254);
    EXPECT_GE(bottom.blue(), 254);
}
