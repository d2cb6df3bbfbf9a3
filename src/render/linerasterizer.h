#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>

class QColor;
class QImage;
class QPainter;

namespace mapLines
{

// A solid line pen points thick between two points on the surface, as a square pen swept along it: each
// step along the line's longer direction gets a run of pen pixels across it, centred on the line. Onto a
// 32-bit picture drawn without transform the runs are written straight into its memory, a steep line
// costing one short run a row; a clip on the painter is taken as its bounding rectangle. A picture with a
// device pixel ratio is written so in its own pixels: the end points scaled by the ratio, the pen
// round(pen * ratio) pixels wide and at least one, the clip's edges at the nearest pixel. Onto any other
// surface the painter draws the line with a pen that wide. Only the part within box (on a picture written
// directly, exactly that part of the whole line) is drawn, so any coordinates are safe.
void drawLine(QPainter &g, QPointF a, QPointF b, int pen, const QColor &colour, const QRectF &box);

// The painter's whole surface in points: a picture's pixels over its device pixel ratio, a pixel that a point
// only partly covers included; any other surface (a printer's page) its device's area taken back through the
// painter's transform, whatever the device's resolution.
QRect surfacePoints(const QPainter &g);

// drawLine for many lines on one painter within one box: what it asks of the painter (its surface, transform,
// clip, opacity and composition) is asked once, when made. Draw through it only while the painter keeps the
// state it had then.
class LineSurface
{
  public:
    LineSurface(QPainter &g, const QRectF &box);
    void draw(QPointF a, QPointF b, int pen, const QColor &colour) const;
    // True when the lines are written straight into the picture's memory.
    bool direct() const { return image_ != nullptr; }

  private:
    int devicePen(int pen) const;

    QPainter &g_;
    QRectF box_;
    QRect surface_;           // in points
    qreal scale_ = 1;         // the picture's pixels a point, when written directly
    QImage *image_ = nullptr; // the picture written directly, if it may be
    QRect clip_;              // the part of it that may be written, in its pixels
};

} // namespace mapLines
