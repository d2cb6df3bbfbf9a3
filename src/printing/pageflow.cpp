/*
 * Counts pages from 1 and begins each new page on the surface only when its number lies in the
 * range, switching drawing off otherwise; once a page is refused, the flow stays failed.
 */
#include "printing/pageflow.h"

#include "printing/printsurface.h"

PageFlow::PageFlow(PrintSurface &surface, const PageRange &range) : surface_(surface), range_(range)
{
    startPage();
}

bool PageFlow::breakPage()
{
    if (failed_ || (range_.contains(page_) && page_ >= range_.last))
        return false;
    ++page_;
    startPage();
    return !failed_;
}

void PageFlow::startPage()
{
    const bool printed = range_.contains(page_);
    if (printed && !surface_.beginPage())
        failed_ = true;
    surface_.setDrawing(printed && !failed_);
}
