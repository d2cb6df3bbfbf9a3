#pragma once

#include <QColor>
#include <QRectF>

class QBrush;
class QImage;
class QPainter;
class QString;

// Helpers for pictures drawn on a pixel grid. Rectangles are given in whole pixel cells: (4, 3, 24, 17)
// covers the pixels from column 4 and row 3, 24 wide and 17 high; an outline falls on its outermost
// pixels, so edges stay sharp.
namespace pixelArt
{

// A transparent picture to draw on, with anti-aliasing already on in painters made for it.
QImage newLayer(int width, int height);
void beginPainter(QPainter &painter);

// The rectangle through the centres of the outermost pixels of a cell rectangle.
QRectF cells(qreal x, qreal y, qreal width, qreal height);

// A box with a one-pixel outline in the ink colour.
void box(QPainter &painter, const QRectF &pixels, const QBrush &fill, qreal radius = 0);
// A box whose fill runs from top to bottom between two colours.
void shadedBox(QPainter &painter, const QRectF &pixels, const QColor &top, const QColor &bottom,
               qreal radius = 0);
void fill(QPainter &painter, const QRectF &pixels, const QColor &colour);
// A lit screen: blue glass, lighter at the top, with a glare across its upper left.
void glass(QPainter &painter, const QRectF &pixels);

// The layer laid on pure white, as a picture that loses its white to transparency wants it: strongly
// covered pixels that come out pure white are nudged off white so that they stay.
QImage onWhite(const QImage &layer);

// The layer's colours at full strength wherever it covers anything and pure white elsewhere, for a
// picture whose shape comes from a separate mask.
QImage solidColours(const QImage &layer);

// The mask of a layer: black where it is opaque, white where it is transparent, grey between.
QImage maskOf(const QImage &layer);

// Writes a PNG file whole or not at all; reports a failure on the error output.
bool savePng(const QImage &picture, const QString &path);

} // namespace pixelArt
