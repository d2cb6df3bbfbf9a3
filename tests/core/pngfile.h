#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

// PNG files written byte by byte: a picture of tens of millions of pixels, of any depth PNG has, is a file of
// a few hundred kilobytes made in a moment.
namespace pngFile
{

enum ColourType { grey = 0, rgb = 2, greyAlpha = 4, rgba = 6 };

inline QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, 0);
    qToBigEndian(value, bytes.data());
    return bytes;
}

inline QByteArray chunk(const QByteArray &name, const QByteArray &data)
{
    const QByteArray named = name + data;
    quint32 crc = 0xffffffffu;
    for (const char byte : named) {
        crc ^= quint8(byte);
        for (int k = 0; k < 8; ++k)
            crc = (crc & 1) ? 0xedb88320u ^ (crc >> 1) : crc >> 1;
    }
    return bigEndian(quint32(data.size())) + named + bigEndian(crc ^ 0xffffffffu);
}

inline QByteArray file(quint32 width, quint32 height, int bitDepth, ColourType colour, const QByteArray &idat)
{
    const QByteArray header =
        bigEndian(width) + bigEndian(height) + char(bitDepth) + char(colour) + QByteArray("\x00\x00\x00", 3);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", idat) +
           chunk("IEND", {});
}

// A picture's header alone, 8 bits a channel RGB: its size may be read, its pixels never are.
inline QByteArray header(quint32 width, quint32 height)
{
    return file(width, height, 8, rgb, QByteArray::fromHex("789c030000000001"));
}

// Every pixel the same: pixel holds its bytes as the file stores them (big-endian samples). The first row
// is stored as it is and every further one as no change from the row above, which compresses to almost
// nothing however large the picture.
inline QByteArray uniform(quint32 width, quint32 height, int bitDepth, ColourType colour,
                          const QByteArray &pixel)
{
    const qsizetype rowBytes = 1 + qsizetype(width) * pixel.size();
    QByteArray rows;
    rows.reserve(rowBytes * height);
    rows += '\0';
    for (quint32 x = 0; x < width; ++x)
        rows += pixel;
    const QByteArray unchanged = QByteArray(1, '\2') + QByteArray(rowBytes - 1, '\0');
    for (quint32 y = 1; y < height; ++y)
        rows += unchanged;
    // qCompress puts the length before the zlib stream.
    const QByteArray idat = qCompress(rows, 1).mid(4);
    return file(width, height, bitDepth, colour, idat);
}

inline bool write(const QString &path, const QByteArray &bytes)
{
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

} // namespace pngFile
