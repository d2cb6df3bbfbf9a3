#pragma once

#include "printing/pagerange.h"
#include "printing/statsprintout.h"
#include "statistics/statschart.h"

#include <QSize>

class QPagedPaintDevice;

// The printouts of the Software and Statistics tabs on a printer or PDF file, drawn from the document
// itself: the tabs' lists are neither read nor changed, so a printout leaves them as they were.
namespace printing
{

// The register as its list shows it, sorted by sortColumn in order (as the list was last sorted), every
// seat of a multi-seat entry on a line of its own, pages outside range left out. False when the output
// refused a page.
bool printRegister(QPagedPaintDevice &device, const PageRange &range, int sortColumn, Qt::SortOrder order);

// The statistics page of the open document with the chart of choice drawn at chartSize, the size the
// tab draws it at.
StatsPage statsPage(statsChart::Choice choice, const QSize &chartSize);

// The statistics on one page of device, whatever range the print dialog chose. False when the output
// refused the page.
bool printStatistics(QPagedPaintDevice &device, statsChart::Choice choice, const QSize &chartSize);

} // namespace printing
