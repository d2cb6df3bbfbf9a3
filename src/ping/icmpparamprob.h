#pragma once

#include "ping/icmperrormessage.h"

// The parameter problem message, type 12.
class ICMPParamProb : public ICMPErrorMessage
{
  public:
    ICMPParamProb() : ICMPErrorMessage(kParamProb) {}

    // The octet of the quoted datagram at which the problem was found, byte 4.
    int ErrorOffset() const { return byteAt(4); }
    void ErrorOffset(int value) { setByteAt(4, value); }
};
