/*
 * Draws the statistics page from top to bottom at fixed points: an optional centred title over a
 * double rule, the three totals beside bold labels in a grey rounded box, then bold headings over
 * three grey column boxes holding the breakdowns. The surface keeps its font and ink between
 * calls, so each step sets bold, size and ink before it draws, and puts the ink back to black
 * after each grey box.
 */
#include "printing/statsprintout.h"

#include "document/labelplace.h"
#include "printing/printsurface.h"
#include "printing/wholepoints.h"
#include "strings/localization.h"

#include <QColor>
#include <algorithm>

namespace printing
{

namespace
{

const QColor kBoxInk(180, 180, 180);
constexpr int kTotalsLeft = 5, kTotalsTop = 25, kTotalsWidth = 350, kTotalsHeight = 56;
// Rows per breakdown: the last one, row 43, stands at baseline 120 + 14 * 43 = 722.
constexpr int kMaxRows = 44;

struct Column {
    int x0, width0, x1, width1;
};

// Each row's two cells go at x0 and x1, each condensed into its own width. Rows past kMaxRows are
// left out, and a row with fewer than two cells prints empty text for the missing ones.
void drawBreakdown(PrintSurface &surface, const statsTotals::Rows &rows, const Column &column)
{
    const qsizetype shown = std::min<qsizetype>(rows.size(), kMaxRows);
    for (qsizetype i = 0; i < shown; ++i) {
        const int baseline = 120 + 14 * int(i);
        surface.drawCondensedText(column.x0, baseline, column.width0, rows[i].value(0));
        surface.drawCondensedText(column.x1, baseline, column.width1, rows[i].value(1));
    }
}

} // namespace

void printStatsPage(PrintSurface &surface, const StatsPage &page)
{
    const int width = surface.width();
    surface.setInk(Qt::black);
    surface.setFontName(page.fontName);
    surface.setItalic(false);

    surface.setTextSize(14);
    surface.setBold(true);
    if (!page.fileName.isEmpty()) {
        const QString title = localization::kMainStatsStatic07() + u'"' + page.fileName + u'"';
        // The title is centred: a title 200 points wide on a 540-point width starts at 270 - 100 =
        // 170.
        surface.drawText(whole(width / 2.0 - surface.textWidth(title) / 2.0), 15, title);
    }
    surface.setBold(false);
    surface.drawLine(5, 18, width, 18);
    surface.drawLine(5, 20, width, 20);

    surface.setTextSize(10);
    surface.setInk(kBoxInk);
    surface.frameRoundRect(kTotalsLeft, kTotalsTop, kTotalsWidth, kTotalsHeight, 10, 10);
    surface.setInk(Qt::black);
    surface.setBold(true);
    const QString labels[] = {localization::kMainStatsStatic01(), localization::kMainStatsStatic02(),
                              localization::kMainStatsStatic03()};
    double labelsWidth = 0;
    for (int i = 0; i < 3; ++i) {
        surface.drawText(10, 40 + 15 * i, labels[i]);
        labelsWidth = std::max(labelsWidth, surface.textWidth(vantor::labelInk(labels[i])));
    }
    surface.setBold(false);
    // One column for the values: right of the usage label measured plain, or further right where the
    // labels as drawn, bold, would reach it.
    const int valuesX = vantor::valueAfterLabel(whole(surface.textWidth(labels[2]) + 20), 10, labelsWidth,
                                                surface.textWidth(QStringLiteral(" ")));
    // The values are drawn plain in the 10-point font, on the same baselines as their labels (40,
    // 55 and 70).
    for (int i = 0; i < 3; ++i)
        surface.drawText(valuesX, 40 + 15 * i, page.totals[i]);

    surface.setBold(true);
    surface.drawText(5, 100, localization::kMainStatsStatic04());
    surface.drawText(165, 100, QStringLiteral("#"));
    surface.drawText(200, 100, localization::kMainStatsStatic05());
    surface.drawText(360, 100, QStringLiteral("#"));
    surface.drawText(395, 100, localization::kMainStatsStatic06());
    surface.drawText(530, 100, localization::kMainStatsStatic08());
    surface.setInk(kBoxInk);
    // Each box is 180 wide and runs from y 105, just below the headings at baseline 100, to the
    // bottom of the printable area.
    for (int left : {5, 200, 395})
        surface.frameRect(left, 105, 180, surface.height() - 105);
    surface.setInk(Qt::black);
    surface.setBold(false);

    drawBreakdown(surface, page.systems, {10, 150, 165, 18});
    drawBreakdown(surface, page.software, {205, 150, 360, 18});
    drawBreakdown(surface, page.devices, {400, 130, 530, 38});
}

} // namespace printing
