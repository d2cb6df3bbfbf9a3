// The statistics printout on a recording surface: the title, the totals box, the column boxes and the
// condensed breakdown rows; and the page worked out from the document.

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

TEST_F(StatsPrintTest, ThePageHasItsTitleTotalsHeadsBoxesAndRows)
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
    EXPECT_EQ(surface.calls, expected.mid(1, 17));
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

TEST_F(StatsPrintTest, ThePageHoldsTheDocumentsNumbers)
{
    addItem("workstation", "Desk", "Tower", "1000", "250", "Scanner\tMouse");
    addItem("Other", "Lab", "Bench", "500", "100");
    addItem("printer", "Laser", "Ignored", "", "");
    globalCode::softwareList.append(std::make_shared<softwareTemplate>());
    globalCode::softwareList.last()->title = "Ledger";
    globalCode::softwareList.last()->licenses = 0; // one per system
    globalCode::gSaveLocation = "/maps/office.vnt";
    globalCode::gUseFont = "Liberation Sans";

    const StatsPage page = statsPage();
    EXPECT_EQ(page.fontName, "Liberation Sans");
    EXPECT_EQ(page.fileName, "office.vnt");
    EXPECT_EQ(QStringList(std::begin(page.totals), std::end(page.totals)),
              QStringList({"2", "1,500 MB", "350 MB"}));
    EXPECT_EQ(page.systems, statsTotals::Rows({{"Bench", "1"}, {"Tower", "1"}}));
    EXPECT_EQ(page.software, statsTotals::Rows({{"Ledger", "2"}}));
    EXPECT_EQ(page.devices, statsTotals::Rows({{"Mouse", "Desk"}, {"Scanner", "Desk"}}));
}

// Full lists of a real map: 44 models, 44 software titles and 44 devices keep all their rows at their fixed
// places, 14 points apart from baseline 120, each row whole within the printable area of an A4 and of a
// Letter page with a printer's default margins of 10 points; nothing but the page's texts, rules and boxes
// is drawn.
TEST_F(StatsPrintTest, FullListsKeepTheirFortyFourRowsInTheirPlacesOnAnA4OrLetterPage)
{
    const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    for (int i = 0; i < 44; ++i) {
        addItem("workstation", "Desk" + two(i), "Model" + two(i), "1000", "100", "Device" + two(i));
        globalCode::softwareList.append(std::make_shared<softwareTemplate>());
        globalCode::softwareList.last()->title = "Title" + two(i);
        globalCode::softwareList.last()->licenses = 1;
    }
    const StatsPage page = statsPage();
    ASSERT_EQ(page.systems.size(), 44);
    ASSERT_EQ(page.software.size(), 44);
    ASSERT_EQ(page.devices.size(), 44);

    const struct {
        const char *paper;
        int width, height;
    } papers[] = {{"A4", 595 - 20, 842 - 20}, {"Letter", 612 - 20, 792 - 20}};
    for (const auto &paper : papers) {
        SCOPED_TRACE(paper.paper);
        RecordingSurface surface(paper.width, paper.height);
        printStatsPage(surface, page);
        const QRegularExpression kind(R"(^(text|condensed|line|frame|roundframe) )");
        for (const QString &call : surface.calls)
            EXPECT_TRUE(kind.match(call).hasMatch()) << call.toStdString();
        const struct {
            int x0, width0, x1, width1;
            const statsTotals::Rows &rows;
        } columns[] = {{10, 150, 165, 18, page.systems},
                       {205, 150, 360, 18, page.software},
                       {400, 130, 530, 38, page.devices}};
        for (const auto &column : columns) {
            QStringList rows;
            for (const QString &call : surface.calls)
                if (call.startsWith(QStringLiteral("condensed %1,").arg(column.x0)) ||
                    call.startsWith(QStringLiteral("condensed %1,").arg(column.x1)))
                    rows << call;
            QStringList expected;
            for (int i = 0; i < 44; ++i) {
                const int baseline = 120 + 14 * i;
                expected << QStringLiteral("condensed %1,%2,%3 10 %4")
                                .arg(column.x0)
                                .arg(baseline)
                                .arg(column.width0)
                                .arg(column.rows[i].value(0))
                         << QStringLiteral("condensed %1,%2,%3 10 %4")
                                .arg(column.x1)
                                .arg(baseline)
                                .arg(column.width1)
                                .arg(column.rows[i].value(1));
                // The line's ascent and descent (10 and 2 points on this surface) and its cells' width.
                EXPECT_LE(baseline + 2, paper.height) << i;
                EXPECT_LE(column.x1 + column.width1, paper.width);
            }
            EXPECT_EQ(rows, expected);
        }
    }
}
