#include "mailbox/messagefilter.h"

#include <QChar>
#include <algorithm>
#include <bit>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace
{

// The character that begins at a position, a lone surrogate taken as it stands; next is where the
// character after it begins.
char32_t characterAt(QStringView text, qsizetype at, qsizetype &next)
{
    const char16_t unit = text[at].unicode();
    if (QChar::isHighSurrogate(unit) && at + 1 < text.size() &&
        QChar::isLowSurrogate(text[at + 1].unicode())) {
        next = at + 2;
        return QChar::surrogateToUcs4(unit, text[at + 1].unicode());
    }
    next = at + 1;
    return unit;
}

// The case-folded character at a position; ASCII, by far the most common, without a table.
char32_t foldedAt(QStringView text, qsizetype at, qsizetype &next)
{
    const char16_t unit = text[at].unicode();
    if (unit < 0x80) {
        next = at + 1;
        return unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit;
    }
    return QChar::toCaseFolded(characterAt(text, at, next));
}

char16_t leadingUnit(char32_t c)
{
    return QChar::requiresSurrogates(c) ? QChar::highSurrogate(c) : char16_t(c);
}

// Every character that folding changes, with the one it folds to; worked out once.
const std::vector<std::pair<char32_t, char32_t>> &foldedCharacters()
{
    static const std::vector<std::pair<char32_t, char32_t>> folded = [] {
        std::vector<std::pair<char32_t, char32_t>> pairs;
        for (char32_t c = 0; c <= QChar::LastValidCodePoint; ++c)
            if (!QChar::isSurrogate(c) && QChar::toCaseFolded(c) != c)
                pairs.emplace_back(c, QChar::toCaseFolded(c));
        return pairs;
    }();
    return folded;
}

} // namespace

MessageFilter::MessageFilter(QStringView filter)
{
    for (qsizetype at = 0, next = 0; at < filter.size(); at = next)
        needle_.push_back(foldedAt(filter, at, next));
    if (needle_.empty())
        return;
    std::vector<char16_t> starts{leadingUnit(needle_.front())};
    for (const auto &[character, folded] : foldedCharacters()) {
        const char16_t unit = leadingUnit(character);
        if (folded == needle_.front() && std::find(starts.begin(), starts.end(), unit) == starts.end())
            starts.push_back(unit);
    }
    if (starts.size() > starts_.size())
        return; // every unit is looked at
    startCount_ = int(starts.size());
    std::copy(starts.begin(), starts.end(), starts_.begin());
}

bool MessageFilter::isStart(char16_t unit) const
{
    for (int k = 0; k < startCount_; ++k)
        if (unit == starts_[k])
            return true;
    return startCount_ == 0;
}

bool MessageFilter::matchesAt(QStringView text, qsizetype at) const
{
    for (const char32_t wanted : needle_) {
        if (at >= text.size())
            return false;
        qsizetype next = at;
        if (foldedAt(text, at, next) != wanted)
            return false;
        at = next;
    }
    return true;
}

bool MessageFilter::foundIn(QStringView text) const
{
    if (needle_.empty())
        return true;
    const char16_t *const units = text.utf16();
    qsizetype at = 0;
#if defined(__SSE2__)
    // Eight units at a time are compared with every unit that can begin a match; only where one does is
    // the text folded and compared.
    if (startCount_ > 0) {
        __m128i starts[kMaxStarts];
        for (int k = 0; k < startCount_; ++k)
            starts[k] = _mm_set1_epi16(short(starts_[k]));
        for (; at + 8 <= text.size(); at += 8) {
            const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + at));
            __m128i hits = _mm_cmpeq_epi16(eight, starts[0]);
            for (int k = 1; k < startCount_; ++k)
                hits = _mm_or_si128(hits, _mm_cmpeq_epi16(eight, starts[k]));
            // Two bits a unit: the lower one of each pair marks it.
            for (unsigned mask = unsigned(_mm_movemask_epi8(hits)) & 0x5555u; mask != 0; mask &= mask - 1)
                if (matchesAt(text, at + std::countr_zero(mask) / 2))
                    return true;
        }
    }
#endif
    for (; at < text.size(); ++at)
        if (isStart(units[at]) && matchesAt(text, at))
            return true;
    return false;
}
