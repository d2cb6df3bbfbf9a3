/*
 * Field access, checksums, trimming and type dispatch for an ICMP message held in a shared block.
 * Every accessor checks that its field lies inside the block before touching it, so a read outside
 * the block gives 0 and a write outside it is dropped. A message to be sent is built on kSize
 * zeros, then trimmed by Resize and given its checksum by CalculateChecksum. A received message is
 * turned into its own class by TypeCast.
 */
#include "ping/icmppacket.h"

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

#include <QtEndian>
#include <algorithm>
#include <arpa/inet.h>
#include <cstdio>

namespace
{

// Every ICMP message has a header of eight bytes: type, code, checksum and four bytes of its type.
constexpr qsizetype kHeaderSize = 8;

} // namespace

ICMPPacket::ICMPPacket() : mData(std::make_shared<MemoryBlock>(kSize)) {}

ICMPPacket::~ICMPPacket() = default;

void ICMPPacket::Data(MemoryBlockRef data)
{
    // Keeps the block non-null, so the accessors can dereference mData without a check.
    mData = data ? std::move(data) : std::make_shared<MemoryBlock>();
}

quint8 ICMPPacket::byteAt(int offset) const
{
    const MemoryBlock &b = *mData;
    return b.Contains(offset, 1) ? quint8(b.Bytes()[offset]) : 0;
}

void ICMPPacket::setByteAt(int offset, int value)
{
    // Only the low 8 bits are stored: 300 becomes 44.
    const char byte = char(quint8(value));
    if (mData->Contains(offset, 1))
        mData->CopyIn(offset, QByteArrayView(&byte, 1));
}

quint16 ICMPPacket::wordAt(int offset) const
{
    // A word that runs past the end reads as 0 as a whole, never as half a word.
    if (!mData->Contains(offset, 2))
        return 0;
    return quint16(byteAt(offset) << 8 | byteAt(offset + 1));
}

void ICMPPacket::setWordAt(int offset, int value)
{
    const char bytes[2] = {char(quint8(value >> 8)), char(quint8(value))};
    if (mData->Contains(offset, 2))
        mData->CopyIn(offset, QByteArrayView(bytes, 2));
}

quint32 ICMPPacket::longAt(int offset) const
{
    if (!mData->Contains(offset, 4))
        return 0;
    return quint32(wordAt(offset)) << 16 | wordAt(offset + 2);
}

void ICMPPacket::setLongAt(int offset, quint32 value)
{
    const char bytes[4] = {char(quint8(value >> 24)), char(quint8(value >> 16)), char(quint8(value >> 8)),
                           char(quint8(value))};
    if (mData->Contains(offset, 4))
        mData->CopyIn(offset, QByteArrayView(bytes, 4));
}

QString ICMPPacket::addressAt(int offset) const
{
    return ResolveIP(longAt(offset));
}

void ICMPPacket::setAddressAt(int offset, const QString &text)
{
    setLongAt(offset, ResolveIP(text));
}

int ICMPPacket::Type() const
{
    return byteAt(0);
}

void ICMPPacket::Type(int value)
{
    setByteAt(0, value);
}

int ICMPPacket::SubCode() const
{
    return byteAt(1);
}

void ICMPPacket::SubCode(int value)
{
    setByteAt(1, value);
}

MemoryBlockRef ICMPPacket::ExtraData() const
{
    return ExtraData(4);
}

void ICMPPacket::ExtraData(const MemoryBlock &block)
{
    ExtraData(4, block);
}

MemoryBlockRef ICMPPacket::ExtraData(int offset) const
{
    return mData->CopyFrom(offset);
}

void ICMPPacket::ExtraData(int offset, const MemoryBlock &block)
{
    mData->CopyIn(offset, block.Bytes());
}

void ICMPPacket::CalculateChecksum()
{
    // The field is among the summed bytes, so it is zeroed first; otherwise the old checksum would
    // be folded into the new one.
    Checksum(0);
    Checksum(CalculatedChecksum());
}

int ICMPPacket::CalculatedChecksum() const
{
    return InternetChecksum(mData->Bytes());
}

quint16 ICMPPacket::InternetChecksum(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    const qsizetype n = bytes.size();
    quint64 sum = 0;
    qsizetype i = 0;
    // Words are summed in 64 bits so that no carry is lost, then the carries are folded back in:
    // 0x1FFFE becomes 0xFFFE + 1 = 0xFFFF.
    for (; i + 1 < n; i += 2)
        sum += quint32(p[i]) << 8 | p[i + 1];
    // An odd last byte counts as a high byte: 0x45 0x00 0x01 sums to 0x4500 + 0x0100 = 0x4600,
    // whose complement is 0xB9FF.
    if (i < n)
        sum += quint32(p[i]) << 8;
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return quint16(~sum);
}

