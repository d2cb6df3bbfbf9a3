/*
 * Draws the link kind's built-in icon, a pair of chain links, and the four link-library icons.
 * Each works in 32 by 32 pixel coordinates with the pixelArt helpers and the shared palette
 * colours.
 */
#include "devices.h"

#include "palette.h"
#include "pixelart.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRegion>

using namespace pixelArt;

namespace devices
{

namespace
{

// One chain link, lying along the x axis around its centre.
void chainLink(QPainter &painter, qreal centre)
{
    // The dark 3.8 wide pen and then the 2 wide green one trace the same outline, leaving about
    // 0.9 pixels of dark on each side of the green.
    const QRectF outline(centre - 9.5, -5, 19, 10);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette::ink, 3.8));
    painter.drawRoundedRect(outline, 5, 5);
    painter.setPen(QPen(palette::green, 2));
    painter.drawRoundedRect(outline, 5, 5);
}

} // namespace

void link(QPainter &painter)
{
    painter.save();
    painter.translate(16, 16);
    // With the origin at the icon's centre and turned 45 degrees, the links at -7 and 7 reach from
    // -16.5 to 16.5 along the diagonal and overlap between -2.5 and 2.5.
    painter.rotate(-45);
    chainLink(painter, -7);
    chainLink(painter, 7);
    // Each link passes over the other at one crossing and under it at the next, so they interlock.
    painter.setClipRegion(QRegion(0, -8, 8, 8) + QRegion(-8, 0, 8, 8));
    chainLink(painter, -7);
    // restore drops the clip along with the transform.
    painter.restore();
}

void mapLink(QPainter &painter)
{
    const QColor land(226, 240, 218);
    const QColor fold(200, 224, 190);
    painter.setPen(QPen(palette::ink, 1));
    const qreal top = 5.5, bottom = 27.5, dip = 3;
    const qreal xs[] = {2.5, 12.5, 20.5, 29.5};
    for (int panel = 0; panel < 3; ++panel) {
        // Even panels dip on the left and odd ones on the right, so each shared edge meets: panel
        // 0 ends at the top, and panel 1 starts there and ends 3 lower, where panel 2 starts.
        const qreal upLeft = panel % 2 == 0 ? dip : 0, upRight = panel % 2 == 0 ? 0 : dip;
        painter.setBrush(panel % 2 == 0 ? land : fold);
        painter.drawPolygon(QPolygonF(
            {QPointF(xs[panel], top + upLeft), QPointF(xs[panel + 1], top + upRight),
             QPointF(xs[panel + 1], bottom - dip + upRight), QPointF(xs[panel], bottom - dip + upLeft)}));
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette::blue, 1.5, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(5, 22), QPointF(11, 15), QPointF(17, 20), QPointF(23, 12)}));
    painter.setPen(QPen(palette::redDark, 1));
    painter.setBrush(palette::red);
    QPainterPath pin;
    pin.addEllipse(QPointF(23.5, 9.5), 3.5, 3.5);
    QPainterPath point;
    point.moveTo(20.6, 11.5);
    point.lineTo(23.5, 16.5);
    point.lineTo(26.4, 11.5);
    point.closeSubpath();
    // Uniting the circle and the triangle gives one outline with no line across their join.
    painter.drawPath(pin.united(point));
    fill(painter, QRectF(23, 9, 1, 1), palette::paper);
}

void building(QPainter &painter)
{
    const QColor front(120, 160, 200);
    const QColor frontDark(84, 124, 168);
    const QColor window(214, 234, 250);
    shadedBox(painter, QRectF(19, 12, 10, 18), front.lighter(110), frontDark);
    // The tall block is drawn second, so it covers the smaller one between x 19 and 20.
    shadedBox(painter, QRectF(4, 3, 16, 27), front.lighter(115), frontDark);
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 3; ++column)
            fill(painter, QRectF(6 + column * 5, 6 + row * 4, 2, 2), window);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column)
            fill(painter, QRectF(22 + column * 4, 15 + row * 4, 2, 2), window);
    fill(painter, QRectF(10, 26, 4, 4), palette::casingDark);
    fill(painter, QRectF(1, 30, 30, 1), palette::bodyDark);
}

void floorPlan(QPainter &painter)
{
    const QColor floor(246, 242, 232);
    fill(painter, QRectF(3, 3, 26, 26), floor);
    fill(painter, QRectF(4, 4, 11, 12), QColor(214, 232, 248));
    fill(painter, QRectF(16, 19, 12, 9), QColor(222, 240, 214));
    const QColor wall = palette::ink;
    fill(painter, QRectF(2, 2, 28, 2), wall);
    fill(painter, QRectF(2, 28, 28, 2), wall);
    fill(painter, QRectF(2, 2, 2, 28), wall);
    fill(painter, QRectF(28, 2, 2, 28), wall);
    // Inner walls are 1 pixel thick with gaps for doors. The vertical one at x 15 leaves y 11 to
    // 15 open, the row at y 16 leaves x 9 to 12, and the one at y 18 leaves x 22 to 25.
    fill(painter, QRectF(15, 4, 1, 7), wall);
    fill(painter, QRectF(15, 15, 1, 13), wall);
    fill(painter, QRectF(4, 16, 5, 1), wall);
    fill(painter, QRectF(12, 16, 4, 1), wall);
    fill(painter, QRectF(16, 18, 6, 1), wall);
    fill(painter, QRectF(25, 18, 3, 1), wall);
}

void room(QPainter &painter)
{
    box(painter, QRectF(8, 2, 16, 28), palette::bodyMid);
    fill(painter, QRectF(10, 4, 12, 26), palette::casingDark);
    painter.setPen(QPen(palette::ink, 1));
    painter.setBrush(QColor(201, 139, 79));
    // The door's right edge spans 21 pixels against 25 on the left, which draws it in perspective.
    painter.drawPolygon(
        QPolygonF({QPointF(10.5, 4.5), QPointF(20.5, 6.5), QPointF(20.5, 27.5), QPointF(10.5, 29.5)}));
    painter.setBrush(palette::amber);
    painter.drawEllipse(QPointF(18, 17), 1.2, 1.2);
    fill(painter, QRectF(4, 30, 24, 1), palette::bodyDark);
}

} // namespace devices
