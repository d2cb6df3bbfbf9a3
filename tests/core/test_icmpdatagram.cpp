// Datagrams as they come off the network: whole, short, cut, damaged or random.

#include "icmpbytes.h"
#include "ping/icmpdatagram.h"
#include "ping/icmpechoreply.h"
#include "ping/icmperrormessage.h"
#include "ping/icmprouteradvert.h"
#include "ping/outofboundsexception.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace
{

const QString kSource = QStringLiteral("127.0.0.1");

// An echo reply with identifier 0x0102, sequence number 3 and eight bytes of data; checksum filled in.
const QByteArray kReply = hexBytes("00 00 ED A5 01 02 00 03 11 22 33 44 55 66 77 88");
// The IPv4 header of a datagram carrying it, without options and with four bytes of options.
const QByteArray kHeader = hexBytes("45 00 00 24 00 00 00 00 40 01 00 00 7F 00 00 01 7F 00 00 01");
const QByteArray kHeaderWithOptions =
    hexBytes("46 00 00 28 00 00 00 00 40 01 00 00 7F 00 00 01 7F 00 00 01 01 01 01 00");

ICMPPacketRef unwrap(const QByteArray &read, qsizetype size, bool withIPHeader)
{
    return ICMPDatagram::Unwrap(read, size, withIPHeader, kSource);
}

} // namespace

TEST(ICMPDatagram, MessageIsFollowedByZerosUpToTheReadSize)
{
    const QByteArray message = hexBytes("08 00 F7 FF 00 00 00 00");
    const ICMPPacketRef raw = unwrap(kHeader + message, 28, true);
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->Data()->Size(), 2028);
    EXPECT_EQ(leadingBytes(*raw, 8), message);
    EXPECT_TRUE(zeroFrom(*raw, 8));
    EXPECT_EQ(raw->Address(), kSource);
    EXPECT_EQ(raw->Type(), 8);

    const ICMPPacketRef datagram = unwrap(kReply, kReply.size(), false);
    ASSERT_TRUE(datagram);
    EXPECT_EQ(datagram->Data()->Size(), 2048);
    EXPECT_EQ(leadingBytes(*datagram, 16), kReply);
    const auto reply = std::dynamic_pointer_cast<ICMPEchoReply>(datagram);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Identifer(), 0x0102);
    EXPECT_EQ(reply->SequenceNumber(), 3);

    const ICMPPacketRef options = unwrap(kHeaderWithOptions + kReply, 40, true);
    ASSERT_TRUE(options) << "the header is skipped by its own length";
    EXPECT_EQ(leadingBytes(*options, 16), kReply);
    EXPECT_EQ(options->Data()->Size(), 2048 - 24);
}

// Every length from nothing to the whole datagram: only a whole message with its header is kept;
// a datagram the read cut is kept as far as it holds a message header, since it cannot be checked.
TEST(ICMPDatagram, EveryLengthOfADatagram)
{
    struct Case {
        QByteArray header;
        bool withIPHeader;
    };
    for (const Case &c : {Case{QByteArray(), false}, Case{kHeader, true}, Case{kHeaderWithOptions, true}}) {
        const QByteArray whole = c.header + kReply;
        for (qsizetype length = 0; length <= whole.size(); ++length) {
            SCOPED_TRACE(length);
            const QByteArray read = whole.left(length);
            EXPECT_EQ(bool(unwrap(read, length, c.withIPHeader)), length == whole.size());
            EXPECT_EQ(bool(unwrap(read, whole.size(), c.withIPHeader)), length >= c.header.size() + 8);
        }
    }
}

TEST(ICMPDatagram, DamagedDatagramsAreDropped)
{
    QByteArray flipped = kReply;
    flipped[9] = char(flipped[9] ^ 0x40);
    EXPECT_FALSE(unwrap(flipped, flipped.size(), false)) << "checksum";

    const char *headers[] = {
        "65 00 00 24 00 00 00 00 40 01 00 00 7F 00 00 01 7F 00 00 01", // IP version 6
        "44 00 00 24 00 00 00 00 40 01 00 00 7F 00 00 01 7F 00 00 01", // a header shorter than 20 bytes
        "4F 00 00 24 00 00 00 00 40 01 00 00 7F 00 00 01 7F 00 00 01", // 60 bytes claimed, 36 read
    };
    for (const char *header : headers) {
        const QByteArray datagram = hexBytes(header) + kReply;
        EXPECT_FALSE(unwrap(datagram, datagram.size(), true)) << header;
    }
}

TEST(ICMPDatagram, LongDatagramIsCutToTheReadSize)
{
    QByteArray reply = kReply + QByteArray(3000, '\x01');
    const auto message = messageOf(reply);
    message->CalculateChecksum();
    reply = message->Data()->Bytes();
    const QByteArray datagram = kHeader + reply;
    const ICMPPacketRef cut = unwrap(datagram.left(2048), datagram.size(), true);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->Data()->Bytes(), reply.left(2028));
    // Bytes beyond what a read gives are never looked at.
    const ICMPPacketRef handed = unwrap(datagram, datagram.size(), true);
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->Data()->Bytes(), reply.left(2028));
}

// Whatever the bytes, reading and writing every field of the message they make stays inside it.
TEST(ICMPDatagram, RandomBytesAndShortMessagesAreHarmless)
{
    QRandomGenerator random(20260101);
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes(random.bounded(0, 2100), '\0');
        for (char &b : bytes)
            b = char(random.bounded(256));
        if (round % 4 == 0 && bytes.size() > 0)
            bytes[0] = char(0x45); // a sound IP header now and then
        const bool withIPHeader = round % 2 == 0;
        const ICMPPacketRef message = unwrap(bytes, bytes.size(), withIPHeader);
        if (message) {
            EXPECT_GE(message->Data()->Size(), 2048 - 60);
            if (bytes.size() <= ICMPDatagram::kReceiveSize) {
                EXPECT_EQ(message->CalculatedChecksum(), 0);
            }
        }
        // The same bytes as a message of every type, whole and cut short.
        for (int type = 0; type < 20; ++type) {
            for (qsizetype length : {qsizetype(0), qsizetype(1), qsizetype(7), qsizetype(29), bytes.size()}) {
                const auto packet = messageOf(bytes.left(length));
                packet->Type(type);
                const ICMPPacketRef cast = packet->TypeCast();
                const qsizetype size = cast->Data()->Size();
                cast->ExtraData();
                cast->ExtraData(MemoryBlock(QByteArray(40, '\x7E')));
                if (const auto error = std::dynamic_pointer_cast<ICMPErrorMessage>(cast))
                    error->OriginalICMPPacket();
                if (const auto advert = std::dynamic_pointer_cast<ICMPRouterAdvert>(cast)) {
                    for (int index : {0, 1, advert->AdvertCount() - 1, 300}) {
                        try {
                            advert->RouterAddress(index);
                            advert->RouterAddress(index, ICMPRouterAddress{kSource, -1});
                        } catch (const OutOfBoundsException &) {
                        }
                    }
                }
                cast->Resize();
                cast->CalculateChecksum();
                EXPECT_LE(cast->Data()->Size(), size);
            }
        }
    }
}
