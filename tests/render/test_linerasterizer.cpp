#include "render/linerasterizer.h"

#include "document/segmentclip.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace
{

// The rows (for a shallow line) or columns (for a steep one) of the pixels that a one-point line writes,
// step by step along its longer direction; -1 where the step wrote nothing.
QList<int> minorCoordinates(QPoint a, QPoint b)
{
    QImage picture(12, 12, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter g(&picture);
    mapLines::drawLine(g, a, b, 1, Qt::black, QRectF(0, 0, 12, 12));
    g.end();
    const bool shallow = std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y());
    QList<int> found;
    const int from = shallow ? std::min(a.x(), b.x()) : std::min(a.y(), b.y());
    const int to = shallow ? std::max(a.x(), b.x()) : std::max(a.y(), b.y());
    for (int major = from; major <= to; ++major) {
        int minor = -1;
        for (int k = 0; k < 12; ++k)
            if (picture.pixelColor(shallow ? major : k, shallow ? k : major) == Qt::black)
                minor = k;
        found << minor;
    }
    return found;
}

TEST(LineRasterizer, EachStepTakesTheNearestPixelAndAHalfGoesAwayFromZero)
{
    const struct {
        QPoint a, b;
        QList<int> minor; // from the smaller major coordinate up
    } cases[] = {
        {{0, 0}, {4, 1}, {0, 0, 1, 1, 1}},        // 0.25, 0.5 and 0.75 of a row
        {{4, 1}, {0, 0}, {0, 0, 1, 1, 1}},        // drawn the other way
        {{10, 2}, {11, 6}, {10, 10, 11, 11, 11}}, // steep
        {{3, 9}, {9, 6}, {9, 9, 8, 8, 7, 7, 6}},  // rising: 8.5, 7.5 and 6.5 go down the page
        {{0, 0}, {4, -1}, {0, 0, -1, -1, -1}},    // -0.5 lies off the picture, above row 0
    };
    for (const auto &c : cases)
        EXPECT_EQ(minorCoordinates(c.a, c.b), c.minor) << c.a.x() << "," << c.a.y();
}

// The pixels the writer's rule sets, in plain arithmetic: the line is first cut to the picture widened by
// the pen and its ends rounded; then each step i along the longer direction takes the minor coordinate
// a + i * d / steps rounded half away from zero, with the pen's run across it, an even pen's extra pixel on
// the far side. Only what lies within clip is set.
QImage referenceLine(QSize size, QPoint a, QPoint b, int pen, QRgb pixel, const QRect &clip)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPointF from = a, to = b;
    if (!vantor::clipSegment(from, to, QRectF(QPointF(0, 0), size).adjusted(-pen, -pen, pen, pen)))
        return picture;
    a = from.toPoint();
    b = to.toPoint();
    const int dx = b.x() - a.x(), dy = b.y() - a.y();
    const bool shallow = std::abs(dx) >= std::abs(dy);
    const int steps = std::max(std::abs(dx), std::abs(dy));
    for (int i = 0; i <= steps; ++i) {
        const int major = shallow ? a.x() + (dx < 0 ? -i : i) : a.y() + (dy < 0 ? -i : i);
        const double start = shallow ? a.y() : a.x(), d = shallow ? dy : dx;
        // Exact: a quotient that is a half lies more than 1 / (2 * steps) from any other.
        const int minor = int(std::lround(steps == 0 ? start : (start * steps + i * d) / steps));
        for (int k = 0; k < pen; ++k) {
            const QPoint p =
                shallow ? QPoint(major, minor - (pen - 1) / 2 + k) : QPoint(minor - (pen - 1) / 2 + k, major);
            if (clip.contains(p))
                picture.setPixel(p, pixel);
        }
    }
    return picture;
}

