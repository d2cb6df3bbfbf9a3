/*
 * Replaces one-character marks with values in a single pass over the original text: first
 * occurrences are collected, sorted by position, and the text is rebuilt from the slices between
 * them.
 */
#include "strings/placeholders.h"

#include <algorithm>
#include <vector>

namespace localization
{

QString fillPlaceholders(const QString &text, std::initializer_list<Placeholder> placeholders)
{
    struct Replacement {
        qsizetype at;
        const QString *value;
    };
    std::vector<Replacement> replacements;
    for (const Placeholder &p : placeholders) {
        const qsizetype at = text.indexOf(p.mark, 0, Qt::CaseSensitive);
        // The same mark given twice finds the same position, so only its first value is kept.
        const bool taken = std::any_of(replacements.begin(), replacements.end(),
                                       [at](const Replacement &r) { return r.at == at; });
        if (at >= 0 && !taken)
            replacements.push_back({at, &p.value});
    }
    std::sort(replacements.begin(), replacements.end(),
              [](const Replacement &a, const Replacement &b) { return a.at < b.at; });

    QString result;
    qsizetype from = 0;
    for (const Replacement &r : replacements) {
        result += QStringView(text).sliced(from, r.at - from);
        result += *r.value;
        // Steps past the one-character mark: in "X of Y", marks at 0 and 5 leave the slices "", "
        // of " and "" around the two values.
        from = r.at + 1;
    }
    result += QStringView(text).sliced(from);
    return result;
}

} // namespace localization
