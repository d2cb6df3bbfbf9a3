#include "render/linerasterizer.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace mapLines
{

namespace
{

// Cuts the segment a-b to the box; false when none of it lies in the box.
bool clipSegment(QPointF &a, QPointF &b, const QRectF &box)
{
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(), box.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1)
            return false;
    }
    const QPointF start = a;
    a = QPointF(start.x() + t0 * dx, start.y() + t0 * dy);
    b = QPointF(start.x() + t1 * dx, start.y() + t1 * dy);
    return true;
}

bool writableDirectly(const QPainter &g, QImage *&image)
{
    if (g.device()->devType() != QInternal::Image)
        return false;
    image = static_cast<QImage *>(g.device());
    const QImage::Format format = image->format();
    return (format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32 ||
            format == QImage::Format_ARGB32) &&
           g.worldTransform().isIdentity() && g.deviceTransform().isIdentity() && !g.hasClipping() &&
           g.opacity() == 1.0 && g.compositionMode() == QPainter::CompositionMode_SourceOver;
}

void writeLine(QImage &image, QPoint a, QPoint b, int pen, QRgb pixel)
{
    const int width = image.width(), height = image.height();
    const int dx = b.x() - a.x(), dy = b.y() - a.y();
    const bool shallow = std::abs(dx) >= std::abs(dy);
    const int steps = std::max(std::abs(dx), std::abs(dy));
    const int before = (pen - 1) / 2;
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (int i = 0; i <= steps; ++i) {
        // The point of step i, its minor coordinate rounded.
        const double t = steps ? double(i) / steps : 0;
        const int x = shallow ? a.x() + (dx < 0 ? -i : i) : int(std::lround(a.x() + t * dx));
        const int y = shallow ? int(std::lround(a.y() + t * dy)) : a.y() + (dy < 0 ? -i : i);
        if (shallow) {
            if (x < 0 || x >= width)
                continue;
            const int top = std::max(y - before, 0), bottom = std::min(y - before + pen, height);
            for (int row = top; row < bottom; ++row)
                reinterpret_cast<QRgb *>(bits + row * stride)[x] = pixel;
        } else {
            if (y < 0 || y >= height)
                continue;
            const int left = std::max(x - before, 0), right = std::min(x - before + pen, width);
            if (left < right)
                std::fill_n(reinterpret_cast<QRgb *>(bits + y * stride) + left, right - left, pixel);
        }
    }
}

} // namespace

void drawLine(QPainter &g, QPointF a, QPointF b, int pen, const QColor &colour, const QRectF &box)
{
    const QRectF reach = box.intersected(QRectF(0, 0, g.device()->width(), g.device()->height()))
                             .adjusted(-pen, -pen, pen, pen);
    if (pen < 1 || !clipSegment(a, b, reach))
        return;
    QImage *image = nullptr;
    if (writableDirectly(g, image) && colour.alpha() == 255) {
        writeLine(*image, a.toPoint(), b.toPoint(), pen, colour.rgba());
        return;
    }
    g.setPen(QPen(colour, pen, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    g.drawLine(a, b);
}

} // namespace mapLines
