#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

// Where a pie chart's slices and ring lie in a chart of a given size. The pie's centre stands 60 points
// from the left edge and halfway down; angle 0 points straight down and angles grow toward the right, so
// the first slice starts at the bottom and the slices follow one another counterclockwise on the screen.
namespace pieGeometry
{

// The most rim points one slice gets; a larger slice spreads this many evenly from its start angle to
// its end angle instead of one point per step.
inline constexpr int kMaxRimPoints = 65536;

struct Slice {
    QList<QPoint> corners; // the centre, the rim points, then the end point
    int rimPoints = 0;     // how many of the corners lie on the rim between centre and end point
    quint32 colour = 0;    // 0xAARRGGBB
};

struct Pie {
    QPoint centre;
    int diameter = 0;
    QRect ring;          // the rectangle whose oval is drawn around the pie
    QList<Slice> slices; // one per value, in the order of the values; none when the total is 0
};

// The pie of the values, each with its colour, in a chart width by height points. The total is the
// running whole-number sum of the values; a slice covers the share value / total of the full turn and
// gets (diameter / 4) rim points per unit of value. A total of 0, a pie without room or a value that is
// not finite (taken as 0 first) never gives a point that is not a number.
Pie pie(const QList<double> &values, const QList<quint32> &colours, int width, int height);

} // namespace pieGeometry
