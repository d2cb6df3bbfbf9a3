/*
 * Gives bounds-checked number access to a byte array: every accessor checks its range with
 * Contains before touching a byte, and value/setValue convert through Qt's endian helpers by the
 * block's switch. Doubles travel as their 64-bit pattern.
 */
#include "ping/memoryblock.h"

#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cstring>

MemoryBlock::MemoryBlock(qsizetype size) : mBytes(std::max<qsizetype>(size, 0), '\0') {}

MemoryBlock::MemoryBlock(QByteArray bytes) : mBytes(std::move(bytes)) {}

bool MemoryBlock::Contains(qsizetype offset, qsizetype width) const
{
    // Comparing width with size minus offset, rather than adding offset and width, cannot
    // overflow: with size 8, offset 6 and width 4, 4 <= 2 fails.
    return offset >= 0 && width >= 0 && offset <= mBytes.size() && width <= mBytes.size() - offset;
}

template <typename T> T MemoryBlock::value(qsizetype offset) const
{
    if (!Contains(offset, sizeof(T)))
        return T(0);
    const char *at = mBytes.constData() + offset;
    return mLittleEndian ? qFromLittleEndian<T>(at) : qFromBigEndian<T>(at);
}

template <typename T> void MemoryBlock::setValue(qsizetype offset, T value)
{
    if (!Contains(offset, sizeof(T)))
        return;
    char *at = mBytes.data() + offset;
    if (mLittleEndian)
        qToLittleEndian<T>(value, at);
    else
        qToBigEndian<T>(value, at);
}

quint8 MemoryBlock::UInt8Value(qsizetype offset) const
{
    return value<quint8>(offset);
}

void MemoryBlock::UInt8Value(qsizetype offset, quint8 value)
{
    setValue<quint8>(offset, value);
}

quint16 MemoryBlock::UInt16Value(qsizetype offset) const
{
    return value<quint16>(offset);
}

void MemoryBlock::UInt16Value(qsizetype offset, quint16 value)
{
    setValue<quint16>(offset, value);
}

quint32 MemoryBlock::UInt32Value(qsizetype offset) const
{
    return value<quint32>(offset);
}

void MemoryBlock::UInt32Value(qsizetype offset, quint32 value)
{
    setValue<quint32>(offset, value);
}

double MemoryBlock::DoubleValue(qsizetype offset) const
{
    // A read outside the block gives the all-zero pattern, which is 0.0.
    return std::bit_cast<double>(value<quint64>(offset));
}

void MemoryBlock::DoubleValue(qsizetype offset, double value)
{
    setValue<quint64>(offset, std::bit_cast<quint64>(value));
}

MemoryBlockRef MemoryBlock::CopyFrom(qsizetype offset) const
{
    // An offset equal to the size still passes and gives an empty block. The copy starts most
    // significant byte first, whatever this block's switch.
    if (!Contains(offset, 0))
        return std::make_shared<MemoryBlock>();
    return std::make_shared<MemoryBlock>(mBytes.mid(offset));
}

void MemoryBlock::CopyIn(qsizetype offset, QByteArrayView bytes)
{
    if (!Contains(offset, 0))
        return;
    // Clipped to the room left: with size 8, offset 6 and 4 bytes, only 2 are copied.
    const qsizetype count = std::min(bytes.size(), mBytes.size() - offset);
    if (count > 0)
        std::memcpy(mBytes.data() + offset, bytes.data(), size_t(count));
}
