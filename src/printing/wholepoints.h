#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace printing
{

// Measured and scaled values become whole points by taking the nearest one, throughout the printouts:
// words laid out one after the other then stand at most half a point from where the font puts them.
inline int whole(double value)
{
    if (std::isnan(value))
        return 0;
    return int(std::clamp(std::round(value), double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

} // namespace printing
