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

// The minor coordinate of each step, a + i * d / steps rounded half away from zero, kept as a whole part
// and a remainder in steps, so no step divides or rounds a real number.
class MinorStep
{
  public:
    MinorStep(int a, int d, int steps) : d_(d), den_(steps), value_(qint64(a) * steps), whole_(a) {}
    int whole() const { return whole_; }
    void next()
    {
        value_ += d_;
        rem_ += d_;
        // From here on 2 * rem_ lies in [-den_, den_) while value_ >= 0, and in (-den_, den_] below 0.
        if (value_ >= 0) {
            while (2 * rem_ >= den_)
                ++whole_, rem_ -= den_;
            while (2 * rem_ < -den_)
                --whole_, rem_ += den_;
        } else {
            while (2 * rem_ > den_)
                ++whole_, rem_ -= den_;
            while (2 * rem_ <= -den_)
                --whole_, rem_ += den_;
        }
    }

  private:
    qint64 d_, den_, value_, rem_ = 0;
    int whole_;
};

void writeLine(QImage &image, QPoint a, QPoint b, int pen, QRgb pixel)
{
    const int width = image.width(), height = image.height();
    const int dx = b.x() - a.x(), dy = b.y() - a.y();
    const bool shallow = std::abs(dx) >= std::abs(dy);
    const int steps = std::max(std::abs(dx), std::abs(dy));
    const int before = (pen - 1) / 2;
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    if (shallow) {
        const int step = dx < 0 ? -1 : 1;
        MinorStep minor(a.y(), dy, std::max(steps, 1));
        for (int i = 0, x = a.x(); i <= steps; ++i, x += step, minor.next()) {
            if (x < 0 || x >= width)
                continue;
            const int y = minor.whole();
            const int top = std::max(y - before, 0), bottom = std::min(y - before + pen, height);
            for (int row = top; row < bottom; ++row)
                reinterpret_cast<QRgb *>(bits + row * stride)[x] = pixel;
        }
    } else {
        const int step = dy < 0 ? -1 : 1;
        MinorStep minor(a.x(), dx, steps);
        for (int i = 0, y = a.y(); i <= steps; ++i, y += step, minor.next()) {
            if (y < 0 || y >= height)
                continue;
            const int x = minor.whole();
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
