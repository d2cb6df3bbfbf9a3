#pragma once

#include "ping/icmppacket.h"

#include <QByteArrayView>

// Turns a datagram read from an ICMP socket into a message. The datagram comes from the network and
// is trusted in nothing: every length it claims is checked against the bytes that were read.
class ICMPDatagram
{
  public:
    // The most bytes of one datagram that are read; the rest of a longer one is cut off.
    static constexpr qsizetype kReceiveSize = 2048;

    // The message that a datagram holds, as an object of its type's class, with source as its address.
    // read: the bytes the read gave (at most kReceiveSize are looked at); datagramSize: the size of the
    // whole datagram, larger when the read cut it. withIPHeader: the datagram begins with its IPv4
    // header, which is skipped by the length it gives. The message's bytes are followed by zeros up to
    // kReceiveSize less the header's length. Null for a datagram without an eight-byte ICMP header, with
    // a damaged IP header, or whose checksum shows the message was damaged on the way (only a message
    // read whole can be checked).
    static ICMPPacketRef Unwrap(QByteArrayView read, qsizetype datagramSize, bool withIPHeader,
                                const QString &source);
};
