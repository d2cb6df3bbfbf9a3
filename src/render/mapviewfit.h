#pragma once

#include <QSize>

// How the map view fits the main window's content area: the canvas beside the side panel, and whether
// each direction of the page needs its scroll bar.
namespace mapView
{

// The canvas's top-left corner in the window, and the room the scroll bars take right of and below it.
constexpr int kCanvasLeft = 262;
constexpr int kCanvasTop = 32;
constexpr int kScrollBarRoom = 15;
// Each scroll bar runs from 0 to this value, which the scroll handlers map onto the hidden part of the page.
constexpr int kScrollMaximum = 100;

struct Fit {
    QSize canvas;
    bool horizontal = false; // the horizontal scroll bar is needed (enabled)
    bool vertical = false;
    int horizontalPageStep = 0; // a bar's page step while it is needed, in its own range
    int verticalPageStep = 0;
};

// The fit of a content area of size window for a page of pageWidth by pageHeight points. A direction
// needs scrolling while the canvas is smaller than the page in that direction; the
// page step is one canvas length of that hidden part, within the bar's range.
Fit fit(QSize window, double pageWidth, double pageHeight);

} // namespace mapView
