#include "statistics/statschart.h"

#include "document/randomsource.h"
#include "document/textrules.h"
#include "statistics/chartnumbers.h"
#include "strings/localization.h"

#include <algorithm>

namespace statsChart
{

namespace
{

const QString kShare = QStringLiteral("00.0%");
const QString kNoShare = QStringLiteral("0.0%");

QString shareText(double share)
{
    return chartNumbers::format(share, kShare);
}

// The colour of a hue, saturation and value, each from 0 to 1.
quint32 hsv(double hue, double saturation, double value)
{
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
    const auto channel = [](double c) { return int(c * 255 + 0.5); };
    return rgb(channel(r), channel(g), channel(b));
}

} // namespace

const QList<quint32> &palette()
{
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
    const double hue = globalCode::randomFraction();
    const double saturation = globalCode::randomFraction();
    const double value = globalCode::randomFraction();
    return hsv(hue, saturation, value);
}

double storageNumber(const QString &text)
{
    return vantor::figureValue(text);
}

Layout screenLayout(Choice choice)
{
    Layout layout;
    layout.shareX = choice == Choice::storage ? 190 : choice == Choice::systems ? 220 : 230;
    return layout;
}

Layout paperLayout(QSize size, int textSize, int rows, int maxHeight)
{
    constexpr int kMargin = 5;
    // Between a label and its share, and between a column and the next.
    constexpr int kGap = 4;
    Layout layout;
    const int diameter = std::max(0, size.height() - 2 * kMargin);
    layout.pieCentreX = kMargin + diameter / 2;
    layout.pieHeight = size.height();
    layout.swatchX = kMargin + diameter + 8;
    // A row's text reaches a quarter of its size below its baseline (the descent of the fonts a map may
    // name).
    const auto descent = [](int text) { return (text + 3) / 4; };
    // The rows one column of a chart that high holds at a text size.
    const auto held = [&descent](int height, int text) {
        const int first = kMargin + text, last = height - descent(text);
        return last < first ? 0 : (last - first) / (text + 2) + 1;
    };
    int text = textSize, columns = 1, height = size.height();
    if (rows > held(height, text)) {
        text = std::min(textSize, kSmallestPaperText);
        if (rows > held(height, text)) {
            columns = 2;
            const int perColumn = (rows + 1) / 2;
            if (perColumn > held(height, text)) {
                const int needed = kMargin + text + (perColumn - 1) * (text + 2) + descent(text) + kMargin;
                height = std::clamp(needed, height, std::max(height, maxHeight));
            }
        }
    }
    layout.height = height;
    layout.textSize = text;
    layout.firstBaseline = kMargin + text;
    layout.rowPitch = text + 2;
    layout.storagePitch = layout.rowPitch + 8;
    // A chart too low for a row holds none.
    layout.rowsPerColumn = std::max(1, held(height, text));
    layout.columns = held(height, text) > 0 ? columns : 0;
    // The last column ends at the margin.
    layout.columnWidth = std::max(0, size.width() - kMargin + kGap - layout.swatchX) / columns;
    layout.shareWidth = 3 * text;
    layout.shareX =
        std::max(layout.swatchX + 12, layout.swatchX + layout.columnWidth - kGap - layout.shareWidth);
    layout.labelWidth = std::max(1, layout.shareX - kGap - (layout.swatchX + 12));
    return layout;
}

int legendRows(Choice choice, const statsTotals::Rows &systemRows, const statsTotals::Rows &softwareRows)
{
    switch (choice) {
    case Choice::storage:
        return 2;
    case Choice::systems:
        return int(systemRows.size());
    case Choice::software:
        return int(softwareRows.size());
    }
    return 0;
}

Chart storageChart(const QString &capacityText, const QString &usageText, const Layout &layout)
{
    const double capacity = storageNumber(capacityText);
    const double usage = storageNumber(usageText);
    Chart chart;
    if (capacity == 0 && usage == 0)
        chart.values.append({1, palette()[0]});
    else
        chart.values << Value{capacity - usage, palette()[0]} << Value{usage, palette()[1]};

    QString used = kNoShare;
    QString available = kNoShare;
    if (capacity != 0) {
        const double share = usage / capacity;
        if (share > 0) {
            used = shareText(share);
            available = shareText(1 - share);
        }
    }
    chart.layout = layout;
    const int first = layout.firstBaseline, second = layout.firstBaseline + layout.storagePitch;
    chart.legend.append({QRect(layout.swatchX, first - 8, 8, 8), palette()[1],
                         localization::kMainStatsStatic12(), QPoint(layout.swatchX + 12, first), 0, used,
                         QPoint(layout.shareX, first), layout.shareWidth});
    chart.legend.append({QRect(layout.swatchX, second - 8, 8, 8), palette()[0],
                         localization::kMainStatsStatic13(), QPoint(layout.swatchX + 12, second), 0,
                         available, QPoint(layout.shareX, second), layout.shareWidth});
    return chart;
}

Chart breakdownChart(const statsTotals::Rows &rows, const Layout &layout)
{
    Chart chart;
    chart.layout = layout;
    if (rows.isEmpty()) {
        chart.values.append({1, palette()[0]});
        return chart;
    }
    QList<double> counts;
    double total = 0;
    for (const QStringList &row : rows) {
        counts.append(vantor::wholeFigure(row.value(1)));
        total = chartNumbers::wholeNumber(total + counts.last());
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const quint32 colour = rowColour(int(i));
        chart.values.append({counts[i], colour});
        const int column = layout.rowsPerColumn > 0 ? int(i / layout.rowsPerColumn) : 0;
        if (column >= layout.columns)
            continue;
        const int line = layout.rowsPerColumn > 0 ? int(i % layout.rowsPerColumn) : int(i);
        const int baseline = layout.rowPitch * line + layout.firstBaseline;
        const int x = layout.swatchX + column * layout.columnWidth;
        chart.legend.append({QRect(x, baseline - 8, 8, 8), colour, rows[i].value(0) + QStringLiteral(": "),
                             QPoint(x + 12, baseline), layout.labelWidth,
                             total == 0 ? kNoShare : shareText(counts[i] / total),
                             QPoint(layout.shareX + column * layout.columnWidth, baseline),
                             layout.shareWidth});
    }
    return chart;
}

Chart chart(Choice choice, const QString &capacityText, const QString &usageText,
            const statsTotals::Rows &systemRows, const statsTotals::Rows &softwareRows)
{
    return chart(choice, capacityText, usageText, systemRows, softwareRows, screenLayout(choice));
}

Chart chart(Choice choice, const QString &capacityText, const QString &usageText,
            const statsTotals::Rows &systemRows, const statsTotals::Rows &softwareRows, const Layout &layout)
{
    switch (choice) {
    case Choice::storage:
        return storageChart(capacityText, usageText, layout);
    case Choice::systems:
        return breakdownChart(systemRows, layout);
    case Choice::software:
        return breakdownChart(softwareRows, layout);
    }
    return {};
}

} // namespace statsChart
