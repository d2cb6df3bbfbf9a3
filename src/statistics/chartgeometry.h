#pragma once

#include <QLine>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>

// Where the parts of a bar or line chart lie: the scale, the grid with its labels, the bars, the line's
// points, the value texts and the tags under the values. Text sizes come from the caller's measures, so
// the same geometry serves every surface.
namespace chartGeometry
{

struct TextMeasure {
    std::function<double(const QString &text)> width;
    // The height of the text wrapped to the given width.
    std::function<double(const QString &text, int wrapWidth)> height;
};

// The vertical room of a chart picture: chartYMargin 10 and chartLabelHeight 6 below the grid.
inline constexpr int kYMargin = 10;
inline constexpr int kLabelHeight = 6;

struct Scale {
    double max = 0; // never below 0; only ever widens from one drawing to the next
    double min = 0; // never above 0
    int numberOfLines = 0;
    double yscale = 0;   // points per unit of value
    double interval = 0; // points between grid lines
    // A span or a number of grid lines of 0 leaves nothing to place on the scale.
    bool usable() const { return numberOfLines > 0 && max - min > 0; }
};

// The scale after the values widen the previous range (max and min of earlier drawings, 0 at first).
// yscale and interval are 0 when the scale is not usable.
Scale scale(const QList<double> &values, double previousMax, double previousMin, int chartHeight);

struct GridLine {
    QLine line;
    QString label;
    QPoint labelAt; // left end and baseline
};

struct Grid {
    int xOffset = 0;
    int top = 0;    // y of the top grid line
    int bottom = 0; // y of the bottom grid line, the base of the bars
    double chartWidth = 0;
    QList<GridLine> lines; // none when the scale is not usable
};

// The grid of a chart picture pictureWidth wide; chartWidth is narrowed by the labels' room.
Grid grid(const Scale &scale, double chartWidth, int pictureWidth, const QString &format,
          const TextMeasure &measure);

struct ValueText {
    QString text;
    QPoint at;           // left end and baseline
    bool inside = false; // white inside its bar; otherwise black
    int wrapWidth = 0;   // 0: drawn on one line
};

struct Bar {
    QRect rect; // filled in the value's colour; a negative value's bar hangs below the base
    ValueText value;
};

// The bars of the values; none when the scale is not usable or there are no values.
QList<Bar> bars(const QList<double> &values, const Scale &scale, const Grid &grid, bool showValues,
                const QString &format, const TextMeasure &measure);

struct LinePoint {
    QPoint at;
    ValueText value;
};

// The points of a line chart; none when the scale is not usable or there are no values.
QList<LinePoint> linePoints(const QList<double> &values, const Scale &scale, const Grid &grid,
                            int chartHeight, int pictureWidth, bool showValues, const QString &format,
                            const TextMeasure &measure);

// The text cut at its end until narrower than width, followed by "..."; a text narrower than width, or
// any text when forceWhole is set, stays whole. A width of 0 or less gives "..." alone.
QString shortened(const QString &text, int width, bool forceWhole, const TextMeasure &measure);

struct Tag {
    QString text;
    QPoint at; // left end and baseline
};

// The tags under the values, one per value: under its bar (bar chart) or starting left of its point.
QList<Tag> tags(const QList<QString> &tagTexts, const Grid &grid, int pictureHeight, bool barChart,
                bool forceWhole, const TextMeasure &measure);

} // namespace chartGeometry
