#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Protected lines keep a value of the map and preferences files out of plain sight: the text's UTF-8
// bytes are enciphered under the cipher key and written as standard Base64 on one line, which never
// holds a line break, a blank or a "-". This hides values from casual reading; it is not encryption.
namespace globalCode {

// The cipher key: the environment variable VANTOR_CIPHER_KEY when it is set, else "Quorvex".
QByteArray cipherKey();

// The protected line of a text; the empty text gives the empty line.
QString encryptLine(const QString &text);

// The plain text of a line, taken as UTF-8. A line that no encryptLine made with this key gives
// some meaningless text; nothing is ever reported.
QString decryptLine(QStringView line);

} // namespace globalCode

namespace vantor {

// The two halves of a protected line on raw bytes, for the file reader and writer, which fetch the
// key once for a whole file.
QByteArray protectText(QStringView text, QByteArrayView key);
QString unprotectLine(QByteArrayView line, QByteArrayView key);

} // namespace vantor
