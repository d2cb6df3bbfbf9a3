#include "render/pagegeometry.h"

#include "document/mapfile.h"

#include <algorithm>
#include <cmath>

namespace mapView
{

namespace
{

// Pages beyond the largest page picture, or not numbers at all, are taken at the nearest size that is one.
int wholeSide(double side)
{
    if (!(side > 0))
        return 0;
    return int(std::ceil(std::min(side, double(globalCode::kMaxPageSide))));
}

int cappedSide(int wanted, int screen)
{
    if (screen <= 0 || wanted <= screen)
        return wanted;
    return std::max(screen - kScreenMargin, 0);
}

} // namespace

QSize wholePage(double pageWidth, double pageHeight)
{
    return QSize(wholeSide(pageWidth), wholeSide(pageHeight));
}

WindowFit fitWindowToPage(double pageWidth, double pageHeight, QSize screen)
{
    const QSize page = wholePage(pageWidth, pageHeight);
    const QSize maximum(page.width() + kMarginWidth, page.height() + kMarginHeight);
    const QSize window(cappedSide(maximum.width(), screen.width()),
                       cappedSide(maximum.height(), screen.height()));
    return {window, maximum, page};
}

int scrollOffset(double page, int visible, int value, int maximum)
{
    const qint64 hidden = qint64(wholeSide(page)) - std::max(visible, 0);
    if (hidden <= 0 || maximum <= 0)
        return 0;
    return int(-(hidden * std::clamp(value, 0, maximum) / maximum));
}

int scrollValueShowing(double page, int visible, int value, int maximum, qint64 first, qint64 last)
{
    // The page point at the start of the part that shows; it never falls as the value rises.
    const auto start = [&](int v) { return -qint64(scrollOffset(page, visible, v, maximum)); };
    if (maximum <= 0 || start(maximum) == 0)
        return value; // nothing scrolls
    const qint64 lastPoint = std::max(wholeSide(page) - 1, 0);
    first = std::clamp<qint64>(first, 0, lastPoint);
    last = std::clamp<qint64>(last, first, lastPoint);
    // The smallest value whose part starts at or after a point; maximum + 1 where none does.
    const auto firstValueFrom = [&](qint64 point) {
        qint64 low = 0, high = qint64(maximum) + 1;
        while (low < high) {
            const int middle = int(low + (high - low) / 2);
            if (start(middle) >= point)
                high = middle;
            else
                low = middle + 1;
        }
        return low;
    };
    // The span shows from the values whose part starts after last - visible up to those whose part
    // starts at first.
    const qint64 lowest = firstValueFrom(last - visible + 1);
    const qint64 highest = firstValueFrom(first + 1) - 1;
    if (lowest > highest)
        return int(highest);
    return int(std::clamp<qint64>(value, lowest, highest));
}

} // namespace mapView
