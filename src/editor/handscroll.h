#pragma once

#include <QString>

// Scrolling the map by hand: the page follows the mouse by moving the scroll bars, whose own handlers
// move the map.
namespace mapScroll
{

struct BarValues {
    int horizontal = 0;
    int vertical = 0;
};

// The bars' values for the mouse at canvas (x, y): each bar's value at the press less how far the mouse
// has moved from the press in that direction. mouseScroll is the press position as "x/y", scrollBarPos
// the bars' values then as "horizontal/vertical". The bars hold the values to their own range.
BarValues handScrollValues(const QString &mouseScroll, const QString &scrollBarPos, int x, int y);

} // namespace mapScroll
