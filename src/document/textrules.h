#pragma once

#include <QString>
#include <QStringView>

// The few rules by which the whole system reads and writes numbers and compares keywords.
namespace vantor
{

// The value of the leading decimal number of a text: optional blanks, an optional sign, digits with at
// most one decimal point. "1.5.2" is 1.5, "-40" is -40, "" and "abc" are 0. A number beyond the range of
// a double has no usable value and reads as 0.
double numericValue(QStringView text);

// numericValue truncated toward zero and held to the range of a 32-bit whole number.
int wholeValue(QStringView text);

// The value of a figure that a user types (a storage or memory size, a count), read as numericValue reads
// a number, except that a comma or a blank between a digit and a group of exactly three digits is digit
// grouping and is skipped: "256,000" is 256000, "1 024" is 1024, "2,059 MB" is 2059, "1,234.5" is 1234.5.
// Any other comma or blank ends the number ("12,5" is 12, "2 3" is 2). A negative figure counts as 0.
double figureValue(QStringView text);

// figureValue truncated toward zero and held to the range of a 32-bit whole number.
int wholeFigure(QStringView text);

// A number in the C locale, fixed notation, no exponent, as few digits as give the value back:
// 1000000 is "1000000", 2.5 is "2.5", -0 is "0". A value that is not finite is written as "0".
QString numberText(double value);

// Text equality as the whole system uses it: without regard to letter case.
bool sameText(QStringView a, QStringView b);

// Whether a character ends a line wherever text is shown or read: CR, LF, VT, FF, NEL and the line and
// paragraph separators.
bool isLineEnd(QChar c);

// A typed or pasted text kept to one line of a map file: a CR LF pair, and each TAB or line end left,
// becomes one blank; nothing else changes.
QString oneLine(const QString &typed);

} // namespace vantor
