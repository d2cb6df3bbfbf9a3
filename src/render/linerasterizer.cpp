#include "render/linerasterizer.h"

#include "document/segmentclip.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

namespace mapLines
{

namespace
{

// The part of the segment a-b, as fractions t0 to t1 of the way from a, that lies within the box.
bool fractionsWithin(QPointF a, QPointF b, const QRectF &box, double &t0, double &t1)
{
    QPointF from = a, to = b;
    if (!vantor::clipSegment(from, to, box))
        return false;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const bool alongX = std::abs(dx) >= std::abs(dy);
    const auto fraction = [&](QPointF p) {
        if (dx == 0 && dy == 0)
            return 0.0;
        return alongX ? (p.x() - a.x()) / dx : (p.y() - a.y()) / dy;
    };
    t0 = std::min(fraction(from), fraction(to));
    t1 = std::max(fraction(from), fraction(to));
    return true;
}

// A transform that only multiplies both coordinates by one factor, as a picture's device pixel ratio does.
bool pureScale(const QTransform &transform, qreal &scale)
{
    if (transform.type() > QTransform::TxScale || transform.dx() != 0 || transform.dy() != 0 ||
        transform.m11() != transform.m22() || !(transform.m11() > 0))
        return false;
    scale = transform.m11();
    return true;
}

// A rectangular clip is honoured by the runs; the painter is asked for its bounds. A picture with a device
// pixel ratio is written in its own pixels, the painter's scale taken over by the writer.
bool writableDirectly(const QPainter &g, QImage *&image, qreal &scale)
{
    if (g.device()->devType() != QInternal::Image)
        return false;
    image = static_cast<QImage *>(g.device());
    const QImage::Format format = image->format();
    return (format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32 ||
            format == QImage::Format_ARGB32) &&
           g.worldTransform().isIdentity() && pureScale(g.deviceTransform(), scale) && g.opacity() == 1.0 &&
           g.compositionMode() == QPainter::CompositionMode_SourceOver;
}

// A clip's rectangle of points as device pixels at the scale: each edge at the nearest pixel boundary, as
// the painter places a scaled clip rectangle's edges; unscaled, the pixels it touches.
QRect devicePixels(const QRectF &points, qreal scale)
{
    if (scale == 1)
        return points.toAlignedRect();
    return QRectF(points.x() * scale, points.y() * scale, points.width() * scale, points.height() * scale)
        .toRect();
}

// The minor coordinate of each step, a + i * d / steps rounded half away from zero, kept as a whole part
// and a remainder in steps, so no step divides or rounds a real number.
class MinorStep
{
  public:
    // The state after first steps from the start.
    MinorStep(int a, int d, int steps, qint64 first) : d_(d), den_(steps)
    {
        value_ = qint64(a) * steps + first * d;
        // value_ / den_ rounded half away from zero, with the remainder that next() keeps.
        whole_ = int(value_ >= 0 ? (2 * value_ + den_) / (2 * den_) : -((-2 * value_ + den_) / (2 * den_)));
        rem_ = value_ - qint64(whole_) * den_;
    }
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

    // next() for a line whose minor coordinate stays at or above zero and moves by at most one a step
    // (|d| <= steps), in the direction Up gives: one comparison and no branch a step.
    template <bool Up> void nextWithin()
    {
        rem_ += d_;
        if constexpr (Up) {
            const bool carry = 2 * rem_ >= den_;
            whole_ += carry;
            rem_ -= carry ? den_ : 0;
        } else {
            const bool carry = 2 * rem_ < -den_;
            whole_ -= carry;
            rem_ += carry ? den_ : 0;
        }
    }

