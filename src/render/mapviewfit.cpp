#include "render/mapviewfit.h"

#include <algorithm>
#include <cmath>

namespace mapView
{

namespace
{

// One canvas length of scrolling in the bar's range, where the range covers the hidden part of the page.
int pageStep(int canvasLength, double pageLength)
{
    const double hidden = pageLength - canvasLength;
    if (hidden <= 0)
        return kScrollMaximum;
    const double step = std::round(kScrollMaximum * canvasLength / hidden);
    return int(std::clamp(step, 1.0, double(kScrollMaximum)));
}

} // namespace

Fit fit(QSize window, double pageWidth, double pageHeight)
{
    Fit result;
    result.canvas = QSize(std::max(0, window.width() - kCanvasLeft - kScrollBarRoom),
                          std::max(0, window.height() - kCanvasTop - kScrollBarRoom));
    // A direction scrolls while the canvas shows less than the page, so its last points can always be
    // brought into view.
    result.horizontal = double(result.canvas.width()) < pageWidth;
    result.vertical = double(result.canvas.height()) < pageHeight;
    if (result.horizontal)
        result.horizontalPageStep = pageStep(result.canvas.width(), pageWidth);
    if (result.vertical)
        result.verticalPageStep = pageStep(result.canvas.height(), pageHeight);
    return result;
}

} // namespace mapView
