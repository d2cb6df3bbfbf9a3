#pragma once

#include "printing/pagerange.h"

#include <QSize>
#include <QString>

class PrintSurface;
class TextMeasure;

namespace printing
{

// One printout of the map: the map's page scaled to the page width at the top of page 1, then, unless
// mapOnly, a sheet for every item of globalCode::items that is neither a link item nor non-printing.
struct MapPrintout {
    bool mapOnly = false;
    int pageWidth = 0; // the page setup's printable size in whole points
    int pageHeight = 0;
    PageRange range;
    QString fontName;                    // the map's font, for every printed text
    QString footerName;                  // centred under every page; empty for a map never saved
    const TextMeasure *cutter = nullptr; // the measuring picture of the sheets' text cutter
};

// Lays the printout out on surface, page by page; pages outside the range are laid out without drawing.
// False when the output refused a page.
// The map's page is map points large.
bool printMapPages(PrintSurface &surface, QSize map, const MapPrintout &printout);

} // namespace printing
