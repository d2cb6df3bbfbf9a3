#include "editor/handscroll.h"

#include "document/textrules.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

namespace mapScroll
{

namespace
{

double field(const QString &pair, int index)
{
    return vantor::numericValue(pair.section(u'/', index, index));
}

int whole(double value)
{
    return int(std::clamp(std::trunc(value), double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

} // namespace

BarValues handScrollValues(const QString &mouseScroll, const QString &scrollBarPos, int x, int y)
{
    BarValues values;
    values.horizontal = whole(field(scrollBarPos, 0) - (double(x) - field(mouseScroll, 0)));
    values.vertical = whole(field(scrollBarPos, 1) - (double(y) - field(mouseScroll, 1)));
    return values;
}

} // namespace mapScroll
