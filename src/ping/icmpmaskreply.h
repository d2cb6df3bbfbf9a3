#pragma once

#include "ping/icmpaddressmaskmessage.h"

// The address mask reply, type 18.
class ICMPMaskReply : public ICMPAddressMaskMessage
{
  public:
    ICMPMaskReply() : ICMPAddressMaskMessage(kMaskReply) {}
};
