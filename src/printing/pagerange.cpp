/*
 * Turns a dialog's from and to into a range, where 0 to 0 keeps every page.
 */
#include "printing/pagerange.h"

#include <algorithm>

PageRange PageRange::fromDialog(int from, int to)
{
    PageRange range;
    if (from <= 0 && to <= 0)
        return range;
    range.first = std::max(from, 1);
    // An open end keeps every later page: 3 to 0 prints from page 3 on, and 5 to 2 prints only
    // page 5.
    if (to > 0)
        range.last = std::max(to, range.first);
    return range;
}
