#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The two measuring units between what the document stores and what the user sees. The map stores its
// unit as the keyword "inches" or "CM", the preferences the default unit as "inches" or "cm"; keywords
// compare without regard to case. The words shown are the constants kUnitInch and kUnitCM, which a
// language may translate, so a shown word is mapped back to a keyword before it is stored.
namespace localization
{

// Whether a stored unit keyword means centimetres: "cm" in any case. Every other value, an empty or
// unknown one included, means inches, for the labels as for the popups and the page size.
bool isCentimetres(QStringView storedUnit);

// The shown word of a stored unit: kUnitCM or kUnitInch.
QString unitText(QStringView storedUnit);

// A page size caption with its unit: "Map Width (inches)", "Map Height (cm)".
QString sizeLabel(const QString &caption, QStringView storedUnit);

// The unit alone in parentheses, as beside the map settings' size fields: "(inches)".
QString unitLabel(QStringView storedUnit);

// The rows of every unit popup, in this order: kUnitCM, kUnitInch.
QStringList unitPopupRows();

// The row of unitPopupRows() that shows a stored unit.
int unitPopupRow(QStringView storedUnit);

// The map's unit keyword for the text a unit popup shows: "CM" for kUnitCM, "inches" for any other.
QString mapUnitOfChoice(QStringView popupText);

// The default unit keyword for the text a unit popup shows: "cm" for kUnitCM, "inches" for any other.
// This is the English popup text itself, and stays a keyword when the language words the units
// otherwise.
QString defaultUnitOfChoice(QStringView popupText);

} // namespace localization
