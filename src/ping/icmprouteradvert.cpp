/*
 * Reads and writes the address entries of a router advertisement, locating each entry by its index
 * and by the entry size held in byte 5.
 */
#include "ping/icmprouteradvert.h"

#include "ping/outofboundsexception.h"

namespace
{

constexpr char kOutOfScope[] = "Attempting to access an out of scope ICMP_RouterAddress";
constexpr char kFull[] = "Packet is full.  No more room for more data.";

} // namespace

ICMPRouterAdvert::ICMPRouterAdvert()
{
    Type(kRouterAdvert);
    // Two 32-bit words per entry: the address and its preference.
    AddressEntrySize(2);
}

ICMPRouterAddress ICMPRouterAdvert::RouterAddress(int index) const
{
    if (index < 0 || index >= AdvertCount())
        throw OutOfBoundsException(kOutOfScope);
    // Under 256 entries of under 256 words each: the offset stays far inside an int.
    const int start = 8 + 4 * AddressEntrySize() * index;
    return ICMPRouterAddress{addressAt(start), qint32(longAt(start + 4))};
}

void ICMPRouterAdvert::RouterAddress(int index, const ICMPRouterAddress &entry)
{
    if (index < 0)
        throw OutOfBoundsException(kOutOfScope);
    const qint64 start = 8 + 4 * qint64(AddressEntrySize()) * index;
    // The room check comes before any write, so a throw leaves the bytes as they were.
    if (Data()->Size() - 1 < start + 8 * qint64(AddressEntrySize()))
        throw OutOfBoundsException(kFull);
    setAddressAt(int(start), entry.Address);
    setLongAt(int(start + 4), quint32(entry.Preference));
}
