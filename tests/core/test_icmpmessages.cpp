// Every message class against bytes written by hand from the standard layouts of the messages: built
// through the setters the message must hold those bytes and checksum; received, its getters must read
// the values back.

#include "icmpbytes.h"
#include "ping/icmpdatagram.h"
#include "ping/icmpecho.h"
#include "ping/icmpechoreply.h"
#include "ping/icmpireq.h"
#include "ping/icmpireqreply.h"
#include "ping/icmpmaskreply.h"
#include "ping/icmpmaskreq.h"
#include "ping/icmpparamprob.h"
#include "ping/icmpredirect.h"
#include "ping/icmprouteradvert.h"
#include "ping/icmproutersolicit.h"
#include "ping/icmpsourcequench.h"
#include "ping/icmptimxceed.h"
#include "ping/icmptstamp.h"
#include "ping/icmptstampreply.h"
#include "ping/icmpunreach.h"
#include "ping/outofboundsexception.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{

// An IPv4 header (20 bytes, its checksum filled in) of a datagram from 192.168.1.5 to 10.0.0.1 that
// carries an echo request with identifier 1 and sequence number 0, and that request's eight bytes.
#define QUOTED_ECHO "45 00 00 1C 00 00 40 00 40 01 6F 33 C0 A8 01 05 0A 00 00 01  08 00 F7 FE 00 01 00 00"

// The quoted echo request must come back from the error message as a message of its own.
void expectQuotedEcho(const ICMPErrorMessage &error)
{
    // The cast succeeds only if the quote's type byte 8 was given the echo class; the address is
    // the quoted IPv4 header's source, not the error message's own address.
    const auto original = std::dynamic_pointer_cast<ICMPEcho>(error.OriginalICMPPacket());
    ASSERT_TRUE(original);
    EXPECT_EQ(original->Address(), QStringLiteral("192.168.1.5"));
    EXPECT_EQ(original->Identifer(), 1);
    // The quote starts at byte 28, after the 8-byte error header and a 20-byte IPv4 header, and
    // the copy runs to the end of the error's block.
    EXPECT_EQ(original->Data()->Size(), error.Data()->Size() - 28);
    // A result of 0 means the quoted echo's stored checksum agrees with the copied bytes.
    EXPECT_EQ(original->CalculatedChecksum(), 0);
}

// A wrong class throws with the dynamic type's name, which EXPECT_NO_THROW in the receiving test
// reports instead of reading through a bad cast.
template <typename Message> const Message &as(const ICMPPacket &packet)
{
    const auto *message = dynamic_cast<const Message *>(&packet);
    if (!message)
        throw std::runtime_error(std::string("received as ") + typeid(packet).name());
    return *message;
}

// build makes the message through setters, bytes are its leading bytes once checksummed, and read
// checks the getters on a message unwrapped from those same bytes.
struct Fixture {
    const char *name;
    std::function<ICMPPacketRef()> build;
    const char *bytes;
    std::function<void(const ICMPPacket &)> read;
};

