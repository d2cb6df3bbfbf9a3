#pragma once

#include "ping/icmppacket.h"

// The router solicitation, type 10: no fields of its own.
class ICMPRouterSolicit : public ICMPPacket
{
  public:
    using ICMPPacket::ExtraData;

    ICMPRouterSolicit() { Type(kRouterSolicit); }

    // Null: the message has no block of its own.
    MemoryBlockRef ExtraData() const override { return nullptr; }
    // Changes nothing.
    void ExtraData(const MemoryBlock &) override {}
};
