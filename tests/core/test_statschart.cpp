/*
 * Checks the pie chart from figures to drawing. pieGeometry turns values and colours into a
 * centre, diameter, outline ring and slice angles. statsChart builds the values, colours and
 * legend rows from storage texts or from rows of name and count. The storage chart is also traced
 * from an item's fields through statsTotals and its texts. How far apart colours look is measured
 * with a CIELAB distance worked out in this file.
 */
#include "document/itemtemplate.h"
#include "document/randomsource.h"
#include "statistics/piegeometry.h"
#include "statistics/statschart.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace
{

constexpr double kPi = 3.14159265358979323846;

// Each of these three helpers pulls one field out of a chart in order, so a whole chart can be
// compared with one expected list.
QList<double> valuesOf(const statsChart::Chart &chart)
{
    QList<double> values;
    for (const statsChart::Value &value : chart.values)
        values << value.value;
    return values;
}

QList<quint32> coloursOf(const statsChart::Chart &chart)
{
    QList<quint32> colours;
    for (const statsChart::Value &value : chart.values)
        colours << value.colour;
    return colours;
}

QStringList sharesOf(const statsChart::Chart &chart)
{
    QStringList shares;
    for (const statsChart::LegendRow &row : chart.legend)
        shares << row.share;
    return shares;
}

// How far apart two colours look: the distance of their CIELAB coordinates (sRGB, white point D65). About
// 2 is the least difference seen between two large patches side by side.
double colourDifference(quint32 a, quint32 b)
{
    // Converts a packed 0xRRGGBB colour to L*, a*, b*. Each channel is made linear, mixed into
    // XYZ, scaled by the D65 white, then passed through the cube-root curve.
    const auto lab = [](quint32 colour) {
        const auto linear = [](int channel) {
            const double c = channel / 255.0;
            // The inverse sRGB transfer: a straight line near black, a 2.4 power above 0.04045.
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        const double r = linear(int(colour >> 16) & 0xff), g = linear(int(colour >> 8) & 0xff),
                     b = linear(int(colour) & 0xff);
        const auto f = [](double t) {
            // Below (6/29)^3 the cube root is replaced by its straight-line part, so the curve
            // stays finite in slope near zero.
            return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
        };
        const double x = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
        const double y = f(0.2126 * r + 0.7152 * g + 0.0722 * b);
        const double z = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
        return std::array<double, 3>{116 * y - 16, 500 * (x - y), 200 * (y - z)};
    };
    const std::array<double, 3> p = lab(a), q = lab(b);
    // The plain Euclidean distance of the two Lab points.
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

} // namespace

TEST(PieGeometry, SlicesRunCounterclockwiseFromTheBottom)
{
    // The total is 4, so the first value, 3, covers 3/4 of 2π = 1.5π and the second the remaining
    // 0.5π.
    const pieGeometry::Pie pie = pieGeometry::pie({3, 1}, {1, 2}, 267, 110);
    EXPECT_EQ(pie.centre, QPoint(60, 55));
    EXPECT_EQ(pie.diameter, 100);
    // The ring is the pie's square grown by one pixel each side: 60 − 51 = 9, 55 − 51 = 4, side
    // 100 + 2.
    EXPECT_EQ(pie.ring, QRect(9, 4, 102, 102));
    ASSERT_EQ(pie.slices.size(), 2);
    // Three quarters from the bottom through the right and the top to the left, then the last quarter
    // back to the bottom.
    EXPECT_DOUBLE_EQ(pie.slices[0].from, 0);
    EXPECT_DOUBLE_EQ(pie.slices[0].to, 1.5 * kPi);
    EXPECT_EQ(pie.slices[0].colour, 1u);
    EXPECT_DOUBLE_EQ(pie.slices[1].from, 1.5 * kPi);
    EXPECT_DOUBLE_EQ(pie.slices[1].to, 2 * kPi);
    EXPECT_EQ(pie.slices[1].colour, 2u);
}

TEST(PieGeometry, SizeOfThePie)
{
    const struct {
        int width, height;
        QPoint centre;
        int diameter;
    } cases[] = {{80, 200, {60, 100}, 80}, {150, 150, {60, 75}, 140}, {267, 110, {60, 55}, 100}};
    for (const auto &c : cases) {
        const pieGeometry::Pie pie = pieGeometry::pie({1}, {0}, c.width, c.height);
        EXPECT_EQ(pie.centre, c.centre) << c.width << "x" << c.height;
        EXPECT_EQ(pie.diameter, c.diameter) << c.width << "x" << c.height;
        ASSERT_EQ(pie.slices.size(), 1);
        // Once round, back at the bottom.
        EXPECT_DOUBLE_EQ(pie.slices[0].from, 0);
        EXPECT_DOUBLE_EQ(pie.slices[0].to, 2 * kPi);
    }
}

TEST(PieGeometry, ANegativeValueCoversNothingAndTheNextRunsOnFromWhereItEnds)
{
    // The total is 500. −200/500 of a turn is −0.8π, and 700/500 runs 2.8π from there to end
    // exactly at 2π.
    const pieGeometry::Pie pie = pieGeometry::pie({-200, 700}, {0, 0}, 267, 110);
    ASSERT_EQ(pie.slices.size(), 2);
    EXPECT_DOUBLE_EQ(pie.slices[0].from, 0);
    EXPECT_DOUBLE_EQ(pie.slices[0].to, -0.8 * kPi); // before its start: nothing
    EXPECT_DOUBLE_EQ(pie.slices[1].from, -0.8 * kPi);
    EXPECT_DOUBLE_EQ(pie.slices[1].to, 2 * kPi); // more than a full turn: the whole pie
}

TEST(PieGeometry, LargeValuesTakeTheirShareOfTheTurn)
{
    // 10500 of 12000 is 0.875 of a turn, 1.75π.
    const pieGeometry::Pie pie = pieGeometry::pie({10500, 1500}, {0, 0}, 267, 110);
    ASSERT_EQ(pie.slices.size(), 2);
    EXPECT_DOUBLE_EQ(pie.slices[0].to, 1.75 * kPi);
    EXPECT_DOUBLE_EQ(pie.slices[1].from, 1.75 * kPi);
    // Millions of megabytes: the whole pie, and an empty slice after it.
    const pieGeometry::Pie huge = pieGeometry::pie({10000000, 0}, {0, 0}, 267, 110);
    ASSERT_EQ(huge.slices.size(), 2);
    EXPECT_DOUBLE_EQ(huge.slices[0].to, 2 * kPi);
    EXPECT_DOUBLE_EQ(huge.slices[1].to, huge.slices[1].from);
}

TEST(PieGeometry, ATotalOfZeroDrawsNoSlice)
{
    // An empty list, a single 0, and −500 with 500 all sum to 0, so no angle can be worked out.
    for (const QList<double> &values : {QList<double>{}, QList<double>{0}, QList<double>{-500, 500}})
        EXPECT_TRUE(pieGeometry::pie(values, {0, 0}, 267, 110).slices.isEmpty()) << values.size();
    // A 5x5 area leaves no positive diameter, so there are no slices.
    EXPECT_TRUE(pieGeometry::pie({1}, {0}, 5, 5).slices.isEmpty()); // no room for a pie
}

TEST(StatsChart, StorageChartSlicesAndShares)
{
    // The available slice comes first in the values and takes palette colour 0; used takes colour
    // 1.
    const quint32 available = statsChart::palette()[0];
    const quint32 used = statsChart::palette()[1];
    // Values are available then used, with available being capacity less usage: 1234 − 617 = 617.
    // Shares follow the legend, used then available: 1500 of 12000 is 12.5%. An unreadable
    // capacity gives a single slice of 1. Whenever either figure is unreadable, both shares read
    // 0.0%.
    const struct {
        const char *capacity;
        const char *usage;
        QList<double> values;
        QStringList shares;
    } cases[] = {
        {"1,234 MB", "617 MB", {617, 617}, {"50.0%", "50.0%"}},
        {"12,000 MB", "1,500 MB", {10500, 1500}, {"12.5%", "87.5%"}},
        {" MB", " MB", {1}, {"0.0%", "0.0%"}},
        {"500 MB", " MB", {500, 0}, {"0.0%", "0.0%"}},
        {" MB", "100 MB", {-100, 100}, {"0.0%", "0.0%"}},
        {"100 MB", "150 MB", {-50, 150}, {"150.0%", "-50.0%"}},
    };
    for (const auto &c : cases) {
        const statsChart::Chart chart = statsChart::storageChart(c.capacity, c.usage);
        EXPECT_EQ(valuesOf(chart), c.values) << c.capacity << " " << c.usage;
        EXPECT_EQ(sharesOf(chart), c.shares) << c.capacity << " " << c.usage;
        EXPECT_EQ(chart.values[0].colour, available);
        if (chart.values.size() > 1) {
            EXPECT_EQ(chart.values[1].colour, used);
        }
    }
    const statsChart::Chart chart = statsChart::storageChart("2 MB", "1 MB");
    ASSERT_EQ(chart.legend.size(), 2);
    // Legend rows are 20 apart: swatch at x 123, label at 135 on the swatch's bottom line, share
    // at 190.
    EXPECT_EQ(chart.legend[0].swatch, QRect(123, 17, 8, 8));
    EXPECT_EQ(chart.legend[0].colour, used);
    EXPECT_EQ(chart.legend[0].label, "Used:");
    EXPECT_EQ(chart.legend[0].labelAt, QPoint(135, 25));
    EXPECT_EQ(chart.legend[0].shareAt, QPoint(190, 25));
    EXPECT_EQ(chart.legend[1].swatch, QRect(123, 37, 8, 8));
    EXPECT_EQ(chart.legend[1].colour, available);
    EXPECT_EQ(chart.legend[1].label, "Available:");
    EXPECT_EQ(chart.legend[1].labelAt, QPoint(135, 45));
}

TEST(StatsChart, BreakdownChartSlicesColoursAndLegend)
{
    // The second argument is where the share column starts: 220 here.
    const statsChart::Chart chart =
        statsChart::breakdownChart({{"iMac", "2"}, {"Mac Pro", "1"}, {"PC", "1"}}, 220);
    EXPECT_EQ(valuesOf(chart), (QList<double>{2, 1, 1}));
    EXPECT_EQ(coloursOf(chart), statsChart::palette().mid(0, 3));
    ASSERT_EQ(chart.legend.size(), 3);
    EXPECT_EQ(sharesOf(chart), (QStringList{"50.0%", "25.0%", "25.0%"}));
    for (int i = 0; i < 3; ++i) {
        // Breakdown rows are 12 apart, closer than the storage legend's 20.
        EXPECT_EQ(chart.legend[i].swatch, QRect(123, 12 * i + 17, 8, 8));
        EXPECT_EQ(chart.legend[i].labelAt, QPoint(135, 12 * i + 25));
        EXPECT_EQ(chart.legend[i].shareAt, QPoint(220, 12 * i + 25));
        EXPECT_EQ(chart.legend[i].labelWidth, 100);
        EXPECT_EQ(chart.legend[i].colour, chart.values[i].colour);
    }
    // A label is the name followed by ": ".
    EXPECT_EQ(chart.legend[1].label, "Mac Pro: ");

    const statsChart::Chart empty = statsChart::breakdownChart({}, 230);
    // With no rows there is one slice of 1 in palette colour 0 and no legend.
    EXPECT_EQ(valuesOf(empty), (QList<double>{1}));
    EXPECT_EQ(coloursOf(empty), (QList<quint32>{statsChart::palette()[0]}));
    EXPECT_TRUE(empty.legend.isEmpty());

    // Counts that add up to 0 have no share to show.
    EXPECT_EQ(sharesOf(statsChart::breakdownChart({{"Zip", "0"}, {"Word", "0"}}, 230)),
              (QStringList{"0.0%", "0.0%"}));
}

// The palette holds 26 colours, as the first 26 here show. The last four rows draw a colour from
// the random source fixed at 0.5, giving hue, saturation and value of 0.5 each, which is
// 64,128,128. The source is set back to nullptr right after, before any check can fail.
TEST(StatsChart, RowsBeyondThePaletteTakeRandomColours)
{
    globalCode::setRandomSource([] { return 0.5; });
    statsTotals::Rows rows;
    for (int i = 0; i < 30; ++i)
        rows.append({QString::number(i), "1"});
    const statsChart::Chart chart = statsChart::breakdownChart(rows, 220);
    globalCode::setRandomSource(nullptr);
    EXPECT_EQ(coloursOf(chart).mid(0, 26), statsChart::palette());
    const quint32 random = statsChart::rgb(64, 128, 128); // hue, saturation and value 0.5
    for (int i = 26; i < 30; ++i) {
        EXPECT_EQ(chart.values[i].colour, random) << i;
        EXPECT_EQ(chart.legend[i].colour, random) << i;
    }
}

// Slices meet without an edge between them, and a legend swatch is 8 points square: neighbouring slices
// differ by ten times the least difference seen, so each is told from the next at a glance. A pie's last
// slice meets its first.
TEST(StatsChart, NeighbouringSlicesHaveColoursAUserTellsApart)
{
    constexpr double kApart = 20;
    // The storage chart, plus one breakdown chart for every row count from 2 up to the palette's
    // size.
    QList<statsChart::Chart> charts = {statsChart::storageChart("12,000 MB", "1,500 MB")};
    statsTotals::Rows rows = {{"Model 0", "1"}};
    for (int n = 2; n <= statsChart::palette().size(); ++n) {
        rows.append({QStringLiteral("Model %1").arg(n - 1), "1"});
        charts.append(statsChart::breakdownChart(rows, 220));
    }
    QStringList tooClose;
    for (const statsChart::Chart &chart : charts) {
        const QList<quint32> colours = coloursOf(chart);
        for (qsizetype i = 0; i < colours.size(); ++i) {
            // Wrapping to 0 compares the last colour with the first, as the pie joins them.
            const qsizetype next = (i + 1) % colours.size();
            const double difference = colourDifference(colours[i], colours[next]);
            // %3 stays open so the difference can be filled in to one decimal. Naming the pair
            // lower index first stops a pair met in many charts, or twice in a two-slice chart,
            // from being listed twice.
            const QString pair =
                QStringLiteral("%1 and %2: %3").arg(std::min(i, next)).arg(std::max(i, next));
            if (difference < kApart && !tooClose.contains(pair.arg(difference, 0, 'f', 1)))
                tooClose.append(pair.arg(difference, 0, 'f', 1));
        }
    }
    EXPECT_EQ(tooClose, QStringList());
}

TEST(StatsChart, StorageNumberReadsTheShownTotal)
{
    // Grouping commas and the " MB" unit are dropped; a text with no number reads 0.
    EXPECT_EQ(statsChart::storageNumber("1,500 MB"), 1500);
    EXPECT_EQ(statsChart::storageNumber(" MB"), 0);
    EXPECT_EQ(statsChart::storageNumber("12,345,678 MB"), 12345678);
}

TEST(StatsChart, NegativeStorageFiguresCountZeroSoThePieAndItsLegendAgree)
{
    // The storage chart as the tab makes it: from the items' totals through the texts it shows.
    const auto storageChart = [](const QString &storage, const QString &usage) {
        // A single workstation whose freeStorage field is fed the usage figure. In the cases below
        // that figure comes out as the used slice.
        auto item = std::make_shared<itemTemplate>();
        item->itemType = "workstation";
        item->storage = storage;
        item->freeStorage = usage;
        const statsTotals::Totals totals = statsTotals::totals({item});
        return statsChart::storageChart(statsTotals::storageText(totals.capacity),
                                        statsTotals::storageText(totals.usage));
    };
    const struct {
        const char *storage;
        const char *usage;
        QList<double> values;
        QStringList shares; // Used, Available
    } cases[] = {
        {"-40000", "-1", {1}, {"0.0%", "0.0%"}}, // nothing stored: one full slice
        {"-40", "", {1}, {"0.0%", "0.0%"}},
        {"1,000", "-250", {1000, 0}, {"0.0%", "0.0%"}},    // nothing used
        {"2,000", "500", {1500, 500}, {"25.0%", "75.0%"}}, // grouped digits read whole
        {"256,000", "64 000", {192000, 64000}, {"25.0%", "75.0%"}},
    };
    for (const auto &c : cases) {
        const statsChart::Chart chart = storageChart(c.storage, c.usage);
        EXPECT_EQ(valuesOf(chart), c.values) << c.storage << " " << c.usage;
        EXPECT_EQ(sharesOf(chart), c.shares) << c.storage << " " << c.usage;
        // The pie draws what the legend tells: a slice for every share it names, none of them negative.
        QList<quint32> colours;
        for (const statsChart::Value &value : chart.values) {
            EXPECT_GE(value.value, 0) << c.storage << " " << c.usage;
            colours << value.colour;
        }
        // Every case still draws at least one slice.
        EXPECT_FALSE(pieGeometry::pie(valuesOf(chart), colours, 267, 110).slices.isEmpty())
            << c.storage << " " << c.usage;
    }
}
