/*
 * Checks the base message class and the echo pair byte by byte: a new message is a zeroed
 * 2048-byte block, setters keep a value's low bits and store them most significant byte first, and
 * CalculateChecksum writes the Internet checksum into bytes 2 and 3. Resize is held to an explicit
 * trimming rule on chosen and on random blocks. TypeCast must share the block with the object it
 * returns, while ExtraData hands out copies, and an echo timestamp must survive trimming,
 * checksumming and unwrapping as a reply.
 */
#include "icmpbytes.h"
#include "ping/icmpdatagram.h"
#include "ping/icmpecho.h"
#include "ping/icmpechoreply.h"
#include "ping/icmppacket.h"
#include "ping/microsecondclock.h"

#include <QList>
#include <QRandomGenerator>

#include <bit>
#include <gtest/gtest.h>

TEST(ICMPPacket, NewMessageIsKSizeZeroBytesWithoutAddress)
{
    const ICMPPacket packet;
    EXPECT_EQ(packet.Type(), 0);
    EXPECT_EQ(packet.SubCode(), 0);
    EXPECT_TRUE(packet.Address().isEmpty());
    // ExtraData without an offset starts after type, code and checksum: 2048 - 4 = 2044 bytes,
    // read big-endian.
    ASSERT_EQ(packet.Data()->Size(), 2048);
    EXPECT_TRUE(zeroFrom(packet, 0));
    const MemoryBlockRef extra = packet.ExtraData();
    EXPECT_EQ(extra->Size(), 2044);
    EXPECT_FALSE(extra->LittleEndian());
}

TEST(ICMPPacket, SettersStoreTheLowBitsMostSignificantByteFirst)
{
    ICMPPacket packet;
    // 0x1208 keeps 08, -1 becomes FF, 0x7ABCD keeps AB CD, and Checksum reads the field back
    // signed.
    packet.Type(0x1208);
    packet.SubCode(-1);
    packet.Checksum(0x7ABCD);
    EXPECT_EQ(leadingBytes(packet, 4), hexBytes("08 FF AB CD"));
    EXPECT_EQ(packet.Type(), 8);
    EXPECT_EQ(packet.SubCode(), 255);
    EXPECT_EQ(packet.Checksum(), qint16(0xABCD));
}

TEST(ICMPPacket, ChecksumIsTheInternetChecksum)
{
    struct Case {
        const char *bytes;
        const char *checksumBytes;
        int checksum;
    };
    // Worked sums: 0x0800 complements to F7FF, which reads as -2049; the odd case pads its last
    // byte 01 as 0x0100, giving 0x0900 and F6FF; in the last case three FFFF words make 0x2FFFD,
    // which folds to 0xFFFF and complements to 0.
    const Case cases[] = {
        {"08 00 00 00 00 00 00 00", "F7 FF", -2049}, // an echo request with no payload
        {"08 00 00 00 01", "F6 FF", qint16(0xF6FF)}, // odd length: the last byte is a high byte
        {"FF FF FF FF", "00 00", 0},                 // the sum needs its carry folded back
        {"00 00 00 00 FF FF FF FF FF FF", "00 00", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bytes);
        const auto packet = messageOf(hexBytes(c.bytes));
        packet->CalculateChecksum();
        EXPECT_EQ(leadingBytes(*packet, 4).mid(2), hexBytes(c.checksumBytes));
        EXPECT_EQ(packet->Checksum(), c.checksum);
        EXPECT_EQ(packet->CalculatedChecksum(), 0);
    }
}

TEST(ICMPPacket, FillingTheChecksumAgainGivesTheSameField)
{
    // A message sent twice is checksummed twice: the old field must not count.
    const auto packet = messageOf(hexBytes("08 00 00 00 12 34 00 01 41 42 43 44"));
    packet->CalculateChecksum();
    packet->CalculateChecksum();
    // Getting 61 44 again shows that the field written by the first pass was not added into the
    // second sum.
    EXPECT_EQ(leadingBytes(*packet, 4), hexBytes("08 00 61 44"));
}

