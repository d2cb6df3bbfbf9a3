#pragma once

#include "statistics/statstotals.h"

#include <QList>
#include <QPoint>
#include <QRect>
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
};

struct Chart {
    QList<Value> values;
    QList<LegendRow> legend;
};

// The storage pie from the capacity and usage texts: the capacity less the usage, then the usage; one
// full slice when both are 0. The used share and the rest are written "00.0%", or "0.0%" both when there
// is no usage or no capacity.
Chart storageChart(const QString &capacityText, const QString &usageText);

// The pie of a breakdown's rows: one slice per row, its count (cell 1) as value; one full slice with no
// legend for no rows. Each legend line shows cell 0 followed by ": " and the row's share of all the
// counts at shareX ("0.0%" when the counts add up to 0).
Chart breakdownChart(const statsTotals::Rows &rows, int shareX);

// The chart of a choice from the tab's texts.
Chart chart(Choice choice, const QString &capacityText, const QString &usageText,
            const statsTotals::Rows &systemRows, const statsTotals::Rows &softwareRows);

} // namespace statsChart
