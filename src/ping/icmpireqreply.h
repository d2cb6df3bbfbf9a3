#pragma once

#include "ping/icmpquerymessage.h"

// The information reply, type 16.
class ICMPIreqReply : public ICMPQueryMessage
{
  public:
    ICMPIreqReply() : ICMPQueryMessage(kIreqReply) {}
};
