/*
 * Maps between stored unit keywords and the words shown in labels and popups; each choice rests on
 * one case-insensitive comparison, the stored keyword against "cm" or the popup text against
 * kUnitCM, so anything else means inches.
 */
#include "strings/units.h"

#include "document/textrules.h"
#include "strings/localization.h"

namespace localization
{

bool isCentimetres(QStringView storedUnit)
{
    return vantor::sameText(storedUnit, u"cm");
}

QString unitText(QStringView storedUnit)
{
    return isCentimetres(storedUnit) ? kUnitCM() : kUnitInch();
}

QString sizeLabel(const QString &caption, QStringView storedUnit)
{
    return caption + QStringLiteral(" (") + unitText(storedUnit) + u')';
}

QString unitLabel(QStringView storedUnit)
{
    return u'(' + unitText(storedUnit) + u')';
}

QStringList unitPopupRows()
{
    return {kUnitCM(), kUnitInch()};
}

int unitPopupRow(QStringView storedUnit)
{
    // Follows the order of unitPopupRows(): row 0 is kUnitCM, row 1 kUnitInch.
    return isCentimetres(storedUnit) ? 0 : 1;
}

QString mapUnitOfChoice(QStringView popupText)
{
    return vantor::sameText(popupText, kUnitCM()) ? QStringLiteral("CM") : QStringLiteral("inches");
}

QString defaultUnitOfChoice(QStringView popupText)
{
    return vantor::sameText(popupText, kUnitCM()) ? QStringLiteral("cm") : QStringLiteral("inches");
}

} // namespace localization
