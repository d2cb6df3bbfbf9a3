#pragma once

#include "ping/icmppacket.h"

#include <QByteArray>

// Bytes written as hexadecimal pairs, blanks between them allowed.
inline QByteArray hexBytes(const char *text)
{
    return QByteArray::fromHex(QByteArray(text));
}

// The first count bytes of a message.
inline QByteArray leadingBytes(const ICMPPacket &packet, qsizetype count)
{
    return packet.Data()->Bytes().left(count);
}

// Whether every byte of a message from offset on is zero.
inline bool zeroFrom(const ICMPPacket &packet, qsizetype offset)
{
    const QByteArray &bytes = packet.Data()->Bytes();
    return bytes.mid(offset).count('\0') == bytes.size() - std::min(offset, bytes.size());
}

// A message holding exactly these bytes.
template <typename Message = ICMPPacket> std::shared_ptr<Message> messageOf(const QByteArray &bytes)
{
    auto message = std::make_shared<Message>();
    message->Data(std::make_shared<MemoryBlock>(bytes));
    return message;
}
