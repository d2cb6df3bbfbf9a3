#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <memory>

class MemoryBlock;
using MemoryBlockRef = std::shared_ptr<MemoryBlock>;

// A sized block of bytes with number accessors at byte offsets. Multi-byte numbers follow the block's
// byte order switch, off (most significant byte first) in a new block. A number that does not lie wholly
// inside the block reads as 0, and writing it changes nothing: no access reaches outside the block.
class MemoryBlock
{
  public:
    // size zero bytes; a negative size gives an empty block.
    explicit MemoryBlock(qsizetype size = 0);
    explicit MemoryBlock(QByteArray bytes);

    qsizetype Size() const { return mBytes.size(); }
    const QByteArray &Bytes() const { return mBytes; }

    bool LittleEndian() const { return mLittleEndian; }
    void LittleEndian(bool on) { mLittleEndian = on; }

    // Whether width bytes from offset on lie inside the block.
    bool Contains(qsizetype offset, qsizetype width) const;

    quint8 UInt8Value(qsizetype offset) const;
    void UInt8Value(qsizetype offset, quint8 value);
    quint16 UInt16Value(qsizetype offset) const;
    void UInt16Value(qsizetype offset, quint16 value);
    quint32 UInt32Value(qsizetype offset) const;
    void UInt32Value(qsizetype offset, quint32 value);
    double DoubleValue(qsizetype offset) const;
    void DoubleValue(qsizetype offset, double value);

    // A new block holding a copy of the bytes from offset to the end, most significant byte first;
    // empty when offset lies outside the block.
    MemoryBlockRef CopyFrom(qsizetype offset) const;
    // Copies bytes into the block from offset on, as many as fit; the block keeps its size.
    void CopyIn(qsizetype offset, QByteArrayView bytes);

  private:
    template <typename T> T value(qsizetype offset) const;
    template <typename T> void setValue(qsizetype offset, T value);

    QByteArray mBytes;
    bool mLittleEndian = false;
};
