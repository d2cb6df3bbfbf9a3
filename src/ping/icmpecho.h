#pragma once

#include "ping/icmpechomessage.h"

// The echo request, type 8. Its identifier reads as a signed 16-bit number.
class ICMPEcho : public ICMPEchoMessage
{
  public:
    ICMPEcho() : ICMPEchoMessage(kEcho) {}

    // The identifier, signed 16-bit (the setter is Identifier).
    int Identifer() const { return qint16(wordAt(4)); }
};
