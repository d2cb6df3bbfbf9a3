/*
 * Draws more device pictures on the same pixel-cell grid, mixing pixelArt boxes and fills with a
 * few polygons, paths and ellipses drawn straight on the painter. Parts are painted back to front,
 * so a later body or highlight covers what is under it. Pen and brush are left as each function
 * last set them. One local colour is shared by the small display windows.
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

// Green of the small display windows on the UPS and the phone.
const QColor kDisplay{167, 212, 107};

} // namespace

void scanner(QPainter &painter)
{
    // The lid stands open above the glass, its light showing along the edge.
    painter.setPen(QPen(palette::ink, 1));
    painter.setBrush(palette::bodyMid);
    // The lid's corners lie on half-pixel coordinates so its one-pixel ink outline falls on pixel
    // centres; it widens from 21 to 25 pixels towards its lower edge.
    painter.drawPolygon(
        QPolygonF({QPointF(5.5, 6.5), QPointF(26.5, 6.5), QPointF(28.5, 16.5), QPointF(3.5, 16.5)}));
    fill(painter, QRectF(7, 9, 18, 5), palette::bodyLight);
    shadedBox(painter, QRectF(2, 17, 28, 10), palette::bodyLight, palette::bodyMid, 2);
    // The base's outline runs along row 17; this one-row fill overwrites it between columns 3 and
    // 28 with the light colour.
    fill(painter, QRectF(3, 17, 26, 1), QColor(120, 230, 150));
    fill(painter, QRectF(5, 21, 14, 1), palette::bodyDark);
    fill(painter, QRectF(24, 21, 2, 2), palette::green);
}

void ups(QPainter &painter)
{
    // A tall casing, 16 wide and 28 high, with a display near the top and a bolt drawn over the
    // lower half.
    shadedBox(painter, QRectF(8, 2, 16, 28), palette::casing.lighter(125), palette::casing, 2);
    box(painter, QRectF(11, 5, 10, 5), kDisplay);
    fill(painter, QRectF(13, 7, 4, 1), palette::casingDark);
    painter.setPen(QPen(palette::amberDark, 1));
    painter.setBrush(palette::amber);
    // The bolt is one seven-point polygon, outlined in the darker amber.
    painter.drawPolygon(QPolygonF({QPointF(18, 12), QPointF(11.5, 21), QPointF(15.5, 21), QPointF(13.5, 28),
                                   QPointF(20.5, 18.5), QPointF(16.5, 18.5), QPointF(19.5, 12)}));
}

void phone(QPainter &painter)
{
    shadedBox(painter, QRectF(8, 9, 22, 20), palette::casing.lighter(125), palette::casing, 2);
    box(painter, QRectF(14, 12, 13, 5), kDisplay);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            fill(painter, QRectF(15 + column * 4, 19 + row * 3, 3, 2), palette::bodyLight);
    // The handset stands in its cradle on the left: a grip with a round piece at each end.
    QPainterPath handset;
    // The grip and its two end pieces overlap; simplified() merges the three rounded rectangles
    // into one outline, so no edges are drawn across the joins.
    handset.addRoundedRect(QRectF(4.5, 7.5, 4, 19), 2, 2);
    handset.addRoundedRect(QRectF(1.5, 4.5, 9, 7), 3, 3);
    handset.addRoundedRect(QRectF(1.5, 22.5, 9, 7), 3, 3);
    painter.setPen(QPen(palette::ink, 1));
    painter.setBrush(palette::casing.lighter(150));
    painter.drawPath(handset.simplified());
}

void projector(QPainter &painter)
{
    // The feet are drawn first; the body, which covers rows 11 to 24, overlaps their top row.
    fill(painter, QRectF(5, 24, 3, 2), palette::ink);
    fill(painter, QRectF(24, 24, 3, 2), palette::ink);
    shadedBox(painter, QRectF(2, 11, 28, 14), palette::bodyLight, palette::bodyMid, 3);
    painter.setPen(QPen(palette::ink, 1));
    painter.setBrush(palette::casingDark);
    painter.drawEllipse(QPointF(10, 18), 5, 5);
    // The gradient's centre sits one pixel up and left of the lens centre, so the glass is
    // lightest towards its upper left.
    QRadialGradient lens(QPointF(9, 17), 3.5);
    lens.setColorAt(0, palette::screenTop);
    lens.setColorAt(1, palette::screenBottom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(lens);
    painter.drawEllipse(QPointF(10, 18), 3, 3);
    // A small translucent white dot drawn over the lens at alpha 170.
    painter.setBrush(QColor(255, 255, 255, 170));
    painter.drawEllipse(QPointF(8.8, 16.8), 1, 1);
    // Vent lines on rows 15, 17, 19 and 21, right of the lens.
    for (int y = 15; y <= 21; y += 2)
        fill(painter, QRectF(18, y, 9, 1), palette::bodyDark);
    fill(painter, QRectF(14, 9, 5, 2), palette::bodyDark);
}

void networkStorage(QPainter &painter)
{
    shadedBox(painter, QRectF(7, 2, 18, 28), palette::casing.lighter(125), palette::casing, 2);
    for (int bay = 0; bay < 4; ++bay) {
        // Bays start at rows 5, 10, 15 and 20; each is 4 rows tall with one row of casing between.
        const int top = 5 + bay * 5;
        box(painter, QRectF(9, top, 14, 4), palette::bodyMid, 1);
        fill(painter, QRectF(11, top + 2, 6, 1), palette::bodyDark);
        fill(painter, QRectF(20, top + 1, 1, 2), palette::green.lighter(130));
    }
    fill(painter, QRectF(15, 26, 2, 2), palette::screenTop);
}

} // namespace devices
