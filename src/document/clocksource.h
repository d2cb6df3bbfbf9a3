#pragma once

#include <QtGlobal>
#include <functional>

// Where the program reads the passing of time from; tests put a scripted clock in its place.
namespace globalCode
{

// Milliseconds on a clock that never goes back, counted from an arbitrary start.
qint64 steadyMilliseconds();

// Replaces the clock; an empty function puts the platform's clock back.
void setSteadyClock(std::function<qint64()> clock);

} // namespace globalCode
