/*
 * Reads and writes numbers as text without regard to locale, and keeps the system's rules for
 * comparing keywords and flattening lines. numericValue copies the leading number into a plain
 * ASCII string and hands it to std::from_chars in fixed format. figureValue removes digit-grouping
 * marks and then calls numericValue. wholeValue and wholeFigure truncate that result and clamp it
 * to int, and numberText writes a double back with std::to_chars.
 */
#include "document/textrules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace vantor
{

namespace
{
// A double carries about 17 significant digits; digits past this many after the point cannot change it.
constexpr qsizetype kMaxFractionDigits = 400;
// More integer digits than this exceed the range of a double.
constexpr qsizetype kMaxIntegerDigits = 310;
} // namespace

double numericValue(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Only blanks and tabs are skipped; any other leading character ends the number at once.
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;

    std::string number;
    // A "+" is read but not copied, because from_chars does not accept a leading plus.
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        if (text[i] == u'-')
            number.push_back('-');
        ++i;
    }
    const auto isDigit = [&](qsizetype k) { return k < n && text[k] >= u'0' && text[k] <= u'9'; };

    bool anyDigit = false;
    // Zeros here do not count toward the integer-digit limit, so a long run of leading zeros is
    // not rejected.
    while (isDigit(i) && text[i] == u'0') { // leading zeros say nothing
        anyDigit = true;
        ++i;
    }
    qsizetype integerDigits = 0;
    while (isDigit(i)) {
        if (++integerDigits > kMaxIntegerDigits)
            return 0;
        number.push_back(char(text[i].unicode()));
        anyDigit = true;
        ++i;
    }
    // A lone "0" is put in when there is no whole part, so ".5" becomes "0.5".
    if (integerDigits == 0)
        number.push_back('0');
    if (i < n && text[i] == u'.') {
        ++i;
        number.push_back('.');
        qsizetype fractionDigits = 0;
        while (isDigit(i)) {
            // Digits past the limit are still consumed, so they cannot end the number early, but
            // they are not copied.
            if (fractionDigits++ < kMaxFractionDigits)
                number.push_back(char(text[i].unicode()));
            anyDigit = true;
            ++i;
        }
    }
    // A sign or a point with no digit, such as "-" or ".", reads as 0.
    if (!anyDigit)
        return 0;

    double value = 0;
    const auto result =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
    // An out-of-range number gives an error code from from_chars, and the result is 0.
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0;
    // "-0" parses to negative zero, which compares equal to 0 and is returned as plain 0.
    return value == 0 ? 0.0 : value; // no negative zero
}

int wholeValue(QStringView text)
{
    const double value = std::trunc(numericValue(text));
    // For example, "3000000000" gives 3e9 and comes back as INT_MAX.
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

double figureValue(QStringView text)
{
    const qsizetype n = text.size();
    // The k >= 0 test matters because a grouping mark is checked against the character at i - 1.
    const auto isDigit = [&](qsizetype k) { return k >= 0 && k < n && text[k] >= u'0' && text[k] <= u'9'; };
    const auto isGroupMark = [](QChar c) {
        return c == u',' || c == u' ' || c == u'\u00a0' || c == u'\u202f';
    };

    // The whole part without its grouping marks; from the first character that does not continue it on,
    // the text is read as any number is.
    QString plain;
    plain.reserve(n);
    qsizetype i = 0;
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    if (i < n && (text[i] == u'-' || text[i] == u'+'))
        plain.append(text[i++]);
    while (i < n) {
        if (isDigit(i)) {
            plain.append(text[i++]);
        } else if (isGroupMark(text[i]) && isDigit(i - 1) && isDigit(i + 1) && isDigit(i + 2) &&
                   isDigit(i + 3) && !isDigit(i + 4)) {
            ++i;
        } else {
            break;
        }
    }
    // The remainder, such as ".5" in "1,234.5", is passed on unchanged for numericValue to read.
    plain.append(text.mid(i));
    return std::max(0.0, numericValue(plain));
}

int wholeFigure(QStringView text)
{
    // No lower clamp is needed, because figureValue never returns a value below 0.
    const double value = std::trunc(figureValue(text));
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(value);
}

QString numberText(double value)
{
    if (!std::isfinite(value) || value == 0)
        return QStringLiteral("0");
    char buffer[400]; // a finite double in fixed notation needs at most 310 integer digits
    // With no precision given, to_chars writes the fewest digits that read back as the same
    // double.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc())
        return QStringLiteral("0");
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

bool sameText(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isLineEnd(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x85:   // next line
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
        return true;
    default:
        return false;
    }
}

QString oneLine(const QString &typed)
{
    QString line = typed;
    // CR LF is replaced first so that the pair becomes one blank rather than two.
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar &c : line)
        if (c == u'\t' || isLineEnd(c))
            c = u' ';
    return line;
}

} // namespace vantor
