/*
 * Turns hand-scroll drags and wheel turns into scroll bar values. handScrollValues reads the press
 * position and the bar values back from their "a/b" strings and subtracts the mouse's travel from
 * the bar values. wheelSteps adds each turn to a remainder kept per bar and hands out whole
 * notches of 120 as line steps.
 */
#include "editor/handscroll.h"

#include "document/textrules.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace mapScroll
{

namespace
{

double field(const QString &pair, int index)
{
    return vantor::numericValue(pair.section(u'/', index, index));
}

int whole(double value)
{
    return int(std::clamp(std::trunc(value), double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

} // namespace

BarValues handScrollValues(const QString &mouseScroll, const QString &scrollBarPos, int x, int y)
{
    BarValues values;
    // For example, a bar at 200 when pressed at x 50, with the mouse now at 80, gives 200 less 30,
    // which is 170.
    values.horizontal = whole(field(scrollBarPos, 0) - (double(x) - field(mouseScroll, 0)));
    values.vertical = whole(field(scrollBarPos, 1) - (double(y) - field(mouseScroll, 1)));
    return values;
}

BarValues wheelSteps(BarValues &pending, int angleX, int angleY, bool sideways, int lineStep)
{
    if (sideways && angleX == 0)
        std::swap(angleX, angleY);
    constexpr int notch = 120;
    const auto steps = [lineStep](int &waiting, int angle) {
        // Held to a range that no sum of two turns can leave.
        waiting = std::clamp(waiting + std::clamp(angle, -1'000'000, 1'000'000), -1'000'000, 1'000'000);
        // Integer division truncates toward zero, so a waiting -130 gives -1 notch and leaves -10
        // waiting.
        const int notches = waiting / notch;
        waiting -= notches * notch;
        return -notches * lineStep;
    };
    BarValues change;
    change.horizontal = steps(pending.horizontal, angleX);
    change.vertical = steps(pending.vertical, angleY);
    return change;
}

} // namespace mapScroll
