// The software register printout on a recording surface: the heading on every page, the lines with their
// cut-off blanks and rules, page breaks and the page range.

#include "printing/registerprintout.h"
#include "qtprinters.h"
#include "recordingsurface.h"

#include <gtest/gtest.h>

using namespace printing;

namespace
{

const QStringList kHeading = {"text 5,12 9b Software Title", "text 150,12 9b Ver.",
                              "text 195,12 9b Serial Number", "text 500,12 9b Assigned User",
                              "line 5,16,540,16"};

QList<QStringList> numberedRows(int count)
{
    QList<QStringList> rows;
    for (int i = 1; i <= count; ++i)
        rows.append({QStringLiteral("Title%1").arg(i), "1", "SN", "", ""});
    return rows;
}

// Each page begun, as "H" when it carries the heading, followed by the titles printed on it; drawing
// before the first page begun shows as a page "unbegun".
QStringList pages(const QStringList &calls)
{
    QStringList summary;
    for (const QString &call : calls) {
        if (call == "page") {
            summary << QString();
            continue;
        }
        if (summary.isEmpty())
            summary << "unbegun";
        if (call == kHeading.first())
            summary.last() += "H";
        else if (call.startsWith("text 5,"))
            summary.last() += " " + call.section(' ', 3).mid(5);
    }
    return summary;
}

} // namespace

TEST(RegisterPrintout, EachLineHasItsCellsBlanksAndRulesUnderTheHeading)
{
    RecordingSurface surface;
    const QList<QStringList> rows = {{"   Seats", "2.0", "Z (1)", "Desk", "master"},
                                     {" Older ", "1", "", "", "Seats2.0Z"}};
    ASSERT_TRUE(printRegisterPages(surface, rows, PageRange(), "Arial"));
    QStringList expected = QStringList{"page"} + kHeading;
    expected << "line 5,31,540,31@150,150,150"
             << "text 5,30 9 Seats" // a seat's indent goes
             << "fill 145,21,250,15@255,255,255"
             << "line 145,31,540,31@150,150,150"
             << "text 150,30 9 2.0"
             << "fill 190,21,250,15@255,255,255"
             << "line 190,31,540,31@150,150,150"
             << "text 195,30 9 Z (1)"
             << "fill 495,21,250,15@255,255,255"
             << "line 495,31,540,31@150,150,150"
             << "text 500,30 9 Desk";
    // The next line 9 + 6 points lower; a title whose marker names a newer version keeps its blanks.
    expected << "line 5,46,540,46@150,150,150"
             << "text 5,45 9  Older "
             << "fill 145,36,250,15@255,255,255"
             << "line 145,46,540,46@150,150,150"
             << "text 150,45 9 1"
             << "fill 190,36,250,15@255,255,255"
             << "line 190,46,540,46@150,150,150"
             << "fill 495,36,250,15@255,255,255"
             << "line 495,46,540,46@150,150,150";
    EXPECT_EQ(surface.calls, expected);
    EXPECT_EQ(surface.fontName(), "Arial");

    // An empty register is one page with the heading alone.
    surface.calls.clear();
    ASSERT_TRUE(printRegisterPages(surface, {}, PageRange(), "Arial"));
    EXPECT_EQ(surface.calls, QStringList{"page"} + kHeading);
}

TEST(RegisterPrintout, APageEndsAfterTheLineWhoseNextBaselineReachesTheBottom)
{
    // Lines at 30, 45, 60 and 75: the fourth's next baseline, 90, ends the page.
    const struct {
        int height;
        int rows;
        QStringList pages;
    } cases[] = {
        {90, 10, {"H 1 2 3 4", "H 5 6 7 8", "H 9 10"}},
        {90, 8, {"H 1 2 3 4", "H 5 6 7 8", "H"}}, // a full last page is followed by the heading alone
        {91, 8, {"H 1 2 3 4 5", "H 6 7 8"}},
        {30, 2, {"H 1", "H 2", "H"}},
    };
    for (const auto &c : cases) {
        RecordingSurface surface(540, c.height);
        ASSERT_TRUE(printRegisterPages(surface, numberedRows(c.rows), PageRange(), "Arial"));
        EXPECT_EQ(pages(surface.calls), c.pages) << c.height << " " << c.rows;
    }
}

TEST(RegisterPrintout, PagesOutsideTheRangeDrawNothing)
{
    const struct {
        int from, to;
        QStringList pages;
    } cases[] = {
        {0, 0, {"H 1 2 3 4", "H 5 6 7 8", "H 9 10"}},
        {2, 3, {"H 5 6 7 8", "H 9 10"}},
        {2, 2, {"H 5 6 7 8"}}, // the printout ends with the range's last page
        {1, 1, {"H 1 2 3 4"}},
        {3, 9, {"H 9 10"}},
        {4, 5, {}}, // a range after the last page prints nothing at all
    };
    for (const auto &c : cases) {
        RecordingSurface surface(540, 90);
        ASSERT_TRUE(
            printRegisterPages(surface, numberedRows(10), PageRange::fromDialog(c.from, c.to), "Arial"));
        EXPECT_EQ(pages(surface.calls), c.pages) << c.from << "-" << c.to;
    }

    // An output that refuses its page is a failure.
    RecordingSurface refusing(540, 90);
    refusing.refusePages = true;
    EXPECT_FALSE(printRegisterPages(refusing, numberedRows(10), PageRange(), "Arial"));
    EXPECT_TRUE(refusing.calls.isEmpty());
}
