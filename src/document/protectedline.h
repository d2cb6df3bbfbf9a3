#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Protected lines keep a value of the map and preferences files out of plain sight: the text's UTF-8
// bytes are enciphered under the cipher key and written as standard Base64 on one line, which never
// holds a line break, a blank or a "-". This hides values from casual reading; it is not encryption.
namespace globalCode
{

// The cipher key: the environment variable VANTOR_CIPHER_KEY when it is set, else "Quorvex".
QByteArray cipherKey();

// The protected line of a text; the empty text gives the empty line.
QString encryptLine(const QString &text);

// The plain text of a line, taken as UTF-8. A line that no encryptLine made with this key gives
// some meaningless text; nothing is ever reported.
QString decryptLine(QStringView line);

} // namespace globalCode

namespace vantor
{

// The two halves of a protected line on raw bytes, for the file reader and writer, which fetch the
// key once for a whole file.
QByteArray protectText(QStringView text, QByteArrayView key);
QString unprotectLine(QByteArrayView line, QByteArrayView key);

// What becomes of the CRs of a text on its protected line: the notes and mail of a map have theirs
// written as TAB, so that they are coded without a changed copy of the text.
enum class CarriageReturns { keep, asTab };

// protectText appended to out, without a line end: the writer builds a whole file in one buffer.
void appendProtectedText(QByteArray &out, QStringView text, QByteArrayView key,
                         CarriageReturns carriageReturns = CarriageReturns::keep);

// A text whose line ends are CRs, as the map file gives it back from a line written with
// CarriageReturns::asTab: each TAB becomes a blank (on that line a TAB stands for a CR), and the text is
// what its UTF-8 reads back as (a lone surrogate, which has no UTF-8, comes back as a replacement
// character). The values kept so, a request's headers and text and an item's notes, take this form as they
// enter the map, so that the map shows them as its file will give them back, and a request held before a
// save is still held, the same, after a reopen.
QString asKeptOnLines(QString text);

} // namespace vantor
