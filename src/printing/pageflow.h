#pragma once

#include "printing/pagerange.h"

class PrintSurface;

// The pages of one printout on a surface, numbered from 1, and the chosen range. A page inside the range
// is begun on the output when it starts; a page outside it is laid out with drawing switched off, so that
// nothing of it ever reaches the output, and a range that starts after the last page prints nothing.
class PageFlow
{
  public:
    PageFlow(PrintSurface &surface, const PageRange &range);

    int pageNumber() const { return page_; }

    // Ends the page in progress and starts the next. False when the printout must end here: the page
    // ended was the range's last, or the output could not begin the next page.
    bool breakPage();

    // The output refused a page: what was laid out after it was not drawn.
    bool failed() const { return failed_; }

  private:
    void startPage();

    PrintSurface &surface_;
    PageRange range_;
    int page_ = 1;
    bool failed_ = false;
};