TEST(ICMPPacket, ResizeCutsTheTrailingZeros)
{
    struct Case {
        const char *what;
        QList<int> nonZero; // offsets of the non-zero bytes in a 2048-byte echo request
        qsizetype length;
    };
    // In an even-length block only odd offsets are tested, and a non-zero one at k keeps k + 4
    // bytes: 13 keeps 17 and 9 keeps 13, while bytes at 4 and 0 are even and leave the 8-byte
    // minimum.
    const Case cases[] = {
        {"last tested byte at 13", {8, 13}, 17},
        {"last tested byte at 15", {13, 15}, 19},
        {"a tested byte at 9, and the type byte", {9}, 13},
        // Trimming never loses a byte: an untested byte further out is kept.
        {"a byte at 20 behind the tested byte at 9", {9, 20}, 21},
        {"an untested byte at 14 behind the tested byte at 9", {9, 14}, 15},
        // Nothing tested is non-zero: the eight-byte header stays.
        {"only the type byte", {}, 8},
        {"an identifier of 0x0100", {4}, 8},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ICMPEcho echo;
        for (int offset : c.nonZero)
            echo.Data()->UInt8Value(offset, 0x5A);
        const QByteArray before = echo.Data()->Bytes();
        const MemoryBlockRef old = echo.Data();
        echo.Resize();
        EXPECT_EQ(echo.Data()->Size(), c.length);
        EXPECT_EQ(echo.Data()->Bytes(), before.left(c.length));
        // Resize swaps in a new block, so a reference taken before keeps all 2048 bytes.
        EXPECT_EQ(old->Size(), 2048) << "Resize replaces the block";
    }
}

// The cut, against the rule spelt out on sparse blocks of every parity of length.
TEST(ICMPPacket, ResizeFollowsItsRuleOnAnyBlock)
{
    // The fixed seed makes the 2000 blocks, 0 to 79 bytes with at most three non-zero bytes, the
    // same on every run.
    QRandomGenerator random(7);
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes(random.bounded(0, 80), '\0');
        for (int i = random.bounded(0, 4); i > 0 && !bytes.isEmpty(); --i)
            bytes[random.bounded(int(bytes.size()))] = char(random.bounded(1, 256));
        qsizetype tested = 0;
        // Stepping back by two from the last byte tests offsets of the same parity as size - 1;
        // the first non-zero one at k asks for k + 4 bytes.
        for (qsizetype k = bytes.size() - 1; k >= 0 && tested == 0; k -= 2)
            tested = bytes[k] != 0 ? k + 4 : 0;
        qsizetype used = bytes.size();
        while (used > 0 && bytes[used - 1] == 0)
            --used;
        // Capping at the size keeps the block whole: with 5 bytes and a non-zero byte at 4, tested
        // is 8 but only 5 bytes stay.
        const qsizetype expected = std::min(bytes.size(), std::max({tested, used, qsizetype(8)}));
        const auto packet = messageOf(bytes);
        packet->Resize();
        ASSERT_EQ(packet->Data()->Bytes(), bytes.left(expected)) << bytes.toHex(' ').constData();
    }
}

TEST(ICMPPacket, ResizeKeepsAShortMessageWhole)
{
    const auto packet = messageOf(hexBytes("08 00 00"));
    packet->Resize();
    EXPECT_EQ(packet->Data()->Bytes(), hexBytes("08 00 00"));
    const auto empty = messageOf(QByteArray());
    empty->Resize();
    EXPECT_EQ(empty->Data()->Size(), 0);
}

