#pragma once

#include "ping/icmperrormessage.h"

// The time exceeded message, type 11.
class ICMPTimXceed : public ICMPErrorMessage
{
  public:
    ICMPTimXceed() : ICMPErrorMessage(kTimXceed) {}

    // The time to live of the quoted IP header, byte 16.
    int TimeToLive() const { return byteAt(16); }
    void TimeToLive(int value) { setByteAt(16, value); }
};
