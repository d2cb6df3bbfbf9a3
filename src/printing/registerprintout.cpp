#include "printing/registerprintout.h"

#include "document/textrules.h"
#include "printing/pageflow.h"
#include "printing/printsurface.h"

#include <QColor>

namespace printing
{

namespace
{

const QColor kRuleInk(150, 150, 150);
constexpr int kFirstBaseline = 30;

void drawHeading(PrintSurface &surface)
{
    surface.setBold(true);
    surface.drawText(5, 12, QStringLiteral("Software Title"));
    surface.drawText(150, 12, QStringLiteral("Ver."));
    surface.drawText(195, 12, QStringLiteral("Serial Number"));
    surface.drawText(500, 12, QStringLiteral("Assigned User"));
    surface.setBold(false);
    surface.drawLine(5, 16, surface.width(), 16);
}

void drawRule(PrintSurface &surface, int x, int baseline)
{
    surface.setInk(kRuleInk);
    surface.drawLine(x, baseline + 1, surface.width(), baseline + 1);
    surface.setInk(Qt::black);
}

// The white blank that cuts off the cell before it at x, with the row's rule drawn again over it, and
// then the cell.
void drawCell(PrintSurface &surface, int x, int baseline, const QString &text)
{
    surface.setInk(Qt::white);
    surface.fillRect(x - 5, baseline - surface.textAscent(), 250, 15);
    drawRule(surface, x - 5, baseline);
    surface.drawText(x, baseline, text);
}

QString titleText(const QStringList &cells)
{
    const QString &marker = cells.value(4);
    if (marker.isEmpty() || vantor::sameText(marker, u"master"))
        return cells.value(0).trimmed();
    return cells.value(0);
}

} // namespace

bool printRegisterPages(PrintSurface &surface, const QList<QStringList> &rows, const PageRange &range,
                        const QString &fontName)
{
    PageFlow pages(surface, range);
    surface.setInk(Qt::black);
    surface.setFontName(fontName);
    surface.setTextSize(9);
    surface.setItalic(false);
    drawHeading(surface);
    int baseline = kFirstBaseline;

    for (const QStringList &cells : rows) {
        drawRule(surface, 5, baseline);
        surface.drawText(5, baseline, titleText(cells));
        drawCell(surface, 150, baseline, cells.value(1));
        drawCell(surface, 195, baseline, cells.value(2));
        drawCell(surface, 500, baseline, cells.value(3));

        baseline += surface.textAscent() + 6;
        // The test follows every line, the last included: a page filled to its end is followed by one
        // that carries the heading alone.
        if (baseline >= surface.height()) {
            if (!pages.breakPage())
                return !pages.failed();
            drawHeading(surface);
            baseline = kFirstBaseline;
        }
    }
    return !pages.failed();
}

} // namespace printing
