#pragma once

#include <QList>

// How wide the columns of a list with headings are, from what their texts measure: plain arithmetic, so
// the rule is tested without a window and the list only measures and applies.
namespace columnFit
{

// What a column's texts take, in pixels, margins and the heading's sort mark included.
struct Measure {
    int heading = 0;
    int widestCell = 0;
    // The column holds data only and is never shown.
    bool hidden = false;
};

// The widths of the columns of a list whose rows are room wide. A shown column is as wide as its heading
// and as its widest cell, but a cell counts at most cap wide, so that one long text cannot push the other
// columns out of sight: a longer cell is cut, a heading never. The room the columns leave is shared
// evenly among the shown ones (a pixel that does not share evenly goes to the first), so they fill the
// list as before; columns wider than the room keep their widths and the list scrolls. A hidden column is
// 0 wide. Negative measures count as 0.
QList<int> widths(const QList<Measure> &columns, int cap, int room);

} // namespace columnFit
