#pragma once

#include <QSize>

// Where the map sits in the main window, and how the window and its scroll bars follow the page. Plain
// arithmetic, so the window's handlers stay thin and the rules are tested without a window.
namespace mapView
{

// The map canvas starts this far from the window's left and top edges; a scroll bar takes this much more
// on the right and at the bottom.
constexpr int kCanvasLeft = 262;
constexpr int kCanvasTop = 32;
constexpr int kScrollBarSide = 15;
constexpr int kMarginWidth = kCanvasLeft + kScrollBarSide;
constexpr int kMarginHeight = kCanvasTop + kScrollBarSide;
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

// One scroll bar of the map, running from 0 to maximum.
struct ScrollAxis {
    bool enabled = false; // the page is larger than the part of the canvas that shows
    int pageStep = 1;     // one visible stretch of the page, in the bar's units; at least 1
};

// visible is the part of the canvas that shows in this direction: the window's width less kMarginWidth,
// or its height less kMarginHeight. The bar is needed while any of the page lies beyond it.
ScrollAxis scrollAxis(double page, int visible, int maximum);

// The scroll offset (zero or negative) for a bar value: the bar's range maps onto the part of the page
// that does not show, so the bar's end brings the page's last point into view.
int scrollOffset(double page, int visible, int value, int maximum);

} // namespace mapView
