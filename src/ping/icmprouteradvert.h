#pragma once

#include "ping/icmppacket.h"
#include "ping/icmprouteraddress.h"

// The router advertisement, type 9: a count of address entries, their size in 32-bit words and a
// lifetime, then the entries from byte 8 on, each a router address and its preference.
class ICMPRouterAdvert : public ICMPPacket
{
  public:
    using ICMPPacket::ExtraData;

    // A message of type 9 with the entry size 2 and no entries.
    ICMPRouterAdvert();

    int AddressEntrySize() const { return byteAt(5); }
    void AddressEntrySize(int value) { setByteAt(5, value); }
    int AdvertCount() const { return byteAt(4); }
    void AdvertCount(int value) { setByteAt(4, value); }
    // Seconds for which the addresses stay valid, signed 16-bit.
    int Lifetime() const { return qint16(wordAt(6)); }
    void Lifetime(int value) { setWordAt(6, value); }

    // Entry index. Throws OutOfBoundsException when index is negative or not below AdvertCount.
    ICMPRouterAddress RouterAddress(int index) const;
    // Writes entry index, leaving AdvertCount to the caller. Throws OutOfBoundsException when index
    // is negative or the message has no room for it; the message is then unchanged.
    void RouterAddress(int index, const ICMPRouterAddress &entry);

    // Null: the message has fields, not a block.
    MemoryBlockRef ExtraData() const override { return nullptr; }
    // Changes nothing.
    void ExtraData(const MemoryBlock &) override {}
};
