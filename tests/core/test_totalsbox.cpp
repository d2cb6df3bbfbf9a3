// The Statistics tab's totals box laid out for the widths of its texts: the places as laid out while the
// texts fit, captions on one line, leaders that start after their captions, frames that move right of a
// long caption and widen for a wide value, and the box and the controls right of it following.

#include "statistics/totalsbox.h"

#include <gtest/gtest.h>

namespace
{

std::string text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

std::string text(const QLine &l)
{
    return QStringLiteral("%1-%2,%3").arg(l.x1()).arg(l.x2()).arg(l.y1()).toStdString();
}

constexpr int kValueTops[] = {54, 77, 100};

TEST(TotalsBox, TextsThatFitKeepTheirPlacesAndLongerOnesPushOnlyWhatTheyReach)
{
    const struct {
        const char *name;
        std::array<double, 3> captions, values;
        int captionWidth2;      // the third caption's width
        const char *leaders[3]; // from x to x, at y
        int frameX, frameWidth, valueX, valueWidth, shift;
    } cases[] = {
        {"nothing to show",
         {0, 0, 0},
         {0, 0, 0},
         151,
         {"91-216,61", "129-216,84", "146-216,107"},
         216,
         82,
         214,
         78,
         0},
        // The usage caption reaches 147.2: its leader starts a clear pixel after it.
        {"a default font",
         {65.1, 103.5, 123.2},
         {5.7, 51, 45},
         151,
         {"91-216,61", "129-216,84", "149-216,107"},
         216,
         82,
         214,
         78,
         0},
        // A caption up to the frames' gap keeps the frames where they are and gets its own width.
        {"a long caption",
         {65, 103, 187.3},
         {5, 5, 5},
         190,
         {"91-216,61", "129-216,84", "213-216,107"},
         216,
         82,
         214,
         78,
         0},
        // Past it, the frames, values, box and what lies right of it move right by as much.
        {"a longer caption",
         {65, 103, 220},
         {5, 5, 5},
         222,
         {"91-247,61", "129-247,84", "245-247,107"},
         247,
         82,
         245,
         78,
         31},
        {"a caption through the frame",
         {240, 103, 123},
         {5, 5, 5},
         151,
         {"265-267,61", "129-267,84", "148-267,107"},
         267,
         82,
         265,
         78,
         51},
        // A value wider than its place widens the values and the frames to the right.
        {"a wide value",
         {65, 103, 123},
         {5, 90, 5},
         151,
         {"91-216,61", "129-216,84", "148-216,107"},
         216,
         96,
         214,
         92,
         14},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const totalsBox::Layout placed = totalsBox::layout(c.captions, c.values, 2.9);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(text(placed.leaders[i]), c.leaders[i]) << i;
            EXPECT_EQ(text(placed.frames[i]), text(QRect(c.frameX, 51 + 23 * i, c.frameWidth, 20))) << i;
            EXPECT_EQ(text(placed.values[i]), text(QRect(c.valueX, kValueTops[i], c.valueWidth, 18))) << i;
            // Each caption gets the room of its text, at least its width as laid out.
            EXPECT_EQ(placed.captions[i].topLeft(), QPoint(24, 55 + 22 * i)) << i;
            EXPECT_GE(placed.captions[i].width(), std::max(151.0, c.captions[i])) << i;
            // Frames start a gap after every caption.
            EXPECT_GE(placed.frames[i].x(), 24 + c.captions[i] + 2.9) << i;
        }
        EXPECT_EQ(placed.captions[2].width(), c.captionWidth2);
        EXPECT_EQ(placed.shift, c.shift);
        EXPECT_EQ(text(placed.box), text(QRect(15, 43, 293 + c.shift, 85)));
        EXPECT_EQ(text(placed.lines), text(QRect(91, 51, 208 + c.shift, 68)));
    }
}

} // namespace
