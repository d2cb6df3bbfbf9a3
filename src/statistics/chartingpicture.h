#pragma once

#include "statistics/chartgeometry.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QVariantMap>

class QPainter;

// An off-screen chart: a picture that holds values, each with a caption, a colour and a tag, and draws a
// bar (chartType 1), pie (2) or line (3) chart of them into itself; any other type draws the grid alone.
// Make it, add the values, set the public settings, call drawChart(), then show image() or draw on it.
//
// The picture's own drawing state (colour, text size, bold, pen width) lasts from one drawing step to the
// next: after drawChart() text is bold at size 11 in RGB(100,100,100), which whatever is drawn onto the
// picture afterwards inherits unless it sets its own.
class chartingPicture
{
  public:
    struct Graphics {
        QColor colour = Qt::black;
        int textSize = 12;
        bool bold = false;
        QString font; // empty: the default font
        int penWidth = 1;
    };

    // A picture of width by height points, held at pixelRatio pixels a point (that of the screen it is
    // shown on; at least one, at most 16) so that a dense screen shows it sharp: it is drawn in points.
    chartingPicture(int width, int height, int depth = 32, qreal pixelRatio = 1);
    virtual ~chartingPicture();
    chartingPicture(const chartingPicture &) = delete;
    chartingPicture &operator=(const chartingPicture &) = delete;

    virtual void addColoredValue(double value, const QString &caption, const QColor &colour,
                                 const QString &tag);
    // A value with a random colour and no tag.
    virtual void addValue(double value, const QString &caption);
    virtual void clearValues();
    // Draws the chart anew and puts the drawn picture on the clipboard; the picture it put there.
    virtual QImage copyChart();
    virtual void drawChart();
    // Draws the chart as drawChart() draws it, but onto g, in points from g's origin, within the picture's
    // size: the picture itself is left as it is.
    void drawChart(QPainter &g);
    // Shows the print dialog set up from pageSetup and, when the user confirms, draws the chart anew and
    // prints it, one point per pixel, at the top left of the page's printable area. A cancelled print
    // leaves the picture and the printer untouched.
    virtual void printChart();

    // Fills the picture from the header down with a gradient from RGB(170,204,233) at the top to white at
    // the bottom.
    void setGradient();

    // In points.
    int width() const { return size_.width(); }
    int height() const { return size_.height(); }
    const QImage &image() const { return image_; }
    QImage &image() { return image_; }
    Graphics &graphics() { return graphics_; }
    const Graphics &graphics() const { return graphics_; }

    const QList<double> &values() const { return values_; }
    const QList<QString> &captions() const { return captions_; }
    const QList<QString> &yTag() const { return yTag_; }
    // The scale and grid of the last drawing.
    const chartGeometry::Scale &scale() const { return scale_; }
    const chartGeometry::Grid &grid() const { return grid_; }
    int chartHeight() const { return chartHeight_; }

    // Public settings.
    QColor chartColor = Qt::black; // no drawing reads it
    int chartLineWidth = 0;
    int chartType = 0;
    QList<int> valueB;
    QList<int> valueG;
    QList<int> valueR;
    QString yFormat;
    int headerHeight = 0;
    bool showValues = false;
    bool useRandomColors = false;
    bool forceNoEllipse = false;
    QList<QVariantMap> tempData; // no drawing reads it
    QColor titleColor = Qt::black;
    QString title;
    // The printer settings that printChart() hands to the print dialog, as a page setup text (the form
    // the page setup command keeps); empty leaves the dialog its defaults.
    QString pageSetup;

  private:
    // Each draws onto g with the inner chart's top-left corner at g's origin, g's state kept.
    void drawHeader(QPainter &g);
    void setYScale();
    void drawChartLines(QPainter &g);
    void barChart(QPainter &g);
    void lineChart(QPainter &g);
    void pieChart(QPainter &g);
    void createXAxisTags(QPainter &g, bool bars);
    QColor randomColor() const;
    QColor valueColour(qsizetype i) const;
    chartGeometry::TextMeasure measure() const;

    QSize size_;
    QImage image_;
    QSize chartSize_; // the inner chart's size in points, at the last drawing
    Graphics graphics_;
    QList<double> values_;
    QList<QString> captions_;
    QList<QString> yTag_;
    chartGeometry::Scale scale_;
    chartGeometry::Grid grid_;
    double chartWidth_ = 0;
    int chartHeight_ = 0;
};
