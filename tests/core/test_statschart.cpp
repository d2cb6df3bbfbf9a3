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
const statsChart::Layout kSystems = statsChart::screenLayout(statsChart::Choice::systems);
const statsChart::Layout kSoftware = statsChart::screenLayout(statsChart::Choice::software);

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
    const auto lab = [](quint32 colour) {
        const auto linear = [](int channel) {
            const double c = channel / 255.0;
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        const double r = linear(int(colour >> 16) & 0xff), g = linear(int(colour >> 8) & 0xff),
                     b = linear(int(colour) & 0xff);
        const auto f = [](double t) {
            return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
        };
        const double x = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
        const double y = f(0.2126 * r + 0.7152 * g + 0.0722 * b);
        const double z = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
        return std::array<double, 3>{116 * y - 16, 500 * (x - y), 200 * (y - z)};
    };
    const std::array<double, 3> p = lab(a), q = lab(b);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

} // namespace

TEST(PieGeometry, SlicesRunCounterclockwiseFromTheBottom)
{
    const pieGeometry::Pie pie = pieGeometry::pie({3, 1}, {1, 2}, 267, 110);
    EXPECT_EQ(pie.centre, QPoint(60, 55));
    EXPECT_EQ(pie.diameter, 100);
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
        int width, height, centreX;
        QPoint centre;
        int diameter;
    } cases[] = {{80, 200, 60, {60, 100}, 80},
                 {150, 150, 60, {60, 75}, 140},
                 {267, 110, 60, {60, 55}, 100},
                 {175, 56, 28, {28, 28}, 46}}; // a chart on paper: 5 points all round
    for (const auto &c : cases) {
        const pieGeometry::Pie pie = pieGeometry::pie({1}, {0}, c.width, c.height, c.centreX);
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
    const pieGeometry::Pie pie = pieGeometry::pie({-200, 700}, {0, 0}, 267, 110);
    ASSERT_EQ(pie.slices.size(), 2);
    EXPECT_DOUBLE_EQ(pie.slices[0].from, 0);
    EXPECT_DOUBLE_EQ(pie.slices[0].to, -0.8 * kPi); // before its start: nothing
    EXPECT_DOUBLE_EQ(pie.slices[1].from, -0.8 * kPi);
    EXPECT_DOUBLE_EQ(pie.slices[1].to, 2 * kPi); // more than a full turn: the whole pie
}

TEST(PieGeometry, LargeValuesTakeTheirShareOfTheTurn)
{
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
    for (const QList<double> &values : {QList<double>{}, QList<double>{0}, QList<double>{-500, 500}})
        EXPECT_TRUE(pieGeometry::pie(values, {0, 0}, 267, 110).slices.isEmpty()) << values.size();
    EXPECT_TRUE(pieGeometry::pie({1}, {0}, 5, 5).slices.isEmpty()); // no room for a pie
}