const Fixture kFixtures[] = {
    {"echo request",
     [] {
         auto m = std::make_shared<ICMPEcho>();
         m->Identifier(0x1234);
         m->SequenceNumber(1);
         // Echo data starts at byte 8, so ABCD lands at bytes 8 to 11.
         m->ExtraData(MemoryBlock(QByteArray("ABCD")));
         return m;
     },
     "08 00 61 44 12 34 00 01 41 42 43 44",
     [](const ICMPPacket &p) {
         const auto &m = as<ICMPEcho>(p);
         EXPECT_EQ(m.Identifer(), 0x1234);
         EXPECT_EQ(m.SequenceNumber(), 1);
         // The fifth byte checks that the received message's extra data reaches past the 12 bytes
         // that arrived and reads as zero there.
         EXPECT_EQ(m.ExtraData()->Bytes().left(5), QByteArray("ABCD\0", 5));
     }},
    {"echo reply",
     [] {
         auto m = std::make_shared<ICMPEchoReply>();
         // -1 is stored as FF FF; the reply reads both fields unsigned, so they come back as
         // 65535.
         m->Identifier(-1);
         m->SequenceNumber(0xFFFF);
         m->ExtraData(MemoryBlock(hexBytes("01 02")));
         return m;
     },
     "00 00 FE FD FF FF FF FF 01 02",
     [](const ICMPPacket &p) {
         const auto &m = as<ICMPEchoReply>(p);
         EXPECT_EQ(m.Identifer(), 65535);
         EXPECT_EQ(m.SequenceNumber(), 65535);
     }},
    {"destination unreachable, fragmentation needed",
     [] {
         auto m = std::make_shared<ICMPUnreach>();
         // NextHopMTU writes bytes 6 and 7, 1500 being 05 DC, while bytes 4 and 5, read by
         // AltNextHopMTU, stay zero.
         m->SubCode(4);
         m->NextHopMTU(1500);
         m->ExtraData(MemoryBlock(hexBytes(QUOTED_ECHO)));
         return m;
     },
     "03 04 F7 1F 00 00 05 DC " QUOTED_ECHO,
     [](const ICMPPacket &p) {
         const auto &m = as<ICMPUnreach>(p);
         EXPECT_EQ(m.SubCode(), 4);
         EXPECT_EQ(m.NextHopMTU(), 1500);
         EXPECT_EQ(m.AltNextHopMTU(), 0);
         expectQuotedEcho(m);
     }},
    {"source quench",
     [] {
         auto m = std::make_shared<ICMPSourceQuench>();
         m->ExtraData(MemoryBlock(hexBytes(QUOTED_ECHO)));
         return m;
     },
     "04 00 FB FF 00 00 00 00 " QUOTED_ECHO,
     [](const ICMPPacket &p) { expectQuotedEcho(as<ICMPSourceQuench>(p)); }},
    {"redirect for the host, quoting a UDP datagram",
     [] {
         auto m = std::make_shared<ICMPRedirect>();
         m->SubCode(1);
         m->IPAddress(QStringLiteral("10.0.0.138"));
         // Protocol 0x11 in this quoted IPv4 header is UDP, so read expects no original message.
         m->ExtraData(MemoryBlock(hexBytes(
             "45 00 00 1C 00 00 40 00 40 11 6F 23 C0 A8 01 05 0A 00 00 01 04 00 00 35 00 08 00 00")));
         return m;
     },
     "05 01 EC 37 0A 00 00 8A 45 00 00 1C 00 00 40 00 40 11 6F 23 C0 A8 01 05 0A 00 00 01 04 00 00 35 00 08 "
     "00 00",
     [](const ICMPPacket &p) {
         const auto &m = as<ICMPRedirect>(p);
         EXPECT_EQ(m.IPAddress(), QStringLiteral("10.0.0.138"));
         EXPECT_EQ(m.OriginalICMPPacket(), nullptr);
     }},
    {"time exceeded in transit",
     [] {
         auto m = std::make_shared<ICMPTimXceed>();
         m->ExtraData(MemoryBlock(hexBytes(QUOTED_ECHO)));
         // Offset 18 is the quoted header's checksum, 8 + 10. TimeToLive only changes the quoted
         // time-to-live byte, so the checksum is written by hand, and both writes follow
         // ExtraData, which copies the quote over bytes 8 to 35.
         m->Data()->UInt16Value(18, 0xAE33); // the quoted header's checksum for its time to live of 1
         m->TimeToLive(1);
         return m;
     },
     "0B 00 F4 FF 00 00 00 00 45 00 00 1C 00 00 40 00 01 01 AE 33 C0 A8 01 05 0A 00 00 01 08 00 F7 FE 00 01 "
     "00 00",
     [](const ICMPPacket &p) {
         const auto &m = as<ICMPTimXceed>(p);
         EXPECT_EQ(m.TimeToLive(), 1);
         expectQuotedEcho(m);
     }},
    {"parameter problem",
     [] {
         auto m = std::make_shared<ICMPParamProb>();
         // ErrorOffset is one byte at offset 4.
         m->ErrorOffset(1);
         m->ExtraData(MemoryBlock(hexBytes(QUOTED_ECHO)));
         return m;
     },
     "0C 00 F2 FF 01 00 00 00 " QUOTED_ECHO,
     [](const ICMPPacket &p) {
         const auto &m = as<ICMPParamProb>(p);
         EXPECT_EQ(m.ErrorOffset(), 1);
         expectQuotedEcho(m);
     }},
    {"router advertisement",
     [] {
         auto m = std::make_shared<ICMPRouterAdvert>();
         // Count is byte 4, entry size byte 5 (2 by default), lifetime bytes 6 and 7 (1800 is 07
         // 08); entries follow from byte 8, entry size times four bytes apart, address then
         // preference, with -1 stored as FF FF FF FF.
         m->AdvertCount(2);
         m->Lifetime(1800);
         m->RouterAddress(0, ICMPRouterAddress{QStringLiteral("10.0.0.1"), 5});
         m->RouterAddress(1, ICMPRouterAddress{QStringLiteral("10.0.0.2"), -1});
         return m;
     },
     "09 00 D9 ED 02 02 07 08 0A 00 00 01 00 00 00 05 0A 00 00 02 FF FF FF FF",
     [](const ICMPPacket &p) {
         const auto &m = as<ICMPRouterAdvert>(p);
         EXPECT_EQ(m.AdvertCount(), 2);
         EXPECT_EQ(m.AddressEntrySize(), 2);
         EXPECT_EQ(m.Lifetime(), 1800);
         EXPECT_EQ(m.RouterAddress(0).Address, QStringLiteral("10.0.0.1"));
         EXPECT_EQ(m.RouterAddress(0).Preference, 5);
         EXPECT_EQ(m.RouterAddress(1).Address, QStringLiteral("10.0.0.2"));
         EXPECT_EQ(m.RouterAddress(1).Preference, -1);
     }},
    {"router solicitation", [] { return std::make_shared<ICMPRouterSolicit>(); }, "0A 00 F5 FF 00 00 00 00",
     [](const ICMPPacket &p) { as<ICMPRouterSolicit>(p); }},
    {"timestamp request",
     [] {
         // Identifier and sequence number fill bytes 4 to 7, then timestamps sit at 8, 12 and 16;
         // 3600000 is 00 36 EE 80 and the two unset ones stay zero.
         auto m = std::make_shared<ICMPTstamp>();
         m->Identifier(1);
         m->SequenceNumber(2);
         m->OriginateTimestamp(3600000);
         return m;
     },
     "0D 00 04 46 00 01 00 02 00 36 EE 80 00 00 00 00 00 00 00 00",
     [](const ICMPPacket &p) {
         const auto &m = as<ICMPTstamp>(p);
         EXPECT_EQ(m.Identifier(), 1);
         EXPECT_EQ(m.SequenceNumber(), 2);
         EXPECT_EQ(m.OriginateTimestamp(), 3600000);
         EXPECT_EQ(m.RecieveTimestamp(), 0);
     }},
    {"timestamp reply",
     [] {
         auto m = std::make_shared<ICMPTstampReply>();
         m->Identifier(1);
         m->SequenceNumber(2);
         m->OriginateTimestamp(3600000);
         m->RecieveTimestamp(3600005);
         m->TransmitTimestamp(3600006);
         return m;
     },
     "0E 00 25 CD 00 01 00 02 00 36 EE 80 00 36 EE 85 00 36 EE 86",
     [](const ICMPPacket &p) {
         const auto &m = as<ICMPTstampReply>(p);
         EXPECT_EQ(m.OriginateTimestamp(), 3600000);
         EXPECT_EQ(m.RecieveTimestamp(), 3600005);
         EXPECT_EQ(m.TransmitTimestamp(), 3600006);
     }},
    {"information request",
     [] {
         auto m = std::make_shared<ICMPIreq>();
         m->Identifier(0x0A0B);
         m->SequenceNumber(1);
         return m;
     },
     "0F 00 E6 F3 0A 0B 00 01",
     [](const ICMPPacket &p) {
         EXPECT_EQ(as<ICMPIreq>(p).Identifier(), 0x0A0B);
         EXPECT_EQ(as<ICMPIreq>(p).SequenceNumber(), 1);
     }},
    {"information reply",
     [] {
         auto m = std::make_shared<ICMPIreqReply>();
         m->Identifier(0x0A0B);
         m->SequenceNumber(1);
         return m;
     },
     "10 00 E5 F3 0A 0B 00 01",
     [](const ICMPPacket &p) { EXPECT_EQ(as<ICMPIreqReply>(p).Identifier(), 0x0A0B); }},
    {"address mask request",
     [] {
         auto m = std::make_shared<ICMPMaskReq>();
         m->Identifier(1);
         // The request never sets the mask at bytes 8 to 11, so it reads 0.0.0.0.
         m->SequenceNumber(1);
         return m;
     },
     "11 00 EE FD 00 01 00 01 00 00 00 00",
     [](const ICMPPacket &p) { EXPECT_EQ(as<ICMPMaskReq>(p).AddressMask(), QStringLiteral("0.0.0.0")); }},
    {"address mask reply",
     [] {
         auto m = std::make_shared<ICMPMaskReply>();
         m->Identifier(1);
         m->SequenceNumber(1);
         m->AddressMask(QStringLiteral("255.255.240.0"));
         return m;
     },
     "12 00 FD FC 00 01 00 01 FF FF F0 00",
     [](const ICMPPacket &p) {
         EXPECT_EQ(as<ICMPMaskReply>(p).AddressMask(), QStringLiteral("255.255.240.0"));
         EXPECT_EQ(as<ICMPMaskReply>(p).SequenceNumber(), 1);
     }},
};

} // namespace

