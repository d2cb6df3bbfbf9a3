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
    picture->drawChart();

    // The legend keeps the bold style the chart left and sets its own size, font and colour.
    chartingPicture::Graphics &g = picture->graphics();
    g.textSize = 9;
    g.font = font;
    g.colour = QColor(50, 50, 50);
    const QFont legendFont = pixelFont(g.textSize, font, g.bold);
    const QFontMetricsF metrics(legendFont);

    QPainter painter(&picture->image());
    painter.setFont(legendFont);
    for (const statsChart::LegendRow &row : chart.legend) {
        painter.fillRect(row.swatch, QColor::fromRgb(row.colour));
        painter.setPen(g.colour);
        const double width = metrics.horizontalAdvance(row.label);
        if (row.labelWidth > 0 && width > row.labelWidth) {
            // Condensed onto one line: squeezed sideways into the label's width.
            painter.save();
            painter.translate(row.labelAt);
            painter.scale(row.labelWidth / width, 1.0);
            painter.drawText(QPointF(0, 0), row.label);
            painter.restore();
        } else {
            painter.drawText(row.labelAt, row.label);
        }
        painter.drawText(row.shareAt, row.share);
    }
    return picture;
}

} // namespace statsPicture
