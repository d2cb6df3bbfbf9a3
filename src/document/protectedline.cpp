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
    if (text.isEmpty())
        return QString();
    const QByteArray key = cipherKey();
    return QString::fromLatin1(LineCipher::encrypt(text.toUtf8(), key, 0).toBase64());
}

QString decryptLine(QStringView line)
{
    if (line.isEmpty())
        return QString();
    const QByteArray key = cipherKey();
    return QString::fromUtf8(LineCipher::decrypt(QByteArray::fromBase64(line.toLatin1()), key, 0));
}

} // namespace globalCode
