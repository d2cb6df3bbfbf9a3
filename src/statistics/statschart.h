#pragma once

#include "statistics/statstotals.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// What the Statistics tab's pie chart shows: its values with their colours, and the legend to the right
// of the pie, worked out from the texts the tab shows (the totals and the breakdown rows).
namespace statsChart
{

// Colours are 0xffRRGGBB, as the drawing takes them.
constexpr quint32 rgb(int red, int green, int blue)
{
    return 0xff000000u | (quint32(red & 0xff) << 16) | (quint32(green & 0xff) << 8) | quint32(blue & 0xff);
}

enum class Choice { storage, systems, software };

// The 26 colours of the slices, row i of a breakdown taking colour i. Neighbouring slices, the last and
// the first of a pie of any number of rows among them, have colours a user tells apart at a glance.
const QList<quint32> &palette();

// The colour of breakdown row i: the palette's, and beyond it a colour of random hue, saturation and
// value.
quint32 rowColour(int row);

// The number a storage total's text stands for, read as a figure ("1,500 MB" is 1500).
double storageNumber(const QString &text);

struct Value {
    double value = 0;
    quint32 colour = 0;
};

struct LegendRow {
    QRect swatch; // an 8 by 8 square
    quint32 colour = 0;
    QString label;
    QPoint labelAt;     // left end and baseline
    int labelWidth = 0; // a label wider than this is condensed into it; 0 for no limit
    QString share;
    QPoint shareAt;
    int shareWidth = 0; // likewise for the share
};

// Where the pie and its legend stand in a chart, in the chart's points, and how large the legend's text
// is. A legend row's swatch is 8 points square with its bottom on the row's baseline, its label begins 12
// points right of the swatch's left edge and its share at shareX. The breakdown rows run down columns of
// rowsPerColumn rows, the next column columnWidth points to the right, and the rows that columns full
// columns do not hold are left out of the legend; 0 rows a column is one column of every row. The pie
// stands in the chart's top pieHeight points, as large as they allow (0: the whole chart), and a chart laid
// out for paper is height points high (0: as high as it is given).
struct Layout {
    int pieCentreX = 60;
    int textSize = 9;
    int swatchX = 123;
    int firstBaseline = 25;
    int rowPitch = 12;     // from one breakdown row to the next
    int storagePitch = 20; // from the storage chart's first row to its second
    int labelWidth = 100;  // a breakdown label wider than this is condensed into it
    int shareX = 190;
    int shareWidth = 0; // a share wider than this is condensed into it; 0 for no limit
    int rowsPerColumn = 0;
    int columns = 1;
    int columnWidth = 0;
    int pieHeight = 0;
    int height = 0;
};

// The Statistics tab's chart of a choice, in its canvas: the shares at x 190 (storage), 220 (systems) or
// 230 (software).
Layout screenLayout(Choice choice);

// The smallest text a legend on paper is printed in.
constexpr int kSmallestPaperText = 8;

// A chart drawn on paper in a place of that many points, with a legend of that many rows: the pie fills the
// place's height less a margin of 5 points all round it, and the legend stands right of it with rows of its
// text size + 2 points from the top margin down, each row's text whole within the chart and the margin. The
// legend's text is textSize points high when one column holds every row; otherwise it is
// kSmallestPaperText (or textSize, when smaller) in one column, or in two side by side 4 points apart when
// one does not hold them. When two columns of the place's height do not hold every row either, the chart
// is taller than the place, downward, by what the rows need, the lowest row's text as far above the
// chart's bottom as the top row's is below its top; but never more than maxHeight points high, the rows
// that two columns of that height do not hold being left out. The pie keeps the place's height. In each
// column the shares keep three text sizes of room at its right edge, 4 points after the labels, which are
// condensed into what is left; a share wider than its room is condensed into it.
Layout paperLayout(QSize size, int textSize, int rows, int maxHeight);

// The rows of a choice's legend: two for the storage chart, one for each breakdown row.
int legendRows(Choice choice, const statsTotals::Rows &systemRows, const statsTotals::Rows &softwareRows);

struct Chart {
    QList<Value> values;
    QList<LegendRow> legend;
    Layout layout; // what placed the legend, and where the pie stands and the legend's text size
};

// The storage pie from the capacity and usage texts: the capacity less the usage, then the usage; one
// full slice when both are 0. The used share and the rest are written "00.0%", or "0.0%" both when there
// is no usage or no capacity.
Chart storageChart(const QString &capacityText, const QString &usageText,
                   const Layout &layout = screenLayout(Choice::storage));

// The pie of a breakdown's rows: one slice per row, its count (cell 1) as value; one full slice with no
// legend for no rows. Each legend line shows cell 0 followed by ": " and the row's share of all the
// counts ("0.0%" when the counts add up to 0).
Chart breakdownChart(const statsTotals::Rows &rows, const Layout &layout);

// The chart of a choice from the tab's texts, laid out for the tab or as layout says.
Chart chart(Choice choice, const QString &capacityText, const QString &usageText,
            const statsTotals::Rows &systemRows, const statsTotals::Rows &softwareRows);
Chart chart(Choice choice, const QString &capacityText, const QString &usageText,
            const statsTotals::Rows &systemRows, const statsTotals::Rows &softwareRows, const Layout &layout);

} // namespace statsChart
