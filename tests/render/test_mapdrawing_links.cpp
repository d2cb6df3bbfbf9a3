/*
 * Checks the grid and the connection lines on the map. A line runs from each holder item to every
 * item whose id is in its itemParent list, taking the colour and width of the holder's network
 * type, and it can carry a drop-number badge. gridRows and LinksTest::thickness read the offscreen
 * picture after each draw. Items at y 100 put their icon centres, and so each horizontal line, on
 * row 116. The grid spacing, the scroll modifiers, gNetworkTypes and the view switches are globals
 * that each test sets before drawing.
 */
#include "mapdrawingfixture.h"

#include <QFontMetricsF>
#include <limits>

namespace
{

using namespace globalCode;
using namespace testPictures;

const QColor kGrid(150, 150, 255), kGreyLine(180, 180, 180), kWhite(255, 255, 255), kDisc(225, 225, 225),
    kRing(195, 195, 195);

// The rows of the grid found down column x, and the columns along row y.
QList<int> gridRows(int x)
{
    QList<int> rows;
    for (int y = 0; y < globalCode::gOffscreenGraphics->height(); ++y)
        if (globalCode::gOffscreenGraphics->pixelColor(x, y) == kGrid)
            rows << y;
    return rows;
}

class LinksTest : public MapDrawingTest
{
  protected:
    void SetUp() override
    {
        MapDrawingTest::SetUp();
        gViewLinks = true;
    }
    // How thick the horizontal line at y 116 is at column x, and its colour in the middle.
    static int thickness(int x, const QColor &colour)
    {
        int n = 0;
        for (int y = 100; y < 133; ++y)
            if (near(at(x, y), colour, 0))
                ++n;
        return n;
    }
};

TEST_F(LinksTest, GridRowsAndColumnsStandAtTheMultiplesOfTheWholeSpacing)
{
    gDrawGrid = true;
    gCurPageHeight = 470;
    // On a page 470 high, the rows stand at the multiples of 36 below it: 36, 72, up to 468, which
    // makes thirteen rows.
    ASSERT_TRUE(makePagePicture(QSize(600, 470)));
    view.canvas.canvas = QSize(600, 470);
    offScreenDraw();
    QList<int> expected;
    for (int y = 36; y <= 468; y += 36)
        expected << y;
    EXPECT_EQ(gridRows(5), expected);
    EXPECT_EQ(gridRows(5).size(), 13);
    // Rows run from x 0; columns from y 0.
    EXPECT_EQ(at(0, 36), kGrid);
    EXPECT_EQ(at(36, 0), kGrid);
    EXPECT_EQ(at(0, 0), kPageFill);

    // Scrolling up by 30 moves the first row from 36 to 6.
    gPageYModifier = -30;
    offScreenDraw();
    EXPECT_EQ(gridRows(5).mid(0, 3), (QList<int>{6, 42, 78}));
    EXPECT_EQ(at(0, 6), kGrid);

    gPageYModifier = 0;
    // The spacing is used as a whole 28, so the rows are 28, 56 and 84 rather than 85 at the third
    // multiple of 28.35.
    gGridSize = 28.35;
    offScreenDraw();
    EXPECT_EQ(gridRows(5).mid(0, 3), (QList<int>{28, 56, 84}));
}

TEST_F(LinksTest, AGridBelowOnePointOrNoNumberDrawsNothing)
{
    gDrawGrid = true;
    // Zero, a spacing below one, a negative spacing, NaN and infinity all draw no grid at all.
    for (double spacing : {0.0, 0.99, -36.0, std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity()}) {
        gGridSize = spacing;
        offScreenDraw();
        EXPECT_EQ(count(QRect(0, 0, 600, 400), kGrid, 0), 0) << spacing;
    }
    // A spacing of 1 puts a row and a column at every point, so (1, 1) is grid.
    gGridSize = 1;
    offScreenDraw();
    EXPECT_EQ(at(1, 1), kGrid);
}

TEST_F(LinksTest, TheGridReachesAsFarAsTheOptionsSaySoPaperGetsItToThePageEdges)
{
    gDrawGrid = true;
    // The drawing onto paper ignores this scroll, so the first column stays at x 36.
    gPageXModifier = -100; // the screen's scroll does not reach paper
    QImage paper(600, 400, QImage::Format_ARGB32_Premultiplied);
    paper.fill(Qt::white);
    QPainter g(&paper);
    DrawOptions onPaper;
    onPaper.grid = true;
    // gridExtent sets how far the lines reach: rows go to x 599 and columns go to y 399. (35, 36)
    // lies on a row, while (35, 35) lies on neither a row nor a column.
    onPaper.gridExtent = QSize(600, 400);
    drawLinks(g, onPaper);
    g.end();
    EXPECT_EQ(paper.pixelColor(599, 36), kGrid);
    EXPECT_EQ(paper.pixelColor(36, 399), kGrid);
    EXPECT_EQ(paper.pixelColor(35, 36), kGrid);
    EXPECT_EQ(paper.pixelColor(35, 35), QColor(Qt::white));

    // On the screen the rows reach the window's width only.
    view.canvas.window = QSize(300, 200);
    offScreenDraw();
    EXPECT_EQ(at(300, 36), kGrid);
    EXPECT_EQ(at(301, 36), kPageFill);
    EXPECT_EQ(at(8, 200), kGrid);
    EXPECT_EQ(at(8, 201), kPageFill);
}

TEST_F(LinksTest, ALineTakesItsHoldersTypeColourAndWidthWiderUnderTheMouseAndWhiteWhenSelected)
{
    // The arguments are the type name, its red, green and blue, and its width as text.
    addNetworkType("Ethernet", 0, 0, 255, "3");
    addItem("workstation", 30, 100, 1);
    ItemRef holder = addItem("workstation", 200, 100, 2);
    // The holder, with id 2, lists item 1, so a line runs along row 116 between the two icons.
    holder->itemParent = {1};
    const QColor blue(0, 0, 255);

    struct Case {
        QString interface, hovered, selected;
        QColor colour;
        int width;
    };
    const Case cases[] = {
        {"Ethernet", "", "", blue, 3},         {"ETHERNET", "2-1", "", blue, 4},
        {"Ethernet", "2-1", "2-1", kWhite, 4}, {"Ethernet", "", "2-1", kWhite, 4},
        {"Ethernet", "1-2", "02-1", blue, 3}, // keys of other lines, or of another form
        {"Other", "", "", kGreyLine, 2},       {"Other", "2-1", "", kGreyLine, 3},
        {"Other", "", "2-1", kWhite, 3},
    };
    for (const Case &c : cases) {
        holder->itemInterface = c.interface;
        gInLine = c.hovered;
        gSelLine = c.selected;
        offScreenDraw();
        EXPECT_EQ(thickness(130, c.colour), c.width)
            << c.interface.toStdString() << " " << c.hovered.toStdString() << " " << c.selected.toStdString();
    }

    // No type list at all: every line is the grey one.
    gNetworkTypes.clear();
    holder->itemInterface = "Ethernet";
    gInLine = gSelLine = QString();
    offScreenDraw();
    EXPECT_EQ(thickness(130, kGreyLine), 2);
}

TEST_F(LinksTest, ASurfaceThatIsNotAPlainPictureGetsTheSameLines)
{
    addNetworkType("Ethernet", 0, 0, 255, "3");
    addItem("workstation", 30, 100, 1);
    ItemRef holder = addItem("workstation", 200, 100, 2);
    holder->itemParent = {1};
    holder->itemInterface = "Ethernet";
    DrawOptions options;
    options.links = true;
    // Clipped, as a printed page may be: the painter draws the line itself.
    QImage paper(600, 400, QImage::Format_ARGB32_Premultiplied);
    paper.fill(Qt::white);
    QPainter g(&paper);
    // With the clip at x 150, the line is still drawn at x 100 but nowhere at x 160.
    g.setClipRect(0, 0, 150, 400);
    drawLinks(g, options);
    g.end();
    int thick = 0;
    for (int y = 100; y < 133; ++y)
        thick += paper.pixelColor(100, y) == QColor(0, 0, 255);
    EXPECT_EQ(thick, 3);
    EXPECT_EQ(paper.pixelColor(160, 116), QColor(Qt::white));
}

TEST_F(LinksTest, TheFirstEntryOfANameWinsAndEntriesFromFilesAreHeldToColoursAndWidthsThatCanBeDrawn)
{
    // "FIBER" takes the first entry, "Fiber": red and 1 wide, not the later green one.
    addNetworkType("Fiber", 255, 0, 0, "1");
    addNetworkType("fiber", 0, 255, 0, "5");
    // Each entry reads its fields as a name, an unused field, "r,g,b" and a width. The test
    // expects "999,-5,abc" to draw as pure red, and the huge width to be held to 100, covering
    // rows 70 to 160 but not 60 or 172.
    gNetworkTypes << vantor::makeTypeEntry({"Odd", "", "999,-5,abc", "1000000000"})
                  << vantor::makeTypeEntry({"Short"}) << vantor::makeTypeEntry({"Thin", "", "0,0,0", "0.4"});
    addItem("workstation", 30, 100, 1);
    ItemRef holder = addItem("workstation", 200, 100, 2);
    holder->itemParent = {1};

    holder->itemInterface = "FIBER";
    offScreenDraw();
    EXPECT_EQ(thickness(130, QColor(255, 0, 0)), 1);

    holder->itemInterface = "Odd";
    offScreenDraw();
    EXPECT_EQ(at(130, 116), QColor(255, 0, 0));
    // 100 points wide at most.
    EXPECT_EQ(at(130, 70), QColor(255, 0, 0));
    EXPECT_EQ(at(130, 160), QColor(255, 0, 0));
    EXPECT_EQ(at(130, 60), kPageFill);
    EXPECT_EQ(at(130, 172), kPageFill);

    // Missing fields read as empty: black, and the thinnest line.
    for (const QString type : {"Short", "Thin"}) {
        holder->itemInterface = type;
        offScreenDraw();
        EXPECT_EQ(thickness(130, Qt::black), 1) << type.toStdString();
    }
}

TEST_F(LinksTest, AConnectionGoesToTheFirstItemOfItsIdAndOneToNoItemDrawsNothing)
{
    addItem("workstation", 30, 100, 1);
    // An id that is not present draws no line. For the repeated id 1, only the first item, at y
    // 100, is joined.
    addItem("workstation", 30, 300, 1); // the same id: never reached
    ItemRef holder = addItem("workstation", 200, 100, 2);
    holder->itemParent = {77, 1};
    holder->dropNumber = "12";
    gViewDrops = true;
    offScreenDraw();
    EXPECT_EQ(thickness(130, kGreyLine), 2);
    EXPECT_EQ(count(QRect(40, 140, 200, 170), kGreyLine, 0), 0);
    // One badge: the one on the line to item 1.
    EXPECT_GT(count(QRect(120, 100, 50, 35), kDisc, 0), 50);
    EXPECT_EQ(count(QRect(0, 0, 600, 400), kDisc, 0), count(QRect(120, 100, 50, 35), kDisc, 0));
}

TEST_F(LinksTest, ABadgeStandsThreeSeventhsFromItsHolderWithARingAsThickAsItsLine)
{
    addNetworkType("Ethernet", 0, 0, 255, "3");
    addItem("workstation", 30, 100, 1);
    ItemRef holder = addItem("workstation", 200, 100, 2);
    holder->itemParent = {1};
    holder->itemInterface = "Ethernet";
    holder->dropNumber = "8";
    gViewDrops = true;
    offScreenDraw();

    QFont font("Arial");
    font.setPixelSize(9);
    const QFontMetricsF metrics(font, &*gOffscreenGraphics);
    // The disc's diameter is the width of "888" plus 6 points.
    const int d = int(metrics.horizontalAdvance("888") + 6);
    // H (216, 116), P (46, 116): B = (46 + 170 / 1.75, 116) = (143, 116); the disc is centred on (144, 117).
    const int left = int(144 - d / 2.0), top = int(117 - d / 2.0);
    EXPECT_TRUE(near(at(left + 1, top + d / 2), kRing)) << left;
    EXPECT_TRUE(near(at(left + d - 2, top + d / 2), kRing));
    EXPECT_TRUE(near(at(left + d / 2, top + 1), kRing));
    EXPECT_TRUE(near(at(left + 4, top + d / 2), kDisc, 0));
    EXPECT_TRUE(near(at(left + d / 2, top + 4), kDisc, 0));
    EXPECT_EQ(at(left - 1, top), kPageFill);
    EXPECT_EQ(at(left + d / 2, top + d), kPageFill);
    // The ring of a line of width 3 is 3 thick along the disc's top.
    int ring = 0;
    for (int y = top; y < top + d / 2; ++y)
        if (near(at(left + d / 2, y), kRing, 20))
            ++ring;
    EXPECT_EQ(ring, 3);
    // The number, in black, centred on B's column, its baseline 4 points below B.
    const int textLeft = int(143 - metrics.horizontalAdvance("8") / 2);
    const QRect text(textLeft, 120 - int(metrics.ascent()), int(metrics.horizontalAdvance("8")) + 1,
                     int(metrics.ascent()) + 1);
    EXPECT_GT(count(text, Qt::black, 90), 3);
    // All the black inside the disc's square is the number itself.
    EXPECT_EQ(count(QRect(left, top, d, d), Qt::black, 90), count(text, Qt::black, 90));
}

TEST_F(LinksTest, SwitchesAndDropNumbersDecideWhatIsDrawn)
{
    addItem("workstation", 30, 100, 1);
    ItemRef holder = addItem("workstation", 200, 100, 2);
    holder->itemParent = {1};
    const QRect badgeArea(120, 100, 50, 35);

    struct Case {
        bool links, drops;
        QString dropNumber;
        bool line, disc, text;
    };
    // With links off, neither the line nor the badge is drawn. An empty drop number draws no
    // badge. A single space draws the disc but no black text.
    const Case cases[] = {
        {true, true, "12", true, true, true},     {true, false, "12", true, false, false},
        {false, true, "12", false, false, false}, {true, true, "", true, false, false},
        {true, true, " ", true, true, false},
    };
    for (const Case &c : cases) {
        gViewLinks = c.links;
        gViewDrops = c.drops;
        holder->dropNumber = c.dropNumber;
        offScreenDraw();
        const std::string label =
            c.dropNumber.toStdString() + (c.links ? " links" : "") + (c.drops ? " drops" : "");
        EXPECT_EQ(thickness(100, kGreyLine) > 0, c.line) << label;
        EXPECT_EQ(count(badgeArea, kDisc, 0) > 0, c.disc) << label;
        EXPECT_EQ(count(badgeArea, Qt::black, 90) > 0, c.text) << label;
    }
}

TEST_F(LinksTest, ItemsFarOffThePageDrawTheirLinesToTheEdgeWithoutFault)
{
    // The ids 1 and 3 lie at the extremes of int, and the list also holds the holder's own id, 2.
    // The lines must be clipped to the picture's edges at x 590 and x 5 without fault.
    const int far = std::numeric_limits<int>::max();
    addItem("workstation", far, 100, 1);
    addItem("workstation", std::numeric_limits<int>::min(), 100, 3);
    ItemRef holder = addItem("workstation", 200, 100, 2, "Title");
    holder->itemParent = {1, 3, 2};
    holder->dropNumber = "9";
    gViewDrops = true;
    gPageXModifier = -30;
    offScreenDraw();
    EXPECT_EQ(thickness(590, kGreyLine), 2);
    EXPECT_EQ(thickness(5, kGreyLine), 2);
    // After the -30 scroll, the holder's icon centre is at x 186.
    EXPECT_TRUE(near(at(186, 116), kWorkstation));
}

} // namespace
