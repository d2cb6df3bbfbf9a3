#include "render/linerasterizer.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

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
