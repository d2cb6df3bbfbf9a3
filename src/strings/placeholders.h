#pragma once

#include <QString>
#include <initializer_list>

namespace localization
{

// One placeholder of an interface text ("X", "Y", "#", "%" or "*") and what stands in its place.
struct Placeholder {
    QChar mark;
    QString value;
};

// The text with the first occurrence of each placeholder's mark replaced by its value. Marks are
// matched with their case ("x" is not "X") and are found in the text as given, never inside a value put
// in by an earlier placeholder, so a typed name holding "*" or a date holding "%" stays as it was. A
// mark the text does not hold (a translation that left it out) is passed over; a mark given twice is
// replaced once, by its first value.
QString fillPlaceholders(const QString &text, std::initializer_list<Placeholder> placeholders);

} // namespace localization
