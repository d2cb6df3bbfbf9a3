/*
 * Reads time from a clock function installed at run time, else from the platform's steady clock.
 */
#include "document/clocksource.h"

#include <chrono>

namespace globalCode
{

namespace
{
std::function<qint64()> &installed()
{
    static std::function<qint64()> clock;
    return clock;
}
} // namespace

qint64 steadyMilliseconds()
{
    // An empty function tests false, so the platform clock answers.
    if (installed())
        return installed()();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void setSteadyClock(std::function<qint64()> clock)
{
    installed() = std::move(clock);
}

} // namespace globalCode
