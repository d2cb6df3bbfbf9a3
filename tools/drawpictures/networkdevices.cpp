/*
 * Draws network equipment into a painter on the same pixel-cell grid as the other device pictures,
 * using pixelArt's boxes and fills and the shared palette. Each function lays its shapes from back
 * to front, so later fills cover earlier ones. Two local helpers are reused across the bodies: a
 * two-way-capable arrow and a port slot. The functions set pen and brush directly and do not
 * restore them, so each drawing expects a painter of its own.
 */
#include "devices.h"

#include "palette.h"
#include "pixelart.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

using namespace pixelArt;

namespace devices
{

namespace
{

// Top stop of every blue body's gradient in this file; each shadedBox here pairs it with
// palette::blue at the bottom.
const QColor kBodyTop{92, 160, 228};

// A horizontal arrow along row y, from x0 to its head at x1 (either direction).
void arrow(QPainter &painter, qreal x0, qreal x1, qreal y, const QColor &colour)
{
    // Sign of the arrow's run: +1 when the head is to the right of the tail, -1 when it is to the
    // left.
    const qreal direction = x1 > x0 ? 1 : -1;
    // The shaft stops 3 pixels short of the tip so the head covers its end: arrow(7, 25) fills
    // columns 7 to 22, and arrow(25, 7) fills 10 to 25.
    painter.fillRect(QRectF(std::min(x0, x1 - direction * 3), y - 1, std::abs(x1 - direction * 3 - x0), 2),
                     colour);
    // Triangle head with its tip at x1 and its base 4 pixels back, 7 pixels tall and centred on
    // row y.
    QPainterPath head;
    head.moveTo(x1, y);
    head.lineTo(x1 - direction * 4, y - 3.5);
    head.lineTo(x1 - direction * 4, y + 3.5);
    head.closeSubpath();
    painter.fillPath(head, colour);
}

// A 3-row slot whose top row is overdrawn in ink, giving each port a darker upper edge.
void port(QPainter &painter, qreal x, qreal y, qreal width = 3)
{
    fill(painter, QRectF(x, y, width, 3), palette::casingDark);
    fill(painter, QRectF(x, y, width, 1), palette::ink);
}

} // namespace

void networkDevice(QPainter &painter)
{
    // Body spans rows 7 to 24; the two arrows at rows 12 and 17 run in opposite directions, and
    // the ports sit along row 20 below them.
    shadedBox(painter, QRectF(1, 7, 30, 18), kBodyTop, palette::blue, 2);
    arrow(painter, 7, 25, 12, palette::paper);
    arrow(painter, 25, 7, 17, palette::paper);
    // Ports start at columns 4, 8, up to 24, each 3 wide, so neighbours are separated by a
    // one-pixel gap.
    for (int i = 0; i < 6; ++i)
        port(painter, 4 + i * 4, 20, 3);
    fill(painter, QRectF(28, 21, 1, 2), palette::green.lighter(140));
}

void networkSwitch(QPainter &painter)
{
    shadedBox(painter, QRectF(1, 10, 30, 12), kBodyTop, palette::blue, 1.5);
    // Each port's light sits one column in from the port's left edge, three rows above it: the
    // port at column 4 gets its light at column 5, row 13.
    for (int i = 0; i < 6; ++i) {
        port(painter, 4 + i * 4, 16);
        fill(painter, QRectF(5 + i * 4, 13, 1, 1), palette::green.lighter(140));
    }
    fill(painter, QRectF(28, 13, 1, 1), palette::amber);
    fill(painter, QRectF(28, 15, 1, 4), palette::casingDark);
}

void router(QPainter &painter)
{
    // The antenna lines are drawn before the box, which starts at row 16, so the box covers their
    // lower ends.
    painter.setPen(QPen(palette::ink, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(8, 17), QPointF(5, 4));
    painter.drawLine(QPointF(24, 17), QPointF(27, 4));
    shadedBox(painter, QRectF(2, 16, 28, 10), kBodyTop, palette::blue, 2);
    for (int i = 0; i < 4; ++i)
        fill(painter, QRectF(6 + i * 3, 20, 2, 2), palette::green.lighter(140));
    fill(painter, QRectF(23, 20, 2, 2), palette::amber);
    // The two feet hang from row 26, just below the box, which covers rows 16 to 25.
    fill(painter, QRectF(4, 26, 3, 2), palette::ink);
    fill(painter, QRectF(25, 26, 3, 2), palette::ink);
}

void hub(QPainter &painter)
{
    // Every port shares one line: drawn as spokes from a common point above the box.
    painter.setPen(QPen(palette::ink, 1.5));
    // Spokes run from this point to four end points; their circles and the centre disc are drawn
    // afterwards so that they cover the line ends.
    const QPointF centre(16, 8);
    for (const QPointF &end : {QPointF(4, 4), QPointF(28, 4), QPointF(5, 15), QPointF(27, 15)})
        painter.drawLine(centre, end);
    painter.setBrush(palette::bluePale);
    for (const QPointF &end : {QPointF(4, 4), QPointF(28, 4), QPointF(5, 15), QPointF(27, 15)})
        painter.drawEllipse(end, 2, 2);
    painter.setPen(QPen(palette::ink, 1));
    painter.setBrush(palette::amber);
    painter.drawEllipse(centre, 3.5, 3.5);
    // The box is drawn after the spokes, starting at row 18, below the lower pair of end points at
    // row 15.
    shadedBox(painter, QRectF(3, 18, 26, 10), kBodyTop, palette::blue, 1.5);
    for (int i = 0; i < 4; ++i)
        port(painter, 7 + i * 5, 22, 3);
}

void accessPoint(QPainter &painter)
{
    painter.setBrush(Qt::NoBrush);
    // Qt gives arc angles in sixteenths of a degree, so each arc runs from 50 to 130 degrees, an
    // 80-degree span centred on straight up.
    painter.setPen(QPen(palette::blue, 2.2, Qt::SolidLine, Qt::RoundCap));
    const QPointF source(16, 20);
    for (qreal radius : {5.0, 10.0, 15.0})
        painter.drawArc(QRectF(source.x() - radius, source.y() - radius, 2 * radius, 2 * radius), 50 * 16,
                        80 * 16);
    // The base starts at the arcs' shared centre row, so it covers their source point.
    box(painter, QRectF(5, 20, 22, 8), palette::bodyLight, 3.5);
    fill(painter, QRectF(15, 23, 2, 2), palette::blue);
}

void firewall(QPainter &painter)
{
    const QColor brick(200, 90, 60);
    const QColor mortar(240, 222, 208);
    // The box covers rows 5 to 26; the brick courses below fill its inside without touching the
    // outline.
    box(painter, QRectF(3, 5, 26, 22), brick);
    for (int row = 0; row < 4; ++row) {
        // Each course is 5 rows apart: one mortar row above it (skipped for the first course,
        // which sits under the outline) and then 4 brick rows.
        const int top = 6 + row * 5;
        if (row > 0)
            fill(painter, QRectF(4, top - 1, 24, 1), mortar);
        // Alternating courses start their joints at column 11 or 7 and repeat every 9 columns,
        // giving joints at 11 and 20, then 7, 16 and 25.
        const int first = row % 2 == 0 ? 11 : 7;
        // The last course is 5 rows tall, which carries it down to row 25, just above the bottom
        // outline at row 26.
        const int height = row == 3 ? 5 : 4;
        for (int x = first; x < 28; x += 9)
            fill(painter, QRectF(x, top, 1, height), mortar);
    }
}

} // namespace devices
