#pragma once

#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>

// Where a value that stands on its label's line begins, on screen and on paper alike.
namespace vantor
{

// A label as it is measured for the value after it: without the blanks it ends in, since the gap
// before the value takes their place.
inline QString labelInk(const QString &label)
{
    qsizetype end = label.size();
    while (end > 0 && label.at(end - 1) == u' ')
        --end;
    return label.left(end);
}

// The value's x: its place in the layout, or further right when the label, measured in the font it is
// drawn in, would come closer to it than gap (a blank of the value's font). Measures may have fractions;
// the value then begins at the first whole unit that keeps the gap.
inline int valueAfterLabel(int place, double labelLeft, double labelWidth, double gap)
{
    const double end = std::ceil(labelLeft + std::max(labelWidth, 0.0) + std::max(gap, 0.0));
    if (!(end > place))
        return place;
    return int(std::min(end, double(std::numeric_limits<int>::max())));
}

} // namespace vantor
