/*
 * Keeps an off-screen chart picture and the values drawn into it. Each value is spread over
 * parallel lists (value, caption, tag, red, green, blue), and adding and clearing touch all of
 * them together so one index names one value everywhere. drawChart resets the layout fields, draws
 * the header, rescales and then draws the grid, bars, pie or line through chartGeometry and
 * pieGeometry. scale_ is fed its previous max and min, so the vertical range keeps widening across
 * drawings, and clearValues does not reset it. copyChart and printChart both redraw before handing
 * the picture on.
 */
#include "statistics/chartingpicture.h"

#include "document/randomsource.h"
#include "printing/pageprinter.h"
#include "printing/printersurface.h"
#include "render/mapdrawing.h"
#include "render/pixelfont.h"
#include "statistics/chartnumbers.h"
#include "statistics/piegeometry.h"

#include <QClipboard>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace
{

using chartNumbers::wholeNumber;

QFont fontOf(const chartingPicture::Graphics &g)
{
    // Font, size and boldness come from the drawing state, so text drawn after drawHeader uses
    // whatever that state holds.
    return pixelFont(g.textSize, g.font, g.bold);
}

// Text drawn into the inner chart: size 9, plain.
QFont chartFont()
{
    chartingPicture::Graphics g;
    g.textSize = 9;
    return fontOf(g);
}

void drawWrapped(QPainter &painter, const QString &text, QPoint baseline, int wrapWidth)
{
    const QFontMetricsF metrics(painter.font());
    // Moving the rectangle up by the ascent puts the first line's baseline on the given point, as
    // drawText at a point would. The height of 100000 keeps wrapped lines from being cut, and the
    // width is at least 1.
    painter.drawText(QRectF(baseline.x(), baseline.y() - metrics.ascent(), std::max(1, wrapWidth), 100000),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
}

int channel(double fraction)
{
    return std::clamp(wholeNumber(fraction * 255), 0, 255);
}

int between(int low, int high)
{
    // The min caps the offset at high-low, so the result stays within low to high even when the
    // product reaches high-low+1.
    return low + std::min(high - low, wholeNumber(globalCode::randomFraction() * (high - low + 1)));
}

// A frame one point wide along the edges of a picture of that many points: four strips of whole points, so
// that at any pixel ratio it takes the outermost pixels, as a one-pixel pen does at a pixel a point.
void drawFrame(QPainter &painter, QSize points, const QColor &colour)
{
    const int w = points.width(), h = points.height();
    for (const QRect &strip :
         {QRect(0, 0, w, 1), QRect(0, h - 1, w, 1), QRect(0, 0, 1, h), QRect(w - 1, 0, 1, h)})
        painter.fillRect(strip, colour);
}

// A picture of that many points at the ratio, drawn in points.
QImage pictureOf(QSize points, qreal ratio)
{
    // The image is sized in pixels, and the device pixel ratio lets every later drawing call work
    // in points.
    QImage picture(globalCode::pagePixels(points, ratio), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    return picture;
}

} // namespace

chartingPicture::chartingPicture(int width, int height, int, qreal pixelRatio)
    : size_(std::max(1, width), std::max(1, height)),
      image_(pictureOf(size_, globalCode::pictureRatio(pixelRatio)))
{
    image_.fill(Qt::white);
}

chartingPicture::~chartingPicture() = default;

void chartingPicture::addColoredValue(double value, const QString &caption, const QColor &colour,
                                      const QString &tag)
{
    values_.append(value);
    captions_.append(caption);
    yTag_.append(tag);
    // Channels are kept as three int lists, and valueColour clamps each to 0-255 when reading.
    valueR.append(colour.red());
    valueG.append(colour.green());
    valueB.append(colour.blue());
}

void chartingPicture::addValue(double value, const QString &caption)
{
    const int red = channel(globalCode::randomFraction());
    const int green = channel(globalCode::randomFraction());
    const int blue = channel(globalCode::randomFraction());
    addColoredValue(value, caption, QColor(red, green, blue), QString());
}

void chartingPicture::clearValues()
{
    values_.clear();
    captions_.clear();
    yTag_.clear();
    valueR.clear();
    valueG.clear();
    valueB.clear();
}

QColor chartingPicture::valueColour(qsizetype i) const
{
    // QList::value returns 0 past the end, so a value without stored channels, or an index beyond
    // the values, reads as black.
    return QColor(std::clamp(valueR.value(i), 0, 255), std::clamp(valueG.value(i), 0, 255),
                  std::clamp(valueB.value(i), 0, 255));
}

QColor chartingPicture::randomColor() const
{
    const int red = between(30, 150);
    const int green = between(30, 150);
    const int blue = between(30, 200);
    return QColor(red, green, blue);
}

chartGeometry::TextMeasure chartingPicture::measure() const
{
    // Widths are taken on the picture's own surface, in the state the header leaves.
    const QFontMetricsF metrics(fontOf(graphics_));
    return {[metrics](const QString &text) { return metrics.horizontalAdvance(text); },
            [metrics](const QString &text, int wrapWidth) {
                return metrics
                    .boundingRect(QRectF(0, 0, std::max(1, wrapWidth), 100000),
                                  Qt::AlignLeft | Qt::TextWordWrap, text)
                    .height();
            }};
}

void chartingPicture::drawChart()
{
    QPainter painter(&image_);
    drawChart(painter);
}

void chartingPicture::drawChart(QPainter &g)
{
    // headerHeight is reset to 0 at every drawing, so the inner chart starts at the picture's top
    // and chartHeight_ is the full height.
    headerHeight = 0;
    chartWidth_ = width();
    chartHeight_ = height() - headerHeight;
    chartSize_ = QSize(std::max(1, wholeNumber(chartWidth_)), std::max(1, chartHeight_));

    g.save();
    // Clipping to the picture's size keeps everything inside those bounds even when g is a larger
    // surface.
    g.setClipRect(QRect(QPoint(0, 0), size_), Qt::IntersectClip);
    drawHeader(g);
    setYScale();
    // The inner chart covers the picture from the header down and draws nothing beyond its own edges.
    g.translate(0, headerHeight);
    g.setClipRect(QRect(QPoint(0, 0), chartSize_), Qt::IntersectClip);
    g.fillRect(QRect(QPoint(0, 0), chartSize_), QColor::fromHsvF(0, 0, 0.9f));
    // A pie (type 2) has no grid, so grid_ keeps its value from the last non-pie drawing.
    if (chartType != 2)
        drawChartLines(g);
    switch (chartType) {
    case 1:
        barChart(g);
        break;
    case 2:
        pieChart(g);
        break;
    case 3:
        lineChart(g);
        break;
    default:
        break;
    }
    drawFrame(g, chartSize_, QColor(100, 100, 100));
    g.restore();
}

void chartingPicture::drawHeader(QPainter &g)
{
    g.save();
    g.fillRect(0, 0, width(), 24, QColor(100, 100, 100));
    graphics_.textSize = 11;
    graphics_.bold = true;
    graphics_.colour = QColor(255, 255, 255);
    g.setFont(fontOf(graphics_));
    g.setPen(graphics_.colour);
    // The title's baseline sits 2 points below one line height from the top, inside the 24-point
    // band.
    g.drawText(5, wholeNumber(QFontMetricsF(g.font()).height() + 2), title);
    graphics_.colour = QColor(100, 100, 100);
    graphics_.penWidth = 1;
    drawFrame(g, size_, graphics_.colour);
    g.restore();
}

void chartingPicture::setYScale()
{
    scale_ = chartGeometry::scale(values_, scale_.max, scale_.min, chartHeight_);
}

void chartingPicture::drawChartLines(QPainter &g)
{
    // The grid has to come before bars, points and tags, because narrowing chartWidth_ to the area
    // right of the labels is what spaces them.
    grid_ = chartGeometry::grid(scale_, chartWidth_, chartSize_.width(), yFormat, measure());
    chartWidth_ = grid_.chartWidth;
    g.save();
    g.setPen(QPen(titleColor, chartLineWidth));
    g.setFont(chartFont());
    for (const chartGeometry::GridLine &line : grid_.lines) {
        g.drawText(line.labelAt, line.label);
        g.drawLine(line.line);
    }
    g.restore();
}

void chartingPicture::barChart(QPainter &g)
{
    const QList<chartGeometry::Bar> bars =
        chartGeometry::bars(values_, scale_, grid_, showValues, yFormat, measure());
    g.save();
    g.setFont(chartFont());
    for (qsizetype i = 0; i < bars.size(); ++i) {
        const chartGeometry::Bar &bar = bars[i];
        // With useRandomColors each bar gets a fresh colour at every drawing, so colours differ
        // between one drawing and the next.
        g.fillRect(bar.rect, useRandomColors ? randomColor() : valueColour(i));
        if (!showValues)
            continue;
        if (bar.value.inside) {
            g.setPen(QColor(255, 255, 255));
            g.drawText(bar.value.at, bar.value.text);
        } else {
            g.setPen(QColor(0, 0, 0));
            drawWrapped(g, bar.value.text, bar.value.at, bar.value.wrapWidth);
        }
    }
    g.restore();
    createXAxisTags(g, true);
}

void chartingPicture::lineChart(QPainter &g)
{
    const QList<chartGeometry::LinePoint> points = chartGeometry::linePoints(
        values_, scale_, grid_, chartHeight_, chartSize_.width(), showValues, yFormat, measure());
    g.save();
    for (qsizetype i = 1; i < points.size(); ++i) {
        // The segment leading into point i takes value i's colour.
        g.setPen(QPen(valueColour(i), chartLineWidth));
        g.drawLine(points[i - 1].at, points[i].at);
    }
    g.setFont(chartFont());
    g.setPen(Qt::NoPen);
    for (const chartGeometry::LinePoint &point : points) {
        g.setBrush(randomColor());
        g.setPen(Qt::NoPen);
        // The 4 by 4 dot starts 1 point left of and 2 points above the point.
        g.drawEllipse(QRect(point.at.x() - 1, point.at.y() - 2, 4, 4));
        if (showValues) {
            g.setPen(QColor(0, 0, 0));
            g.drawText(point.value.at, point.value.text);
        }
    }
    g.restore();
    createXAxisTags(g, false);
}

void chartingPicture::createXAxisTags(QPainter &g, bool bars)
{
    // When the scale is unusable no tags are drawn, even though tag texts exist.
    if (!scale_.usable())
        return;
    const QList<chartGeometry::Tag> tags =
        chartGeometry::tags(yTag_, grid_, chartSize_.height(), bars, forceNoEllipse, measure());
    g.save();
    g.setFont(chartFont());
    for (qsizetype i = 0; i < tags.size(); ++i) {
        // Tag i takes value i's stored colour even when the bars used random colours.
        g.setPen(valueColour(i));
        g.drawText(tags[i].at, tags[i].text);
    }
    g.restore();
}

void chartingPicture::pieChart(QPainter &g)
{
    QList<QRgb> colours;
    for (qsizetype i = 0; i < values_.size(); ++i)
        colours.append(valueColour(i).rgb());
    const pieGeometry::Pie pie = pieGeometry::pie(values_, colours, chartSize_.width(), chartSize_.height());
    g.save();
    g.setRenderHint(QPainter::Antialiasing);
    const QRectF disk(pie.centre.x() - pie.diameter / 2.0, pie.centre.y() - pie.diameter / 2.0, pie.diameter,
                      pie.diameter);
    // The end of the last slice is the pie's end, and every wedge is stretched to it.
    const double lastEnd = pie.slices.isEmpty() ? 0 : pie.slices.last().to;
    g.setPen(Qt::NoPen);
    for (const pieGeometry::Slice &slice : pie.slices) {
        if (slice.to <= slice.from)
            continue;
        // Each slice is filled from its start on to the pie's end and the later ones are laid over it, so
        // that neighbouring slices meet without the ground showing between their smoothed edges.
        const double sweep = std::max(slice.to, lastEnd) - slice.from;
        QPainterPath wedge;
        // A sweep of a full turn or more is drawn as the whole disk rather than as an arc.
        if (sweep >= 2 * M_PI) {
            wedge.addEllipse(disk);
        } else {
            // Qt's angles are degrees counterclockwise from three o'clock; the pie's start at six.
            wedge.moveTo(disk.center());
            wedge.arcTo(disk, qRadiansToDegrees(slice.from) - 90, qRadiansToDegrees(sweep));
            wedge.closeSubpath();
        }
        g.fillPath(wedge, QColor::fromRgb(slice.colour));
    }
    if (pie.diameter > 0) {
        g.setBrush(Qt::NoBrush);
        g.setPen(QPen(QColor::fromHsvF(0, 0, 0.4f), 2));
        // The ring is pulled in by 1 point on each side so that the 2-point pen lies inside the
        // ring's rectangle.
        g.drawEllipse(QRectF(pie.ring.adjusted(1, 1, -1, -1)));
    }
    g.restore();
}

void chartingPicture::setGradient()
{
    const auto fill = [](QImage &surface, QSize points, int from) {
        const int h = points.height();
        QPainter painter(&surface);
        for (int y = from; y < h; ++y) {
            // a grows from 0 at the top to 1 at the bottom, and b does the reverse. Row h/2 blends
            // to roughly RGB(212,230,244).
            const double a = double(y) / h;
            const double b = double(h - y) / h;
            painter.setPen(QColor(std::clamp(wholeNumber(a * 255 + b * 170), 0, 255),
                                  std::clamp(wholeNumber(a * 255 + b * 204), 0, 255),
                                  std::clamp(wholeNumber(a * 255 + b * 233), 0, 255)));
            painter.drawLine(0, y, points.width(), y);
        }
        // Row 0 is drawn again in the top colour, so it takes that colour even when from is above
        // 0 and the loop skipped it.
        painter.setPen(QColor(170, 204, 233));
        painter.drawLine(0, 0, points.width(), 0);
    };
    // Rows start at headerHeight, which is 0 after any drawChart, so the whole picture is filled.
    fill(image_, size_, headerHeight);
}

QImage chartingPicture::copyChart()
{
    // The chart is redrawn into image_ first, so the clipboard gets the current values and
    // settings.
    drawChart();
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setImage(image_);
    return image_;
}

void chartingPicture::printChart()
{
    printing::printPage(pageSetup, [this](QPagedPaintDevice &page) {
        // Drawing only inside the callback is what leaves the picture untouched when the print is
        // cancelled, and nothing is drawn when the page does not begin.
        drawChart();
        PrinterSurface surface(page);
        if (surface.beginPage())
            surface.drawPicture(image_, QRect(QPoint(0, 0), size_));
    });
}
