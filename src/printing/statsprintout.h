#pragma once

#include "statistics/statschart.h"
#include "statistics/statstotals.h"

#include <QString>
#include <optional>

class PrintSurface;

namespace printing
{

// What the statistics page shows: the Statistics tab's totals, breakdowns and chart, worked out from the
// document as the tab works them out.
struct StatsPage {
    QString fontName;           // the map's font, for every printed text
    QString fileName;           // named in the title; empty for a map never saved (no title)
    QString totals[3];          // systems, storage capacity, anticipated usage, as the tab shows them
    statsTotals::Rows systems;  // model, count
    statsTotals::Rows software; // title, licences
    statsTotals::Rows devices;  // device, item title
    std::optional<statsChart::Choice> chart; // the chart chosen on the tab; none for no chart
};

// Where the chart begins: beside the totals box, as high as the box, reaching to the surface's right edge
// but no wider than the tab's chart; none when the surface leaves no room for the pie.
QRect statsChartPlace(int surfaceWidth);

// The statistics on one page of surface: the centred title, the totals in a grey rounded box, the chart
// beside them and the three breakdowns side by side in grey column boxes, at most 44 rows each, every
// cell condensed into its column's width. The chart is laid out for its place on paper, each legend row
// whole within it: the legend's text as large as the breakdowns' text while one column holds every row,
// smaller and in two columns when needed, and the chart taller, downward, when two columns beside the
// totals do not hold every row, to the surface's bottom at most (see statsChart::paperLayout). The
// breakdowns' heads, boxes and rows then begin as much lower.
void printStatsPage(PrintSurface &surface, const StatsPage &page);

} // namespace printing
