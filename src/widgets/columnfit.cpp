/*
 * Sizes columns in two passes: each shown column first takes the larger of its heading and its
 * capped widest cell, then the room left over is split among the shown columns.
 */
#include "widgets/columnfit.h"

#include <algorithm>

namespace columnFit
{

QList<int> widths(const QList<Measure> &columns, int cap, int room)
{
    QList<int> result(columns.size(), 0);
    qint64 used = 0;
    int shown = 0;
    for (qsizetype c = 0; c < columns.size(); ++c) {
        const Measure &column = columns[c];
        if (column.hidden)
            continue;
        const int cell = std::min(std::max(column.widestCell, 0), std::max(cap, 0));
        result[c] = std::max(std::max(column.heading, 0), cell);
        used += result[c];
        ++shown;
    }
    const qint64 left = qint64(room) - used;
    if (shown == 0 || left <= 0)
        return result;
    // For room 103 with 90 used by three shown columns: left is 13, share 4, odd 1, so the columns
    // grow by 5, 4 and 4.
    const int share = int(left / shown);
    int odd = int(left % shown);
    for (qsizetype c = 0; c < columns.size(); ++c) {
        if (columns[c].hidden)
            continue;
        result[c] += share + (odd > 0 ? 1 : 0);
        odd = std::max(odd - 1, 0);
    }
    return result;
}

} // namespace columnFit
