#pragma once

#include <QByteArray>
#include <QString>

// Protected lines keep a value of the map and preferences files out of plain sight: the text's UTF-8
// bytes are enciphered under the cipher key and written as standard Base64 on one line, which never
// holds a line break, a blank or a "-".
namespace globalCode {

// The cipher key: the environment variable VANTOR_CIPHER_KEY when it is set, else "Quorvex".
QByteArray cipherKey();

// The protected line of a text; the empty text gives the empty line.
QString encryptLine(const QString &text);

// The plain text of a line, taken as UTF-8. A line that no encryptLine made with this key gives
// some meaningless text; nothing is ever reported.
QString decryptLine(QStringView line);

} // namespace globalCode
