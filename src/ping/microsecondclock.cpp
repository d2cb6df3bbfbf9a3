#include "ping/microsecondclock.h"

#include <chrono>

double MicrosecondClock::Now()
{
    using namespace std::chrono;
    // One microsecond more than the time since the clock's start, so that no reading is 0.
    return double(duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count() + 1);
}
