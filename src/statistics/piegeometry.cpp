/*
 * Places a pie in a chart of a given size and turns its values into slice angles. The centre,
 * diameter and ring come from the size alone. The values are then summed as a clamped whole
 * number, and each slice spans its value's share of a full turn from the running whole-number
 * start.
 */
#include "statistics/piegeometry.h"

#include "statistics/chartnumbers.h"

#include <algorithm>
#include <cmath>

namespace pieGeometry
{

namespace
{

constexpr double kPi = 3.14159265358979323846;
constexpr int kCentreX = 60;

double finite(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

} // namespace

Pie pie(const QList<double> &values, const QList<quint32> &colours, int width, int height)
{
    using chartNumbers::wholeNumber;
    Pie pie;
    const int cy = wholeNumber(height - height / 2.0);
    // A 120 by 100 chart gives a diameter of 90 and a centre at (60, 50), so the ring spans from
    // (14, 4) and is 92 points square.
    const int diameter = width < height ? width : height - 10;
    pie.centre = QPoint(kCentreX, cy);
    pie.diameter = diameter;
    pie.ring = QRect(wholeNumber(kCentreX - diameter / 2.0 - 1), wholeNumber(cy - diameter / 2.0 - 1),
                     diameter + 2, diameter + 2);

    int total = 0;
    for (double value : values)
        total = wholeNumber(total + finite(value));
    // The centre, diameter and ring are kept even here, and the early return means no angle ever
    // divides by a zero total.
    if (total == 0 || diameter <= 0)
        return pie;

    const double turn = 2 * kPi / total;
    int start = 0;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const double value = finite(values[i]);
        Slice slice;
        slice.colour = i < colours.size() ? colours[i] : 0;
        slice.from = start * turn;
        slice.to = (start + value) * turn;
        // The last slice closes the pie at the bottom, where the first began.
        if (i == values.size() - 1 && value > 0)
            slice.to = std::max(slice.to, 2 * kPi);
        pie.slices.append(slice);
        // The start is truncated the same way as the total, so the starts and the total rise in
        // the same whole steps.
        start = wholeNumber(start + value);
    }
    return pie;
}

} // namespace pieGeometry