QString firstDifference(const QImage &found, const QImage &expected)
{
    for (int y = 0; y < found.height(); ++y)
        for (int x = 0; x < found.width(); ++x)
            if (found.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("pixel %1,%2 is %3, should be %4")
                    .arg(x)
                    .arg(y)
                    .arg(found.pixel(x, y), 0, 16)
                    .arg(expected.pixel(x, y), 0, 16);
    return {};
}

// Random lines of every direction and pen, short and long, points and lines on the edges and far off the
// picture, drawn whole and within random clips (the drawing's box or the painter's clip): each sets exactly
// the pixels of the rule within the clip, so any part drawn is that part of the whole line.
TEST(LineRasterizer, EveryLineAndClipSetsExactlyThePixelsOfTheRule)
{
    const QSize size(70, 50);
    const QRgb pixel = qRgb(10, 200, 30);
    std::mt19937 random(29);
    const auto within = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const auto near = [&] { return QPoint(within(-12, size.width() + 12), within(-12, size.height() + 12)); };
    const auto far = [&] { return QPoint(within(-4000, 4000), within(-4000, 4000)); };
    for (int n = 0; n < 6000; ++n) {
        QPoint a = near(), b = near();
        switch (n % 6) {
        case 1: // long, crossing the picture or passing it
            a = far();
            b = far();
            break;
        case 2: // one end far off
            b = far();
            break;
        case 3: // a point
            b = a;
            break;
        case 4: { // along an axis or a diagonal
            const int k = within(-40, 40), way = within(0, 3);
            b = a + (way == 0 ? QPoint(k, 0) : way == 1 ? QPoint(0, k) : QPoint(k, way == 2 ? k : -k));
            break;
        }
        case 5: // short
            b = a + QPoint(within(-4, 4), within(-4, 4));
            break;
        }
        const int pen = within(1, 9);
        for (int part = 0; part < 4; ++part) {
            QRect clip(QPoint(0, 0), size);
            if (part > 0) {
                const int left = within(0, size.width() - 1), top = within(0, size.height() - 1);
                clip = QRect(left, top, within(1, size.width() - left), within(1, size.height() - top));
            }
            QImage picture(size, QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::white);
            QPainter g(&picture);
            QRectF box(QPointF(0, 0), size);
            if (part == 3)
                g.setClipRect(clip);
            else
                box = clip;
            mapLines::drawLine(g, a, b, pen, QColor(pixel), box);
            g.end();
            const QString difference = firstDifference(picture, referenceLine(size, a, b, pen, pixel, clip));
            if (!difference.isEmpty())
                FAIL() << "line " << a.x() << "," << a.y() << " to " << b.x() << "," << b.y() << " pen "
                       << pen << " clip " << clip.x() << "," << clip.y() << " " << clip.width() << "x"
                       << clip.height() << ": " << difference.toStdString();
        }
    }
}

// A picture of device pixels drawn in points: the pen becomes round(pen * ratio) pixels, at least one,
// centred on the line as the painter centres a scaled pen, and a clip on the painter holds in its pixels.
TEST(LineRasterizer, OnAPictureWithAPixelRatioThePenIsScaledAndCentred)
{
    const struct {
        qreal ratio;
        int pen, firstRow, lastRow;
    } cases[] = {
        {2, 1, 19, 20},   {2, 2, 18, 21},   {2, 3, 17, 22}, // the line at y 10 is pixel row 20's top edge
        {1.5, 1, 14, 15}, {1.5, 2, 14, 16}, {1.5, 3, 13, 17},
    };
    for (const auto &c : cases) {
        QImage picture(int(40 * c.ratio), int(20 * c.ratio), QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(c.ratio);
        picture.fill(Qt::white);
        QPainter g(&picture);
        g.setClipRect(QRectF(0, 0, 30, 20));
        mapLines::drawLine(g, QPointF(2, 10), QPointF(38, 10), c.pen, Qt::black, QRectF(0, 0, 40, 20));
        g.end();
        QList<int> rows;
        for (int y = 0; y < picture.height(); ++y)
            if (picture.pixelColor(int(20 * c.ratio), y) == Qt::black)
                rows << y;
        ASSERT_FALSE(rows.isEmpty()) << c.ratio << " " << c.pen;
        EXPECT_EQ(rows.first(), c.firstRow) << c.ratio << " " << c.pen;
        EXPECT_EQ(rows.last(), c.lastRow) << c.ratio << " " << c.pen;
        EXPECT_EQ(rows.size(), c.lastRow - c.firstRow + 1) << c.ratio << " " << c.pen;
        // Nothing beyond the clip's 30 points.
        EXPECT_EQ(picture.pixelColor(int(30 * c.ratio) - 1, c.firstRow), Qt::black) << c.ratio;
        EXPECT_EQ(picture.pixelColor(int(30 * c.ratio), c.firstRow), Qt::white) << c.ratio;
    }
}

} // namespace
