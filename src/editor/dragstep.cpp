#include "editor/dragstep.h"

#include "document/itemtemplate.h"

#include <algorithm>
#include <limits>

namespace mapDrag
{

namespace
{

// Within 9 points of target.
bool near(qint64 value, qint64 target)
{
    return target - 10 < value && value < target + 10;
}

int held(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The first position near the icon's near edge puts the edge 3 points past it; else the first near its
// far edge puts that edge a point short of it.
qint64 gridSnapped(qint64 value, const QList<int> &positions)
{
    for (const int g : positions) {
        if (near(value, g))
            return qint64(g) + 3;
        if (near(value + 32, g))
            return qint64(g) - 33;
    }
    return value;
}

// The icon's corner stays where the item buttons around it lie inside the canvas: canvas x 26 to the window's
// width less 334, y 16 to its height less 103.
qint64 bounded(qint64 value, qint64 scroll, qint64 windowSide, int low, int margin)
{
    if (value + scroll < windowSide - margin)
        return value < low - scroll ? low - scroll : value;
    return windowSide - margin - scroll;
}

} // namespace

QList<int> childrenOf(const QList<ItemRef> &items, int index)
{
    QList<int> children;
    if (index < 0 || index >= items.size() || !items.at(index))
        return children;
    const int id = items.at(index)->itemID;
    for (int i = 0; i < items.size(); ++i)
        if (i != index && items.at(i) && items.at(i)->itemParent.contains(id))
            children.append(i);
    return children;
}

Move dragStep(const QList<ItemRef> &items, int selected, const Input &input, const Settings &settings)
{
    Move move;
    if (selected < 0 || selected >= items.size() || !items.at(selected))
        return move;
    qint64 nx = qint64(input.mouse.x()) - input.grabOffset.x();
    qint64 ny = qint64(input.mouse.y()) - input.grabOffset.y();

    if (settings.nodeGrouping)
        move.children = settings.children ? *settings.children : childrenOf(items, selected);

    if (settings.snapToItems) {
        // The children are in ascending order: one cursor walks them alongside the items.
        auto child = move.children.cbegin();
        for (int i = 0; i < items.size(); ++i) {
            while (child != move.children.cend() && *child < i)
                ++child;
            if (i == selected || (child != move.children.cend() && *child == i) || !items.at(i))
                continue;
            const itemTemplate &other = *items.at(i);
            if (near(nx, other.itemXLoc)) {
                nx = other.itemXLoc;
                move.snapToX = true;
            }
            if (near(ny, other.itemYLoc)) {
                ny = other.itemYLoc;
                move.snapToY = true;
            }
        }
    }

    if (settings.snapToGrid) {
        nx = gridSnapped(nx, settings.gridH);
        ny = gridSnapped(ny, settings.gridV);
    }

    nx = bounded(nx, settings.scroll.x(), settings.window.width(), 26, 334);
    ny = bounded(ny, settings.scroll.y(), settings.window.height(), 16, 103);
    move.position = QPoint(held(nx), held(ny));
    if (settings.nodeGrouping)
        move.childShift = QPoint(held(qint64(move.position.x()) - input.previous.x()),
                                 held(qint64(move.position.y()) - input.previous.y()));
    return move;
}

void applyMove(const QList<ItemRef> &items, int selected, const Move &move)
{
    if (selected < 0 || selected >= items.size() || !items.at(selected))
        return;
    items.at(selected)->itemXLoc = move.position.x();
    items.at(selected)->itemYLoc = move.position.y();
    for (const int child : move.children) {
        itemTemplate &item = *items.at(child);
        item.itemXLoc = held(qint64(item.itemXLoc) + move.childShift.x());
        item.itemYLoc = held(qint64(item.itemYLoc) + move.childShift.y());
    }
}

} // namespace mapDrag
