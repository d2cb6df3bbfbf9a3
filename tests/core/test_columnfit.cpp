/*
 * Checks columnFit::widths against a table of cases. Each visible column gets the larger of its
 * heading and its widest cell, with the cell capped at cap, and a hidden column gets 0. When these
 * widths fall short of room, the rest is spread over the visible columns.
 */
#include "widgets/columnfit.h"

#include <gtest/gtest.h>

namespace
{

using columnFit::Measure;

TEST(ColumnFit, EachColumnTakesItsHeadingAndItsWidestCellUpToTheCapAndSharesTheRoomLeft)
{
    // Stands for a hidden column: no heading, no cells, and the third field set.
    const Measure key{0, 0, true};
    const struct {
        const char *name;
        QList<Measure> columns;
        int cap, room;
        QList<int> widths;
    } cases[] = {
        {"the heading is wider than every cell", {{80, 30}}, 200, 0, {80}},
        {"a cell is wider than the heading", {{40, 120}}, 200, 0, {120}},
        {"a cell beyond the cap is cut", {{40, 500}}, 200, 0, {200}},
        {"a heading beyond the cap is not", {{260, 500}}, 200, 0, {260}},
        {"an empty column keeps its heading", {{50, 0}}, 200, 0, {50}},
        {"a hidden column takes nothing", {key, {50, 70}, key}, 200, 0, {0, 70, 0}},
        {"wider than the list: each keeps its width",
         {key, {60, 100}, {90, 40}, {70, 300}},
         200,
         300,
         {0, 100, 90, 200}},
        {"narrower: the room left is shared evenly", {key, {60, 100}, {90, 40}}, 200, 290, {0, 150, 140}},
        {"a pixel that does not share evenly goes to the first",
         {{10, 0}, {10, 0}, {10, 0}},
         200,
         62,
         {21, 21, 20}},
        {"exactly as wide as the list", {{60, 100}, {90, 40}}, 200, 190, {100, 90}},
        {"only hidden columns", {key}, 200, 500, {0}},
        {"no columns", {}, 200, 500, {}},
        {"nonsense measures count as nothing", {{-5, -9}}, -1, 0, {0}},
    };
    // For example, room 290 less 190 leaves 100, so each of the two visible columns gets 50 more.
    // Room 62 less 30 leaves 32, which gives 10 each, and the 2 left over go one apiece to the
    // first columns.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(columnFit::widths(c.columns, c.cap, c.room), c.widths);
    }
}

} // namespace
