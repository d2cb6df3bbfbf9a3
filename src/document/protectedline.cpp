#include "document/protectedline.h"

#include "document/linecipher.h"

#include <QVarLengthArray>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace globalCode
{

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

namespace vantor
{

namespace
{

// Standard Base64 (RFC 4648, "+" and "/", "=" padding), coded here rather than by QByteArray so
// that a line is coded straight from and into the file's buffer.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The two characters of every twelve-bit value: a group of three bytes takes two look-ups.
constexpr std::array<std::array<char, 2>, 4096> makeCharacterPairs()
{
    std::array<std::array<char, 2>, 4096> pairs{};
    for (unsigned value = 0; value < 4096; ++value)
        pairs[value] = {kAlphabet[value >> 6], kAlphabet[value & 63]};
    return pairs;
}
constexpr auto kCharacterPairs = makeCharacterPairs();

// For each character, its six-bit value already moved to its place in a group of four characters
// (first character highest), or kNotInAlphabet, which no group of valid characters has.
constexpr std::uint32_t kNotInAlphabet = 0x80000000u;
constexpr std::array<std::array<std::uint32_t, 256>, 4> makeSextets()
{
    std::array<std::array<std::uint32_t, 256>, 4> sextets{};
    for (unsigned place = 0; place < 4; ++place) {
        sextets[place].fill(kNotInAlphabet);
        for (unsigned value = 0; value < 64; ++value)
            sextets[place][static_cast<unsigned char>(kAlphabet[value])] = value << (6 * (3 - place));
    }
    return sextets;
}
constexpr auto kSextets = makeSextets();

void appendBase64(QByteArray &out, const unsigned char *data, qsizetype size)
{
    const qsizetype start = out.size();
    out.resize(start + (size + 2) / 3 * 4);
    char *o = out.data() + start;
    qsizetype i = 0;
    for (; size - i >= 3; i += 3, o += 4) {
        const std::uint32_t group =
            std::uint32_t(data[i]) << 16 | std::uint32_t(data[i + 1]) << 8 | data[i + 2];
        std::memcpy(o, kCharacterPairs[group >> 12].data(), 2);
        std::memcpy(o + 2, kCharacterPairs[group & 0xFFF].data(), 2);
    }
    if (size - i == 1) {
        const std::uint32_t group = std::uint32_t(data[i]) << 16;
        std::memcpy(o, kCharacterPairs[group >> 12].data(), 2);
        std::memcpy(o + 2, "==", 2);
    } else if (size - i == 2) {
        const std::uint32_t group = std::uint32_t(data[i]) << 16 | std::uint32_t(data[i + 1]) << 8;
        std::memcpy(o, kCharacterPairs[group >> 12].data(), 2);
        o[2] = kCharacterPairs[group & 0xFFF][0];
        o[3] = '=';
    }
}

// Decodes into out, which has room for size bytes, and gives the number of bytes decoded. Decoding
// is lenient, as QByteArray::fromBase64 is by default: every character outside the alphabet ("="
// included) is passed over, and bits left over at the end that make no whole byte are dropped.
qsizetype decodeBase64(const char *line, qsizetype size, char *out)
{
    const auto *in = reinterpret_cast<const unsigned char *>(line);
    char *o = out;
    qsizetype i = 0;
    // Groups of four characters of the alphabet, which is all of a line a writer made but its end.
    for (; size - i >= 4; i += 4, o += 3) {
        const std::uint32_t group =
            kSextets[0][in[i]] | kSextets[1][in[i + 1]] | kSextets[2][in[i + 2]] | kSextets[3][in[i + 3]];
        if (group & kNotInAlphabet)
            break;
        o[0] = char(group >> 16);
        o[1] = char(group >> 8);
        o[2] = char(group);
    }
    // The rest as a stream of six-bit values; the groups above end on a byte boundary.
    std::uint32_t bits = 0;
    int count = 0;
    for (; i < size; ++i) {
        const std::uint32_t value = kSextets[3][in[i]];
        if (value & kNotInAlphabet)
            continue;
        bits = bits << 6 | value;
        count += 6;
        if (count >= 8) {
            count -= 8;
            *o++ = char(bits >> count);
            bits &= (1u << count) - 1;
        }
    }
    return o - out;
}

// Narrows text to its UTF-8 in out, which has room for text.size() bytes, when it is all ASCII;
// false, with out unspecified, otherwise.
template <CarriageReturns carriageReturns> bool narrowAscii(QStringView text, unsigned char *out)
{
    const char16_t *in = text.utf16();
    const qsizetype size = text.size();
    char16_t seen = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = in[i];
        seen |= unit;
        if constexpr (carriageReturns == CarriageReturns::asTab)
            out[i] = unit == u'\r' ? '\t' : static_cast<unsigned char>(unit);
        else
            out[i] = static_cast<unsigned char>(unit);
    }
    return seen < 0x80;
}

// Short values are coded on the stack; a buffer this size holds most fields of a map whole.
using LineBuffer = QVarLengthArray<char, 512>;

} // namespace

QByteArray protectText(QStringView text, QByteArrayView key)
{
    QByteArray line;
    appendProtectedText(line, text, key);
    return line;
}

void appendProtectedText(QByteArray &out, QStringView text, QByteArrayView key,
                         CarriageReturns carriageReturns)
{
    if (text.isEmpty())
        return;
    // Plain ASCII, the common case, is its own UTF-8; anything else takes Qt's encoder.
    LineBuffer ascii(text.size());
    auto *narrowed = reinterpret_cast<unsigned char *>(ascii.data());
    if (carriageReturns == CarriageReturns::asTab ? narrowAscii<CarriageReturns::asTab>(text, narrowed)
                                                  : narrowAscii<CarriageReturns::keep>(text, narrowed)) {
        LineCipher::applyInPlace(ascii.data(), ascii.size(), key);
        appendBase64(out, narrowed, ascii.size());
        return;
    }
    QByteArray bytes = text.toUtf8();
    // In UTF-8 the byte of CR stands for CR alone.
    if (carriageReturns == CarriageReturns::asTab)
        std::replace(bytes.begin(), bytes.end(), '\r', '\t');
    LineCipher::applyInPlace(bytes.data(), bytes.size(), key);
    appendBase64(out, reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size());
}

namespace
{
// A protected line's plain bytes as text. asKeptOnLines reads through this too, so that what it gives is
// what a file gives back.
QString lineText(QByteArrayView bytes)
{
    QString text = QString::fromUtf8(bytes);
    // fromUtf8 takes a byte-order mark at the start for the encoding's and drops it; on a protected line it
    // can only be the value's own first character. (A QStringDecoder told to keep it reads a map's values
    // some 60% slower.)
    if (bytes.startsWith("\xEF\xBB\xBF"))
        text.prepend(QChar(QChar::ByteOrderMark));
    return text;
}
} // namespace

QString unprotectLine(QByteArrayView line, QByteArrayView key)
{
    if (line.isEmpty())
        return QString();
    LineBuffer bytes(line.size());
    const qsizetype size = decodeBase64(line.data(), line.size(), bytes.data());
    LineCipher::applyInPlace(bytes.data(), size, key);
    return lineText(QByteArrayView(bytes.constData(), size));
}

QString asKeptOnLines(QString text)
{
    text.replace(u'\t', u' ');
    // ASCII is its own UTF-8 and reads back unchanged; only other text can lose anything on the way.
    const char16_t *const units = QStringView(text).utf16();
    char16_t seen = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        seen |= units[i];
    return seen < 0x80 ? text : lineText(text.toUtf8());
}

} // namespace vantor
