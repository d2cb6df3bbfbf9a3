#pragma once

#include "printing/pagerange.h"

class QPrinter;

// The printer side that every printout shares: the kept page setup and the print dialog shown for it.
namespace printing
{

// The kept page setup, made with the defaults when none was made yet.
QPrinter &keptPageSetup();

// Shows the print dialog for the kept page setup, through the desktop services. The printer to print on,
// with range set to the pages chosen, or null when the user cancelled.
QPrinter *askForPrinter(PageRange &range);

} // namespace printing
