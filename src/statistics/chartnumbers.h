#pragma once

#include <QString>

// How the statistics and the charts turn doubles into whole numbers and into texts.
namespace chartNumbers
{

// A double as a 32-bit whole number, truncated toward zero; values beyond the range give its nearest end,
// and a value that is not a number gives 0, so no conversion can overflow.
int wholeNumber(double value);

// A number written with a number pattern: "#" a digit shown only when significant, "0" a digit always
// shown, a comma anywhere in the whole part groups the whole part by threes, "." the decimal point, "%"
// the number times 100 followed by "%"; a backslash or "/" makes the next character plain text, so
// "##.#/%" writes 12.5 as "12.5%". A number with more whole digits than the pattern has places is written
// in full. Other characters stand as they are. A value that is not finite is written as 0.
QString format(double value, const QString &pattern);

} // namespace chartNumbers