// Each fixture is built, checksummed and compared byte for byte with its layout, the checksum
// field at bytes 2 and 3 included.
TEST(ICMPMessages, BuiltMessagesHoldTheStandardBytes)
{
    for (const Fixture &f : kFixtures) {
        SCOPED_TRACE(f.name);
        const ICMPPacketRef message = f.build();
        message->CalculateChecksum();
        const QByteArray expected = hexBytes(f.bytes);
        EXPECT_EQ(leadingBytes(*message, expected.size()).toHex(' '), expected.toHex(' '));
        EXPECT_TRUE(zeroFrom(*message, expected.size()));
        // Setters and CalculateChecksum keep the full kSize block; only Resize shortens it.
        EXPECT_EQ(message->Data()->Size(), ICMPPacket::kSize);
    }
}

// Unwrap must choose the class from the type byte, and the fixture's getters must recover what its
// setters wrote.
TEST(ICMPMessages, ReceivedMessagesReadTheirFields)
{
    for (const Fixture &f : kFixtures) {
        SCOPED_TRACE(f.name);
        const QByteArray bytes = hexBytes(f.bytes);
        const ICMPPacketRef message =
            ICMPDatagram::Unwrap(bytes, bytes.size(), false, QStringLiteral("192.0.2.9"));
        ASSERT_TRUE(message);
        // The address handed to Unwrap becomes the message's own, even for error messages whose
        // quote names another host.
        EXPECT_EQ(message->Address(), QStringLiteral("192.0.2.9"));
        EXPECT_EQ(typeid(*message), typeid(*f.build()));
        EXPECT_NO_THROW(f.read(*message));
    }
}

