/*
 * Checks the chart layout helpers with a fixed text measure of 6 points per character and 10
 * points of height. A value scale is derived first, the grid is laid out from that scale, and
 * bars, line points and tags are then placed from the scale and grid together, so each test calls
 * them in that order. Expected pixels are worked by hand from those two measures.
 */
#include "statistics/chartgeometry.h"

#include <gtest/gtest.h>

namespace
{

// Every character 6 points wide, every text 10 points high.
const chartGeometry::TextMeasure kMeasure{[](const QString &text) { return 6.0 * text.size(); },
                                          [](const QString &, int) { return 10.0; }};

// Collects the starting y of each grid line, top line first, so a whole layout can be compared in
// one expectation.
QList<int> lineYs(const chartGeometry::Grid &grid)
{
    QList<int> ys;
    for (const chartGeometry::GridLine &line : grid.lines)
        ys << line.line.y1();
    return ys;
}

} // namespace

TEST(ChartGeometry, BarChartScaleGridAndBars)
{
    const QList<double> values{10, 20, 30};
    const chartGeometry::Scale scale = chartGeometry::scale(values, 0, 0, 150);
    EXPECT_EQ(scale.max, 30);
    EXPECT_EQ(scale.min, 0);
    EXPECT_EQ(scale.numberOfLines, 4);
    // Four gaps split the 134-point plot height, each 33.5 apart; yscale maps the value span of 30
    // onto those 134 points.
    EXPECT_DOUBLE_EQ(scale.interval, 33.5);
    EXPECT_DOUBLE_EQ(scale.yscale, 134.0 / 30);

    const chartGeometry::Grid grid = chartGeometry::grid(scale, 300, 300, "##.#", kMeasure);
    // Lines fall at 5 plus multiples of 33.5, truncated, so 38.5 becomes 38 and 105.5 becomes 105.
    EXPECT_EQ(lineYs(grid), (QList<int>{5, 38, 72, 105, 139}));
    EXPECT_EQ(grid.top, 5);
    EXPECT_EQ(grid.bottom, 139);
    EXPECT_EQ(grid.xOffset, 17); // "30" is 12 wide
    // The chart takes the 300 width less the 17-point offset.
    EXPECT_EQ(grid.chartWidth, 283);
    QStringList labels;
    for (const chartGeometry::GridLine &line : grid.lines)
        labels << line.label;
    EXPECT_EQ(labels, (QStringList{"30", "22.5", "15", "7.5", ""})); // 0 has no significant digit
    // The label 22.5 has four characters, so it is 24 wide and ends 5 before the offset; 38 plus 4
    // gives the baseline 42.
    EXPECT_EQ(grid.lines[1].labelAt, QPoint(17 - (24 + 5), 42));     // right-aligned, baseline 4 below
    EXPECT_EQ(grid.lines[0].line, QLine(17, 5, 295, 5));

    const QList<chartGeometry::Bar> bars = chartGeometry::bars(values, scale, grid, true, "##.#", kMeasure);
    ASSERT_EQ(bars.size(), 3);
    EXPECT_EQ(bars[2].rect.top(), 5);
    EXPECT_EQ(bars[2].rect.height(), 134);
    // A QRect's bottom is its last row, so the bar's last row is one above the grid bottom at 139.
    EXPECT_EQ(bars[2].rect.bottom() + 1, 139);
    EXPECT_TRUE(bars[2].value.inside); // 10 high text in a 134 high bar
    // The expected bar width is 283 divided by 6, truncated to 47.
    const double d = 283 / 6.0;
    EXPECT_EQ(bars[0].rect.left(), int(d * -1 + int(d + 17 + 10)));
    EXPECT_EQ(bars[0].rect.width(), int(d));
}

TEST(ChartGeometry, AValueTextTallerThanItsBarStandsAboveIt)
{
    const QList<double> values{1, 100};
    const chartGeometry::Scale scale = chartGeometry::scale(values, 0, 0, 150);
    const chartGeometry::Grid grid = chartGeometry::grid(scale, 300, 300, "##.#", kMeasure);
    const QList<chartGeometry::Bar> bars = chartGeometry::bars(values, scale, grid, true, "##.#", kMeasure);
    // The value 1 on a 0 to 100 scale makes a bar about one point high, lower than the 10-point
    // text. The text therefore sits 10 above the bar and may wrap 8 points wider than it.
    EXPECT_FALSE(bars[0].value.inside);
    EXPECT_EQ(bars[0].value.wrapWidth, bars[0].rect.width() + 8);
    EXPECT_EQ(bars[0].value.at.y(), grid.bottom - bars[0].rect.height() - 10);
}

