#pragma once

#include "ping/icmpechomessage.h"

// The echo reply, type 0. Its identifier reads as an unsigned 16-bit number.
class ICMPEchoReply : public ICMPEchoMessage
{
  public:
    ICMPEchoReply() : ICMPEchoMessage(kEchoReply) {}

    // The identifier, unsigned 16-bit (the setter is Identifier).
    int Identifer() const { return wordAt(4); }
};
