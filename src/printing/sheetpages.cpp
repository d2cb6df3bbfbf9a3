#include "printing/sheetpages.h"

#include "printing/printsurface.h"

#include <QColor>
#include <algorithm>
#include <limits>

namespace
{
const QColor kFrameInk(150, 150, 150);
}

SheetPages::SheetPages(PrintSurface &surface, int sheetTop, int headerHeight, int pageWidth)
    : SheetPages(surface, sheetTop, headerHeight, pageWidth, std::numeric_limits<int>::max(), nullptr)
{
}

SheetPages::SheetPages(PrintSurface &surface, int sheetTop, int headerHeight, int pageWidth, int roomBottom,
                       NextPage nextPage)
    : surface_(surface), sheetTop_(sheetTop), headerHeight_(headerHeight), pageWidth_(pageWidth),
      roomBottom_(roomBottom), nextPage_(std::move(nextPage)), partTop_(sheetTop)
{
}

int SheetPages::keep(int firstBaseline, int lastBaseline)
{
    if (ended_ || !nextPage_)
        return pageY(firstBaseline);
    const int descent = surface_.textHeight() - surface_.textAscent();
    // On a new page the lines go where a sheet's first row stands below its header. Lines that stand
    // there already would find no more room on the next page: they stay, whatever they reach.
    const int firstOnNewPage = headerHeight_ + 10 + 2 * surface_.textHeight();
    if (pageY(lastBaseline) + descent > roomBottom_ && pageY(firstBaseline) > firstOnNewPage) {
        continueOnNextPage();
        shift_ = firstBaseline - firstOnNewPage;
    }
    return pageY(firstBaseline);
}

void SheetPages::frame(int height)
{
    drawFrame(std::min(pageY(sheetTop_ + height), roomBottom_));
}

void SheetPages::drawFrame(int bottom)
{
    surface_.setInk(kFrameInk);
    surface_.frameRect(0, partTop_, pageWidth_ - 1, bottom - partTop_);
    surface_.setInk(Qt::black);
}

void SheetPages::continueOnNextPage()
{
    drawFrame(roomBottom_);
    // The footer and the header set their own text; the sheet goes on in the text it had.
    const int size = surface_.textSize();
    const bool bold = surface_.bold(), italic = surface_.italic();
    const QColor ink = surface_.ink();
    if (!nextPage_()) {
        ended_ = true;
        surface_.setDrawing(false);
    }
    surface_.setTextSize(size);
    surface_.setBold(bold);
    surface_.setItalic(italic);
    surface_.setInk(ink);
    partTop_ = 0;
}
