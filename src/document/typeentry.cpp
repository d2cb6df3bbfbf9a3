/*
 * Splits and joins type entries on kFieldSeparator, reads colour fields, and builds or splits
 * connection keys. Numbers in fields and keys are read with wholeValue, so text that is not a
 * number becomes 0.
 */
#include "document/typeentry.h"

#include "document/textrules.h"

namespace vantor
{

QString typeEntryField(const QString &entry, int index)
{
    qsizetype start = 0;
    // Skips index separators; running out of them first gives the empty field, and a negative
    // index reads field 0.
    for (int i = 0; i < index; ++i) {
        const qsizetype next = entry.indexOf(kFieldSeparator, start);
        if (next < 0)
            return QString();
        start = next + kFieldSeparator.size();
    }
    const qsizetype end = entry.indexOf(kFieldSeparator, start);
    // The last field runs to the end of the entry.
    return entry.mid(start, end < 0 ? -1 : end - start);
}

QStringList typeEntryFields(const QString &entry)
{
    return entry.split(kFieldSeparator);
}

QString makeTypeEntry(const QStringList &fields)
{
    return fields.join(kFieldSeparator);
}

bool isGlobalTypeEntry(const QString &entry)
{
    return sameText(typeEntryField(entry, typeScope), kGlobalScope);
}

LineColour colourFromField(const QString &field)
{
    const QStringList parts = field.split(u',');
    // A missing part is 0, so "10,20" gives red 10, green 20, blue 0.
    const auto part = [&](int i) { return i < parts.size() ? wholeValue(parts[i]) : 0; };
    return {part(0), part(1), part(2)};
}

QString connectionKey(int holderID, int connectedID)
{
    return QString::number(holderID) + u'-' + QString::number(connectedID);
}

bool splitConnectionKey(const QString &key, int &holderID, int &connectedID)
{
    // The split is at the first dash, so "12-34" gives 12 and 34, and "5--2" gives 5 and -2.
    const qsizetype dash = key.indexOf(u'-');
    if (dash < 0)
        return false;
    holderID = wholeValue(QStringView(key).left(dash));
    connectedID = wholeValue(QStringView(key).mid(dash + 1));
    return true;
}

} // namespace vantor