int ICMPPacket::Checksum() const
{
    // Read as a signed number: a stored 0xB9FF gives -17921.
    return qint16(wordAt(2));
}

void ICMPPacket::Checksum(int value)
{
    setWordAt(2, value);
}

void ICMPPacket::Resize()
{
    const QByteArray &bytes = mData->Bytes();
    const qsizetype length = bytes.size();
    qsizetype used = length;
    // Zero 8-byte runs are skipped first, then single zero bytes; used ends just past the last
    // non-zero byte, or at 0 when every byte is zero.
    while (used >= 8 && qFromUnaligned<quint64>(bytes.constData() + used - 8) == 0)
        used -= 8;
    while (used > 0 && bytes[used - 1] == 0)
        --used;
    // The cut follows the last non-zero byte among the second bytes of the 16-bit words, counted from
    // the end, and keeps three bytes behind it. It never drops a non-zero byte that lies further out,
    // nor any byte of the eight-byte header. No tested byte behind the last non-zero byte can decide.
    qsizetype keep = 0;
    for (qsizetype k = used - 1 - (length - used) % 2; k >= 0; k -= 2) {
        if (bytes[k] != 0) {
            keep = k + 4;
            break;
        }
    }
    // For a 2048-byte block whose last non-zero byte is at 9, used is 10, k starts at 9 and keep
    // is 13. An empty block stays empty.
    keep = std::min(length, std::max({keep, used, kHeaderSize}));
    // A new block replaces the old one, so an object that shares the old block through TypeCast
    // keeps it at full length.
    mData = std::make_shared<MemoryBlock>(bytes.left(keep));
}

QString ICMPPacket::ResolveIP(quint32 address)
{
    char text[16];
    const int length = std::snprintf(text, sizeof text, "%u.%u.%u.%u", address >> 24, address >> 16 & 0xFF,
                                     address >> 8 & 0xFF, address & 0xFF);
    return QString::fromLatin1(text, length);
}

quint32 ICMPPacket::ResolveIP(const QString &text)
{
    in_addr parsed{};
    // A text that contains a zero character is refused, because its Latin-1 bytes would end there
    // for inet_aton and the prefix could pass as the address.
    if (::inet_aton(text.toLatin1().constData(), &parsed) == 0 || text.contains(QChar(u'\0')))
        return 0xFFFFFFFFu;
    return ntohl(parsed.s_addr);
}

ICMPPacketRef ICMPPacket::TypeCast() const
{
    ICMPPacketRef cast;
    // Types with no class of their own, such as 1, 2 or 6, fall to the default and become a plain
    // ICMPPacket.
    switch (Type()) {
    case kEchoReply:
        cast = std::make_shared<ICMPEchoReply>();
        break;
    case kUnreach:
        cast = std::make_shared<ICMPUnreach>();
        break;
    case kSourceQuench:
        cast = std::make_shared<ICMPSourceQuench>();
        break;
    case kRedirect:
        cast = std::make_shared<ICMPRedirect>();
        break;
    case kEcho:
        cast = std::make_shared<ICMPEcho>();
        break;
    case kRouterAdvert:
        cast = std::make_shared<ICMPRouterAdvert>();
        break;
    case kRouterSolicit:
        cast = std::make_shared<ICMPRouterSolicit>();
        break;
    case kTimXceed:
        cast = std::make_shared<ICMPTimXceed>();
        break;
    case kParamProb:
        cast = std::make_shared<ICMPParamProb>();
        break;
    case kTstamp:
        cast = std::make_shared<ICMPTstamp>();
        break;
    case kTstampReply:
        cast = std::make_shared<ICMPTstampReply>();
        break;
    case kIreq:
        cast = std::make_shared<ICMPIreq>();
        break;
    case kIreqReply:
        cast = std::make_shared<ICMPIreqReply>();
        break;
    case kMaskReq:
        cast = std::make_shared<ICMPMaskReq>();
        break;
    case kMaskReply:
        cast = std::make_shared<ICMPMaskReply>();
        break;
    default:
        cast = std::make_shared<ICMPPacket>();
        break;
    }
    cast->Address(mAddress);
    // The new object's constructor wrote its own type into a fresh block; putting this block in
    // its place leaves the type byte that chose the class.
    cast->Data(mData);
    return cast;
}
