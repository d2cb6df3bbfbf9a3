/*
 * Works out the Statistics pie's values and legend from the texts the tab shows. The storage chart
 * reads the capacity and usage figures, and a breakdown reads each row's count from cell 1. Each
 * value gets a palette colour or, beyond the palette, a random one, and each legend row gets a
 * swatch, label and share at fixed points to the right of the pie. Shares are written through
 * chartNumbers::format, and chart picks the builder for a Choice.
 */
#include "statistics/statschart.h"

#include "document/randomsource.h"
#include "document/textrules.h"
#include "statistics/chartnumbers.h"
#include "strings/localization.h"

namespace statsChart
{

namespace
{

// "%" multiplies by 100 and the two "0"s keep two whole digits, so a share of 0.05 is written
// "05.0%".
const QString kShare = QStringLiteral("00.0%");
const QString kNoShare = QStringLiteral("0.0%");

QString shareText(double share)
{
    return chartNumbers::format(share, kShare);
}

// The colour of a hue, saturation and value, each from 0 to 1.
quint32 hsv(double hue, double saturation, double value)
{
    // A hue of 1 is folded to 0 so the sector stays within 0 to 5, and the default case covers
    // sector 0 with the red-to-yellow values set above.
    const double h = (hue >= 1 ? 0 : hue) * 6;
    const int sector = int(h);
    const double f = h - sector;
    const double p = value * (1 - saturation);
    const double q = value * (1 - saturation * f);
    const double t = value * (1 - saturation * (1 - f));
    double r = value, g = t, b = p;
    switch (sector) {
    case 1:
        r = q, g = value, b = p;
        break;
    case 2:
        r = p, g = value, b = t;
        break;
    case 3:
        r = p, g = q, b = value;
        break;
    case 4:
        r = t, g = p, b = value;
        break;
    case 5:
        r = value, g = p, b = q;
        break;
    default:
        break;
    }
    // Each channel is rounded to the nearest of 0 to 255 before rgb packs it.
    const auto channel = [](double c) { return int(c * 255 + 0.5); };
    return rgb(channel(r), channel(g), channel(b));
}

} // namespace

const QList<quint32> &palette()
{
    // Built once, on the first call, and returned by reference after that.
    static const QList<quint32> colours = {
        rgb(100, 100, 120), rgb(180, 180, 160), rgb(40, 40, 60),    rgb(160, 160, 180), rgb(240, 240, 250),
        rgb(180, 180, 200), rgb(60, 60, 160),   rgb(250, 250, 250), rgb(170, 170, 210), rgb(220, 220, 160),
        rgb(100, 100, 80),  rgb(160, 160, 140), rgb(20, 20, 60),    rgb(100, 100, 60),  rgb(200, 200, 180),
        rgb(40, 40, 80),    rgb(150, 150, 110), rgb(0, 0, 40),      rgb(240, 240, 220), rgb(150, 150, 190),
        rgb(180, 60, 180),  rgb(100, 120, 100), rgb(200, 160, 200), rgb(60, 100, 60),   rgb(180, 120, 180),
        rgb(220, 180, 220)};
    return colours;
}

quint32 rowColour(int row)
{
    if (row >= 0 && row < palette().size())
        return palette()[row];
    // Each call draws a new colour, so a row past the palette can get a different colour every
    // time a chart is built.
    const double hue = globalCode::randomFraction();
    const double saturation = globalCode::randomFraction();
    const double value = globalCode::randomFraction();
    return hsv(hue, saturation, value);
}

double storageNumber(const QString &text)
{
    return vantor::figureValue(text);
}

Chart storageChart(const QString &capacityText, const QString &usageText)
{
    const double capacity = storageNumber(capacityText);
    const double usage = storageNumber(usageText);
    Chart chart;
    // With nothing to show, a single value of 1 still gives the pie a full slice, since
    // pieGeometry::pie gives no slices for a total of 0.
    if (capacity == 0 && usage == 0)
        chart.values.append({1, palette()[0]});
    else
        chart.values << Value{capacity - usage, palette()[0]} << Value{usage, palette()[1]};

    QString used = kNoShare;
    QString available = kNoShare;
    // The shares are computed only for a nonzero capacity, so nothing divides by zero. Usage 250
    // of capacity 1000 gives "25.0%" used and "75.0%" available.
    if (capacity != 0) {
        const double share = usage / capacity;
        if (share > 0) {
            used = shareText(share);
            available = shareText(1 - share);
        }
    }
    // The used row lies above the available row, 20 points lower; a label width of 0 lets both
    // labels run at full width.
    chart.legend.append({QRect(123, 17, 8, 8), palette()[1], localization::kMainStatsStatic12(),
                         QPoint(135, 25), 0, used, QPoint(190, 25)});
    chart.legend.append({QRect(123, 37, 8, 8), palette()[0], localization::kMainStatsStatic13(),
                         QPoint(135, 45), 0, available, QPoint(190, 45)});
    return chart;
}

Chart breakdownChart(const statsTotals::Rows &rows, int shareX)
{
    Chart chart;
    if (rows.isEmpty()) {
        chart.values.append({1, palette()[0]});
        return chart;
    }
    QList<double> counts;
    double total = 0;
    for (const QStringList &row : rows) {
        // Each count is truncated into the int range as it joins the running total, matching how
        // the pie sums its values.
        counts.append(vantor::wholeFigure(row.value(1)));
        total = chartNumbers::wholeNumber(total + counts.last());
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const quint32 colour = rowColour(int(i));
        chart.values.append({counts[i], colour});
        // The rows step down 12 points apiece: row 0 has its swatch at 17 and baseline at 25, and
        // row 2 has them at 41 and 49.
        const int baseline = 12 * int(i) + 25;
        chart.legend.append({QRect(123, 12 * int(i) + 17, 8, 8), colour,
                             rows[i].value(0) + QStringLiteral(": "), QPoint(135, baseline), 100,
                             total == 0 ? kNoShare : shareText(counts[i] / total), QPoint(shareX, baseline)});
    }
    return chart;
}

Chart chart(Choice choice, const QString &capacityText, const QString &usageText,
            const statsTotals::Rows &systemRows, const statsTotals::Rows &softwareRows)
{
    switch (choice) {
    case Choice::storage:
        return storageChart(capacityText, usageText);
    case Choice::systems:
        return breakdownChart(systemRows, 220);
    case Choice::software:
        return breakdownChart(softwareRows, 230);
    }
    // Reached only for a Choice outside its three enumerators, which gives an empty chart.
    return {};
}

} // namespace statsChart
