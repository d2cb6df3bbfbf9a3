/*
 * Gives random fractions from a replacement function while one is set, else from Qt's global
 * generator.
 */
#include "document/randomsource.h"

#include <QRandomGenerator>

namespace globalCode
{

namespace
{
std::function<double()> &source()
{
    // A function-local static, so it exists before any call reaches it.
    static std::function<double()> installed;
    return installed;
}
} // namespace

double randomFraction()
{
    if (source())
        return source()();
    return QRandomGenerator::global()->generateDouble();
}

void setRandomSource(std::function<double()> replacement)
{
    source() = std::move(replacement);
}

} // namespace globalCode
