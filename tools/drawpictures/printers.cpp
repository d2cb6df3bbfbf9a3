/*
 * Draws the printer family on the pixel-cell grid. Each picture is stacked from back to front, so
 * paper, body, output slot and tray overlap in drawing order. Two local helpers are shared: a
 * printed sheet with text lines, and an ink-outlined polygon for trays and paper. The polygon
 * helper leaves its pen and brush set on the painter.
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

// Three ink colours, used both for the bands on the inkjet's page and for its three small
// indicator squares.
const QColor kCyan{41, 182, 216};
const QColor kMagenta{216, 64, 143};
const QColor kYellow{242, 197, 27};

// A printed sheet with lines of text on it.
void sheet(QPainter &painter, const QRectF &pixels)
{
    box(painter, pixels, palette::paper);
    // Lines start two rows below the sheet's top and repeat every other row, stopping before the
    // bottom outline. Example: sheet(9, 1, 14, 11) has bottom 12, so it gives lines at rows 3, 5,
    // 7 and 9, each 10 wide from column 11.
    for (qreal y = pixels.top() + 2; y < pixels.bottom() - 1; y += 2)
        fill(painter, QRectF(pixels.left() + 2, y, pixels.width() - (int(y) % 4 == 0 ? 6 : 4), 1),
             palette::bodyMid);
}

void polygon(QPainter &painter, const QPolygonF &points, const QBrush &fill)
{
    // The pen and brush stay set after the call, and later plain fills ignore them.
    painter.setPen(QPen(palette::ink, 1));
    painter.setBrush(fill);
    painter.drawPolygon(points);
}

} // namespace

void printer(QPainter &painter)
{
    // The sheet covers rows 1 to 11; the body, drawn next from row 10, covers the sheet's lower
    // end.
    sheet(painter, QRectF(9, 1, 14, 11));
    shadedBox(painter, QRectF(2, 10, 28, 12), palette::bodyLight, palette::bodyMid, 2);
    fill(painter, QRectF(24, 13, 2, 1), palette::green);
    fill(painter, QRectF(20, 13, 2, 1), palette::bodyDark);
    // The dark slot runs along rows 18 and 19; the tray polygon starts at row 19.5, so it covers
    // the slot's lower row.
    fill(painter, QRectF(6, 18, 20, 2), palette::casingDark);
    polygon(painter,
            QPolygonF({QPointF(7.5, 19.5), QPointF(24.5, 19.5), QPointF(26.5, 29.5), QPointF(5.5, 29.5)}),
            palette::paper);
    // Printed lines on the tray fall on rows 22, 24 and 26; the middle one is 10 wide, the others
    // 14.
    for (int y = 22; y <= 27; y += 2)
        fill(painter, QRectF(9, y, y == 24 ? 10 : 14, 1), palette::bodyMid);
}

void laserPrinter(QPainter &painter)
{
    // As with the plain printer, the page starts above the body and the body, drawn second, covers
    // its bottom rows.
    sheet(painter, QRectF(9, 3, 14, 9));
    shadedBox(painter, QRectF(3, 9, 26, 20), palette::bodyLight, palette::bodyMid, 2);
    fill(painter, QRectF(7, 11, 18, 2), palette::casingDark);
    box(painter, QRectF(19, 15, 7, 4), palette::screenBottom);
    fill(painter, QRectF(16, 16, 2, 2), palette::green);
    box(painter, QRectF(6, 21, 20, 5), palette::bodyMid, 1);
    fill(painter, QRectF(13, 23, 6, 1), palette::ink);
}

void inkjetPrinter(QPainter &painter)
{
    // The page covers rows 3 to 15 with three colour bands; the body from row 13 covers its bottom
    // rows.
    box(painter, QRectF(8, 3, 16, 13), palette::paper);
    fill(painter, QRectF(10, 5, 12, 2), kCyan);
    fill(painter, QRectF(10, 8, 12, 2), kMagenta);
    fill(painter, QRectF(10, 11, 12, 2), kYellow);
    shadedBox(painter, QRectF(1, 13, 30, 11), palette::bodyMid, palette::bodyDark, 3);
    fill(painter, QRectF(6, 18, 20, 1), palette::casingDark);
    fill(painter, QRectF(21, 15, 2, 2), kCyan);
    fill(painter, QRectF(24, 15, 2, 2), kMagenta);
    fill(painter, QRectF(27, 15, 2, 2), kYellow);
    polygon(painter,
            QPolygonF({QPointF(6.5, 22.5), QPointF(25.5, 22.5), QPointF(28.5, 28.5), QPointF(3.5, 28.5)}),
            palette::bodyLight);
}

void multifunctionPrinter(QPainter &painter)
{
    shadedBox(painter, QRectF(3, 11, 26, 17), palette::bodyLight, palette::bodyMid, 2);
    // The lid is drawn after the body and overlaps its top row at row 11.
    shadedBox(painter, QRectF(2, 6, 28, 6), palette::casing.lighter(130), palette::casing, 1.5);
    fill(painter, QRectF(5, 8, 22, 1), palette::green.lighter(150));
    box(painter, QRectF(19, 14, 7, 4), palette::screenBottom);
    fill(painter, QRectF(6, 19, 14, 2), palette::casingDark);
    // The paper polygon starts half a pixel into the slot's second row, so it appears to come out
    // of the slot.
    polygon(painter,
            QPolygonF({QPointF(7.5, 20.5), QPointF(18.5, 20.5), QPointF(19.5, 25.5), QPointF(6.5, 25.5)}),
            palette::paper);
    fill(painter, QRectF(22, 20, 4, 1), palette::bodyDark);
    fill(painter, QRectF(22, 22, 4, 1), palette::bodyDark);
}

void plotter(QPainter &painter)
{
    // Legs and feet come first, then the paper, then its blue drawing; the head bar is drawn last,
    // and at rows 5 to 12 it covers the paper's top row.
    fill(painter, QRectF(3, 12, 2, 16), palette::casing);
    fill(painter, QRectF(27, 12, 2, 16), palette::casing);
    fill(painter, QRectF(1, 28, 6, 2), palette::ink);
    fill(painter, QRectF(25, 28, 6, 2), palette::ink);
    box(painter, QRectF(6, 11, 20, 13), palette::paper);
    painter.setPen(QPen(palette::blue, 1));
    painter.setBrush(Qt::NoBrush);
    // Half-pixel coordinates put the one-pixel blue lines on pixel centres so they stay sharp.
    painter.drawRect(QRectF(8.5, 14.5, 8, 6));
    painter.drawLine(QPointF(16.5, 17.5), QPointF(23.5, 17.5));
    painter.drawLine(QPointF(20.5, 14.5), QPointF(20.5, 21.5));
    shadedBox(painter, QRectF(1, 5, 30, 8), palette::bodyLight, palette::bodyMid, 2);
    fill(painter, QRectF(23, 7, 5, 3), palette::screenBottom);
    fill(painter, QRectF(4, 8, 2, 1), palette::green);
}

} // namespace devices
