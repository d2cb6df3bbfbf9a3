/*
 * Echo request and reply fields at fixed offsets, each read and written through the bounds-checked
 * accessors of ICMPPacket.
 */
#include "ping/icmpechomessage.h"

namespace
{
constexpr int kEchoDataOffset = 8;
}

ICMPEchoMessage::ICMPEchoMessage(int type)
{
    Type(type);
}

void ICMPEchoMessage::Identifier(int value)
{
    // Only the low 16 bits are kept: 70000 stores 4464.
    setWordAt(4, value);
}

int ICMPEchoMessage::SequenceNumber() const
{
    return wordAt(6);
}

void ICMPEchoMessage::SequenceNumber(int value)
{
    setWordAt(6, value);
}

MemoryBlockRef ICMPEchoMessage::ExtraData() const
{
    return ExtraData(kEchoDataOffset);
}

void ICMPEchoMessage::ExtraData(const MemoryBlock &block)
{
    ExtraData(kEchoDataOffset, block);
}
