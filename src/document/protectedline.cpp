#include "document/protectedline.h"

#include "document/linecipher.h"

#include <QtGlobal>

namespace globalCode {

QByteArray cipherKey()
{
    // The key is a setting so that an office can keep its own; the built-in value reads every
    // existing file.
    QByteArray key = qgetenv("VANTOR_CIPHER_KEY");
    if (key.isEmpty())
        key = QByteArrayLiteral("Quorvex");
    return key;
}

QString encryptLine(const QString &text)
{
    return QString::fromLatin1(vantor::protectText(text, cipherKey()));
}

QString decryptLine(QStringView line)
{
    return vantor::unprotectLine(line.toLatin1(), cipherKey());
}

} // namespace globalCode

namespace vantor {

QByteArray protectText(QStringView text, QByteArrayView key)
{
    if (text.isEmpty())
        return QByteArray();
    QByteArray bytes = text.toUtf8();
    LineCipher::applyInPlace(bytes, key, 0);
    return bytes.toBase64();
}

QString unprotectLine(QByteArrayView line, QByteArrayView key)
{
    if (line.isEmpty())
        return QString();
    // Characters outside the Base64 alphabet are passed over: a foreign line still gives some text.
    QByteArray bytes = QByteArray::fromBase64(QByteArray::fromRawData(line.data(), line.size()));
    LineCipher::applyInPlace(bytes, key, 0);
    return QString::fromUtf8(bytes);
}

} // namespace vantor
