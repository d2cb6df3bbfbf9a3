#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <functional>
#include <memory>

struct itemTemplate;
class MapIndex;
using ItemRef = std::shared_ptr<itemTemplate>;

// What lies under a point of the map canvas. Canvas points are page points plus the scroll offset
// (zero or negative); an item's canvas position is the top-left corner of its 32 by 32 icon. Every test
// reads only what it is given.
namespace mapHitTest
{

// The three buttons drawn around the selected item.
enum class ItemButton { none, create, link, remove };

// The index of the first item, from index 0 up, whose hit box (its corner to 40 points right and below,
// edges included) holds the point; -1 when none does. Where hit boxes overlap the lower index wins: the
// item drawn underneath.
int itemAt(const QList<ItemRef> &items, QPoint offset, int x, int y);

// The button around the item selected whose area holds the point: create left of it, link right of it,
// delete below it, edges included.
ItemButton buttonAt(const itemTemplate &selected, QPoint offset, int x, int y);

// The index of the first item whose title box holds the point: titleWidth(title) wide, centred 25 points
// right of the icon's corner, from 15 to 2 points above it; -1 when none does.
int titleAt(const QList<ItemRef> &items, QPoint offset, int x, int y,
            const std::function<int(const QString &)> &titleWidth);

// The connection key of the first line under the point, its holders taken from index 0 up and each
// holder's connections in list order; empty when none is. A line runs between the two icons' centres;
// a horizontal or vertical one is hit within 4 points of it, a slanted one where the slope from the holder's
// centre to the point differs from the line's by less than a quarter. A connection to an identifier no
// item has is no line. This form tries every line: it states the rule the index's answer keeps to.
QString lineAt(const QList<ItemRef> &items, QPoint offset, int x, int y);
// The same line, found through the index of the items: only the lines that pass near the point are tried.
// The canvas asks this one.
QString lineAt(MapIndex &index, const QList<ItemRef> &items, QPoint offset, int x, int y);

} // namespace mapHitTest
