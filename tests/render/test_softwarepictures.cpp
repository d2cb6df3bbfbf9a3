// The Software tab's pictures: the licence badge's circle, colours and text, and the card drawn in one
// colour with half-tone lines.

#include "inventory/softwarepictures.h"

#include <gtest/gtest.h>

namespace
{

// How many pixels of the picture are close to the colour and opaque.
int pixelsNear(const QImage &picture, const QColor &colour, int tolerance = 40)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.alpha() == 255 && std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                                            std::abs(c.blue() - colour.blue()) <=
                                        tolerance)
                ++count;
        }
    }
    return count;
}

TEST(SoftwarePictures, TheBadgeIsACircleWithItsCountOrDots)
{
    for (int count : {0, 3, 20, 12345}) {
        SCOPED_TRACE(count);
        const QImage badge = softwarePictures::licenseBadge(count);
        ASSERT_EQ(badge.size(), QSize(12, 12));
        // Outside the circle nothing shows; its middle is opaque.
        for (const QPoint corner : {QPoint(0, 0), QPoint(11, 0), QPoint(0, 11), QPoint(11, 11)})
            EXPECT_EQ(badge.pixelColor(corner).alpha(), 0);
        EXPECT_EQ(badge.pixelColor(6, 1).alpha(), 255);
        EXPECT_EQ(badge.pixelColor(6, 1).rgb(), QColor(190, 190, 250).rgb());
        // The text is drawn in the darker colour.
        EXPECT_GT(pixelsNear(badge, QColor(80, 80, 120), 60), 0);
    }
}

TEST(SoftwarePictures, TheCardShowsItsColourOnlyWhereItDraws)
{
    QImage card(145, 418, QImage::Format_ARGB32_Premultiplied);
    card.fill(Qt::red);
    CardMark rule;
    rule.kind = CardMark::Kind::line;
    rule.y = rule.y2 = 213;
    rule.x2 = 145;
    CardMark label;
    label.text = QStringLiteral("Notes:");
    label.y = 130;
    label.bold = true;
    softwarePictures::drawCard(card, {rule, label}, QColor(0, 0, 0));
    EXPECT_EQ(card.pixelColor(100, 300).alpha(), 0);  // cleared: the canvas shows through
    EXPECT_EQ(card.pixelColor(50, 213).alpha(), 155); // the rule is half-tone
    int inked = 0;
    for (int y = 115; y < 135; ++y)
        for (int x = 0; x < 60; ++x)
            inked += card.pixelColor(x, y).alpha() > 200;
    EXPECT_GT(inked, 10);
}

} // namespace
