#pragma once

#include <functional>

class PrintSurface;

// The pages one item sheet runs over. A sheet lays itself out from its header down as on a page without
// end, in "sheet y"; it asks here for the page y of every line before drawing it. A line whose lowest point
// would pass the room's bottom (just above the footer) moves, with everything after it, to the next page,
// where the sheet goes on below its header drawn again; the part left behind gets its frame down to the
// room's bottom.
class SheetPages
{
  public:
    // Ends the page in progress and begins the next with the sheet's header at its top. False when the
    // printout ends with the page in progress.
    using NextPage = std::function<bool()>;

    // A sheet on a page without end: nothing moves, and the frame is drawn as asked.
    SheetPages(PrintSurface &surface, int sheetTop, int headerHeight, int pageWidth);
    // A sheet whose lines stay above roomBottom, continued through nextPage.
    SheetPages(PrintSurface &surface, int sheetTop, int headerHeight, int pageWidth, int roomBottom,
               NextPage nextPage);

    // Where a sheet y lies on the page in progress.
    int pageY(int sheetY) const { return sheetY - shift_; }

    // Keeps together on one page the lines whose baselines lie from firstBaseline down to lastBaseline
    // (sheet y, in the font in force): when the last would pass the room's bottom and a new page would
    // set them higher, the sheet continues on the next page with these lines first. The page y of
    // firstBaseline.
    int keep(int firstBaseline, int lastBaseline);
    int line(int baseline) { return keep(baseline, baseline); }

    // The sheet's grey frame, height points from the sheet's top (sheet y), drawn around the sheet's part
    // on the page in progress and never below the room's bottom; the ink is black afterwards.
    void frame(int height);

    // The printout ended while the sheet was laid out: nothing more of it reaches the output.
    bool ended() const { return ended_; }

  private:
    void drawFrame(int bottom);
    void continueOnNextPage();

    PrintSurface &surface_;
    int sheetTop_;
    int headerHeight_;
    int pageWidth_;
    int roomBottom_;
    NextPage nextPage_;
    int partTop_;   // where the frame of the part on the page in progress begins
    int shift_ = 0; // sheet y less page y
    bool ended_ = false;
};
