// The map printout's pages on a recording surface: the map scaled to the page width, the page-break test
// before each sheet, the sheet header, the footer, and the page range.

#include "document/globalcode.h"
#include "printing/mapprintout.h"
#include "qtprinters.h"
#include "recordingsurface.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace printing;

namespace
{

ItemRef addItem(const QString &kind, const QString &title, bool nonPrinting = false)
{
    auto item = std::make_shared<itemTemplate>();
    item->itemType = kind;
    item->itemTitle = title;
    item->nonPrinting = nonPrinting;
    globalCode::items.append(item);
    return item;
}

class PagesTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        globalCode::resetDocument();
        cutter.setTextSize(8);
        printout.pageWidth = 540;
        printout.pageHeight = 720;
        printout.fontName = "Arial";
        printout.footerName = "office.vnt";
        printout.cutter = &cutter;
    }
    void TearDown() override { globalCode::resetDocument(); }

    void print(const QImage &map = QImage(600, 400, QImage::Format_ARGB32_Premultiplied))
    {
        EXPECT_TRUE(printMapPages(surface, map, printout));
    }

    // Each page begun, as "page number: the tops of its sheet headers".
    QStringList headers() const
    {
        QStringList pages;
        for (const QString &call : surface.calls) {
            if (call == "page")
                pages << QString::number(pages.size() + 1) + ":";
            else if (call.startsWith("frame 0,") && call.endsWith(",26,26@150,150,150"))
                pages.last() += " " + call.section(',', 1, 1);
        }
        return pages;
    }

    // The sheet titles of each page begun, and the footers drawn.
    QList<QStringList> titles(int *footers = nullptr) const
    {
        QList<QStringList> pages;
        int drawn = 0;
        for (const QString &call : surface.calls) {
            if (call == "page")
                pages.append(QStringList());
            else if (call.contains(" 13b "))
                pages.last() << call.section(' ', 3);
            else if (call.contains(" 6i "))
                ++drawn;
        }
        if (footers)
            *footers = drawn;
        return pages;
    }

    RecordingSurface surface;
    RecordingSurface cutter;
    MapPrintout printout;
};

} // namespace

TEST_F(PagesTest, AMapWithoutPrintableItemsIsTheMapItsFrameAndTheFooter)
{
    addItem("Link", "a");
    addItem("LINK", "b");
    addItem("workstation", "c", true);
    const QStringList mapPage = {"page", "picture 600x400 0,0,540,360", "frame 0,0,539,360",
                                 "text 255,715 6i office.vnt"};
    print();
    EXPECT_EQ(surface.calls, mapPage);

    // The map alone, with printable items.
    surface.calls.clear();
    addItem("workstation", "d");
    printout.mapOnly = true;
    print();
    EXPECT_EQ(surface.calls, mapPage);

    // A map never saved has no footer text.
    surface.calls.clear();
    printout.footerName.clear();
    print();
    EXPECT_EQ(surface.calls, mapPage.mid(0, 3));
}

TEST_F(PagesTest, ASheetBeginsWithItsHeaderAndMovesToTheNextPageOnlyWhenTheTestSaysSo)
{
    addItem("workstation", "First");
    print();
    EXPECT_EQ(surface.calls.mid(3, 3),
              QStringList({"frame 0,365,26,26@150,150,150", "icon 0 5,370 0.5", "text 30,391 13b First"}));
    EXPECT_EQ(surface.calls.mid(6, 1), QStringList({"text 5,410 8b Item Type: "}));
    EXPECT_EQ(surface.calls.last(), "text 255,715 6i office.vnt");

    // The map's printed height sets where the sheets start: the first test measures at 9 points, every
    // later one at 8.
    addItem("other", "Second");
    const struct {
        int mapHeight;
        QStringList pages;
    } cases[] = {
        {375, {"1: 380 560"}},      // the second sheet's test: 710 == 560 + 14 * 10 + 10
        {376, {"1: 381", "2: 0"}},  // one point more
        {541, {"1: 546", "2: 0"}},  // the first sheet's test: 710 == 546 + 14 * 11 + 10
        {542, {"1:", "2: 0 180"}},  // one point more
        {1000, {"1:", "2: 0 180"}}, // a map taller than the page
    };
    for (const auto &c : cases) {
        surface.calls.clear();
        print(QImage(540, c.mapHeight, QImage::Format_ARGB32_Premultiplied));
        EXPECT_EQ(headers(), c.pages) << c.mapHeight;
    }
}

TEST_F(PagesTest, APageBreakEndsThePageWithItsFooter)
{
    addItem("workstation", "First");
    addItem("printer", "Second");
    print(QImage(540, 400, QImage::Format_ARGB32_Premultiplied));
    const int secondPage = int(surface.calls.lastIndexOf("page"));
    ASSERT_GT(secondPage, 0);
    EXPECT_EQ(surface.calls.at(secondPage - 1), "text 255,715 6i office.vnt");
    EXPECT_EQ(surface.calls.mid(secondPage + 1, 3),
              QStringList({"frame 0,0,26,26@150,150,150", "icon 1 5,5 0.5", "text 30,26 13b Second"}));
    EXPECT_EQ(surface.calls.last(), "text 255,715 6i office.vnt");
}

TEST_F(PagesTest, PagesOutsideTheRangeLeaveNothingOnTheOutput)
{
    for (int i = 1; i <= 12; ++i)
        addItem("workstation", QStringLiteral("t%1").arg(i));
    const QStringList p1 = {"t1", "t2"}, p2 = {"t3", "t4", "t5", "t6"}, p3 = {"t7", "t8", "t9", "t10"},
                      p4 = {"t11", "t12"};
    const struct {
        int from, to;
        QList<QStringList> pages;
        bool map;
    } cases[] = {
        {0, 0, {p1, p2, p3, p4}, true}, // the dialog's "all pages"
        {1, 1, {p1}, true},
        {2, 2, {p2}, false},
        {2, 3, {p2, p3}, false},
        {3, 9, {p3, p4}, false},
        {5, 5, {}, false}, // starts after the last page
    };
    for (const auto &c : cases) {
        surface.calls.clear();
        printout.range = PageRange::fromDialog(c.from, c.to);
        print();
        int footers = 0;
        EXPECT_EQ(titles(&footers), c.pages) << c.from << "-" << c.to;
        EXPECT_EQ(footers, c.pages.size()) << c.from << "-" << c.to;
        EXPECT_EQ(surface.calls.contains("picture 600x400 0,0,540,360"), c.map) << c.from << "-" << c.to;
        if (c.pages.isEmpty()) {
            EXPECT_TRUE(surface.calls.isEmpty());
        }
    }
}

TEST_F(PagesTest, AnOutputThatRefusesAPageEndsThePrintoutAsFailed)
{
    addItem("workstation", "First");
    surface.refusePages = true;
    EXPECT_FALSE(printMapPages(surface, QImage(600, 400, QImage::Format_ARGB32_Premultiplied), printout));
    EXPECT_TRUE(surface.calls.isEmpty());
}
