/*
 * Checks what lies under a canvas point: an item's hit box, the selected item's create, link and
 * remove areas, an item's title, and the line between two connected items. Each test turns page
 * positions into canvas ones by adding the scroll offset. Lines are found through a MapIndex built
 * over the item list.
 */
#include "document/itemtemplate.h"
#include "document/mapindex.h"
#include "editor/maphittest.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace
{

using mapHitTest::ItemButton;

// The line under the point as the canvas finds it: through an index of the items.
QString lineAt(const QList<ItemRef> &items, QPoint offset, int x, int y)
{
    // The index is built from the list's address and is used only within this call.
    MapIndex index(&items);
    return mapHitTest::lineAt(index, items, offset, x, y);
}

ItemRef item(int id, int x, int y, QList<int> parents = {}, const QString &title = QString())
{
    auto made = std::make_shared<itemTemplate>();
    made->itemID = id;
    made->itemXLoc = x;
    made->itemYLoc = y;
    made->itemParent = parents;
    made->itemTitle = title;
    return made;
}

TEST(EditingHitTest, AnItemsHitBoxReaches40PointsRightAndBelowEdgesIncludedAndFollowsTheScroll)
{
    // Page (150, 100) with the page scrolled 100 points left shows the corner at canvas (50, 100).
    const QList<ItemRef> items{item(1, 150, 100)};
    const QPoint scrolled(-100, 0);
    const struct {
        int x, y, hit;
    } cases[] = {
        {50, 100, 0}, {90, 140, 0}, {70, 120, 0}, {49, 120, -1}, {91, 120, -1}, {70, 99, -1}, {70, 141, -1},
    };
    // The box spans x 50 to 90 and y 100 to 140; both ends hit, and one point past either misses.
    for (const auto &c : cases)
        EXPECT_EQ(mapHitTest::itemAt(items, scrolled, c.x, c.y), c.hit) << c.x << "," << c.y;
    EXPECT_EQ(mapHitTest::itemAt(items, QPoint(0, 0), 50, 100), -1); // unscrolled it lies elsewhere
    EXPECT_EQ(mapHitTest::itemAt({}, QPoint(0, 0), 0, 0), -1);
}

TEST(EditingHitTest, WhereHitBoxesOverlapTheItemDrawnUnderneathIsHit)
{
    const QList<ItemRef> items{item(1, 300, 300), item(2, 100, 100), item(3, 120, 110)};
    // (130, 120) lies in both item 2's box and item 3's, and the earlier index, 1, is returned.
    // (145, 120) is past item 2's right edge at 140.
    EXPECT_EQ(mapHitTest::itemAt(items, QPoint(), 130, 120), 1);
    EXPECT_EQ(mapHitTest::itemAt(items, QPoint(), 145, 120), 2);
    // Positions at the ends of the range a map file may hold are compared without overflow.
    const QList<ItemRef> far{item(4, std::numeric_limits<int>::max(), std::numeric_limits<int>::min())};
    // Adding the scroll to these extremes must not wrap around into a box near (10, 10).
    EXPECT_EQ(mapHitTest::itemAt(far, QPoint(-5, -5), 10, 10), -1);
}

TEST(EditingHitTest, TheButtonAreasLieLeftRightAndBelowTheSelectedItemEdgesIncluded)
{
    const ItemRef selected = item(1, 200, 150);
    const QPoint scroll(-50, -20); // the corner at canvas (150, 130)
    const int X = 150, Y = 130;
    const struct {
        int x, y;
        ItemButton button;
    } cases[] = {
        {X - 21, Y + 11, ItemButton::create}, {X - 4, Y + 27, ItemButton::create},
        {X - 22, Y + 20, ItemButton::none},   {X - 3, Y + 20, ItemButton::none},
        {X - 10, Y + 10, ItemButton::none},   {X - 10, Y + 28, ItemButton::none},
        {X + 36, Y + 11, ItemButton::link},   {X + 53, Y + 27, ItemButton::link},
        {X + 35, Y + 20, ItemButton::none},   {X + 54, Y + 20, ItemButton::none},
        {X + 8, Y + 36, ItemButton::remove},  {X + 25, Y + 52, ItemButton::remove},
        {X + 7, Y + 40, ItemButton::none},    {X + 26, Y + 40, ItemButton::none},
        {X + 10, Y + 35, ItemButton::none},   {X + 10, Y + 53, ItemButton::none},
        {X + 10, Y + 20, ItemButton::none}, // the item itself
    };
    for (const auto &c : cases)
        EXPECT_EQ(mapHitTest::buttonAt(*selected, scroll, c.x, c.y), c.button) << c.x - X << "," << c.y - Y;
}

TEST(EditingHitTest, ATitleIsHitInABoxCentred25PointsRightOfTheIconAboveIt)
{
    const QList<ItemRef> items{item(1, 100, 100, {}, "Hub"), item(2, 300, 100, {}, "Front Desk")};
    const auto width = [](const QString &title) { return int(title.size()) * 6; };
    // At 6 points a letter, "Hub" is 18 wide and centred at 100 + 25 = 125, so it spans x 116 to
    // 134. Down, 85 and 90 hit while 84 and 99 miss.
    EXPECT_EQ(mapHitTest::titleAt(items, QPoint(), 125, 90, width), 0);
    EXPECT_EQ(mapHitTest::titleAt(items, QPoint(), 116, 85, width), 0);  // 9 left of the centre
    EXPECT_EQ(mapHitTest::titleAt(items, QPoint(), 115, 85, width), -1); // beyond the 18-point title
    EXPECT_EQ(mapHitTest::titleAt(items, QPoint(), 125, 99, width), -1); // too near the icon
    EXPECT_EQ(mapHitTest::titleAt(items, QPoint(), 125, 84, width), -1);
    // "Front Desk" is 60 wide and centred at 325, so 295 is its left edge.
    EXPECT_EQ(mapHitTest::titleAt(items, QPoint(), 295, 88, width), 1);
}

// Lines between icon centres; an icon at page (x, y) has its centre at (x + 16, y + 16).
TEST(EditingHitTest, AStraightLineIsHoveredWithinFourPointsBetweenTheCentres)
{
    const QList<ItemRef> items{item(1, 84, 84, {2}), item(2, 184, 84), item(3, 284, 84, {4}),
                               item(4, 284, 284)};
    const struct {
        int x, y;
        const char *line;
    } cases[] = {
        {100, 96, "1-2"}, {200, 104, "1-2"}, {150, 100, "1-2"}, {150, 95, ""},  {150, 105, ""},
        {99, 100, ""},    {201, 100, ""},    {296, 200, "3-4"}, {295, 200, ""}, {300, 301, ""},
    };
    // The 1-2 line runs along y 100 from x 100 to 200: 96 and 104 hit, 95 and 105 miss, and points
    // beyond either centre miss. The upright 3-4 line at x 300 hits at 296 but not at 295, and it
    // ends at y 300.
    for (const auto &c : cases)
        EXPECT_EQ(lineAt(items, QPoint(), c.x, c.y), c.line) << c.x << "," << c.y;
}

TEST(EditingHitTest, ASlantedLineIsHoveredWhereTheSlopeFromTheHolderDiffersByLessThanAQuarter)
{
    // Centres (100, 100) and (200, 200).
    const QList<ItemRef> items{item(1, 84, 84, {2}), item(2, 184, 184)};
    const struct {
        int x, y;
        bool hit;
    } cases[] = {
        {150, 150, true},  {150, 140, true},  {150, 137, false}, {110, 112, true},
        {110, 113, false}, {100, 100, false}, {201, 201, false}, {99, 99, false},
    };
    // The slope is taken from the holder's centre. (150, 140) gives 40/50 = 0.8, 0.2 off the
    // line's 1, a hit. (150, 137) gives 0.74, 0.26 off, a miss, and (110, 113) gives 1.3. The
    // holder's own centre and points past either end miss.
    for (const auto &c : cases)
        EXPECT_EQ(lineAt(items, QPoint(), c.x, c.y), c.hit ? "1-2" : "") << c.x << "," << c.y;
}

TEST(EditingHitTest, TheHoveredLineIsFoundWhereItIsDrawnOnAScrolledMap)
{
    const QList<ItemRef> items{item(1, 100, 200, {2}), item(2, 300, 200)};
    const QPoint scroll(0, -50); // centres at canvas y 166
    // Centres at page y 216 less 50 show at canvas y 166, so y 162 to 170 hit.
    for (int y = 160; y <= 172; ++y)
        EXPECT_EQ(lineAt(items, scroll, 200, y), y >= 162 && y <= 170 ? "1-2" : "") << y;
}

TEST(EditingHitTest, TheLowerHolderAndItsEarlierConnectionWinAndUnknownIdentifiersAreNoLines)
{
    // 5 names an identifier no item has; 2 and 3 list each other.
    const QList<ItemRef> items{item(1, 84, 84, {5, 3, 2}), item(2, 184, 84, {1}), item(3, 184, 84, {1})};
    // Item 1 holds lines to 3 and to 2, which overlap. It lists 3 first, so the result is 1-3, and
    // the unknown 5 is passed over.
    EXPECT_EQ(lineAt(items, QPoint(), 150, 100), "1-3");
    const QList<ItemRef> mutual{item(8, 184, 84, {7}), item(7, 84, 84, {8})};
    // Both items hold the same line; item 8, earlier in the list, names it first.
    EXPECT_EQ(lineAt(mutual, QPoint(), 150, 100), "8-7");
    const QList<ItemRef> dangling{item(1, 84, 84, {5})};
    EXPECT_EQ(lineAt(dangling, QPoint(), 100, 100), "");
}

} // namespace
