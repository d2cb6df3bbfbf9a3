#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

// Where a pie chart's slices and ring lie in a chart of a given size. The pie's centre stands 60 points
// from the left edge and halfway down; angle 0 points straight down and angles grow toward the right, so
// the first slice starts at the bottom and the slices follow one another counterclockwise on the screen.
namespace pieGeometry
{

struct Slice {
    // The angles in radians where the slice begins and ends; a slice ending at or before its beginning
    // covers nothing, one spanning a full turn or more covers the whole pie.
    double from = 0;
    double to = 0;
    quint32 colour = 0; // 0xAARRGGBB
};

struct Pie {
    QPoint centre;
    int diameter = 0;
    QRect ring;          // the rectangle whose oval is drawn around the pie
    QList<Slice> slices; // one per value, in the order of the values; none when the total is 0
};

// The pie of the values, each with its colour, in a chart width by height points. The total is the
// running whole-number sum of the values; a slice covers the share value / total of the full turn, from
// where the running total before it stands, and the last one ends where the first begins. A total of 0,
// a pie without room or a value that is not finite (taken as 0 first) never gives an angle that is not a
// number.
Pie pie(const QList<double> &values, const QList<quint32> &colours, int width, int height);

} // namespace pieGeometry
