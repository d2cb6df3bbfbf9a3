#pragma once

#include "inventory/registerrows.h"
#include "printing/pagerange.h"
#include "printing/statsprintout.h"

class QPagedPaintDevice;

// The printouts of the Software and Statistics tabs on a printer or PDF file, drawn from the document
// itself: the tabs' lists are neither read nor changed, so a printout leaves them as they were.
namespace printing
{

// The register in the order that sorts give its list, every seat of a multi-seat entry on a line of its
// own, pages outside range left out. False when the output refused a page.
bool printRegister(QPagedPaintDevice &device, const PageRange &range,
                   const QList<registerRows::ListSort> &sorts);

// The statistics page of the open document.
StatsPage statsPage();

// The statistics on one page of device, whatever range the print dialog chose. False when the output
// refused the page.
bool printStatistics(QPagedPaintDevice &device);

} // namespace printing
