// Any bytes, as a datagram off an ICMP socket of either kind and as the bytes of a message of every
// type, must be read and written through every accessor without reaching outside the message; and the
// message must keep its promises: a filled-in checksum checks, trimming loses no non-zero byte, and no
// field write changes the message's length.

#include "ping/icmpdatagram.h"
#include "ping/icmpecho.h"
#include "ping/icmpechoreply.h"
#include "ping/icmperrormessage.h"
#include "ping/icmpmaskreq.h"
#include "ping/icmpparamprob.h"
#include "ping/icmpredirect.h"
#include "ping/icmprouteradvert.h"
#include "ping/icmptimestampmessage.h"
#include "ping/icmptimxceed.h"
#include "ping/icmpunreach.h"
#include "ping/outofboundsexception.h"

#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{

// Runs each fuzz input through ICMP message parsing and writing, and aborts with a short report
// when a property fails. LLVMFuzzerTestOneInput unwraps the bytes as a received datagram, with and
// without an IP header. It then builds raw packets of the input's own type and of types 0 to 18,
// and hands each message to exercise. exercise reads and writes back the common fields, then the
// fields of each subclass the message casts to, and recurses into the quoted originals of error
// messages. Last, it checks length, checksum and trimming. check and fail report through abort,
// which the fuzzer records as a crash.
[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "vantor_icmp_fuzz: %s\n", what);
    std::abort();
}

void check(bool holds, const char *what)
{
    if (!holds)
        fail(what);
}

// The sender address handed to Unwrap, taken from the documentation range.
const QString kSource = QStringLiteral("192.0.2.1");

// Reads every field of the message's class, writes it back, and checks the length stays.
void exercise(const ICMPPacketRef &message, int depth)
{
    // The length before any write; the check at the end compares every later write against it.
    const qsizetype size = message->Data()->Size();
    message->Type(message->Type());
    // SubCode is written one higher, so at least one write changes a byte rather than putting the
    // same value back.
    message->SubCode(message->SubCode() + 1);
    message->Checksum(message->Checksum());
    if (const MemoryBlockRef extra = message->ExtraData())
        message->ExtraData(*extra);
    // Writes seven bytes at the middle offset; the length check below requires that this does not
    // grow the message.
    message->ExtraData(int(size / 2), MemoryBlock(QByteArray(7, '\x11')));
    message->ExtraData(int(size) + 1);

    if (auto echo = std::dynamic_pointer_cast<ICMPEchoMessage>(message)) {
        echo->SequenceNumber(echo->SequenceNumber());
        if (auto request = std::dynamic_pointer_cast<ICMPEcho>(message))
            request->Identifier(request->Identifer());
        if (auto reply = std::dynamic_pointer_cast<ICMPEchoReply>(message))
            reply->Identifier(reply->Identifer());
        (void)echo->ExtraData()->DoubleValue(0);
    }
    if (auto query = std::dynamic_pointer_cast<ICMPQueryMessage>(message)) {
        query->Identifier(query->Identifier());
        query->SequenceNumber(query->SequenceNumber());
    }
    if (auto stamp = std::dynamic_pointer_cast<ICMPTimestampMessage>(message)) {
        stamp->OriginateTimestamp(stamp->TransmitTimestamp());
        stamp->RecieveTimestamp(stamp->RecieveTimestamp());
    }
    if (auto mask = std::dynamic_pointer_cast<ICMPAddressMaskMessage>(message))
        mask->AddressMask(mask->AddressMask());
    if (auto unreach = std::dynamic_pointer_cast<ICMPUnreach>(message))
        unreach->NextHopMTU(unreach->AltNextHopMTU());
    if (auto redirect = std::dynamic_pointer_cast<ICMPRedirect>(message))
        redirect->IPAddress(redirect->IPAddress());
    if (auto exceeded = std::dynamic_pointer_cast<ICMPTimXceed>(message))
        exceeded->TimeToLive(exceeded->TimeToLive());
    if (auto problem = std::dynamic_pointer_cast<ICMPParamProb>(message))
        problem->ErrorOffset(problem->ErrorOffset());
    if (auto advert = std::dynamic_pointer_cast<ICMPRouterAdvert>(message)) {
        // Indexes before, at and past both ends of the list; only OutOfBoundsException is
        // expected, so any other exception ends the run.
        for (int index : {-1, 0, 1, advert->AdvertCount() - 1, advert->AdvertCount(), 255}) {
            try {
                const ICMPRouterAddress entry = advert->RouterAddress(index);
                advert->RouterAddress(index, entry);
            } catch (const OutOfBoundsException &) {
            }
        }
        advert->Lifetime(advert->Lifetime());
    }
    if (auto error = std::dynamic_pointer_cast<ICMPErrorMessage>(message)) {
        if (const ICMPPacketRef original = error->OriginalICMPPacket()) {
            // An error carries 28 bytes ahead of the quoted message, so a 64-byte error must quote
            // a 36-byte one.
            check(original->Data()->Size() == size - 28, "the quoted message is not the rest of the error");
            // Errors can quote errors; depth stops the recursion after four levels.
            if (depth < 3)
                exercise(original, depth + 1);
        }
    }
    check(message->Data()->Size() == size, "a field write changed the message's length");

    // Below four bytes there is no room for the type, the code and the two checksum bytes.
    if (size >= 4) {
        message->CalculateChecksum();
        check(message->CalculatedChecksum() == 0, "a filled-in checksum does not check");
    }
    const QByteArray before = message->Data()->Bytes();
    message->Resize();
    const QByteArray after = message->Data()->Bytes();
    // Trimming may only drop a tail of zeros: "AB\0\0" trimmed to "AB" drops two bytes, and both
    // are zero.
    check(before.startsWith(after), "trimming changed the message");
    check(before.mid(after.size()).count('\0') == before.size() - after.size(),
          "trimming lost a non-zero byte");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // false reads the bytes as the ICMP message alone; true reads them as an IPv4 datagram with
    // its header in front.
    for (const bool withIPHeader : {false, true}) {
        // At most kReceiveSize bytes are read, but the full size goes along so that Unwrap can
        // tell when a datagram was cut off.
        const QByteArrayView read = bytes.first(std::min(bytes.size(), ICMPDatagram::kReceiveSize));
        if (const ICMPPacketRef message = ICMPDatagram::Unwrap(read, bytes.size(), withIPHeader, kSource)) {
            // Allows for the largest IPv4 header, 60 bytes, ahead of the message.
            check(message->Data()->Size() >= ICMPDatagram::kReceiveSize - 60,
                  "a received message is too short");
            // Only a datagram longer than what was read may keep a checksum that does not check.
            check(bytes.size() > read.size() || message->CalculatedChecksum() == 0,
                  "a damaged datagram was kept");
            exercise(message, 0);
        }
    }
    // The bytes as they stand, as the message of their type, and as a message of each type.
    ICMPPacket packet;
    packet.Data(std::make_shared<MemoryBlock>(QByteArray(bytes.data(), bytes.size())));
    exercise(packet.TypeCast(), 0);
    if (size > 0) {
        // Writing each type from 0 to 18 over the input makes TypeCast hand back each subclass
        // those types map to.
        for (int type = 0; type <= 18; ++type) {
            ICMPPacket typed;
            typed.Data(std::make_shared<MemoryBlock>(QByteArray(bytes.data(), bytes.size())));
            typed.Type(type);
            exercise(typed.TypeCast(), 0);
        }
    }
    return 0;
}