  private:
    qint64 d_, den_, value_ = 0, rem_ = 0;
    int whole_ = 0;
};

// The steps i of 0..steps whose major coordinate start + i * step lies in [low, high].
bool stepsWithin(int start, int step, int steps, int low, int high, qint64 &first, qint64 &last)
{
    qint64 a = step > 0 ? qint64(low) - start : qint64(start) - high;
    qint64 b = step > 0 ? qint64(high) - start : qint64(start) - low;
    first = std::max<qint64>(a, 0);
    last = std::min<qint64>(b, steps);
    return first <= last;
}

// The runs of the line from a to b that fall within clip, which lies within the image. Which pixels a
// step sets depends on a and b alone, so any clip draws exactly its part of the whole line.
void writeLine(QImage &image, QPoint a, QPoint b, int pen, QRgb pixel, const QRect &clip)
{
    const int dx = b.x() - a.x(), dy = b.y() - a.y();
    const bool shallow = std::abs(dx) >= std::abs(dy);
    const int steps = std::max(std::abs(dx), std::abs(dy));
    const int before = (pen - 1) / 2;
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    // Only the steps whose point on the line lies within the pen's reach of the clip can write into it.
    double t0 = 0, t1 = 1;
    const QRectF reach = QRectF(clip).adjusted(-pen - 1, -pen - 1, pen + 1, pen + 1);
    if (!fractionsWithin(QPointF(a), QPointF(b), reach, t0, t1))
        return;
    const qint64 lowest = std::max<qint64>(0, qint64(std::floor(t0 * steps)) - 1);
    const qint64 highest = std::min<qint64>(steps, qint64(std::ceil(t1 * steps)) + 1);
    qint64 first = 0, last = 0;
    if (shallow) {
        const int step = dx < 0 ? -1 : 1;
        if (!stepsWithin(a.x(), step, steps, clip.left(), clip.right(), first, last))
            return;
        first = std::max(first, lowest);
        last = std::min(last, highest);
        if (first > last)
            return;
        // Steps on one row make a run, written across the pen's rows at once.
        MinorStep minor(a.y(), dy, std::max(steps, 1), first);
        const auto writeRun = [&](int from, int to, int y) {
            const int left = std::min(from, to), length = std::abs(to - from) + 1;
            const int top = std::max(y - before, clip.top());
            const int bottom = std::min(y - before + pen, clip.bottom() + 1);
            for (int row = top; row < bottom; ++row)
                std::fill_n(reinterpret_cast<QRgb *>(bits + row * stride) + left, length, pixel);
        };
        int x = int(a.x() + first * step);
        if (std::min(a.y(), b.y()) >= 0) {
            // The row moves by at most one a step: each step notes itself as the last of its row, and the
            // rows are written after, one run each.
            const int firstRow = minor.whole();
            const int rows = std::abs(MinorStep(a.y(), dy, std::max(steps, 1), last).whole() - firstRow) + 1;
            thread_local std::vector<int> rowEnd;
            rowEnd.resize(size_t(rows));
            int *const ends = rowEnd.data();
            const auto walk = [&](auto up) {
                for (qint64 i = first; i <= last; ++i, x += step) {
                    ends[std::abs(minor.whole() - firstRow)] = x;
                    minor.template nextWithin<decltype(up)::value>();
                }
            };
            if (dy >= 0)
                walk(std::true_type());
            else
                walk(std::false_type());
            // Row k of the line (firstRow + k * rowStep) runs from ends[k - 1] + step to ends[k]; the pen
            // puts it on the picture's rows row - before to row - before + pen - 1. Each picture row so gets
            // one span, from the first step of the first line row reaching it to the last of the last one.
            const int rowStep = dy < 0 ? -1 : 1;
            const int xFirst = int(a.x() + first * step);
            const int lastRow = firstRow + (rows - 1) * rowStep;
            const int top = std::max(std::min(firstRow, lastRow) - before, clip.top());
            const int bottom = std::min(std::max(firstRow, lastRow) - before + pen - 1, clip.bottom());
            for (int y = top; y <= bottom; ++y) {
                // The line rows y + before - pen + 1 to y + before, as k.
                const int kA = (y + before - pen + 1 - firstRow) * rowStep;
                const int kB = (y + before - firstRow) * rowStep;
                const int kLo = std::max(std::min(kA, kB), 0), kHi = std::min(std::max(kA, kB), rows - 1);
                const int from = kLo == 0 ? xFirst : ends[kLo - 1] + step, to = ends[kHi];
                std::fill_n(reinterpret_cast<QRgb *>(bits + y * stride) + std::min(from, to),
                            std::abs(to - from) + 1, pixel);
            }
            return;
        }
        int runStart = x, runRow = minor.whole();
        for (qint64 i = first; i <= last; ++i, x += step, minor.next()) {
            if (minor.whole() != runRow) {
                writeRun(runStart, x - step, runRow);
                runStart = x;
                runRow = minor.whole();
            }
        }
        writeRun(runStart, x - step, runRow);
    } else {
        const int step = dy < 0 ? -1 : 1;
        if (!stepsWithin(a.y(), step, steps, clip.top(), clip.bottom(), first, last))
            return;
        first = std::max(first, lowest);
        last = std::min(last, highest);
        if (first > last)
            return;
        MinorStep minor(a.x(), dx, steps, first);
        int y = int(a.y() + first * step);
        const auto walk = [&](auto advance) {
            for (qint64 i = first; i <= last; ++i, y += step, advance()) {
                const int x = minor.whole();
                const int left = std::max(x - before, clip.left());
                const int right = std::min(x - before + pen, clip.right() + 1);
                if (left < right)
                    std::fill_n(reinterpret_cast<QRgb *>(bits + y * stride) + left, right - left, pixel);
            }
        };
        // A column at or right of zero throughout moves by at most one a row, without a branch.
        if (std::min(a.x(), b.x()) < 0)
            walk([&] { minor.next(); });
        else if (dx >= 0)
            walk([&] { minor.nextWithin<true>(); });
        else
            walk([&] { minor.nextWithin<false>(); });
    }
}

} // namespace

LineSurface::LineSurface(QPainter &g, const QRectF &box)
    : g_(g), box_(box), surface_(QRectF(0, 0, g.device()->width() / g.device()->devicePixelRatio(),
                                        g.device()->height() / g.device()->devicePixelRatio())
                                     .toAlignedRect())
{
    if (!writableDirectly(g, image_, scale_)) {
        image_ = nullptr;
        return;
    }
    clip_ = image_->rect().intersected(
        QRectF(box.x() * scale_, box.y() * scale_, box.width() * scale_, box.height() * scale_)
            .toAlignedRect());
    if (g.hasClipping())
        clip_ = clip_.intersected(devicePixels(g.clipBoundingRect(), scale_));
}

int LineSurface::devicePen(int pen) const
{
    return scale_ == 1 ? pen : std::max(1, int(std::lround(pen * scale_)));
}

void LineSurface::draw(QPointF a, QPointF b, int pen, const QColor &colour) const
{
    if (pen < 1)
        return;
    if (image_ && colour.alpha() == 255) {
        // In the picture's pixels. The line is first cut to the picture with the pen's reach, whatever part
        // is asked for, so that its pixels do not depend on the part.
        const int width = devicePen(pen);
        QPointF from = a * scale_, to = b * scale_;
        if (!vantor::clipSegment(from, to, QRectF(image_->rect()).adjusted(-width, -width, width, width)))
            return;
        if (clip_.isEmpty())
            return;
        if (scale_ == 1) {
            writeLine(*image_, from.toPoint(), to.toPoint(), width, colour.rgba(), clip_);
            return;
        }
        // Scaled, the pen is centred on the line as the painter centres it: pixel k spans k to k + 1, and
        // the run of a step at pixel m covers m - (width - 1) / 2 onwards.
        const double shift = width % 2 ? 0.5 : 1.0;
        const auto pixel = [shift](QPointF p) {
            return QPoint(int(std::floor(p.x() - shift + 0.5)), int(std::floor(p.y() - shift + 0.5)));
        };
        writeLine(*image_, pixel(from), pixel(to), width, colour.rgba(), clip_);
        return;
    }
    if (!vantor::clipSegment(a, b, QRectF(surface_).adjusted(-pen, -pen, pen, pen)))
        return;
    const QRectF reach = box_.intersected(surface_).adjusted(-pen, -pen, pen, pen);
    if (!vantor::clipSegment(a, b, reach))
        return;
    g_.setPen(QPen(colour, pen, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    g_.drawLine(a, b);
}

void drawLine(QPainter &g, QPointF a, QPointF b, int pen, const QColor &colour, const QRectF &box)
{
    LineSurface(g, box).draw(a, b, pen, colour);
}

} // namespace mapLines
