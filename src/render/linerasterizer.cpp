#include "render/linerasterizer.h"

#include "document/segmentclip.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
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

// value / den (den > 0) rounded half away from zero.
int roundedQuotient(qint64 value, qint64 den)
{
    return int(value >= 0 ? (2 * value + den) / (2 * den) : -((-2 * value + den) / (2 * den)));
}

// n / d (d > 0) rounded down, with the remainder, 0 to d - 1.
void floorDivide(qint64 n, qint64 d, qint64 &quotient, qint64 &remainder)
{
    quotient = n / d;
    remainder = n % d;
    if (remainder < 0)
        --quotient, remainder += d;
}

// count pixels from p on. A run is written by a few stores that may overlap, as wide as the run allows,
// so that how many stores a run takes changes seldom from one run to the next.
inline void fillRun(QRgb *p, qsizetype count, QRgb pixel)
{
    const QRgb four[4] = {pixel, pixel, pixel, pixel};
    if (count >= 4) {
        QRgb *const end = p + count - 4;
        for (; p < end; p += 4)
            std::memcpy(p, four, sizeof four);
        std::memcpy(end, four, sizeof four);
    } else if (count >= 2) {
        std::memcpy(p, four, 2 * sizeof pixel);
        std::memcpy(p + count - 2, four, 2 * sizeof pixel);
    } else if (count == 1) {
        *p = pixel;
    }
}

// The steps i of 0..steps whose major coordinate start + i * step lies in [low, high].
bool stepsWithin(int start, int step, int steps, int low, int high, qint64 &first, qint64 &last)
{
    qint64 a = step > 0 ? qint64(low) - start : qint64(start) - high;
    qint64 b = step > 0 ? qint64(high) - start : qint64(start) - low;
    first = std::max<qint64>(a, 0);
    last = std::min<qint64>(b, steps);
    return first <= last;
}

// What the rows of a steep line share: a row gets the pen's run from x - before, cut to the clip's columns
// left to end - 1; a run whose x lies in [inLow, inHigh] needs no cut.
struct SteepRows {
    qsizetype stride; // from one row of the walk to the next, in bytes
    qint64 twoD, twoSteps;
    int before, pen, left, end, inLow, inHigh;
    QRgb pixel;
};

// count rows of a steep line from row on, with x its column at the first. The column moves by at most one a
// row, in the direction Right gives, and is carried without a branch: error is twice the remainder of the
// exact column over x, in steps, less the threshold at which it rounds to the next column, so the sign of
// error alone says when to move on. Pen is the pen's width where that is known when compiling, 0 otherwise.
template <int Pen, bool Right>
void writeSteepRows(const SteepRows &line, uchar *row, qint64 count, int x, qint64 error)
{
    // Held apart from line, so that no store into the picture makes them be read again.
    const qsizetype stride = line.stride;
    const qint64 twoD = line.twoD, twoSteps = line.twoSteps;
    const int before = line.before, pen = line.pen, left = line.left, end = line.end;
    const int inLow = line.inLow, inHigh = line.inHigh;
    const QRgb pixel = line.pixel;
    // count is at least one; the row pointer never moves past the last row written.
    for (;;) {
        QRgb *const pixels = reinterpret_cast<QRgb *>(row);
        if (Pen > 0 && x >= inLow && x <= inHigh) {
            QRgb *const p = pixels + (x - before);
            for (int k = 0; k < Pen; ++k)
                p[k] = pixel;
        } else {
            const int from = std::max(x - before, left), to = std::min(x - before + pen, end);
            if (from < to)
                fillRun(pixels + from, to - from, pixel);
        }
        if (--count == 0)
            return;
        row += stride;
        error += twoD;
        if constexpr (Right) {
            const bool carry = error >= 0;
            x += carry;
            error -= carry ? twoSteps : 0;
        } else {
            const bool carry = error < 0;
            x -= carry;
            error += carry ? twoSteps : 0;
        }
    }
}

// The rows first to last of a steep line whose exact column a + i * d / steps keeps one sign (negative
// when below), so that one threshold rounds its halves: away from zero, to the right at or right of zero
// and to the left below it.
template <int Pen>
void writeSteepPart(const SteepRows &line, uchar *bits, qsizetype rowBytes, QPoint a, int step, qint64 d,
                    qint64 steps, qint64 first, qint64 last, bool below)
{
    if (first > last)
        return;
    const qint64 value = qint64(a.x()) * steps + first * d;
    const int x = roundedQuotient(value, steps);
    const qint64 twiceRemainder = 2 * (value - qint64(x) * steps);
    uchar *const row = bits + (a.y() + first * step) * rowBytes;
    if (d >= 0)
        writeSteepRows<Pen, true>(line, row, last - first + 1, x, twiceRemainder - steps - below);
    else
        writeSteepRows<Pen, false>(line, row, last - first + 1, x, twiceRemainder + steps - below);
}

