/*
 * Checks one received datagram and copies it into a message of its type's class. The IP header is
 * measured and skipped, and the ICMP part must hold its 8-byte header. Its checksum is tested only
 * when the whole datagram was read.
 */
#include "ping/icmpdatagram.h"

#include <algorithm>

namespace
{

constexpr qsizetype kMinimumIPHeader = 20;
constexpr qsizetype kICMPHeader = 8;

// The length of the IPv4 header that begins bytes, or 0 when it is no sound header.
qsizetype ipHeaderLength(QByteArrayView bytes)
{
    if (bytes.size() < kMinimumIPHeader)
        return 0;
    const auto first = quint8(bytes[0]);
    // The low four bits count 32-bit words: a first byte of 0x45 is version 4 with a 20-byte
    // header, and 0x46 gives a 24-byte header.
    const qsizetype length = qsizetype(first & 0x0F) * 4;
    if (first >> 4 != 4 || length < kMinimumIPHeader || length > bytes.size())
        return 0;
    return length;
}

} // namespace

ICMPPacketRef ICMPDatagram::Unwrap(QByteArrayView read, qsizetype datagramSize, bool withIPHeader,
                                   const QString &source)
{
    const bool cut = read.size() > kReceiveSize || datagramSize > read.size();
    read = read.first(std::min(read.size(), kReceiveSize));
    qsizetype header = 0;
    if (withIPHeader) {
        header = ipHeaderLength(read);
        if (header == 0)
            return nullptr;
    }
    const QByteArrayView message = read.sliced(header);
    if (message.size() < kICMPHeader)
        return nullptr;

    if (!cut && ICMPPacket::InternetChecksum(message) != 0)
        return nullptr;
    // A fresh zeroed block of its own, so the message no longer depends on the storage behind
    // read.
    QByteArray bytes(kReceiveSize - header, '\0');
    std::copy(message.begin(), message.end(), bytes.begin());
    ICMPPacket packet;
    packet.Address(source);
    packet.Data(std::make_shared<MemoryBlock>(std::move(bytes)));
    return packet.TypeCast();
}
