#include "editor/gridvalues.h"

#include "document/globalcode.h"
#include "document/mapfile.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace globalCode
{

namespace
{
QList<int> positions(int grid, double extent)
{
    extent = std::min(extent, double(kMaxPageSide)); // no page is larger
    QList<int> values;
    qint64 value = 0;
    do {
        value += grid;
        values.append(int(std::min<qint64>(value, std::numeric_limits<int>::max())));
    } while (double(value) < extent && value < std::numeric_limits<int>::max());
    return values;
}
} // namespace

void setGridValues()
{
    gGridPosH.clear();
    gGridPosV.clear();
    // A grid below one whole point has no positions: its list would never reach the page edge.
    const double whole = std::trunc(gGridSize);
    if (!(whole >= 1))
        return;
    const int grid = int(std::min(whole, double(std::numeric_limits<int>::max())));
    gGridPosH = positions(grid, gCurPageWidth);
    gGridPosV = positions(grid, gCurPageHeight);
}

} // namespace globalCode
