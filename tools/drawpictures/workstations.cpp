/*
 * Draws the device icons (workstation, desktop, laptop, server, tower) on a painter in small
 * whole-pixel coordinates, using the shared fill, box, shadedBox and glass helpers and palette
 * colours. The workstation and desktop build on the local monitor and stand helpers. The stand's
 * top row must come right after the monitor's bottom.
 */
#include "devices.h"

#include "palette.h"
#include "pixelart.h"

#include <QPainter>
#include <QPolygonF>

using namespace pixelArt;

namespace devices
{

namespace
{

// A monitor: light bezel, lit screen, a green power light in the bezel's lower right.
void monitor(QPainter &painter, const QRectF &pixels)
{
    box(painter, pixels, palette::bodyLight, 2);
    glass(painter, pixels.adjusted(2, 2, -2, -3));
    // QRectF right() and bottom() are x+width and y+height, so for the workstation's monitor
    // (3,1,26,19) the light sits at (25,18), in the three-row bezel left below the glass.
    fill(painter, QRectF(pixels.right() - 4, pixels.bottom() - 2, 2, 1), palette::green);
}

// The neck and foot under a monitor whose lower edge is at row top - 1.
void stand(QPainter &painter, qreal centre, qreal top)
{
    // The neck is 6 wide and the foot 14, both centred on centre, two rows each.
    fill(painter, QRectF(centre - 3, top, 6, 2), palette::bodyDark);
    fill(painter, QRectF(centre - 7, top + 2, 14, 2), palette::casing);
}

} // namespace

void workstation(QPainter &painter)
{
    monitor(painter, QRectF(3, 1, 26, 19));
    // Monitor top 1 plus height 19 gives 20, the row right below it; centre 3 + 26/2 = 16.
    stand(painter, 16, 20);
    box(painter, QRectF(2, 25, 28, 6), palette::bodyLight, 1);
    // Keys every second column from 5 to 25, eleven in all.
    for (int x = 5; x <= 26; x += 2)
        fill(painter, QRectF(x, 27, 1, 1), palette::bodyDark);
    fill(painter, QRectF(10, 29, 12, 1), palette::bodyDark);
}

void desktop(QPainter &painter)
{
    monitor(painter, QRectF(1, 4, 22, 17));
    // 4 + 17 = 21 and 1 + 22/2 = 12 place the stand under the monitor.
    stand(painter, 12, 21);
    box(painter, QRectF(24, 3, 7, 26), palette::bodyLight, 1);
    fill(painter, QRectF(26, 6, 3, 1), palette::casing);
    fill(painter, QRectF(26, 8, 3, 1), palette::casing);
    fill(painter, QRectF(26, 25, 3, 1), palette::green);
    box(painter, QRectF(1, 27, 22, 3), palette::bodyLight);
}

void laptop(QPainter &painter)
{
    box(painter, QRectF(5, 4, 22, 17), palette::casing, 1.5);
    glass(painter, QRectF(7, 6, 18, 13));
    painter.setPen(QPen(palette::ink, 1));
    painter.setBrush(palette::bodyLight);
    // Half-pixel corners put the 1-pixel outline on pixel centres; the bottom edge is wider than
    // the top, so the base reads as seen from above.
    painter.drawPolygon(
        QPolygonF({QPointF(4.5, 21.5), QPointF(27.5, 21.5), QPointF(30.5, 26.5), QPointF(1.5, 26.5)}));
    for (int x = 7; x <= 24; x += 2)
        fill(painter, QRectF(x, 23, 1, 1), palette::bodyDark);
    fill(painter, QRectF(13, 25, 6, 1), palette::bodyMid);
}

void server(QPainter &painter)
{
    for (int unit = 0; unit < 3; ++unit) {
        // Units are 8 rows tall at tops 3, 11 and 19, ending at row 27 where the feet start.
        const int top = 3 + unit * 8;
        shadedBox(painter, QRectF(6, top, 20, 8), palette::casing.lighter(125), palette::casing, 1);
        fill(painter, QRectF(8, top + 3, 4, 2), palette::casingDark);
        fill(painter, QRectF(13, top + 3, 4, 2), palette::casingDark);
        fill(painter, QRectF(20, top + 3, 1, 2), palette::green.lighter(130));
        fill(painter, QRectF(22, top + 3, 1, 2), palette::screenTop);
    }
    fill(painter, QRectF(7, 27, 3, 2), palette::ink);
    fill(painter, QRectF(22, 27, 3, 2), palette::ink);
}

void tower(QPainter &painter)
{
    shadedBox(painter, QRectF(9, 1, 14, 30), palette::bodyLight, palette::bodyMid, 1.5);
    box(painter, QRectF(11, 4, 10, 3), palette::bodyMid);
    box(painter, QRectF(11, 8, 10, 3), palette::bodyMid);
    for (int y = 14; y <= 18; y += 2)
        fill(painter, QRectF(12, y, 8, 1), palette::bodyDark);
    painter.setPen(QPen(palette::ink, 1));
    painter.setBrush(palette::bodyLight);
    painter.drawEllipse(QPointF(16, 24), 2, 2);
    fill(painter, QRectF(15, 28, 2, 1), palette::green);
}

} // namespace devices