TEST(StatsChart, StorageChartSlicesAndShares)
{
    const quint32 available = statsChart::palette()[0];
    const quint32 used = statsChart::palette()[1];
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
    const statsChart::Chart chart =
        statsChart::breakdownChart({{"iMac", "2"}, {"Mac Pro", "1"}, {"PC", "1"}}, kSystems);
    EXPECT_EQ(valuesOf(chart), (QList<double>{2, 1, 1}));
    EXPECT_EQ(coloursOf(chart), statsChart::palette().mid(0, 3));
    ASSERT_EQ(chart.legend.size(), 3);
    EXPECT_EQ(sharesOf(chart), (QStringList{"50.0%", "25.0%", "25.0%"}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(chart.legend[i].swatch, QRect(123, 12 * i + 17, 8, 8));
        EXPECT_EQ(chart.legend[i].labelAt, QPoint(135, 12 * i + 25));
        EXPECT_EQ(chart.legend[i].shareAt, QPoint(220, 12 * i + 25));
        EXPECT_EQ(chart.legend[i].labelWidth, 100);
        EXPECT_EQ(chart.legend[i].colour, chart.values[i].colour);
    }
    EXPECT_EQ(chart.legend[1].label, "Mac Pro: ");

    const statsChart::Chart empty = statsChart::breakdownChart({}, kSoftware);
    EXPECT_EQ(valuesOf(empty), (QList<double>{1}));
    EXPECT_EQ(coloursOf(empty), (QList<quint32>{statsChart::palette()[0]}));
    EXPECT_TRUE(empty.legend.isEmpty());

    // Counts that add up to 0 have no share to show.
    EXPECT_EQ(sharesOf(statsChart::breakdownChart({{"Zip", "0"}, {"Word", "0"}}, kSoftware)),
              (QStringList{"0.0%", "0.0%"}));
}

// On paper the chart fills its place: the pie in its height, the legend beside it in text of the size
// asked while one column holds its rows, every row's swatch, label and share within the place's width and
// the rows from the top margin.
TEST(StatsChart, OnPaperTheLegendStandsBesideThePieWithinThePlace)
{
    const QSize place(175, 56);
    const statsChart::Layout layout = statsChart::paperLayout(place, 10, 3, 700);
    EXPECT_EQ(layout.height, place.height());
    EXPECT_EQ(layout.pieHeight, place.height());
    const pieGeometry::Pie pie = pieGeometry::pie({1}, {0}, place.width(), place.height(), layout.pieCentreX);
    EXPECT_EQ(pie.ring.left(), 4); // the pie 5 points in from the left, as from the top and the bottom
    EXPECT_EQ(pie.ring.top(), 4);
    EXPECT_EQ(pie.ring.bottom(), 51);
    EXPECT_EQ(layout.textSize, 10);

    const statsChart::Chart chart = statsChart::breakdownChart(
        {{"iMac", "2"}, {"A model name far too long for the room beside the pie", "1"}, {"PC", "1"}}, layout);
    ASSERT_EQ(chart.legend.size(), 3);
    EXPECT_EQ(chart.layout.textSize, 10);
    for (int i = 0; i < 3; ++i) {
        const statsChart::LegendRow &row = chart.legend[i];
        EXPECT_GT(row.swatch.left(), pie.ring.right());
        EXPECT_EQ(row.labelAt.y(), 15 + 12 * i); // a text size and a margin down, a text size and 2 apart
        EXPECT_EQ(row.swatch.bottom() + 1, row.labelAt.y());
        EXPECT_GT(row.labelWidth, 0);
        EXPECT_LE(row.labelAt.x() + row.labelWidth, row.shareAt.x());
        EXPECT_EQ(row.shareWidth, 3 * 10);                              // "100.0%" is condensed into it
        EXPECT_EQ(row.shareAt.x() + row.shareWidth, place.width() - 5); // the pie's margin
    }
    const statsChart::Chart storage =
        statsChart::storageChart("2 MB", "1 MB", statsChart::paperLayout(place, 10, 2, 700));
    ASSERT_EQ(storage.legend.size(), 2);
    EXPECT_EQ(storage.legend[0].labelAt.y(), 15);
    EXPECT_LE(storage.legend[1].labelAt.y() + 3, place.height());
}

// However many rows, on paper every legend row is laid out whole within the chart and its right margin, in
// text no smaller than 8 points, no two rows on each other. Up to ten rows the chart is as high as its
// place; with more it is taller, downward, by just what two columns of every row need, the lowest row's
// text as far above its bottom as the top row's is below its top, but no taller than it may be, the rows
// that do not fit then left out from the last. The pie keeps the place's height.
TEST(StatsChart, OnPaperEveryRowIsWholeWithinTheChart)
{
    const struct {
        int maxHeight;
        int count;     // rows of the legend, 0 for 1 to 30
        int height;    // of the chart, 0 for as the rows need
        int shown = 0; // rows in the legend, 0 for all
    } cases[] = {{700, 0, 0}, {0, 0, 0}, {100, 30, 100, 18}, {56, 12, 56, 10}, {20, 30, 56, 10}};
    for (const auto &c : cases)
        for (const QSize place : {QSize(175, 56), QSize(211, 56), QSize(267, 56)})
            for (int count = c.count ? c.count : 1; count <= (c.count ? c.count : 30); ++count) {
                const int height = c.height      ? c.height
                                   : count <= 10 ? 56
                                   : c.maxHeight ? 10 * ((count + 1) / 2) + 10
                                                 : 56;
                const int shown = c.shown ? c.shown : std::min(count, height == 56 ? 10 : count);
                statsTotals::Rows rows;
                for (int i = 0; i < count; ++i)
                    rows.append({QStringLiteral("Model %1").arg(i), "1"});
                const statsChart::Layout layout = statsChart::paperLayout(place, 10, count, c.maxHeight);
                const statsChart::Chart chart = statsChart::breakdownChart(rows, layout);
                const QString where = QStringLiteral("%1 wide, %2 rows, at most %3 high")
                                          .arg(place.width())
                                          .arg(count)
                                          .arg(c.maxHeight);
                EXPECT_EQ(layout.height, height) << where.toStdString();
                EXPECT_EQ(layout.pieHeight, place.height());
                const int size = chart.layout.textSize;
                EXPECT_EQ(size, count <= 4 ? 10 : statsChart::kSmallestPaperText) << where.toStdString();
                EXPECT_EQ(chart.values.size(), count);
                ASSERT_EQ(chart.legend.size(), shown) << where.toStdString();
                int lowest = 0;
                for (qsizetype i = 0; i < chart.legend.size(); ++i) {
                    const statsChart::LegendRow &row = chart.legend[i];
                    EXPECT_EQ(row.label, rows[i].value(0) + ": ") << where.toStdString();
                    // The row's text, from its ascent to a quarter of its size below the baseline, and its
                    // swatch, label and share.
                    const QRect box(
                        QPoint(row.swatch.left(), row.labelAt.y() - size),
                        QPoint(row.shareAt.x() + row.shareWidth - 1, row.labelAt.y() + (size + 3) / 4));
                    EXPECT_TRUE(QRect(0, 0, place.width() - 5, height).contains(box))
                        << where.toStdString() << " row " << i;
                    EXPECT_TRUE(box.contains(row.swatch)) << where.toStdString() << " row " << i;
                    EXPECT_LE(row.labelAt.x() + row.labelWidth, row.shareAt.x()) << where.toStdString();
                    EXPECT_GE(row.labelWidth, 1);
                    lowest = std::max(lowest, row.labelAt.y() + (size + 3) / 4);
                    // Rows of a column a line apart, and columns side by side.
                    for (qsizetype j = 0; j < i; ++j) {
                        const statsChart::LegendRow &other = chart.legend[j];
                        if (other.swatch.left() == row.swatch.left())
                            EXPECT_GE(row.labelAt.y() - other.labelAt.y(), size + 2) << where.toStdString();
                        else
                            EXPECT_LE(other.shareAt.x() + other.shareWidth, row.swatch.left())
                                << where.toStdString();
                    }
                }
                const int top = chart.legend.first().labelAt.y() - size;
                if (height > 56 && shown == count) {
                    EXPECT_EQ(height - lowest, top) << where.toStdString();
                }
            }
}

TEST(StatsChart, RowsBeyondThePaletteTakeRandomColours)
{
    globalCode::setRandomSource([] { return 0.5; });
    statsTotals::Rows rows;
    for (int i = 0; i < 30; ++i)
        rows.append({QString::number(i), "1"});
    const statsChart::Chart chart = statsChart::breakdownChart(rows, kSystems);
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
    QList<statsChart::Chart> charts = {statsChart::storageChart("12,000 MB", "1,500 MB")};
    statsTotals::Rows rows = {{"Model 0", "1"}};
    for (int n = 2; n <= statsChart::palette().size(); ++n) {
        rows.append({QStringLiteral("Model %1").arg(n - 1), "1"});
        charts.append(statsChart::breakdownChart(rows, kSystems));
    }
    QStringList tooClose;
    for (const statsChart::Chart &chart : charts) {
        const QList<quint32> colours = coloursOf(chart);
        for (qsizetype i = 0; i < colours.size(); ++i) {
            const qsizetype next = (i + 1) % colours.size();
            const double difference = colourDifference(colours[i], colours[next]);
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
    EXPECT_EQ(statsChart::storageNumber("1,500 MB"), 1500);
    EXPECT_EQ(statsChart::storageNumber(" MB"), 0);
    EXPECT_EQ(statsChart::storageNumber("12,345,678 MB"), 12345678);
}

TEST(StatsChart, NegativeStorageFiguresCountZeroSoThePieAndItsLegendAgree)
{
    // The storage chart as the tab makes it: from the items' totals through the texts it shows.
    const auto storageChart = [](const QString &storage, const QString &usage) {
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
        EXPECT_FALSE(pieGeometry::pie(valuesOf(chart), colours, 267, 110).slices.isEmpty())
            << c.storage << " " << c.usage;
    }
}
