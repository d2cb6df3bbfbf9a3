/*
 * Reads the datagram that an error message quotes, whose IP header starts at byte 8.
 */
#include "ping/icmperrormessage.h"

namespace
{

constexpr int kQuoteOffset = 8;
constexpr int kQuotedProtocol = 17;
constexpr int kQuotedSource = 20;
constexpr int kQuotedMessage = 28;
constexpr int kProtocolICMP = 1;

} // namespace

ICMPErrorMessage::ICMPErrorMessage(int type)
{
    Type(type);
}

MemoryBlockRef ICMPErrorMessage::ExtraData() const
{
    return ExtraData(kQuoteOffset);
}

void ICMPErrorMessage::ExtraData(const MemoryBlock &block)
{
    ExtraData(kQuoteOffset, block);
}

ICMPPacketRef ICMPErrorMessage::OriginalICMPPacket() const
{
    // Each offset adds 8 to the quoted header's own offset: its protocol byte 9 lies at 17, its
    // source address at 12 lies at 20, and the quoted message follows the header's 20 bytes at 28.
    if (byteAt(kQuotedProtocol) != kProtocolICMP || Data()->Size() <= kQuotedMessage)
        return nullptr;
    ICMPPacket original;
    original.Address(addressAt(kQuotedSource));
    original.Data(ExtraData(kQuotedMessage));
    return original.TypeCast();
}
