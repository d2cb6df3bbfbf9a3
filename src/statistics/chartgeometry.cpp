/*
 * Turns chart values into drawing coordinates without drawing anything. Callers run scale first,
 * then grid on that scale, then bars or linePoints and tags on both. Grid's xOffset, bottom and
 * narrowed chartWidth are what place every bar, point and tag. Text widths and heights come only
 * through the caller's TextMeasure, and shortened assumes prefix widths never shrink as the prefix
 * grows. Non-finite values are skipped when scaling and drawn as 0.
 */
#include "statistics/chartgeometry.h"

#include "statistics/chartnumbers.h"

#include <cmath>

namespace chartGeometry
{

using chartNumbers::wholeNumber;

Scale scale(const QList<double> &values, double previousMax, double previousMin, int chartHeight)
{
    Scale scale;
    // Starting from the previous range clamped to include 0 means the range only widens between
    // drawings and always contains the zero line.
    scale.max = std::max(0.0, previousMax);
    scale.min = std::min(0.0, previousMin);
    for (double value : values) {
        if (!std::isfinite(value))
            continue;
        // A value above max is at least 0, so it can never also be below min, which is at most 0;
        // the else is enough.
        if (scale.max < value)
            scale.max = value;
        else if (value < scale.min)
            scale.min = value;
    }
    const double span = scale.max - scale.min;
    // Small spans get one line per whole unit, and anything from 4 up gets 4 lines. For example,
    // with span 10 and chartHeight 200, room is 200-10-6 = 184, so yscale is 18.4 and interval is
    // 46.
    scale.numberOfLines = span < 4 ? wholeNumber(span) : 4;
    if (scale.usable()) {
        const double room = chartHeight - kYMargin - kLabelHeight;
        scale.yscale = room / span;
        scale.interval = room / scale.numberOfLines;
    }
    return scale;
}

Grid grid(const Scale &scale, double chartWidth, int pictureWidth, const QString &format,
          const TextMeasure &measure)
{
    Grid grid;
    grid.xOffset = wholeNumber(measure.width(chartNumbers::format(scale.max, format)) + 5);
    if (scale.usable()) {
        for (int i = 0; i <= scale.numberOfLines; ++i) {
            // Each line sits half the margin below the previous one plus its interval. With
            // interval 46 the ys are 5, 51, 97, 143 and 189, so top is 5 and bottom is 189.
            const double y = scale.interval * i + kYMargin / 2.0;
            if (i == 0)
                grid.top = wholeNumber(y);
            else if (i == scale.numberOfLines)
                grid.bottom = wholeNumber(y);
            // Labels count down from max at the top line to 0 at the bottom line. With max 10 and
            // 4 lines they are 10, 7.5, 5, 2.5 and 0.
            const double label = (scale.numberOfLines - i) * (scale.max / scale.numberOfLines);
            GridLine line;
            line.label = chartNumbers::format(label, format);
            // The label's right end stops 5 points left of xOffset, where its line begins. The
            // line then runs to 5 points short of the picture's right edge.
            line.labelAt =
                QPoint(wholeNumber(grid.xOffset - (measure.width(line.label) + 5)), wholeNumber(y + 4));
            line.line = QLine(grid.xOffset, wholeNumber(y), pictureWidth - 5, wholeNumber(y));
            grid.lines.append(line);
        }
    }
    grid.chartWidth = chartWidth - grid.xOffset;
    return grid;
}

QList<Bar> bars(const QList<double> &values, const Scale &scale, const Grid &grid, bool showValues,
                const QString &format, const TextMeasure &measure)
{
    QList<Bar> bars;
    if (!scale.usable() || values.isEmpty())
        return bars;
    // Each value gets a slot 2d wide, and its bar is d wide.
    const double d = grid.chartWidth / (2.0 * values.size());
    const int x0 = wholeNumber(d + grid.xOffset + 10);
    for (qsizetype i = 0; i < values.size(); ++i) {
        const double value = std::isfinite(values[i]) ? values[i] : 0.0;
        Bar bar;
        // d*(2i-1)+x0 equals 2d*i + xOffset + 10. With chartWidth 400 and 4 values, d is 50, so
        // bar 0 starts at xOffset+10 and bar 1 at xOffset+110.
        const int x = wholeNumber(d * (2 * i - 1) + x0);
        const int w = wholeNumber(d);
        const int h = wholeNumber(value * scale.yscale);
        bar.rect = h >= 0 ? QRect(x, grid.bottom - h, w, h) : QRect(x, grid.bottom, w, -h);
        if (showValues) {
            ValueText &text = bar.value;
            text.text = chartNumbers::format(value, format);
            const int tx = wholeNumber(x + w / 2.0 - measure.width(text.text) / 2.5);
            const double th = measure.height(text.text, w);
            // The text goes inside the bar, roughly centred vertically, only when its height
            // wrapped to the bar's width is less than the bar's height. Every other case,
            // including every negative bar, puts it outside, wrapped 8 points wider.
            if (th < h) {
                text.inside = true;
                text.at = QPoint(tx, wholeNumber(grid.bottom - h + h / 2.0 + th / 2.5));
            } else {
                const double th2 = measure.height(text.text, w + 8);
                text.at = QPoint(tx, wholeNumber(grid.bottom - h - th2));
                text.wrapWidth = w + 8;
            }
        }
        bars.append(bar);
    }
    return bars;
}

QList<LinePoint> linePoints(const QList<double> &values, const Scale &scale, const Grid &grid,
                            int chartHeight, int pictureWidth, bool showValues, const QString &format,
                            const TextMeasure &measure)
{
    QList<LinePoint> points;
    if (!scale.usable() || values.isEmpty())
        return points;
    const double u = grid.chartWidth / values.size();
    for (qsizetype i = 0; i < values.size(); ++i) {
        const double value = std::isfinite(values[i]) ? values[i] : 0.0;
        LinePoint point;
        point.at = QPoint(
            wholeNumber(u * i + grid.xOffset),
            wholeNumber(chartHeight - kYMargin / 2.0 - kLabelHeight - (value - scale.min) * scale.yscale));
        if (showValues) {
            ValueText &text = point.value;
            text.text = chartNumbers::format(value, format);
            const int tw = wholeNumber(measure.width(text.text));
            const double th = measure.height(text.text, pictureWidth);
            int ty = wholeNumber(point.at.y() - th * 1.5);
            // The text normally sits 1.5 text heights above the point. If that would cross the top
            // grid line it moves down by 6 heights, ending 4.5 heights below the point.
            if (ty < grid.top)
                ty = wholeNumber(ty + th * 1.5 * 4);
            text.at = QPoint(wholeNumber(point.at.x() - tw / 2.0), ty);
        }
        points.append(point);
    }
    return points;
}

QString shortened(const QString &text, int width, bool forceWhole, const TextMeasure &measure)
{
    if (forceWhole || measure.width(text) < width)
        return text;
    // Prefix widths grow with their length: find the longest prefix narrower than width.
    qsizetype low = 0;
    qsizetype high = text.size();
    // The midpoint rounds up, so low always moves and the loop ends. low stays the longest prefix
    // known to be narrower than width, and it is 0 when even one character is too wide.
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (measure.width(text.left(middle)) < width)
            low = middle;
        else
            high = middle - 1;
    }
    return text.left(low) + QStringLiteral("...");
}

