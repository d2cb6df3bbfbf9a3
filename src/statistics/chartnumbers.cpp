/*
 * Turns doubles into whole numbers clamped to the int range, and writes doubles through a small
 * number pattern. format first has parse split the pattern into literal prefix and suffix text,
 * digit counts and the grouping and percent flags. It then writes the absolute value in fixed
 * notation with the pattern's most decimals and trims or pads the whole and fraction parts to the
 * pattern's minimums. Last it groups the whole part if asked, and puts back the sign and the
 * literal text. parse and grouped serve only format.
 */
#include "statistics/chartnumbers.h"

#include <cmath>
#include <limits>

namespace chartNumbers
{

int wholeNumber(double value)
{
    // NaN fails both range comparisons below and converting it to int is undefined, so it is
    // caught first.
    if (std::isnan(value))
        return 0;
    const double whole = std::trunc(value);
    // The comparisons are made in double, where both int limits are exact, so anything at or past
    // an end clamps to it and the final cast is always in range.
    if (whole >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (whole <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(whole);
}

namespace
{

struct Pattern {
    QString prefix;
    QString suffix;
    int minWhole = 0;
    int minFraction = 0;
    int maxFraction = 0;
    bool grouped = false;
    bool percent = false;
};

// Characters before the first "#" or "0" go to the prefix. Once the digits are followed by any
// other character, the number is over and everything after it, digits included, goes to the
// suffix. "," and "." count as number characters only inside the number. For "##.#/%" the escape
// puts "%" in the suffix without setting percent, so maxFraction is 1, minWhole 0 and nothing is
// multiplied.
Pattern parse(const QString &text)
{
    Pattern pattern;
    bool inNumber = false;
    bool afterNumber = false;
    bool inFraction = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool numberChar =
            c == u'#' || c == u'0' || (inNumber && !afterNumber && (c == u',' || c == u'.'));
        if ((c == u'\\' || c == u'/') && i + 1 < text.size()) {
            ++i;
            (inNumber ? pattern.suffix : pattern.prefix) += text[i];
            afterNumber = afterNumber || inNumber;
            continue;
        }
        if (c == u'%') {
            pattern.percent = true;
            (inNumber ? pattern.suffix : pattern.prefix) += c;
            afterNumber = afterNumber || inNumber;
            continue;
        }
        if (numberChar && !afterNumber) {
            inNumber = true;
            if (c == u'.')
                inFraction = true;
            else if (c == u',')
                pattern.grouped = true;
            else if (inFraction) {
                // Every fraction place raises maxFraction, and a "0" pulls minFraction up to its
                // own place, so ".#0" needs two decimals, the "#" included.
                ++pattern.maxFraction;
                if (c == u'0')
                    pattern.minFraction = pattern.maxFraction;
            } else if (c == u'0')
                ++pattern.minWhole;
            continue;
        }
        if (inNumber)
            afterNumber = true;
        (inNumber ? pattern.suffix : pattern.prefix) += c;
    }
    return pattern;
}

// A comma goes before each digit whose count of remaining digits is a multiple of three: "1234567"
// has 6 and 3 remaining at digits 1 and 4, giving "1,234,567".
QString grouped(const QString &digits)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += u',';
        out += digits[i];
    }
    return out;
}

} // namespace

QString format(double value, const QString &patternText)
{
    const Pattern pattern = parse(patternText);
    if (!std::isfinite(value))
        value = 0;
    if (pattern.percent)
        value *= 100;
    const bool negative = value < 0;
    // Fixed notation with the pattern's most decimals; the digits then lose what the pattern hides.
    QString digits = QString::number(std::fabs(value), 'f', pattern.maxFraction);
    QString whole = digits.section(u'.', 0, 0);
    QString fraction = digits.section(u'.', 1);
    // Trailing zeros are dropped only down to minFraction: with "00.0%", 0.125 becomes 12.5 and
    // keeps "5", while 0.1 gives "10.0", whose last "0" is the one required decimal.
    while (fraction.size() > pattern.minFraction && fraction.endsWith(u'0'))
        fraction.chop(1);
    // Leading zeros go down to minWhole, which may empty the whole part: "#.#" writes 0.5 as ".5",
    // and a pattern without "0" writes 0 as no digits at all.
    while (whole.startsWith(u'0') && whole.size() > pattern.minWhole)
        whole.remove(0, 1);
    while (whole.size() < pattern.minWhole)
        whole.prepend(u'0');
    if (pattern.grouped)
        whole = grouped(whole);
    QString number = whole;
    if (!fraction.isEmpty())
        number += u'.' + fraction;
    // A number that shows only zeros gets no minus sign, so -0.04 written with no decimals gives
    // "0", not "-0".
    const bool zero =
        whole.count(u'0') + whole.count(u',') == whole.size() && fraction.count(u'0') == fraction.size();
    if (negative && !zero)
        number.prepend(u'-');
    return pattern.prefix + number + pattern.suffix;
}

} // namespace chartNumbers
