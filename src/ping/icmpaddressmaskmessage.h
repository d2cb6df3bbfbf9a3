#pragma once

#include "ping/icmpquerymessage.h"

// What the address mask request and reply share: the mask at bytes 8-11, as dotted-decimal text.
class ICMPAddressMaskMessage : public ICMPQueryMessage
{
  public:
    QString AddressMask() const { return addressAt(8); }
    // A text that is no numeric address stores all ones.
    void AddressMask(const QString &mask) { setAddressAt(8, mask); }

  protected:
    explicit ICMPAddressMaskMessage(int type) : ICMPQueryMessage(type) {}
};
