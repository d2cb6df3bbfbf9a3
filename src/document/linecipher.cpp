#include "document/linecipher.h"

#include <cstdint>

namespace {

std::uint64_t mix(std::uint64_t z)
{
    // splitmix64 finaliser: every input bit reaches every output bit.
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t keySeed(QByteArrayView key)
{
    std::uint64_t hash = 0xCBF29CE484222325ull; // FNV-1a
    for (char c : key) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3ull;
    }
    return mix(hash);
}

void transform(const char *source, char *target, qsizetype size, QByteArrayView key, int offset)
{
    const std::uint64_t seed = keySeed(key);
    const auto *in = reinterpret_cast<const unsigned char *>(source);
    auto *dst = reinterpret_cast<unsigned char *>(target);
    const std::uint64_t start = static_cast<std::uint32_t>(offset);
    std::uint64_t block = ~0ull;
    std::uint64_t stream = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const std::uint64_t position = start + static_cast<std::uint64_t>(i);
        if (position / 8 != block) {
            block = position / 8;
            stream = mix(seed ^ (block * 0xD6E8FEB86659FD93ull));
        }
        dst[i] = in[i] ^ static_cast<unsigned char>(stream >> (8 * (position % 8)));
    }
}

QByteArray transformed(QByteArrayView data, QByteArrayView key, int offset)
{
    QByteArray out(data.size(), Qt::Uninitialized);
    transform(data.data(), out.data(), data.size(), key, offset);
    return out;
}

} // namespace

QByteArray LineCipher::encrypt(QByteArrayView data, QByteArrayView key, int offset)
{
    return transformed(data, key, offset);
}

QByteArray LineCipher::decrypt(QByteArrayView data, QByteArrayView key, int offset)
{
    return transformed(data, key, offset);
}

void LineCipher::applyInPlace(QByteArray &data, QByteArrayView key, int offset)
{
    transform(data.constData(), data.data(), data.size(), key, offset);
}