// A new message of each class holds its type in byte 0 of a zeroed 2048-byte block, with the
// advertisement as the one exception.
TEST(ICMPMessages, NewMessagesHoldTheirTypeAndTheirDefaults)
{
    const std::pair<ICMPPacketRef, int> messages[] = {
        {std::make_shared<ICMPUnreach>(), 3},        {std::make_shared<ICMPSourceQuench>(), 4},
        {std::make_shared<ICMPRedirect>(), 5},       {std::make_shared<ICMPRouterAdvert>(), 9},
        {std::make_shared<ICMPRouterSolicit>(), 10}, {std::make_shared<ICMPTimXceed>(), 11},
        {std::make_shared<ICMPParamProb>(), 12},     {std::make_shared<ICMPTstamp>(), 13},
        {std::make_shared<ICMPTstampReply>(), 14},   {std::make_shared<ICMPIreq>(), 15},
        {std::make_shared<ICMPIreqReply>(), 16},     {std::make_shared<ICMPMaskReq>(), 17},
        {std::make_shared<ICMPMaskReply>(), 18},
    };
    for (const auto &[message, type] : messages) {
        SCOPED_TRACE(type);
        EXPECT_EQ(message->Type(), type);
        EXPECT_EQ(message->Data()->Size(), 2048);
        // The advertisement's entry size is 2 from the start; every other byte is zero.
        EXPECT_EQ(message->Data()->UInt8Value(5), type == 9 ? 2 : 0);
        // All listed types are non-zero, so the zeros number 2048 minus the type byte, and minus
        // the entry-size byte for the advertisement.
        EXPECT_EQ(message->Data()->Bytes().count('\0'), type == 9 ? 2046 : 2047);
        // Error messages expose everything from byte 8, 2048 - 8 = 2040 bytes, and an all-zero
        // quote gives no original message.
        if (const auto error = std::dynamic_pointer_cast<ICMPErrorMessage>(message)) {
            EXPECT_EQ(error->OriginalICMPPacket(), nullptr);
            EXPECT_EQ(error->ExtraData()->Size(), 2040);
        } else {
            // Messages of named fields only have no block, and setting one changes nothing.
            EXPECT_EQ(message->ExtraData(), nullptr);
            // Since none of the 64 bytes of 0x5A arrive, the setter is ignored for these classes.
            message->ExtraData(MemoryBlock(QByteArray(64, '\x5A')));
            EXPECT_EQ(message->Data()->Bytes().count('\x5A'), 0);
        }
    }
}

