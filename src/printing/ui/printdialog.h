#pragma once

#include "printing/pageprinter.h"
#include "printing/pagerange.h"

class QPrinter;

// The printer side that every printout shares: the kept page setup and the print dialog shown for it.
namespace printing
{

// The kept page setup, made with the defaults when none was made yet.
QPrinter &keptPageSetup();

// Shows the print dialog for the kept page setup, through the desktop services, offering all pages
// whatever an earlier print chose. The printer to print on, with range set to the pages chosen, or null
// when the user cancelled.
QPrinter *askForPrinter(PageRange &range);

// The page printer that the window layer installs (see setPagePrinter): a printer of its own, not the kept
// page setup, set up from pageSetup when that text reads, shown in the print dialog through the desktop
// services, and drawn on when the user confirms.
bool printOnChosenPrinter(const QString &pageSetup, const PageDrawing &draw);

} // namespace printing
