#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// Where the picture of the map can change when a line or items change: parts of the canvas (canvas points,
// page points plus the scroll offset) within the canvas of the given size. Every part is a bound: the map
// drawn anew within the parts and left alone elsewhere is the map drawn anew as a whole.
namespace mapDamage
{

// The lines with this connection key, at any width they can be drawn in, with their badges.
QList<QRect> lineParts(const QString &key, QPoint offset, QSize canvas);

// The items at these indices of the document, with every line that joins them and its badge; for the
// selected item also what buttonParts gives.
QList<QRect> itemParts(const QList<int> &indices, QPoint offset, QSize canvas);

// The frame and buttons of the selected item, if there is one, and while snapping is on the places its
// snap guides stand at: the guides of the last drag step stay shown after the release.
QList<QRect> buttonParts(QPoint offset, QSize canvas);

} // namespace mapDamage
