#pragma once

#include "ping/icmppacket.h"

// What the five error messages share: from byte 8 on they quote the IP header of the datagram that
// caused the error (taken to be 20 bytes long) and the first bytes of that datagram's payload.
class ICMPErrorMessage : public ICMPPacket
{
  public:
    using ICMPPacket::ExtraData;

    // A copy of the bytes from 8 on: the quoted header and what follows it.
    MemoryBlockRef ExtraData() const override;
    void ExtraData(const MemoryBlock &block) override;

    // The quoted ICMP message, as an object of its type's class, addressed with the quoted header's
    // source address and holding its own copy of the bytes from 28 on. Null when the quoted datagram
    // is not ICMP, or when the message is too short to quote an ICMP type byte.
    ICMPPacketRef OriginalICMPPacket() const;

  protected:
    explicit ICMPErrorMessage(int type);
};
