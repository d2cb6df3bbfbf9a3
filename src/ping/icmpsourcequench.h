#pragma once

#include "ping/icmperrormessage.h"

// The source quench message, type 4.
class ICMPSourceQuench : public ICMPErrorMessage
{
  public:
    ICMPSourceQuench() : ICMPErrorMessage(kSourceQuench) {}
};
