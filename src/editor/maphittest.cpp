/*
 * Answers which item, item button, title or connection line lies under a canvas point. Every test
 * starts from an item's stored corner plus the scroll offset, summed in 64 bits as Corner. itemAt
 * and titleAt scan the items from index 0 and return the first match, and buttonAt checks fixed
 * rectangles around one item. Both lineAt forms share onLine: one walks every connection through a
 * table from identifier to index, the other tries only the lines the MapIndex reports near the
 * point and keeps the earliest.
 */
#include "editor/maphittest.h"

#include "document/itemtemplate.h"
#include "document/mapindex.h"
#include "document/typeentry.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace mapHitTest
{

namespace
{

// Positions from a map file may lie anywhere an int reaches: the sums are taken in 64 bits.
struct Corner {
    qint64 x, y;
};

Corner cornerOf(const itemTemplate &item, QPoint offset)
{
    return {qint64(item.itemXLoc) + offset.x(), qint64(item.itemYLoc) + offset.y()};
}

bool within(qint64 value, qint64 from, qint64 to)
{
    return from <= value && value <= to;
}

// h and t are the holder's and parent's icon centres. A horizontal or vertical line is hit
// strictly within 5 points, so 4 for whole points, along its inclusive span. A slanted one must
// first contain the point in its bounding box, then match slopes. For h (0,0) and t (100,50) the
// line's slope is 0.5: point (40,22) gives 0.55 and is hit, while (40,35) gives 0.875 and is not.
// The allowed vertical gap is a quarter of the horizontal distance from h, so the band widens away
// from the holder.
bool onLine(Corner h, Corner t, qint64 x, qint64 y)
{
    if (h.y == t.y)
        return h.y - 5 < y && y < h.y + 5 && within(x, std::min(h.x, t.x), std::max(h.x, t.x));
    if (h.x == t.x)
        return h.x - 5 < x && x < h.x + 5 && within(y, std::min(h.y, t.y), std::max(h.y, t.y));
    if (!within(x, std::min(h.x, t.x), std::max(h.x, t.x)) ||
        !within(y, std::min(h.y, t.y), std::max(h.y, t.y)))
        return false;
    // A point straight above or below the holder's centre on a slanted line is no hit, and this
    // keeps the slope below from dividing by zero.
    if (x == h.x)
        return false;
    const double line = double(h.y - t.y) / double(h.x - t.x);
    const double toPoint = double(h.y - y) / double(h.x - x);
    return std::abs(line - toPoint) < 0.25;
}

} // namespace

int itemAt(const QList<ItemRef> &items, QPoint offset, int x, int y)
{
    for (int i = 0; i < items.size(); ++i) {
        if (!items.at(i))
            continue;
        const Corner c = cornerOf(*items.at(i), offset);
        if (within(x, c.x, c.x + 40) && within(y, c.y, c.y + 40))
            return i;
    }
    return -1;
}

ItemButton buttonAt(const itemTemplate &selected, QPoint offset, int x, int y)
{
    const Corner c = cornerOf(selected, offset);
    // The create and link buttons share one row, 11 to 27 below the corner. A point in that row
    // outside both is none, since the delete row starts lower at 36. With the corner at (100,200),
    // create covers x 79 to 96 and y 211 to 227.
    if (within(y, c.y + 11, c.y + 27)) {
        if (within(x, c.x - 21, c.x - 4))
            return ItemButton::create;
        if (within(x, c.x + 36, c.x + 53))
            return ItemButton::link;
        return ItemButton::none;
    }
    if (within(y, c.y + 36, c.y + 52) && within(x, c.x + 8, c.x + 25))
        return ItemButton::remove;
    return ItemButton::none;
}

int titleAt(const QList<ItemRef> &items, QPoint offset, int x, int y,
            const std::function<int(const QString &)> &titleWidth)
{
    for (int i = 0; i < items.size(); ++i) {
        if (!items.at(i))
            continue;
        const Corner c = cornerOf(*items.at(i), offset);
        // Half the width is taken as a double so an odd width centres exactly: width 41 at corner
        // x 100 spans 104.5 to 145.5, so whole points 105 to 145.
        const double half = titleWidth(items.at(i)->itemTitle) / 2.0;
        const double centre = double(c.x + 25);
        if (centre - half <= x && x <= centre + half && within(y, c.y - 15, c.y - 2))
            return i;
    }
    return -1;
}

QString lineAt(const QList<ItemRef> &items, QPoint offset, int x, int y)
{
    // The first item of each identifier, as a connection names it.
    QHash<int, int> indexOfID;
    indexOfID.reserve(items.size());
    // Walking down lets an earlier index overwrite a later one, so an identifier held by several
    // items maps to its lowest index.
    for (int i = int(items.size()) - 1; i >= 0; --i)
        if (items.at(i))
            indexOfID.insert(items.at(i)->itemID, i);

    for (const ItemRef &holder : items) {
        if (!holder)
            continue;
        const Corner h = cornerOf(*holder, offset);
        // 16 is half the 32-point icon, which puts the line's end at the icon's centre.
        const Corner hc{h.x + 16, h.y + 16};
        for (const int id : holder->itemParent) {
            const int target = indexOfID.value(id, -1);
            if (target < 0)
                continue;
            const Corner t = cornerOf(*items.at(target), offset);
            if (onLine(hc, Corner{t.x + 16, t.y + 16}, x, y))
                return vantor::connectionKey(holder->itemID, id);
        }
    }
    return QString();
}

QString lineAt(MapIndex &index, const QList<ItemRef> &items, QPoint offset, int x, int y)
{
    const qint64 px = qint64(x) - offset.x(), py = qint64(y) - offset.y();
    // A point 2^26 or more from the page origin is never a hit, which keeps the int cast for the
    // index query exact.
    if (std::abs(px) >= (1 << 26) || std::abs(py) >= (1 << 26))
        return QString();
    // The first in the order the list gives: holders from index 0 up, connections in list order.
    const MapIndex::Line *first = nullptr;
    for (const int n : index.linesAt(QPoint(int(px), int(py)))) {
        const MapIndex::Line &line = index.line(n);
        // A candidate ranked after the current best is skipped before the costlier onLine test, so
        // the answer does not depend on the order linesAt gives.
        if (first && (first->holder < line.holder ||
                      (first->holder == line.holder && first->connection < line.connection)))
            continue;
        const Corner h = cornerOf(*items.at(line.holder), offset);
        const Corner t = cornerOf(*items.at(line.parent), offset);
        if (onLine(Corner{h.x + 16, h.y + 16}, Corner{t.x + 16, t.y + 16}, x, y))
            first = &line;
    }
    if (!first)
        return QString();
    const itemTemplate &holder = *items.at(first->holder);
    // connection indexes the holder's itemParent list, and the key names the holder's identifier
    // first.
    return vantor::connectionKey(holder.itemID, holder.itemParent.at(first->connection));
}

} // namespace mapHitTest