// Query fields read back signed: a 16-bit 0x8000 comes out as -32768, and a 32-bit timestamp with
// its top bit set as a negative number.
TEST(ICMPQueryMessages, FieldsAreSignedAndTheMaskIsText)
{
    ICMPTstamp stamp;
    stamp.Identifier(-1);
    EXPECT_EQ(leadingBytes(stamp, 6).mid(4), hexBytes("FF FF"));
    EXPECT_EQ(stamp.Identifier(), -1);
    stamp.SequenceNumber(0x8000);
    EXPECT_EQ(stamp.SequenceNumber(), -32768);
    stamp.OriginateTimestamp(1);
    EXPECT_EQ(leadingBytes(stamp, 12).mid(8), hexBytes("00 00 00 01"));
    stamp.TransmitTimestamp(int(0x80000001u));
    EXPECT_LT(stamp.TransmitTimestamp(), 0);

    ICMPMaskReq mask;
    mask.AddressMask(QStringLiteral("255.255.255.0"));
    EXPECT_EQ(leadingBytes(mask, 12).mid(8), hexBytes("FF FF FF 00"));
    EXPECT_EQ(mask.AddressMask(), QStringLiteral("255.255.255.0"));
    // Unparsable text is stored as FF FF FF FF, so in the bytes a bad mask looks exactly like
    // 255.255.255.255.
    for (const char *text : {"255.255.255.255", "mask"}) {
        mask.AddressMask(QString::fromLatin1(text));
        EXPECT_EQ(leadingBytes(mask, 12).mid(8), hexBytes("FF FF FF FF")) << text;
    }
}

