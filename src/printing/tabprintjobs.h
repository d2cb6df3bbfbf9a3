#pragma once

#include "inventory/registerrows.h"
#include "printing/pagerange.h"
#include "printing/statsprintout.h"

class QPagedPaintDevice;

// The printouts of the Software and Statistics tabs on a printer or PDF file. The register is printed from
// the rows its list shows, handed over as cells, the statistics from the document; neither changes a
// list, so a printout leaves the tab as it was.
namespace printing
{

// The register as its list's rows stand, top to bottom, every seat of a multi-seat entry on a line of its
// own, pages outside range left out. False when the output refused a page.
bool printRegister(QPagedPaintDevice &device, const PageRange &range,
                   const QList<registerRows::ListRow> &rows);

// The statistics page of the open document.
StatsPage statsPage();

// The statistics on one page of device, whatever range the print dialog chose. False when the output
// refused the page.
bool printStatistics(QPagedPaintDevice &device);

} // namespace printing
