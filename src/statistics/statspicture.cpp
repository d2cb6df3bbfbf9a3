/*
 * Draws a chart into a new chartingPicture as large as the chart area, at 32 bits and the given
 * pixel ratio. Each value is added with its colour, the picture's chart settings are set, and the
 * picture draws its own chart first. The legend is then painted with the same painter over that
 * image, in a 9-point font made from the document's font.
 */
#include "statistics/statspicture.h"

#include "render/pixelfont.h"
#include "statistics/chartingpicture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

namespace statsPicture
{

std::shared_ptr<chartingPicture> make(const statsChart::Chart &chart, QSize size, const QString &font,
                                      qreal ratio)
{
    auto picture = std::make_shared<chartingPicture>(size.width(), size.height(), 32, ratio);
    for (const statsChart::Value &value : chart.values)
        picture->addColoredValue(value.value, QString(), QColor::fromRgb(value.colour), QString());
    picture->chartType = 2;
    picture->yFormat = QStringLiteral("##.#/%");
    picture->showValues = true;
    picture->title = QString();
    // The painter stays on the picture's image until the function returns, so the legend lands on
    // top of what drawChart painted.
    QPainter g(&picture->image());
    picture->drawChart(g);

    // The legend keeps the bold style the chart left and sets its own size, font and colour.
    chartingPicture::Graphics &style = picture->graphics();
    style.textSize = 9;
    style.font = font;
    style.colour = QColor(50, 50, 50);
    // The legend font takes the bold flag left in the picture's graphics, and the metrics use this
    // same font, so the measured widths match the drawn text.
    const QFont legendFont = pixelFont(style.textSize, font, style.bold);
    const QFontMetricsF metrics(legendFont);

    g.setFont(legendFont);
    for (const statsChart::LegendRow &row : chart.legend) {
        g.fillRect(row.swatch, QColor::fromRgb(row.colour));
        g.setPen(style.colour);
        const double width = metrics.horizontalAdvance(row.label);
        if (row.labelWidth > 0 && width > row.labelWidth) {
            // Condensed onto one line: squeezed sideways into the label's width.
            g.save();
            g.translate(row.labelAt);
            // Translating first makes the squeeze keep the label's left end and baseline at
            // labelAt. A 150-wide label in a width of 100 is scaled to 0.667 sideways, and restore
            // undoes both for the next row.
            g.scale(row.labelWidth / width, 1.0);
            g.drawText(QPointF(0, 0), row.label);
            g.restore();
        } else {
            g.drawText(row.labelAt, row.label);
        }
        // The share is drawn at full width at its own point, whether or not the label was
        // squeezed.
        g.drawText(row.shareAt, row.share);
    }
    return picture;
}

} // namespace statsPicture
