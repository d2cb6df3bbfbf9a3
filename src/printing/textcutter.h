#pragma once

#include <QString>

class TextMeasure;

namespace printing
{

// text cut to fit width: characters are taken while what is taken so far measures less than width - 5;
// a cut text ends in "...". So a text whose only overflow is its last character comes back whole, and a
// width of 5 or less turns any text into "...". Without a measure, or for an empty text, "".
QString trimString(const QString &text, int width, const TextMeasure *measure);

} // namespace printing
