#pragma once

// A steady clock counting microseconds, always positive: round trips are differences of its readings.
class MicrosecondClock
{
  public:
    static double Now();
};