TEST(ICMPPacket, ResolveIPReadsAndWritesDottedAddresses)
{
    EXPECT_EQ(ICMPPacket::ResolveIP(QStringLiteral("255.255.255.255")), 0xFFFFFFFFu);
    // Unparsable, empty and NUL-containing text all give 0xFFFFFFFF, the broadcast value.
    EXPECT_EQ(ICMPPacket::ResolveIP(QStringLiteral("printer")), 0xFFFFFFFFu);
    EXPECT_EQ(ICMPPacket::ResolveIP(QStringLiteral("")), 0xFFFFFFFFu);
    EXPECT_EQ(ICMPPacket::ResolveIP(QString::fromUtf8("1.2.3.4\0x", 9)), 0xFFFFFFFFu);
    EXPECT_EQ(ICMPPacket::ResolveIP(QStringLiteral("192.168.1.2")), 0xC0A80102u);
    EXPECT_EQ(ICMPPacket::ResolveIP(QStringLiteral("10.1")), 0x0A000001u); // as the C library reads it
    EXPECT_EQ(ICMPPacket::ResolveIP(0xFFFFFFFFu), QStringLiteral("255.255.255.255"));
    EXPECT_EQ(ICMPPacket::ResolveIP(0xC0A80102u), QStringLiteral("192.168.1.2"));
    EXPECT_EQ(ICMPPacket::ResolveIP(0u), QStringLiteral("0.0.0.0"));
}

TEST(ICMPPacket, TypeCastGivesTheClassOfTheTypeSharingTheBytes)
{
    // Types without a class, here 6, 19 and 255, give a plain ICMPPacket.
    for (int type : {6, 19, 255}) {
        const auto packet = messageOf(QByteArray(8, '\0'));
        packet->Type(type);
        const ICMPPacketRef cast = packet->TypeCast();
        EXPECT_EQ(typeid(*cast), typeid(ICMPPacket)) << type;
    }
    // A default packet has type 0, which TypeCast turns into an echo reply with the same address
    // and the very same block.
    ICMPPacket received;
    received.Address(QStringLiteral("10.0.0.7"));
    received.Data()->UInt8Value(40, 0x77);
    const ICMPPacketRef cast = received.TypeCast();
    const auto reply = std::dynamic_pointer_cast<ICMPEchoReply>(cast);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Address(), QStringLiteral("10.0.0.7"));
    EXPECT_EQ(reply->Data(), received.Data());
    reply->SubCode(3);
    EXPECT_EQ(received.SubCode(), 3) << "both objects see each other's writes";
}

TEST(ICMPPacket, ExtraDataIsACopy)
{
    ICMPPacket packet;
    // The block is copied in at offset 6, and reading from 6 returns a copy of the rest, 2048 - 6
    // = 2042 bytes.
    packet.ExtraData(6, MemoryBlock(hexBytes("01 02 03")));
    EXPECT_EQ(leadingBytes(packet, 10), hexBytes("00 00 00 00 00 00 01 02 03 00"));
    const MemoryBlockRef copy = packet.ExtraData(6);
    EXPECT_EQ(copy->Size(), 2042);
    copy->UInt8Value(0, 0xEE);
    EXPECT_EQ(packet.Data()->UInt8Value(6), 1);
    // Outside the message: an empty copy, and a block cut to the room behind the offset.
    EXPECT_EQ(packet.ExtraData(2049)->Size(), 0);
    EXPECT_EQ(packet.ExtraData(-1)->Size(), 0);
    EXPECT_EQ(packet.ExtraData(2048)->Size(), 0);
    // Only AA BB fit behind offset 2046; the rest is dropped and the block keeps its size.
    packet.ExtraData(2046, MemoryBlock(hexBytes("AA BB CC DD")));
    EXPECT_EQ(packet.Data()->Size(), 2048);
    EXPECT_EQ(packet.Data()->Bytes().right(2), hexBytes("AA BB"));
}

