#pragma once

#include <QPointF>
#include <QRectF>

class QColor;
class QPainter;

namespace mapLines
{

// A solid line pen points thick between two points on the surface, as a square pen swept along it: each
// step along the line's longer direction gets a run of pen pixels across it, centred on the line. Onto a
// 32-bit picture drawn without transform the runs are written straight into its memory, a steep line
// costing one short run a row; a clip on the painter is taken as its bounding rectangle. Onto any other
// surface the painter draws the line with a pen that wide. Only the part within box (on a picture written
// directly, exactly that part of the whole line) is drawn, so any coordinates are safe.
void drawLine(QPainter &g, QPointF a, QPointF b, int pen, const QColor &colour, const QRectF &box);

} // namespace mapLines
