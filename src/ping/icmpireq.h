#pragma once

#include "ping/icmpquerymessage.h"

// The information request, type 15.
class ICMPIreq : public ICMPQueryMessage
{
  public:
    ICMPIreq() : ICMPQueryMessage(kIreq) {}
};
