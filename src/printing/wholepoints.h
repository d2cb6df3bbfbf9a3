#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace printing
{

// Measured and scaled values become whole points by dropping the fraction, throughout the printouts, as
// the map drawing does.
inline int whole(double value)
{
    if (std::isnan(value))
        return 0;
    return int(std::clamp(std::trunc(value), double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

} // namespace printing
