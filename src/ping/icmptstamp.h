#pragma once

#include "ping/icmptimestampmessage.h"

// The timestamp request, type 13.
class ICMPTstamp : public ICMPTimestampMessage
{
  public:
    ICMPTstamp() : ICMPTimestampMessage(kTstamp) {}
};
