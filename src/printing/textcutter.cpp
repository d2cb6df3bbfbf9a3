/*
 * Cuts a text to a width and adds a trailing "...". trimStringWithin then shortens trimString's
 * cut further, so that it ends before the next text on its line.
 */
#include "printing/textcutter.h"

#include "printing/textmeasure.h"

namespace printing
{

QString trimString(const QString &text, int width, const TextMeasure *measure)
{
    if (!measure || text.isEmpty())
        return QString();
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The test runs before each character is added, so the last character is never tested.
        // With a width of 5 the limit is 0, which the empty result already meets, so the text
        // becomes "...".
        if (measure->textWidth(result) >= width - 5)
            return result + QStringLiteral("...");
        // A character outside the basic plane is one character of two code units.
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        result += text.mid(i, pair ? 2 : 1);
        if (pair)
            ++i;
    }
    return result;
}

QString trimStringWithin(const QString &text, int width, const TextMeasure *measure,
                         const TextMeasure &surface, int x, int end)
{
    const QString dots = QStringLiteral("...");
    QString cut = trimString(text, width, measure);
    // A text that was not cut, or one whose cut kept every character, comes back as trimString
    // gave it.
    if (cut == text || !cut.endsWith(dots))
        return cut;
    QString kept = cut.chopped(dots.size());
    while (!kept.isEmpty() && x + surface.textWidth(kept + dots) > end) {
        // A character outside the basic plane goes whole.
        const bool pair =
            kept.size() >= 2 && kept.back().isLowSurrogate() && kept.at(kept.size() - 2).isHighSurrogate();
        kept.chop(pair ? 2 : 1);
    }
    return kept + dots;
}

} // namespace printing
