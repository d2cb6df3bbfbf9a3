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

// A turn of the mouse wheel as changes of the bars' values. angleX and angleY are the turn in eighths of
// a degree (120 a notch; positive away from the user, or to the left); each whole notch moves a bar by
// lineStep, a turn away from the user towards the page's top, one to the left towards its left edge.
// With sideways (Shift held) an upright turn moves the horizontal bar. Parts of a notch wait in pending
// until they make a whole one, so a wheel or touchpad that reports small turns scrolls as far in the end.
BarValues wheelSteps(BarValues &pending, int angleX, int angleY, bool sideways, int lineStep);

} // namespace mapScroll