TEST(ChartGeometry, TheScaleOnlyWidens)
{
    const chartGeometry::Scale first = chartGeometry::scale({100, -20}, 0, 0, 150);
    // The previous max and min are passed in, and a lone 5 lies inside them, so neither moves.
    const chartGeometry::Scale second = chartGeometry::scale({5}, first.max, first.min, 150);
    EXPECT_EQ(second.max, 100);
    EXPECT_EQ(second.min, -20);
}

TEST(ChartGeometry, LinePointsRunFromTheBottomLineToTheTopLine)
{
    const QList<double> values{30, 10, 0};
    const chartGeometry::Scale scale = chartGeometry::scale(values, 0, 0, 150);
    const chartGeometry::Grid grid = chartGeometry::grid(scale, 300, 300, "##.#", kMeasure);
    const QList<chartGeometry::LinePoint> points =
        chartGeometry::linePoints(values, scale, grid, 150, 300, true, "##.#", kMeasure);
    ASSERT_EQ(points.size(), 3);
    EXPECT_EQ(points[0].at, QPoint(17, grid.top));
    EXPECT_EQ(points[2].at.y(), grid.bottom);
    // The text of the top point would rise above the grid: it goes below the point.
    EXPECT_EQ(points[0].value.at.y(), grid.top - 15 + 60);
    EXPECT_EQ(points[1].value.at.y(), points[1].at.y() - 15);
}

TEST(ChartGeometry, NothingIsPlacedOnAScaleWithoutSpanOrLines)
{
    // An empty list, a zero span and a lone 0.5 each give an unusable scale, and every later step
    // then places nothing.
    for (const QList<double> &values : {QList<double>{}, QList<double>{0, 0}, QList<double>{0.5}}) {
        const chartGeometry::Scale scale = chartGeometry::scale(values, 0, 0, 150);
        EXPECT_FALSE(scale.usable());
        EXPECT_EQ(scale.yscale, 0);
        EXPECT_EQ(scale.interval, 0);
        const chartGeometry::Grid grid = chartGeometry::grid(scale, 300, 300, "##.#", kMeasure);
        EXPECT_TRUE(grid.lines.isEmpty());
        EXPECT_TRUE(chartGeometry::bars(values, scale, grid, true, "##.#", kMeasure).isEmpty());
        EXPECT_TRUE(
            chartGeometry::linePoints(values, scale, grid, 150, 300, true, "##.#", kMeasure).isEmpty());
    }
}

TEST(ChartGeometry, TagsAreShortenedToTheirSlot)
{
    const struct {
        const char *text;
        int width;
        bool whole;
        const char *shown;
    } cases[] = {
        {"Workstation", 100, false, "Workstation"}, {"Workstation", 30, false, "Work..."},
        {"Workstation", 30, true, "Workstation"},   {"Workstation", 0, false, "..."},
        {"Workstation", -12, false, "..."},         {"", 0, false, "..."},
    };
    // At 6 per character, a width of 30 fits only "Work", and the ellipsis is added beyond that
    // width. With whole set, the full text is kept. A width of zero or less leaves only the
    // ellipsis, even for empty text.
    for (const auto &c : cases)
        EXPECT_EQ(chartGeometry::shortened(c.text, c.width, c.whole, kMeasure), c.shown) << c.width;

    chartGeometry::Grid grid;
    grid.xOffset = 20;
    grid.chartWidth = 120;
    const QList<chartGeometry::Tag> tags =
        chartGeometry::tags({"Alpha", "Workstation"}, grid, 150, false, false, kMeasure);
    ASSERT_EQ(tags.size(), 2);
    EXPECT_EQ(tags[1].text, "Workstati..."); // 66 wide in a slot of 60
    // The first tag starts 10 left of the 20-point offset.
    EXPECT_EQ(tags[0].at, QPoint(20 - 10, 148));
}
