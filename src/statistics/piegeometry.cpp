#include "statistics/piegeometry.h"

#include "statistics/chartnumbers.h"

#include <cmath>

namespace pieGeometry
{

namespace
{

constexpr double kPi = 3.1415926;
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
    const int diameter = width < height ? width : height - 10;
    pie.centre = QPoint(kCentreX, cy);
    pie.diameter = diameter;
    pie.ring = QRect(wholeNumber(kCentreX - diameter / 2.0 - 1), wholeNumber(cy - diameter / 2.0 - 1),
                     diameter + 2, diameter + 2);

    int total = 0;
    for (double value : values)
        total = wholeNumber(total + finite(value));
    if (total == 0 || diameter <= 0)
        return pie;

    const double step = diameter / 4.0;
    const auto pointAt = [&](double angle) {
        return QPoint(wholeNumber(kCentreX + std::sin(angle) * diameter / 2.0),
                      wholeNumber(cy + std::cos(angle) * diameter / 2.0));
    };
    const double turn = 2 * kPi / total;

    int start = 0;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const double value = finite(values[i]);
        Slice slice;
        slice.colour = i < colours.size() ? colours[i] : 0;
        slice.corners.append(pie.centre);
        const double first = std::trunc(start * step);
        const double last = (start + value) * step;
        const double count = std::floor(last - first) + 1;
        if (count > kMaxRimPoints) {
            const double from = first / step * turn;
            const double to = (start + value) * turn;
            for (int j = 0; j < kMaxRimPoints; ++j)
                slice.corners.append(pointAt(from + (to - from) * j / (kMaxRimPoints - 1)));
        } else {
            for (double k = first; k <= last; ++k)
                slice.corners.append(pointAt(k / step * turn));
        }
        slice.rimPoints = int(slice.corners.size() - 1);
        const bool lastValue = i == values.size() - 1;
        slice.corners.append(pointAt(lastValue ? 0.0 : (start + value) * turn));
        pie.slices.append(slice);
        start = wholeNumber(start + value);
    }
    return pie;
}

} // namespace pieGeometry
