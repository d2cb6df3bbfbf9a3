#pragma once

#include <QString>

class TextMeasure;

namespace printing
{

// text cut to fit width: characters are taken while what is taken so far measures less than width - 5;
// a cut text ends in "...". So a text whose only overflow is its last character comes back whole, and a
// width of 5 or less turns any text into "...". Without a measure, or for an empty text, "".
QString trimString(const QString &text, int width, const TextMeasure *measure);

// text cut by trimString, to be drawn at x where the next text on its line begins at end: a cut text whose
// "..." would reach past end, as surface measures it, keeps fewer characters before its "..." until it
// ends there, or until "..." alone is left. A text that was not cut comes back as trimString gives it.
QString trimStringWithin(const QString &text, int width, const TextMeasure *measure,
                         const TextMeasure &surface, int x, int end);

} // namespace printing
