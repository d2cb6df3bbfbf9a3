// The statistics printout on a recording surface: the title, the totals box, the chart beside it, the
// column boxes and the condensed breakdown rows; and the page worked out from the document.

#include "document/globalcode.h"
#include "printing/statsprintout.h"
#include "printing/tabprintjobs.h"
#include "qtprinters.h"
#include "recordingsurface.h"
#include "statsitem.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace printing;

namespace
{

class StatsPrintTest : public ::testing::Test
{
  protected:
    void SetUp() override { globalCode::resetDocument(); }
    void TearDown() override { globalCode::resetDocument(); }

    ItemRef addItem(const QString &kind, const QString &title, const QString &model, const QString &storage,
                    const QString &used, const QString &devices = QString())
    {
        globalCode::items.append(statsItem(kind, title, model, storage, used, devices));
        return globalCode::items.last();
    }
};

statsTotals::Rows numbered(const QString &prefix, int count)
{
    statsTotals::Rows rows;
    for (int i = 0; i < count; ++i)
        rows.append({prefix + QString::number(i), QString::number(i)});
    return rows;
}

} // namespace

TEST_F(StatsPrintTest, ThePageHasItsTitleTotalsChartHeadsBoxesAndRows)
{
    StatsPage page;
    page.fontName = "Arial";
    page.fileName = "office.vnt";
    page.totals[0] = "12";
    page.totals[1] = "1,500 MB";
    page.totals[2] = "";
    page.systems = {{"Tower", "3"}};
    page.software = {{"Ledger", "12"}};
    page.devices = {{"Scanner", "Desk"}, {"Mouse", "Laptop"}};
    page.chart = statsChart::Choice::storage;

    RecordingSurface surface;
    surface.widths[R"(Statistics for: "office.vnt")"] = 240;
    printStatsPage(surface, page);
    const QStringList expected = {
        R"(text 150,15 14b Statistics for: "office.vnt")", // centred: 540 / 2 - 240 / 2
        "line 5,18,540,18",
        "line 5,20,540,20",
        "roundframe 5,25,350,56 10x10@180,180,180",
        "text 10,40 10b Total Systems:",
        "text 10,55 10b Total Storage Capacity:",
        "text 10,70 10b Anticipated Storage Usage:",
        // After the usage label's 26 characters in bold at 6.25 points and a plain blank; the usage
        // label's width in plain text plus 20 (150) would put them inside the bold label.
        "text 178,40 10 12",
        "text 178,55 10 1,500 MB",
        // Beside the box, as high as it, to the page's edge; its legend as large as the rows' text.
        "chart 2 365,25,175,56 10 Used:0.0%|Available:0.0%",
        "text 5,100 10b Systems Breakdown:",
        "text 165,100 10b #",
        "text 200,100 10b Software Breakdown:",
        "text 360,100 10b #",
        "text 395,100 10b Device Breakdown:",
        "text 530,100 10b User",
        "frame 5,105,180,615@180,180,180",
        "frame 200,105,180,615@180,180,180",
        "frame 395,105,180,615@180,180,180",
        "condensed 10,120,150 10 Tower",
        "condensed 165,120,18 10 3",
        "condensed 205,120,150 10 Ledger",
        "condensed 360,120,18 10 12",
        "condensed 400,120,130 10 Scanner",
        "condensed 530,120,38 10 Desk",
        "condensed 400,134,130 10 Mouse",
        "condensed 530,134,38 10 Laptop",
    };
    EXPECT_EQ(surface.calls, expected);

    // A map never saved has no title; empty lists leave their boxes empty.
    page.fileName.clear();
    page.systems.clear();
    page.software.clear();
    page.devices.clear();
    surface.calls.clear();
    printStatsPage(surface, page);
    EXPECT_EQ(surface.calls, expected.mid(1, 18));
}

TEST_F(StatsPrintTest, EachColumnShowsAtMostFortyFourRows)
{
    StatsPage page;
    page.systems = numbered("Model", 50);
    page.devices = numbered("Device", 44);
    page.software = numbered("Title", 3);
    RecordingSurface surface(540, 600);
    printStatsPage(surface, page);
    QStringList firstCells;
    for (const QString &call : surface.calls)
        if (call.startsWith("condensed 10,") || call.startsWith("condensed 400,") ||
            call.startsWith("condensed 205,"))
            firstCells << call.section(' ', 3);
    ASSERT_EQ(firstCells.size(), 44 + 44 + 3);
    EXPECT_EQ(firstCells[43], "Model43");
    EXPECT_EQ(firstCells.last(), "Device43");
    // The 44th row stands at 722, past the bottom of a shorter page.
    EXPECT_TRUE(surface.calls.contains("condensed 10,722,150 10 Model43"));
    EXPECT_TRUE(surface.calls.contains("frame 5,105,180,495@180,180,180"));
}

