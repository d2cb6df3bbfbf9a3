#pragma once

#include "ping/icmppacket.h"

// What the timestamp, information and address mask messages share: a signed 16-bit identifier at bytes
// 4-5 and sequence number at bytes 6-7, and named fields only: no block of type-specific data.
class ICMPQueryMessage : public ICMPPacket
{
  public:
    using ICMPPacket::ExtraData;

    int Identifier() const { return qint16(wordAt(4)); }
    void Identifier(int value) { setWordAt(4, value); }
    int SequenceNumber() const { return qint16(wordAt(6)); }
    void SequenceNumber(int value) { setWordAt(6, value); }

    // Null: these messages have fields, not a block.
    MemoryBlockRef ExtraData() const override { return nullptr; }
    // Changes nothing.
    void ExtraData(const MemoryBlock &) override {}

  protected:
    explicit ICMPQueryMessage(int type) { Type(type); }
};
