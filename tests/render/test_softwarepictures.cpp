// The Software tab's pictures: the licence badge's circle, colours and text, and the card drawn in one
// colour with half-tone lines.

#include "inventory/softwarepictures.h"

#include <QFontMetricsF>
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

TEST(SoftwarePictures, ATextCutToItsRoomEndsInAnEllipsisAndKeepsItsWholeTextForItsTip)
{
    const QImage card(145, 418, QImage::Format_ARGB32_Premultiplied);
    const QFontMetricsF metrics(softwarePictures::cardFont(false), &card);
    const auto mark = [](const QString &text, int x, int y, int wrapWidth = 0) {
        CardMark made;
        made.text = text;
        made.x = x;
        made.y = y;
        made.wrapWidth = wrapWidth;
        made.roomBottom = wrapWidth ? 198 : 0;
        return made;
    };
    const QString url = QStringLiteral("https://support.example.com/office-suite/2024/knowledge-base");
    const QString word = QStringLiteral("https://licensing.example.com/renewals/office-suite-2024");
    const QString notes = QStringLiteral("Keep the receipt. ").repeated(12).trimmed();
    const struct {
        const char *name;
        CardMark mark;
        int lines; // shown; 0: more than one
        bool cut;  // the last line ends in an ellipsis, and the text has a tip
    } cases[] = {
        {"a value that fits", mark(QStringLiteral("Acme"), 20, 53), 1, false},
        {"a value past the card's edge", mark(url, 20, 113), 1, true},
        {"notes that fit", mark(QStringLiteral("Renew in March."), 20, 143, 125), 1, false},
        {"a word wider than a line", mark(word, 20, 143, 125), 0, false},
        {"notes beyond their room", mark(notes, 20, 143, 125), 0, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const softwarePictures::FittedCard fitted = softwarePictures::fitCard({c.mark}, card);
        if (c.lines) {
            ASSERT_EQ(fitted.marks.size(), c.lines);
        } else {
            ASSERT_GT(fitted.marks.size(), 1);
        }
        QString shown;
        for (const CardMark &line : fitted.marks) {
            EXPECT_EQ(line.wrapWidth, 0);
            EXPECT_EQ(line.x, c.mark.x);
            // Within the room: the card's width, the wrap width, the room's bottom.
            const double room = c.mark.wrapWidth ? c.mark.wrapWidth : std::max(0, card.width() - c.mark.x);
            EXPECT_LE(metrics.horizontalAdvance(line.text), room) << line.text.toStdString();
            if (c.mark.wrapWidth) {
                EXPECT_LE(line.y + metrics.descent(), c.mark.roomBottom);
            }
            shown += line.text;
        }
        if (fitted.marks.size() > 1) {
            EXPECT_GT(fitted.marks[1].y, fitted.marks[0].y);
        }
        // Cut notes fill their room: one more line would not fit.
        if (c.cut && c.mark.wrapWidth) {
            EXPECT_GT(fitted.marks.last().y + metrics.lineSpacing() + metrics.descent(), c.mark.roomBottom);
        }
        EXPECT_EQ(shown.endsWith(QChar(0x2026)), c.cut) << shown.toStdString();
        // What shows is the text's beginning, the line breaks aside.
        const QString plain = QString(shown).remove(QChar(0x2026)).remove(u' ');
        EXPECT_TRUE(QString(c.mark.text).remove(u' ').startsWith(plain)) << shown.toStdString();
        if (!c.cut) {
            EXPECT_TRUE(fitted.tips.isEmpty());
            EXPECT_EQ(plain, QString(c.mark.text).remove(u' '));
            continue;
        }
        ASSERT_EQ(fitted.tips.size(), 1);
        EXPECT_EQ(fitted.tips[0].text, c.mark.text);
        // The tip answers over every line shown.
        for (const CardMark &line : fitted.marks)
            EXPECT_TRUE(fitted.tips[0].area.contains(QPoint(line.x + 2, line.y - 3)));
    }
}

} // namespace
