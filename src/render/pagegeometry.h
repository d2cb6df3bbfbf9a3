#pragma once

#include "render/mapviewfit.h"

#include <QSize>

// How the window follows the page, and how a scroll bar's value becomes a scroll offset. Plain arithmetic,
// so the window's handlers stay thin and the rules are tested without a window.
namespace mapView
{

// The window beyond the canvas: the side panel and the canvas's top, and the scroll bars.
constexpr int kMarginWidth = kCanvasLeft + kScrollBarRoom;
constexpr int kMarginHeight = kCanvasTop + kScrollBarRoom;
// A window capped by the screen is this much smaller than the screen.
constexpr int kScreenMargin = 20;

// The whole-point size of a page: a fraction of a point counts as a whole one, as in the page picture,
// so that the last column and row of the page are shown too.
QSize wholePage(double pageWidth, double pageHeight);

struct WindowFit {
    QSize window;  // the size to give the window now
    QSize maximum; // the largest the window may become: the whole page with the margins
    QSize canvas;  // the map canvas: the whole page, even when the window is smaller
};

// The window for a page on a screen: the page with the margins, or the screen less kScreenMargin in each
// direction where the page with the margins is larger than the screen. An empty screen caps nothing.
WindowFit fitWindowToPage(double pageWidth, double pageHeight, QSize screen);

// The scroll offset (zero or negative) for a bar value: the bar's range maps onto the part of the page
// that does not show, so the bar's end brings the page's last point into view. visible is the part of the
// canvas that shows in the bar's direction: the canvas's width or height as the window fits it.
int scrollOffset(double page, int visible, int value, int maximum);

// The bar value, of 0 to maximum, that brings the page points first to last into the part that shows, as
// scrollOffset maps values: value itself where they show already, else the nearest value that shows them.
// Points beyond the page count as its edge; a span longer than the part shows from its start.
int scrollValueShowing(double page, int visible, int value, int maximum, qint64 first, qint64 last);

} // namespace mapView
