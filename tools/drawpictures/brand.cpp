/*
 * Draws the mark by mapping a 100 by 100 unit square onto the area, laying down a faint crossbar
 * and a white V first and then the five nodes over them.
 */
#include "brand.h"

#include "palette.h"

#include <QPainter>
#include <QRectF>

namespace brand
{

void drawMark(QPainter &painter, const QRectF &area)
{
    painter.save();
    painter.translate(area.topLeft());
    // Coordinates below run from 0 to 100 on each axis whatever the area's size, so a non-square
    // area stretches the mark.
    painter.scale(area.width() / 100, area.height() / 100);

    const QPointF topLeft(14, 16), middleLeft(32, 51), bottom(50, 86), middleRight(68, 51), topRight(86, 16);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 150), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(middleLeft, middleRight);
    painter.setPen(QPen(QColor(250, 250, 250), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({topLeft, bottom, topRight}));

    // The circles come after the lines so they cover the line ends.
    painter.setPen(QPen(palette::steel, 3.5));
    painter.setBrush(QColor(250, 250, 250));
    for (const QPointF &node : {topLeft, middleLeft, middleRight, topRight})
        painter.drawEllipse(node, 9, 9);
    painter.setPen(QPen(palette::amberDark, 3.5));
    painter.setBrush(palette::amber);
    painter.drawEllipse(bottom, 11.5, 11.5);
    // Restoring undoes the transform, pen and brush, leaving the caller's painter as it was.
    painter.restore();
}

} // namespace brand
