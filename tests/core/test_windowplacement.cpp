/*
 * Checks windowPlacement::place, which moves a window's frame top-left and trims its content so
 * that the content plus the frame margins fits the available area.
 */
#include "mainwindow/windowplacement.h"

#include <gtest/gtest.h>

namespace
{

using windowPlacement::Placement;

// The frame adds 2 to the width and 47 to the height, so 700 by 525 content needs 702 by 572. Past
// the edges it moves to 1280 - 702 = 578 and 900 - 572 = 328. Content larger than the area is cut
// to fit, but not below the minimum, which is then placed at the area's corner. An empty area
// leaves everything as wanted.
TEST(WindowPlacement, TheWholeFrameLiesWithinTheAvailableAreaAsNearAsCanBeToWhereItWasWanted)
{
    // A title bar of 24 and a menu bar of 22 above the content, borders of 1.
    const QMargins frame(1, 46, 1, 1);
    const QSize minimum(700, 525);
    const QRect screen(0, 0, 1280, 900);
    const struct {
        const char *name;
        QPoint wanted;
        QSize content;
        QRect available;
        Placement placed;
    } cases[] = {
        {"within the area: as wanted", {10, 40}, {700, 525}, screen, {{10, 40}, {700, 525}}},
        {"at the area's top edge", {10, 0}, {700, 525}, screen, {{10, 0}, {700, 525}}},
        {"above the area", {10, -46}, {700, 525}, screen, {{10, 0}, {700, 525}}},
        {"below a panel along the top", {10, 0}, {700, 525}, {0, 30, 1280, 870}, {{10, 30}, {700, 525}}},
        {"left of the area", {-50, 40}, {700, 525}, screen, {{0, 40}, {700, 525}}},
        {"past the right and bottom edges", {900, 600}, {700, 525}, screen, {{578, 328}, {700, 525}}},
        {"exactly the area's size", {5, 5}, {1278, 853}, screen, {{0, 0}, {1278, 853}}},
        // The page capped the content at the screen less 20, which leaves less than the frame.
        {"taller than the area", {10, 0}, {1069, 880}, screen, {{10, 0}, {1069, 853}}},
        {"wider than the area", {10, 0}, {1260, 600}, {0, 0, 1000, 900}, {{0, 0}, {998, 600}}},
        {"larger than the area at its minimum",
         {10, 300},
         {700, 525},
         {0, 0, 640, 480},
         {{0, 0}, {700, 525}}},
        {"on a second screen", {10, 0}, {700, 525}, {1280, 0, 1920, 1080}, {{1280, 0}, {700, 525}}},
        {"no screen", {10, -46}, {700, 525}, QRect(), {{10, -46}, {700, 525}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Placement placed = windowPlacement::place(c.wanted, c.content, frame, minimum, c.available);
        EXPECT_EQ(placed.frame, c.placed.frame);
        EXPECT_EQ(placed.content, c.placed.content);
    }
}

} // namespace