TEST(ICMPEchoMessages, NewMessagesHoldOnlyTheirType)
{
    const ICMPEcho echo;
    const ICMPEchoReply reply;
    EXPECT_EQ(leadingBytes(echo, 1), hexBytes("08"));
    EXPECT_TRUE(zeroFrom(echo, 1));
    EXPECT_TRUE(zeroFrom(reply, 0));
    EXPECT_EQ(echo.Data()->Size(), 2048);
    EXPECT_EQ(echo.Identifer(), 0);
    EXPECT_EQ(reply.SequenceNumber(), 0);
    EXPECT_EQ(echo.ExtraData()->Size(), 2040);
    EXPECT_EQ(reply.ExtraData()->Size(), 2040);
}

TEST(ICMPEchoMessages, IdentifierReadsSignedInTheRequestAndUnsignedInTheReply)
{
    ICMPEcho echo;
    echo.Identifier(-1);
    // The request reads its identifier signed, -1, but its sequence number unsigned, 65535; the
    // reply reads both unsigned.
    echo.SequenceNumber(-1);
    EXPECT_EQ(leadingBytes(echo, 8), hexBytes("08 00 00 00 FF FF FF FF"));
    EXPECT_EQ(echo.Identifer(), -1);
    EXPECT_EQ(echo.SequenceNumber(), 65535);
    const auto reply =
        std::dynamic_pointer_cast<ICMPEchoReply>(messageOf(hexBytes("00 00 00 00 FF FF FF FF"))->TypeCast());
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Identifer(), 65535);
    EXPECT_EQ(reply->SequenceNumber(), 65535);
}

TEST(ICMPEchoMessages, EchoDataStartsAtByteEight)
{
    ICMPEcho echo;
    echo.ExtraData(MemoryBlock(hexBytes("01 02 03 04 05 06 07 08")));
    EXPECT_EQ(leadingBytes(echo, 17), hexBytes("08 00 00 00 00 00 00 00 01 02 03 04 05 06 07 08 00"));
    EXPECT_TRUE(zeroFrom(echo, 16));
    const MemoryBlockRef data = echo.ExtraData();
    data->UInt8Value(0, 0xFF);
    EXPECT_EQ(echo.Data()->UInt8Value(8), 1) << "the echo data is handed out as a copy";
}

// The timestamp goes out at bytes 8 to 15, most significant byte first, and reads back from the reply,
// also when the trimmed request lost the timestamp's trailing zero bytes on the way out.
TEST(ICMPEchoMessages, TimestampRoundTrip)
{
    const double stamps[] = {MicrosecondClock::Now(), 8589934592.0 /* 2^33: seven zero bytes */,
                             std::bit_cast<double>(quint64(0x41D0000000001000)), 1.5};
    for (double stamp : stamps) {
        SCOPED_TRACE(stamp);
        ICMPEcho echo;
        echo.Identifier(0x4321);
        MemoryBlock block(8);
        block.DoubleValue(0, stamp);
        echo.ExtraData(block);
        EXPECT_EQ(leadingBytes(echo, 16).mid(8), block.Bytes());
        // For 2^33 the last non-zero bytes are the identifier's 21 at the tested odd offset 5 and
        // the timestamp's 42 at 8, so 9 bytes remain and the checksum covers just those; the reply
        // must read the missing seven as zeros.
        echo.Resize();
        echo.CalculateChecksum();
        // The peer answers with the bytes it got under type 0 and a checksum of its own.
        const auto answer = messageOf(echo.Data()->Bytes());
        answer->Type(ICMPPacket::kEchoReply);
        answer->CalculateChecksum();
        const QByteArray wire = answer->Data()->Bytes();
        const auto reply = std::dynamic_pointer_cast<ICMPEchoReply>(
            ICMPDatagram::Unwrap(wire, wire.size(), false, QStringLiteral("127.0.0.1")));
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->Identifer(), 0x4321);
        EXPECT_EQ(reply->ExtraData()->DoubleValue(0), stamp);
    }
    EXPECT_GT(MicrosecondClock::Now(), 0.0);
}
