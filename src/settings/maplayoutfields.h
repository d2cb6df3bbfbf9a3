#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The Layout tab's numbers as the user reads and types them. The map stores lengths in points (72 to the
// inch); the tab shows them in the map's unit with two decimals. A unit other than centimetres ("cm" in
// any case) counts as inches for every field, label and popup row alike.
namespace mapSettings
{

// A length shown in a field: two decimals, a zero whole part shown as "0" ("0.50").
QString sizeText(double value);

// Points as shown in a unit: points / 72, times 2.54 for centimetres.
double shownLength(double points, bool centimetres);

// A field's text as points: its leading number (0 when none) times 72, or divided by 2.54 first for
// centimetres.
double fieldPoints(QStringView text, bool centimetres);

// True when a field's text reads as the number it shows: digits with at most one decimal point, as an empty
// text (read as 0) also is. A text such as "9.5.1" would read as 9.5, a number it does not show.
bool readsAsShown(QStringView text);

// Points as a whole number of points for the grid field: rounded to the nearest.
int wholeGridPoints(double points);

// What the page, grid and unit controls show.
struct LayoutFields {
    QString width;
    QString height;
    QString grid;
    QString unitLabel;  // "(inches)" or "(cm)", beside each of the three fields
    int unitRow = 1;    // row of the unit popup: 0 "cm", 1 "inches"
    int gridPoints = 0; // the grid in whole points the grid field was shown from
};

// The fields of a map with this page, grid and stored unit, as the dialog opens on it.
LayoutFields openedFields(double pageWidth, double pageHeight, double gridSize, QStringView storedUnit);

// The fields after the unit popup changed to centimetres (or inches): the grid typed so far is read in
// the unit left and carried over as whole points; the page fields are shown again from the page the map
// had when the dialog opened, so a size typed before the change is replaced.
LayoutFields unitChanged(QStringView gridText, bool toCentimetres, double openedWidth, double openedHeight);

// The default item kind popup: its rows ("Workstation", "Network Device", "Printer", "Other", a separator
// shown as an empty text, "Link") and the row that a stored kind selects, -1 for a kind none matches.
QStringList defaultItemRows();
int defaultItemRow(QStringView storedKind);
constexpr int kDefaultItemSeparatorRow = 4;

// The stored kind keyword for the popup's text, always the English word; empty when the text matches no
// kind name, which leaves the stored kind as it was.
QString defaultItemOfChoice(QStringView popupText);

// The font popup: the installed fonts, and the map's font after a separator (an empty text) when it is not
// installed. selected receives the row of the map's font; -1 when there are no fonts at all.
QStringList fontRows(const QStringList &installed, const QString &mapFont, int &selected);

} // namespace mapSettings
