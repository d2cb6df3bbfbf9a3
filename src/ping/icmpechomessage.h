#pragma once

#include "ping/icmppacket.h"

// What the echo request and the echo reply share: identifier at bytes 4-5, sequence number at bytes
// 6-7 and the echoed data from byte 8 on. The two differ in their type and in how the identifier reads.
class ICMPEchoMessage : public ICMPPacket
{
  public:
    using ICMPPacket::ExtraData;

    void Identifier(int value);
    // The sequence number, unsigned 16-bit.
    int SequenceNumber() const;
    void SequenceNumber(int value);

    // The echoed data: a copy of the bytes from 8 on, most significant byte first.
    MemoryBlockRef ExtraData() const override;
    void ExtraData(const MemoryBlock &block) override;

  protected:
    explicit ICMPEchoMessage(int type);
};
