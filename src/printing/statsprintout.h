#pragma once

#include "statistics/statstotals.h"

#include <QImage>
#include <QString>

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
    QImage chart;               // the tab's chart as its chart picture draws it
};

// Where the chart stands: beside the totals box, as high as the box, its own proportions kept and held
// within the surface's width.
QRect statsChartPlace(const QSize &chart, int surfaceWidth);

// The statistics on one page of surface: the centred title, the totals in a grey rounded box, the chart
// beside them and the three breakdowns side by side in grey column boxes, at most 44 rows each, every
// cell condensed into its column's width.
void printStatsPage(PrintSurface &surface, const StatsPage &page);

} // namespace printing
