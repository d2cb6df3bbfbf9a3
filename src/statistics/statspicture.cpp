#include "statistics/statspicture.h"

#include "render/pixelfont.h"
#include "statistics/chartingpicture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

namespace statsPicture
{

namespace
{

void setUp(chartingPicture &picture, const statsChart::Chart &chart)
{
    for (const statsChart::Value &value : chart.values)
        picture.addColoredValue(value.value, QString(), QColor::fromRgb(value.colour), QString());
    picture.chartType = 2;
    picture.yFormat = QStringLiteral("##.#/%");
    picture.showValues = true;
    picture.title = QString();
    picture.pieCentreX = chart.layout.pieCentreX;
    picture.pieHeight = chart.layout.pieHeight;
}

// The pie, then the legend over it, onto g within the picture's size.
void paint(QPainter &g, chartingPicture &picture, const statsChart::Chart &chart, const QString &font)
{
    picture.drawChart(g);

    // The legend keeps the bold style the chart left and sets its own size, font and colour.
    chartingPicture::Graphics &style = picture.graphics();
    style.textSize = chart.layout.textSize;
    style.font = font;
    style.colour = QColor(50, 50, 50);
    const QFont legendFont = pixelFont(style.textSize, font, style.bold);
    const QFontMetricsF metrics(legendFont);

    g.save();
    g.setClipRect(QRect(0, 0, picture.width(), picture.height()), Qt::IntersectClip);
    g.setFont(legendFont);
    // A text wider than its room (none for 0) is condensed onto one line, squeezed sideways into it.
    const auto drawFitted = [&g, &metrics](QPoint at, int room, const QString &text) {
        const double width = metrics.horizontalAdvance(text);
        if (room <= 0 || width <= room) {
            g.drawText(at, text);
            return;
        }
        g.save();
        g.translate(at);
        g.scale(room / width, 1.0);
        g.drawText(QPointF(0, 0), text);
        g.restore();
    };
    for (const statsChart::LegendRow &row : chart.legend) {
        g.fillRect(row.swatch, QColor::fromRgb(row.colour));
        g.setPen(style.colour);
        drawFitted(row.labelAt, row.labelWidth, row.label);
        drawFitted(row.shareAt, row.shareWidth, row.share);
    }
    g.restore();
}

} // namespace

std::shared_ptr<chartingPicture> make(const statsChart::Chart &chart, QSize size, const QString &font,
                                      qreal ratio)
{
    auto picture = std::make_shared<chartingPicture>(size.width(), size.height(), 32, ratio);
    setUp(*picture, chart);
    QPainter g(&picture->image());
    paint(g, *picture, chart, font);
    return picture;
}

void draw(QPainter &g, const statsChart::Chart &chart, QSize size, const QString &font)
{
    // The chart picture keeps the settings and the drawing state; its own picture is left blank.
    chartingPicture picture(size.width(), size.height());
    setUp(picture, chart);
    paint(g, picture, chart, font);
}

} // namespace statsPicture
