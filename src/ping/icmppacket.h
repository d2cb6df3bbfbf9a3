#pragma once

#include "ping/memoryblock.h"

#include <QString>
#include <memory>

class ICMPPacket;
using ICMPPacketRef = std::shared_ptr<ICMPPacket>;

// One ICMP message: its bytes from the type byte on, without the IP header, and the peer's address.
// Every 16- and 32-bit field is read and written most significant byte first, whatever the byte order
// switch of the block; a setter stores the low 8, 16 or 32 bits of its value. A field that does not lie
// wholly inside the message reads as 0 and is not written, so a short or damaged message is safe to read.
// The message bytes are shared, not copied, by TypeCast: both objects see each other's writes.
class ICMPPacket
{
  public:
    // Type numbers of the messages that have a class of their own.
    enum TypeNumber {
        kEchoReply = 0,
        kUnreach = 3,
        kSourceQuench = 4,
        kRedirect = 5,
        kEcho = 8,
        kRouterAdvert = 9,
        kRouterSolicit = 10,
        kTimXceed = 11,
        kParamProb = 12,
        kTstamp = 13,
        kTstampReply = 14,
        kIreq = 15,
        kIreqReply = 16,
        kMaskReq = 17,
        kMaskReply = 18,
    };
    // The size of a new message's block.
    static constexpr qsizetype kSize = 2048;

    // A message of kSize zero bytes and no address.
    ICMPPacket();
    virtual ~ICMPPacket();
    ICMPPacket(const ICMPPacket &) = delete;
    ICMPPacket &operator=(const ICMPPacket &) = delete;

    // The peer: where a message goes (dotted address or host name), or where it came from (dotted).
    const QString &Address() const { return mAddress; }
    void Address(const QString &address) { mAddress = address; }

    // The message bytes, never null: a null block is taken as an empty one.
    const MemoryBlockRef &Data() const { return mData; }
    void Data(MemoryBlockRef data);

    int Type() const;
    void Type(int value);
    int SubCode() const;
    void SubCode(int value);

    // A copy of the type-specific part, owned by the caller (null in classes without one), and its
    // setter, which copies a block into the message without changing its length.
    virtual MemoryBlockRef ExtraData() const;
    virtual void ExtraData(const MemoryBlock &block);
    // A copy of the bytes from offset to the end, most significant byte first; empty for an offset
    // outside the message.
    MemoryBlockRef ExtraData(int offset) const;
    // Copies the block into the message from offset on, as many bytes as fit.
    void ExtraData(int offset, const MemoryBlock &block);

    // Fills in the checksum field: the Internet checksum of the message with the field taken as zero.
    void CalculateChecksum();
    // The Internet checksum of the message as it stands, field included: 0 for a message that holds
    // its correct checksum.
    int CalculatedChecksum() const;
    // The Internet checksum of bytes: the complement of the ones' complement sum of their 16-bit words,
    // most significant byte first, an odd last byte counting as the high byte of a word.
    static quint16 InternetChecksum(QByteArrayView bytes);
    // The checksum field, signed 16-bit.
    int Checksum() const;
    void Checksum(int value);

    // Trims the zero bytes that follow the message out of its block, so that it is sent at its length.
    void Resize();

    // The dotted-decimal text of an address whose most significant byte is its first part.
    static QString ResolveIP(quint32 address);
    // The address a numeric text (dotted, as the C library reads it) stands for; -1 (all ones) for any
    // other text. Host names are not looked up.
    static quint32 ResolveIP(const QString &text);

    // A new object of the class of this message's type (a plain ICMPPacket for a type without one),
    // with this message's address and the same bytes.
    ICMPPacketRef TypeCast() const;

  protected:
    // Field access at a byte offset, most significant byte first.
    quint8 byteAt(int offset) const;
    void setByteAt(int offset, int value);
    quint16 wordAt(int offset) const;
    void setWordAt(int offset, int value);
    quint32 longAt(int offset) const;
    void setLongAt(int offset, quint32 value);
    // An address field of four bytes, as dotted-decimal text.
    QString addressAt(int offset) const;
    void setAddressAt(int offset, const QString &text);

  private:
    QString mAddress;
    MemoryBlockRef mData;
};
