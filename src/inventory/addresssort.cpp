/*
 * Formats a dotted address as four fields through eachField, which supplies 0 for missing fields
 * and reads each present field's leading number.
 */
#include "inventory/addresssort.h"

#include "document/textrules.h"

#include <QStringList>

namespace addressSort
{

namespace
{

template <typename Format> QString eachField(const QString &text, Format format)
{
    const QList<QStringView> fields = QStringView(text).split(u'.');
    QString joined;
    joined.reserve(16);
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            joined += u'.';
        format(joined, i < fields.size() ? vantor::wholeValue(fields[i]) : 0);
    }
    return joined;
}

} // namespace

QString paddedAddress(const QString &text)
{
    return eachField(text, [](QString &out, int value) {
        // Taken in 64 bits, because negating the lowest int overflows an int.
        const qint64 magnitude = value < 0 ? -qint64(value) : qint64(value);
        if (value < 0)
            out += u'-';
        // A width of 3 pads with leading zeros but never cuts: -5 gives "-005", 1234 stays "1234".
        out += QStringLiteral("%1").arg(magnitude, 3, 10, QChar(u'0'));
    });
}

QString plainAddress(const QString &text)
{
    return eachField(text, [](QString &out, int value) { out += QString::number(value); });
}

} // namespace addressSort