TEST(ICMPErrorMessages, FieldsWriteOnlyTheirOwnBytes)
{
    ICMPUnreach unreach;
    // NextHopMTU owns bytes 6 and 7 and AltNextHopMTU bytes 4 and 5; setting one leaves the
    // other's bytes alone, and both read signed.
    unreach.NextHopMTU(1500);
    EXPECT_EQ(leadingBytes(unreach, 8).mid(4), hexBytes("00 00 05 DC"));
    unreach.AltNextHopMTU(-1);
    EXPECT_EQ(leadingBytes(unreach, 8).mid(4), hexBytes("FF FF 05 DC"));
    EXPECT_EQ(unreach.AltNextHopMTU(), -1);
    unreach.NextHopMTU(0x8000);
    EXPECT_EQ(unreach.NextHopMTU(), -32768);

    ICMPRedirect redirect;
    // An unparsable gateway is written as all ones and reads back as the broadcast address.
    redirect.IPAddress(QStringLiteral("printer"));
    EXPECT_EQ(leadingBytes(redirect, 8).mid(4), hexBytes("FF FF FF FF"));
    EXPECT_EQ(redirect.IPAddress(), QStringLiteral("255.255.255.255"));

    ICMPTimXceed exceeded;
    // Only the low 8 bits of 0x1FF are kept, and the zero count shows that a single byte changed
    // besides the type.
    exceeded.TimeToLive(0x1FF);
    EXPECT_EQ(exceeded.TimeToLive(), 255);
    EXPECT_EQ(exceeded.Data()->Bytes().count('\0'), 2046);
    ICMPParamProb problem;
    // 300 is 0x12C; only its low byte, 0x2C or 44, is stored, and byte 5 stays zero.
    problem.ErrorOffset(300);
    EXPECT_EQ(problem.ErrorOffset(), 44);
    EXPECT_EQ(leadingBytes(problem, 6), hexBytes("0C 00 00 00 2C 00"));
}

TEST(ICMPErrorMessages, OriginalMessageComesFromTheQuote)
{
    const QByteArray quote = hexBytes(QUOTED_ECHO);
    // Byte 17 is the quoted header's protocol field, 8 + 9; 6 and 17 are the standard numbers of
    // TCP and UDP, and neither yields an original message.
    for (int protocol : {6, 17}) {
        ICMPTimXceed exceeded;
        exceeded.ExtraData(MemoryBlock(quote));
        exceeded.Data()->UInt8Value(17, quint8(protocol));
        EXPECT_EQ(exceeded.OriginalICMPPacket(), nullptr) << protocol;
    }

    // A quoted type without a class, and a header with options: the message still starts at byte 28.
    ICMPParamProb problem;
    problem.ExtraData(MemoryBlock(quote));
    // 0x46 keeps version 4 but sets the header length field to six 32-bit words, 24 bytes.
    problem.Data()->UInt8Value(8, 0x46);
    // Type 42 has no class of its own, so a plain ICMPPacket is expected.
    problem.Data()->UInt8Value(28, 42);
    const ICMPPacketRef original = problem.OriginalICMPPacket();
    ASSERT_TRUE(original);
    EXPECT_EQ(typeid(*original), typeid(ICMPPacket));
    EXPECT_EQ(original->Type(), 42);
    EXPECT_EQ(original->Address(), QStringLiteral("192.168.1.5"));
    // Byte 29 is the quoted echo's code byte, 0 in the quote.
    original->SubCode(9);
    EXPECT_EQ(problem.Data()->UInt8Value(29), 0) << "the quoted message is a copy";

    // Too short to quote a type byte.
    const auto cut = messageOf<ICMPSourceQuench>(hexBytes("04 00 00 00 00 00 00 00 " QUOTED_ECHO).left(28));
    EXPECT_EQ(cut->OriginalICMPPacket(), nullptr);
    const auto typeOnly =
        messageOf<ICMPSourceQuench>(hexBytes("04 00 00 00 00 00 00 00 " QUOTED_ECHO).left(29));
    ASSERT_TRUE(typeOnly->OriginalICMPPacket());
    EXPECT_EQ(typeOnly->OriginalICMPPacket()->Type(), 8);
}

