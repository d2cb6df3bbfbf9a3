#include "document/linecipher.h"
#include "document/protectedline.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <random>

namespace
{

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
        // A byte-order mark that begins a value is the value's own.
        QStringLiteral("\uFEFFmarked"),
        QStringLiteral("\uFEFF\uFEFF"),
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

TEST(ProtectedLine, KeepsTheFormatOfExistingFiles)
{
    // Every map and preferences file ever written depends on these bytes.
    const QByteArray data = "The quick brown fox jumps over the lazy dog";
    const struct {
        int offset;
        const char *hex;
    } streams[] = {
        {0, "9d89487780be46ed1fa390c5c075a93e2cc2fc426e1909a12d53fbc0274f90a4238b9f501a7a77a9d0ee65"},
        {3, "0399ae0fff01ea91dc8f60b5713dc3a4046b1444bb2b1ee4c56252c6b539cecb541e2062e8cef822cdc23f"},
        {8, "20eb9797de77ae7d218de6106b1b0af1381cec962848dda038ced04a1e722efddce422c5cc221d62a7da8a"},
        {13, "56af7b6adcf10b670744b32c1ce3d8625bdfa86b84ca510b732ee6c2e47089d9300162afd497b1b85ba749"},
    };
    for (const auto &s : streams)
        EXPECT_EQ(LineCipher::encrypt(data, "Quorvex", s.offset).toHex(), s.hex) << s.offset;

    const struct {
        const char *text;
        const char *line;
    } lines[] = {
        {"Front Desk", "j5NCOYXra+sH6A=="},
        {"Z\xc3\xbcrich\t\xe6\x97\xa5\xe6\x9c\xac", "kyKRJZioR4eSFFdRM64="},
        {"x", "sQ=="},
        {"ab", "qIM="},
        {"abc", "qINO"},
        {"abcd", "qINOMw=="},
    };
    for (const auto &l : lines) {
        EXPECT_EQ(vantor::protectText(QString::fromUtf8(l.text), "Quorvex"), l.line) << l.text;
        EXPECT_EQ(vantor::unprotectLine(l.line, "Quorvex"), QString::fromUtf8(l.text)) << l.line;
    }
}

// Protected lines are the cipher's bytes in standard Base64; the reader and writer code them in bulk,
// so they are checked here against Qt's Base64 and UTF-8 on many texts and lines of every length.
TEST(ProtectedLine, AgreesWithBase64OfTheCipheredUtf8)
{
    std::mt19937 random(20250301);
    const QByteArray key = "Quorvex";
    const char16_t units[] = {u'a',   u'Z',   u'0',      u' ',      u'\t',     u'\r',  u'\n',
                              u'-',   u'=',   u'\u00fc', u'\u20ac', u'\u65e5', 0xD83D, 0xDE00,
                              0xFFFD, 0x0000, 0x007F,    0x0080,    0x07FF,    0x0800};
    for (int length = 0; length < 80; ++length) {
        for (int round = 0; round < 20; ++round) {
            QString text;
            const bool ascii = round % 2 == 0;
            for (int i = 0; i < length; ++i)
                text += QChar(units[random() % (ascii ? 8 : std::size(units))]);
            const QByteArray expected =
                text.isEmpty() ? QByteArray() : LineCipher::encrypt(text.toUtf8(), key).toBase64();
            const QByteArray line = vantor::protectText(text, key);
            ASSERT_EQ(line, expected) << length << " " << round;
            // A lone surrogate has no UTF-8 form: the text comes back as its UTF-8 reads.
            ASSERT_EQ(vantor::unprotectLine(line, key), QString::fromUtf8(text.toUtf8()));
            QByteArray withTabs = "kept";
            vantor::appendProtectedText(withTabs, text, key, vantor::CarriageReturns::asTab);
            ASSERT_EQ(withTabs, "kept" + vantor::protectText(QString(text).replace(u'\r', u'\t'), key));
        }
    }

    // Lines no writer made: whatever is outside the alphabet is passed over, as Qt's lenient decoding does.
    const char alphabet[] = "ABCXYZabcxyz0189+/=-_ .\t\x80\xff";
    for (int length = 0; length < 60; ++length) {
        for (int round = 0; round < 20; ++round) {
            QByteArray line;
            for (int i = 0; i < length; ++i)
                line += alphabet[random() % (sizeof alphabet - 1)];
            const QString expected =
                QString::fromUtf8(LineCipher::decrypt(QByteArray::fromBase64(line), key));
            ASSERT_EQ(vantor::unprotectLine(line, key), expected) << line.toHex().constData();
        }
    }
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
