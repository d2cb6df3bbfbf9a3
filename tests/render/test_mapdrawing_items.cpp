/*
 * Checks how items are drawn: the icon of each kind, a named icon and its mask, the message and
 * non-printing marks, the centred title, outlying items, and drawing onto a painter other than the
 * screen picture. Each test places items with the fixture's addItem, draws with offScreenDraw or
 * the painter calls, and then reads exact pixels with at, count and near. Positions are traced
 * from the item's top-left corner and its 32-point icon, so (100, 100) puts the icon's centre at
 * (116, 116).
 */
#include "mapdrawingfixture.h"

#include <QFontMetricsF>

namespace
{

using namespace globalCode;
using namespace testPictures;

// Dark pixels of a title, anti-aliased.
const QColor kInk(0, 0, 0);
// Title pixels are anti-aliased, so this tolerance around black lets grey edge pixels count as
// ink.
constexpr int kInkTolerance = 110;

TEST_F(MapDrawingTest, AnItemTakesTheIconOfItsKindInAnyLetterCaseAndNoneForAnUnknownKind)
{
    struct Case {
        QString kind;
        QColor colour;
        int tolerance;
    };
    // The kind is matched without regard to letter case. An empty or unknown kind draws no icon,
    // so the icon's centre keeps the page fill.
    const Case cases[] = {
        {"workstation", kWorkstation, 0},
        {"WorkStation", kWorkstation, 0},
        {"network device", kNetwork, 0},
        {"Printer", kPrinter, 17}, // kept at 16 bits
        {"other", kOther, 0},
        {"LINK", kLink, 0},
        {"", kPageFill, 0},
        {"network", kPageFill, 0},
    };
    ItemRef item = addItem("workstation", 100, 100, 0, "Title");
    for (const Case &c : cases) {
        item->itemType = c.kind;
        offScreenDraw();
        // (116, 116) is the centre of the 32-point icon of an item at (100, 100).
        EXPECT_TRUE(near(at(116, 116), c.colour, c.tolerance)) << c.kind.toStdString();
        // The title stands whatever the kind.
        EXPECT_GT(count(QRect(100, 85, 32, 12), kInk, kInkTolerance), 5) << c.kind.toStdString();
    }
}

TEST_F(MapDrawingTest, TheFirstIconOfTheNameIsDrawnWithItsMaskAndAMissingOneOpaquely)
{
    ItemRef item = addItem("workstation", 100, 100);
    // "TOWER" and "tower" find the same named icon, and "DEFAULT" gives the kind's own icon.
    for (const auto &[name, colour] : {std::pair<QString, QColor>{"TOWER", kNamedIcon},
                                       {"tower", kNamedIcon},
                                       {"DEFAULT", kWorkstation}}) {
        item->itemIcon = name;
        offScreenDraw();
        EXPECT_EQ(at(116, 116), colour) << name.toStdString();
        // The transparent edge of the icon shows what lies beneath.
        EXPECT_EQ(at(101, 116), kPageFill) << name.toStdString();
    }

    item->itemIcon = "gone";
    offScreenDraw();
    // With no icon of that name, the whole 32 by 32 square is filled with the not-found colour,
    // with no transparent edge and nothing drawn outside it.
    EXPECT_EQ(count(QRect(100, 100, 32, 32), kNotFound, 0), 32 * 32);
    EXPECT_EQ(at(99, 116), kPageFill);

    // At half scale, onto any surface, at the given place.
    QImage sheet(64, 64, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter g(&sheet);
    // At scale 0.5 the icon is 16 points wide, so when drawn at (5, 5) it covers x 5 to 20. That
    // puts (20, 20) inside it and (21, 12) outside.
    drawItemPicture(g, 0, 5, 5, 0.5);
    item->itemIcon = "default";
    drawItemPicture(g, 0, 30, 30, 0.5);
    // An index with no item draws nothing and must not fail.
    drawItemPicture(g, 7, 0, 0, 1.0); // no such item
    g.end();
    EXPECT_EQ(sheet.pixelColor(5, 5), kNotFound);
    EXPECT_EQ(sheet.pixelColor(20, 20), kNotFound);
    EXPECT_EQ(sheet.pixelColor(21, 12), QColor(Qt::white));
    EXPECT_EQ(sheet.pixelColor(30, 30), QColor(Qt::white)); // the icon's transparent edge
    EXPECT_EQ(sheet.pixelColor(38, 38), kWorkstation);
    EXPECT_EQ(sheet.pixelColor(46, 38), QColor(Qt::white));
}

TEST_F(MapDrawingTest, TheMessageMarkBlinksAndTheNonPrintingMarkStays)
{
    ItemRef item = addItem("workstation", 100, 100);
    struct Case {
        bool messagesOn, messages, nonPrinting;
    };
    const Case cases[] = {{true, true, false},
                          {false, true, false},
                          {true, false, false},
                          {false, false, true},
                          {true, true, true}};
    for (const Case &c : cases) {
        // gMessagesOn is the blink phase. The message mark shows only while both the phase and the
        // item's flag are set.
        gMessagesOn = c.messagesOn;
        item->messages = c.messages;
        item->nonPrinting = c.nonPrinting;
        offScreenDraw();
        const std::string label =
            std::to_string(c.messagesOn) + std::to_string(c.messages) + std::to_string(c.nonPrinting);
        EXPECT_EQ(at(100, 100) == kMessage, c.messagesOn && c.messages) << label;
        EXPECT_EQ(at(111, 109) == kMessage, c.messagesOn && c.messages) << label;
        EXPECT_EQ(at(112, 100) == kMessage, false) << label;
        // The mark's white edge is transparent: its red starts one point in, at (x + 23, y + 21).
        EXPECT_EQ(at(123, 121) == kNoPrint, c.nonPrinting) << label;
        EXPECT_EQ(at(130, 130) == kNoPrint, c.nonPrinting) << label;
        // (122, 120) lies just outside the red of the non-printing mark, so the icon shows there
        // in every case.
        EXPECT_EQ(at(122, 120), kWorkstation) << label;
    }
}

TEST_F(MapDrawingTest, TheTitleStandsCentredOverTheIconItsBaselineFivePointsAbove)
{
    QFont font("Arial");
    font.setPixelSize(9);
    // The metrics are taken on the offscreen picture itself so that the measured width matches the
    // drawn text.
    const QFontMetricsF metrics(font, &*gOffscreenGraphics);
    const QString title = "Reception desk";
    const qreal width = metrics.horizontalAdvance(title);
    addItem("workstation", 100, 200, 0, title);
    // The scroll moves the icon from (100, 200) to (60, 140). Its centre column is then 76, and
    // the baseline is 140 - 5 = 135.
    gPageXModifier = -40;
    gPageYModifier = -60;
    offScreenDraw();

    // Icon at (60, 140); the title's ink lies between its left end and its width, above baseline 135.
    EXPECT_EQ(at(76, 156), kWorkstation);
    const int left = int(76 - width / 2);
    const QRect text(left, 135 - int(metrics.ascent()), int(width) + 1, int(metrics.ascent()) + 1);
    EXPECT_GT(count(text, kInk, kInkTolerance), 20);
    // Widening the box by 10 on every side finds no more ink than the text box plus its descent,
    // so nothing is drawn around the title.
    EXPECT_EQ(count(text.adjusted(-10, -10, 10, int(metrics.descent()) + 3), kInk, kInkTolerance),
              count(text.adjusted(0, 0, 0, int(metrics.descent()) + 1), kInk, kInkTolerance));
    // The ink is about as much left of the centre column as right of it.
    const int leftInk =
        count(QRect(text.left(), text.top(), 76 - text.left(), text.height()), kInk, kInkTolerance);
    const int rightInk = count(QRect(76, text.top(), text.right() - 75, text.height()), kInk, kInkTolerance);
    // The left and right ink must differ by less than a third of their sum.
    EXPECT_LT(std::abs(leftInk - rightInk), (leftInk + rightInk) / 3);
}

TEST_F(MapDrawingTest, EmptyLongAndOutlyingTitlesAndItemsDrawWithoutFault)
{
    addItem("workstation", 100, 100);
    offScreenDraw();
    // An item with no title leaves the area above its icon free of ink.
    EXPECT_EQ(count(QRect(80, 60, 80, 38), kInk, kInkTolerance), 0);

    // A title wider than 1,000 points goes on over further lines below its first.
    items.first()->itemTitle = QString("wide title ").repeated(30);
    items.first()->itemXLoc = 560;
    addItem("workstation", -20, -20, 1, "Corner");
    // The extreme coordinates and the highlight on that item test that drawing does not fault. The
    // icon at (-20, -20) still reaches (5, 5).
    addItem("workstation", std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 2, "Far");
    gHilitedItem = 2;
    offScreenDraw();
    // With the item at x 560, the first line of the long title still spreads ink from x 20 to 520,
    // and a further line lies below it from y 98.
    EXPECT_GT(count(QRect(20, 86, 500, 11), kInk, kInkTolerance), 100);
    EXPECT_GT(count(QRect(15, 98, 150, 12), kInk, kInkTolerance), 20);
    EXPECT_EQ(at(5, 5), kWorkstation);
}

TEST_F(MapDrawingTest, PaperDrawsItemsAtPagePositionsWhateverTheScreenIsScrolledTo)
{
    addItem("workstation", 100, 200, 0, "Printed");
    gPageXModifier = -40;
    gPageYModifier = -60;
    QImage paper(600, 400, QImage::Format_ARGB32_Premultiplied);
    paper.fill(Qt::white);
    QPainter g(&paper);
    // Default options draw at page positions, ignoring the screen's scroll. The icon's centre
    // stays at (116, 216), the scrolled place (76, 156) stays white, and the modifier is left as
    // it was.
    drawItems(g, 0, DrawOptions());
    drawItems(g, 5, DrawOptions()); // no such item
    g.end();
    EXPECT_EQ(paper.pixelColor(116, 216), kWorkstation);
    EXPECT_EQ(paper.pixelColor(76, 156), QColor(Qt::white));
    EXPECT_EQ(gPageXModifier, -40);
}

} // namespace