TEST(ICMPRouterAdvert, EntriesAreBoundByTheCountAndTheRoom)
{
    ICMPRouterAdvert advert;
    // Passes only if the call throws OutOfBoundsException with exactly this text.
    const auto expectThrow = [](auto &&call, const char *message) {
        try {
            call();
            ADD_FAILURE() << "no exception, expected: " << message;
        } catch (const OutOfBoundsException &e) {
            EXPECT_STREQ(e.what(), message);
        }
    };
    const char *outOfScope = "Attempting to access an out of scope ICMP_RouterAddress";
    const char *full = "Packet is full.  No more room for more data.";
    // With a count of 0 nothing is readable, and a negative index is refused for reads and writes
    // alike.
    expectThrow([&] { advert.RouterAddress(0); }, outOfScope);
    expectThrow([&] { advert.RouterAddress(-1); }, outOfScope);
    const ICMPRouterAddress entry{QStringLiteral("10.0.0.9"), 7};
    expectThrow([&] { advert.RouterAddress(-1, entry); }, outOfScope);

    advert.AdvertCount(2);
    advert.RouterAddress(2, entry); // written, but not readable until the count says so
    expectThrow([&] { advert.RouterAddress(2); }, outOfScope);
    advert.AdvertCount(3);
    EXPECT_EQ(advert.RouterAddress(2).Address, QStringLiteral("10.0.0.9"));
    EXPECT_EQ(entry.Preference, 7);

    // Entries 0 to 252 fit a new advertisement; 253 is refused although its bytes would fit.
    advert.RouterAddress(252, entry);
    const QByteArray before = advert.Data()->Bytes();
    expectThrow([&] { advert.RouterAddress(253, entry); }, full);
    EXPECT_EQ(advert.Data()->Bytes(), before);

    // An entry size of 3 spaces entries 12 bytes apart, so entry 1 starts at byte 20.
    advert.AddressEntrySize(3);
    advert.RouterAddress(1, ICMPRouterAddress{QStringLiteral("1.2.3.4"), 1});
    EXPECT_EQ(advert.Data()->Bytes().mid(20, 8), hexBytes("01 02 03 04 00 00 00 01"));
    // With entry size 0 every entry sits at byte 8, so entry 2, readable under the count of 3,
    // returns the address stored there.
    advert.AddressEntrySize(0);
    EXPECT_EQ(advert.RouterAddress(2).Address, ICMPPacket::ResolveIP(advert.Data()->UInt32Value(8)));

    // -1 fills bytes 6 and 7 with FF FF; bytes 4 and 5 still hold count 3 and entry size 0.
    advert.Lifetime(-1);
    EXPECT_EQ(leadingBytes(advert, 8).mid(4), hexBytes("03 00 FF FF"));
}

TEST(ICMPRouterAdvert, CountClaimingMoreThanTheBytesHoldReadsZeros)
{
    // Count and entry size are both 255, spacing entries 1020 bytes apart; only entry 0's address
    // lies in the 12 bytes received, and what lies beyond them reads as zero rather than throwing,
    // while writing is refused even at entry 0.
    const auto advert = messageOf<ICMPRouterAdvert>(hexBytes("09 00 00 00 FF FF 00 00 0A 00 00 01"));
    EXPECT_EQ(advert->RouterAddress(0).Address, QStringLiteral("10.0.0.1"));
    EXPECT_EQ(advert->RouterAddress(0).Preference, 0);
    EXPECT_EQ(advert->RouterAddress(254).Address, QStringLiteral("0.0.0.0"));
    EXPECT_THROW(advert->RouterAddress(0, ICMPRouterAddress{}), OutOfBoundsException);
}
