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

} // namespace
