#pragma once

#include "ping/icmptimestampmessage.h"

// The timestamp reply, type 14.
class ICMPTstampReply : public ICMPTimestampMessage
{
  public:
    ICMPTstampReply() : ICMPTimestampMessage(kTstampReply) {}
};