// A shallow line cut to its steps first to last, which fall on rows firstRow to firstRow + (rows - 1) *
// rowStep of the line, at columns x0 + i * step. Row r's last step i is found from the one before it
// without a division: quotient and remainder of a fraction whose numerator grows by a whole number of
// denominators (wholeStep, remainderStep) a row.
struct ShallowLine {
    uchar *bits;
    qsizetype stride;
    int *ends; // room for rows columns
    int rows, firstRow, rowStep, step, x0, xFirst, xLast, before, pen, top, bottom;
    QRgb pixel;
    qint64 quotient = 0, remainder = 0, wholeStep = 0, remainderStep = 0, twoD = 0;
};

// Writes the line: row k of the line runs from the column after the end of row k - 1 to ends[k], the
// column of its last step, and the pen puts it on pen picture rows. Each picture row so gets one span, from
// the first step of the first line row reaching it to the last of the last one, written once the last is
// known. Where the spans are known to be Wide to Stores * Wide pixels long, each is written by Stores
// stores of Wide pixels that may overlap, so that no branch depends on the span's length.
template <int Wide, int Stores> void writeShallowLine(const ShallowLine &line)
{
    // Held apart from line, so that no store into the picture makes them be read again.
    uchar *const bits = line.bits;
    const qsizetype stride = line.stride;
    int *const ends = line.ends;
    const int rows = line.rows, rowStep = line.rowStep, step = line.step, x0 = line.x0;
    const int xFirst = line.xFirst, pen = line.pen, top = line.top, bottom = line.bottom;
    const QRgb pixel = line.pixel;
    const qint64 wholeStep = line.wholeStep, remainderStep = line.remainderStep, twoD = line.twoD;
    qint64 quotient = line.quotient, remainder = line.remainder;
    QRgb block[Wide > 0 ? Wide : 1];
    std::fill_n(block, Wide > 0 ? Wide : 1, pixel);
    // The picture row whose span ends with line row k (rows - 1 for k past it).
    const int yBase = line.firstRow - line.before + (rowStep < 0 ? pen - 1 : 0);
    const auto span = [&](int k, int to) {
        const int y = yBase + k * rowStep;
        if (y < top || y > bottom)
            return;
        const int from = k - pen < 0 ? xFirst : ends[k - pen] + step;
        QRgb *const p = reinterpret_cast<QRgb *>(bits + y * stride) + std::min(from, to);
        const int count = std::abs(to - from) + 1;
        if constexpr (Wide > 0) {
            // Only a span cut at the line's ends is shorter.
            if (count >= Wide) {
                for (int j = 0; j < Stores; ++j)
                    std::memcpy(p + std::min(j * Wide, count - Wide), block, sizeof block);
                return;
            }
        }
        fillRun(p, count, pixel);
    };
    int row = line.firstRow;
    for (int k = 0; k < rows - 1; ++k, row += rowStep) {
        qint64 lastStep = quotient;
        // An exact half rounds away from zero: below zero back into row r.
        if (rowStep > 0 && row < 0 && remainder == twoD - 1)
            ++lastStep;
        else if (rowStep < 0 && row <= 0 && remainder == 0)
            --lastStep;
        ends[k] = int(x0 + lastStep * step);
        span(k, ends[k]);
        remainder += remainderStep;
        const bool carry = remainder >= twoD;
        quotient += wholeStep + carry;
        remainder -= carry ? twoD : 0;
    }
    ends[rows - 1] = line.xLast;
    for (int k = rows - 1; k < rows - 1 + pen; ++k)
        span(k, line.xLast);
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
        // The row of step i is a.y() + i * dy / steps rounded half away from zero, and moves by at most one
        // a step.
        const qint64 den = std::max(steps, 1);
        const int firstRow = roundedQuotient(qint64(a.y()) * den + first * dy, den);
        const int lastRow = roundedQuotient(qint64(a.y()) * den + last * dy, den);
        const int rows = std::abs(lastRow - firstRow) + 1;
        thread_local std::vector<int> rowEnd;
        rowEnd.resize(size_t(rows));
        ShallowLine line{.bits = bits,
                         .stride = stride,
                         .ends = rowEnd.data(),
                         .rows = rows,
                         .firstRow = firstRow,
                         .rowStep = dy < 0 ? -1 : 1,
                         .step = step,
                         .x0 = a.x(),
                         .xFirst = int(a.x() + first * step),
                         .xLast = int(a.x() + last * step),
                         .before = before,
                         .pen = pen,
                         .top = clip.top(),
                         .bottom = clip.bottom(),
                         .pixel = pixel};
        if (rows > 1) {
            // Row r's last step is the greatest i whose exact row lies short of the half towards the next
            // row: (2 * m - 1) * den / (2 * |dy|) for the count m of halves from a.y() to it, rounded down,
            // one step more or less where a half there is exact and rounds back to r (below zero). From one
            // row to the next the numerator grows by 2 * den.
            line.twoD = 2 * qint64(std::abs(dy));
            const qint64 halves = dy > 0 ? 2 * qint64(firstRow) + 1 - 2 * qint64(a.y())
                                         : 2 * qint64(a.y()) - 2 * qint64(firstRow) + 1;
            floorDivide(halves * den - (dy > 0 ? 1 : 0), line.twoD, line.quotient, line.remainder);
            floorDivide(2 * den, line.twoD, line.wholeStep, line.remainderStep);
        }
        // A line row holds steps / |dy| or one more steps, less at the ends; a picture row's span takes pen
        // of them.
        const qint64 perRow = dy == 0 ? steps + 1 : den / std::abs(dy);
        const qint64 shortest = pen * perRow, longest = pen * (perRow + 1);
        if (shortest >= 4 && longest <= 8)
            writeShallowLine<4, 2>(line);
        else if (shortest >= 4 && longest <= 16)
            writeShallowLine<4, 4>(line);
        else if (shortest >= 2 && longest <= 4)
            writeShallowLine<2, 2>(line);
        else if (shortest >= 1 && longest <= 2)
            writeShallowLine<1, 2>(line);
        else
            writeShallowLine<0, 0>(line);
    } else {
        const int step = dy < 0 ? -1 : 1;
        if (!stepsWithin(a.y(), step, steps, clip.top(), clip.bottom(), first, last))
            return;
        first = std::max(first, lowest);
        last = std::min(last, highest);
        if (first > last)
            return;
        const SteepRows line{.stride = stride * step,
                             .twoD = 2 * qint64(dx),
                             .twoSteps = 2 * qint64(steps),
                             .before = before,
                             .pen = pen,
                             .left = clip.left(),
                             .end = clip.right() + 1,
                             .inLow = clip.left() + before,
                             .inHigh = clip.right() + 1 - pen + before,
                             .pixel = pixel};
        // The exact column a.x() + i * dx / steps changes sign at most once, from step split on.
        const qint64 start = qint64(a.x()) * steps;
        bool below = start < 0;
        qint64 split = last + 1;
        if (dx > 0 && start < 0)
            split = (-start + dx - 1) / dx;
        else if (dx < 0 && start >= 0)
            split = start / -dx + 1;
        const auto write = [&](auto known) {
            constexpr int Pen = decltype(known)::value;
            writeSteepPart<Pen>(line, bits, stride, a, step, dx, steps, first, std::min(last, split - 1),
                                below);
            writeSteepPart<Pen>(line, bits, stride, a, step, dx, steps, std::max(first, split), last, !below);
        };
        switch (pen) {
        case 1:
            write(std::integral_constant<int, 1>());
            break;
        case 2:
            write(std::integral_constant<int, 2>());
            break;
        case 3:
            write(std::integral_constant<int, 3>());
            break;
        case 4:
            write(std::integral_constant<int, 4>());
            break;
        // The pens of the common widths on a screen of two pixels a point.
        case 6:
            write(std::integral_constant<int, 6>());
            break;
        case 8:
            write(std::integral_constant<int, 8>());
            break;
        default:
            write(std::integral_constant<int, 0>());
            break;
        }
    }
}

} // namespace

QRect surfacePoints(const QPainter &g)
{
    const QPaintDevice *device = g.device();
    if (device->devType() == QInternal::Image || device->devType() == QInternal::Pixmap) {
        const qreal ratio = device->devicePixelRatio();
        return QRectF(0, 0, device->width() / ratio, device->height() / ratio).toAlignedRect();
    }
    return g.deviceTransform()
        .inverted()
        .mapRect(QRectF(0, 0, device->width(), device->height()))
        .toAlignedRect();
}

LineSurface::LineSurface(QPainter &g, const QRectF &box) : g_(g), box_(box), surface_(surfacePoints(g))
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
