#pragma once

#include "statistics/statstotals.h"

#include <QString>

class PrintSurface;

namespace printing
{

// What the statistics page shows: the Statistics tab's totals and breakdowns, worked out from the
// document as the tab works them out.
struct StatsPage {
    QString fontName;           // the map's font, for every printed text
    QString fileName;           // named in the title; empty for a map never saved (no title)
    QString totals[3];          // systems, storage capacity, anticipated usage, as the tab shows them
    statsTotals::Rows systems;  // model, count
    statsTotals::Rows software; // title, licences
    statsTotals::Rows devices;  // device, item title
};

// The statistics on one page of surface: the centred title, the totals in a grey rounded box and the three
// breakdowns side by side in grey column boxes, at most 44 rows each at fixed places, every cell condensed
// into its column's width. The tab's chart is not printed.
void printStatsPage(PrintSurface &surface, const StatsPage &page);

} // namespace printing
