#pragma once

#include "ping/icmperrormessage.h"

// The redirect message, type 5, with the gateway to use.
class ICMPRedirect : public ICMPErrorMessage
{
  public:
    ICMPRedirect() : ICMPErrorMessage(kRedirect) {}

    // The gateway address at bytes 4-7, as dotted-decimal text; a text that is no numeric address
    // stores all ones.
    QString IPAddress() const { return addressAt(4); }
    void IPAddress(const QString &address) { setAddressAt(4, address); }
};
