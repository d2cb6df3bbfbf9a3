#include "document/linecipher.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace
{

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

std::uint64_t blockStream(std::uint64_t seed, std::uint64_t block)
{
    return mix(seed ^ (block * 0xD6E8FEB86659FD93ull));
}

// Byte i of a block is combined with bits 8i to 8i+7 of the block's stream. Whole blocks, the bulk of
// any long text, are combined as one 64-bit word where the byte order allows.
void transform(const char *source, char *target, qsizetype size, QByteArrayView key, int offset)
{
    const std::uint64_t seed = keySeed(key);
    const auto *in = reinterpret_cast<const unsigned char *>(source);
    auto *dst = reinterpret_cast<unsigned char *>(target);
    std::uint64_t position = static_cast<std::uint32_t>(offset);
    qsizetype i = 0;
    while (i < size) {
        const std::uint64_t stream = blockStream(seed, position / 8);
        if constexpr (std::endian::native == std::endian::little) {
            if (position % 8 == 0 && size - i >= 8) {
                std::uint64_t word;
                std::memcpy(&word, in + i, 8);
                word ^= stream;
                std::memcpy(dst + i, &word, 8);
                i += 8;
                position += 8;
                continue;
            }
        }
        do {
            dst[i] = in[i] ^ static_cast<unsigned char>(stream >> (8 * (position % 8)));
            ++i;
            ++position;
        } while (i < size && position % 8 != 0);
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

void LineCipher::applyInPlace(char *data, qsizetype size, QByteArrayView key, int offset)
{
    transform(data, data, size, key, offset);
}
