#pragma once

#include "ping/icmpaddressmaskmessage.h"

// The address mask request, type 17.
class ICMPMaskReq : public ICMPAddressMaskMessage
{
  public:
    ICMPMaskReq() : ICMPAddressMaskMessage(kMaskReq) {}
};
