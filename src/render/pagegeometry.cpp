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

} // namespace mapView
