#include "document/linecipher.h"
#include "document/protectedline.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

bool isOneBase64Line(const QString &line)
{
    static const QRegularExpression base64(QStringLiteral("^[A-Za-z0-9+/]*={0,2}$"));
    return base64.match(line).hasMatch();
}

TEST(ProtectedLine, RoundTripsAnyTextOnOneLine)
{
    QString longText;
    for (int i = 0; i < 5000; ++i)
        longText += QChar(u'a' + i % 26);
    const QString texts[] = {
        QStringLiteral("a\tb\rc"),
        QStringLiteral("x"),
        QString::fromUtf8("Café Zürich – Ελληνικά – 日本語"),
        QStringLiteral("Ethernet<(*&^&*)>global<(*&^&*)>0,0,255<(*&^&*)>2"),
        longText,
        QStringLiteral("-----"),
        QStringLiteral("line one ^^&&$&&^^ line two\n"),
    };
    for (const QString &text : texts) {
        const QString line = globalCode::encryptLine(text);
        EXPECT_TRUE(isOneBase64Line(line)) << line.toStdString();
        EXPECT_FALSE(line.contains(u'-'));
        EXPECT_NE(line, text);
        EXPECT_EQ(globalCode::decryptLine(line), text);
    }
}

TEST(ProtectedLine, EmptyStaysEmpty)
{
    EXPECT_EQ(globalCode::encryptLine(QString()), QString());
    EXPECT_EQ(globalCode::decryptLine(u""), QString());
}

TEST(ProtectedLine, ForeignLinesGiveSomeTextAndNoError)
{
    for (const char *line : {"-----", "not base64 at all!", "====", "\xff\xfe", "QUJD", "A"}) {
        // Any text will do, as long as it comes back: at most one character per Base64 byte.
        const QString plain = globalCode::decryptLine(QString::fromLatin1(line));
        EXPECT_LE(plain.size(), qsizetype(qstrlen(line))) << line;
    }
}

TEST(ProtectedLine, TheKeyMattersAndDefaultsToTheBuiltInValue)
{
    if (qEnvironmentVariableIsEmpty("VANTOR_CIPHER_KEY")) {
        EXPECT_EQ(globalCode::cipherKey(), "Quorvex");
    }
    const QByteArray data = "inventory";
    const QByteArray a = LineCipher::encrypt(data, "Quorvex");
    const QByteArray b = LineCipher::encrypt(data, "Quorvey");
    EXPECT_NE(a, b);
    EXPECT_NE(a, data);
    EXPECT_EQ(LineCipher::decrypt(a, "Quorvex"), data);
    EXPECT_NE(LineCipher::decrypt(a, "Quorvey"), data);
    // The offset shifts the key stream; enciphering at an offset is undone at the same offset.
    EXPECT_NE(LineCipher::encrypt(data, "Quorvex", 3), a);
    EXPECT_EQ(LineCipher::decrypt(LineCipher::encrypt(data, "Quorvex", 3), "Quorvex", 3), data);
}

TEST(ProtectedLine, TheKeyComesFromTheEnvironmentWhenSet)
{
    const QByteArray saved = qgetenv("VANTOR_CIPHER_KEY");
    const QString line = globalCode::encryptLine("secret");
    qputenv("VANTOR_CIPHER_KEY", "OtherKy");
    EXPECT_EQ(globalCode::cipherKey(), "OtherKy");
    EXPECT_NE(globalCode::encryptLine("secret"), line);
    EXPECT_NE(globalCode::decryptLine(line), "secret");
    if (saved.isEmpty())
        qunsetenv("VANTOR_CIPHER_KEY");
    else
        qputenv("VANTOR_CIPHER_KEY", saved);
    EXPECT_EQ(globalCode::decryptLine(line), "secret");
}

} // namespace
