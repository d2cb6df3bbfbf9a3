#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The keyed byte transformation behind protected lines. It hides values from casual reading; it is
// not encryption and protects nothing from anyone who has this source.
//
// Each byte is combined by XOR with a key stream derived from the key and the byte's position
// (counted from offset), so enciphering and deciphering are the same operation and the length
// never changes.
class LineCipher
{
  public:
    static QByteArray encrypt(QByteArrayView data, QByteArrayView key, int offset = 0);
    static QByteArray decrypt(QByteArrayView data, QByteArrayView key, int offset = 0);
    // The same transformation in place, for callers that own a buffer of size bytes.
    static void applyInPlace(char *data, qsizetype size, QByteArrayView key, int offset = 0);
};