QList<Tag> tags(const QList<QString> &tagTexts, const Grid &grid, int pictureHeight, bool barChart,
                bool forceWhole, const TextMeasure &measure)
{
    QList<Tag> tags;
    if (tagTexts.isEmpty())
        return tags;
    const double d = grid.chartWidth / (2.0 * tagTexts.size());
    const int x1 = wholeNumber(d + grid.xOffset);
    const int baseline = pictureHeight - 2;
    for (qsizetype i = 0; i < tagTexts.size(); ++i) {
        Tag tag;
        tag.text = shortened(tagTexts[i], wholeNumber(d * 2), forceWhole, measure);
        // This gives 2d*i + xOffset, the start of slot i, which is also x of line point i because
        // linePoints' u equals 2d.
        const int c = wholeNumber(d * (2 * i - 1) + x1);
        const double width = measure.width(tag.text);
        // A bar spans c+10 to c+10+d, so c+d/2+10 is its centre and the tag is shifted left by
        // about half its width. A line tag starts a third of its width left of the point.
        const int x = barChart ? wholeNumber(c + d / 2 - width / 2.5 + 10) : wholeNumber(c - width / 3);
        tag.at = QPoint(x, baseline);
        tags.append(tag);
    }
    return tags;
}

} // namespace chartGeometry