TEST_F(StatsPrintTest, ThePageHoldsTheDocumentsNumbersAndTheChosenChartOfThem)
{
    addItem("workstation", "Desk", "Tower", "1000", "250", "Scanner\tMouse");
    addItem("Other", "Lab", "Bench", "500", "100");
    addItem("printer", "Laser", "Ignored", "", "");
    globalCode::softwareList.append(std::make_shared<softwareTemplate>());
    globalCode::softwareList.last()->title = "Ledger";
    globalCode::softwareList.last()->licenses = 0; // one per system
    globalCode::gSaveLocation = "/maps/office.vnt";
    globalCode::gUseFont = "Liberation Sans";

    const StatsPage page = statsPage(statsChart::Choice::storage);
    EXPECT_EQ(page.fontName, "Liberation Sans");
    EXPECT_EQ(page.fileName, "office.vnt");
    EXPECT_EQ(QStringList(std::begin(page.totals), std::end(page.totals)),
              QStringList({"2", "1,500 MB", "350 MB"}));
    EXPECT_EQ(page.systems, statsTotals::Rows({{"Bench", "1"}, {"Tower", "1"}}));
    EXPECT_EQ(page.software, statsTotals::Rows({{"Ledger", "2"}}));
    EXPECT_EQ(page.devices, statsTotals::Rows({{"Mouse", "Desk"}, {"Scanner", "Desk"}}));

    // The chart printed is the chosen one of these numbers.
    const struct {
        statsChart::Choice choice;
        const char *chart;
    } cases[] = {
        {statsChart::Choice::storage, "chart 2 365,25,175,56 10 Used:23.3%|Available:76.7%"},
        {statsChart::Choice::systems, "chart 2 365,25,175,56 10 Bench:50.0%|Tower:50.0%"},
        {statsChart::Choice::software, "chart 1 365,25,175,56 10 Ledger:100.0%"},
    };
    for (const auto &c : cases) {
        RecordingSurface surface;
        printStatsPage(surface, statsPage(c.choice));
        EXPECT_EQ(surface.calls.filter("chart "), QStringList{c.chart});
    }

    // A page too narrow for the pie beside the totals has no chart.
    RecordingSurface narrow(400, 720);
    printStatsPage(narrow, page);
    EXPECT_EQ(narrow.calls.filter("chart "), QStringList());
}

// A legend longer than two columns beside the totals box hold makes the chart taller, downward, by just
// what its rows need, every row in it; the breakdowns' heads, boxes and rows move down as much. Up to ten
// rows nothing moves. A chart that would reach past the page's bottom ends there, with the rows it holds.
TEST_F(StatsPrintTest, ALongLegendMakesTheChartTallerAndTheBreakdownsFollowIt)
{
    // The last two reach the page's bottom: 69 and 12 rows a column.
    const struct {
        int rows, pageHeight;
        int chartHeight, shown; // the chart's height and its legend's rows
    } cases[] = {{5, 720, 56, 5},    {10, 720, 56, 10},  {11, 720, 70, 11},    {12, 720, 70, 12},
                 {30, 720, 160, 30}, {31, 720, 170, 31}, {200, 720, 695, 138}, {30, 150, 125, 24}};
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 rows on %2").arg(c.rows).arg(c.pageHeight).toStdString());
        StatsPage page;
        page.systems = numbered("Model", c.rows);
        page.devices = numbered("Device", 2);
        page.chart = statsChart::Choice::systems;
        RecordingSurface surface(540, c.pageHeight);
        printStatsPage(surface, page);

        const QStringList charts = surface.calls.filter("chart ");
        ASSERT_EQ(charts.size(), 1);
        EXPECT_EQ(charts[0].section(' ', 0, 3).toStdString(),
                  QStringLiteral("chart %1 365,25,175,%2 8").arg(c.rows).arg(c.chartHeight).toStdString());
        const QStringList legend = charts[0].section(' ', 4).split('|');
        EXPECT_EQ(legend.size(), c.shown);
        for (int i = 0; i < std::min<int>(c.shown, legend.size()); ++i)
            EXPECT_EQ(legend[i].section(':', 0, 0).toStdString(), "Model" + std::to_string(i));

        const int down = c.chartHeight - 56;
        EXPECT_TRUE(
            surface.calls.contains(QStringLiteral("text 5,%1 10b Systems Breakdown:").arg(100 + down)));
        EXPECT_TRUE(surface.calls.contains(QStringLiteral("text 530,%1 10b User").arg(100 + down)));
        const int boxHeight = c.pageHeight - 105 - down;
        EXPECT_EQ(surface.calls.filter(QRegularExpression("^frame ")).size(), boxHeight > 0 ? 3 : 0);
        if (boxHeight > 0) {
            EXPECT_TRUE(surface.calls.contains(
                QStringLiteral("frame 395,%1,180,%2@180,180,180").arg(105 + down).arg(boxHeight)));
        }
        EXPECT_TRUE(surface.calls.contains(QStringLiteral("condensed 10,%1,150 10 Model0").arg(120 + down)));
        EXPECT_TRUE(surface.calls.contains(QStringLiteral("condensed 530,%1,38 10 1").arg(134 + down)));
    }
}
