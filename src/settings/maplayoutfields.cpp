/*
 * Converts stored point lengths to and from the Layout tab's field texts, and maps the item-kind
 * and font popups to their rows. openedFields and unitChanged both round the grid to whole points
 * first, so the grid text always shows the points kept in gridPoints. kindRows ties each stored
 * English keyword to its localized text and its popup row.
 */
#include "settings/maplayoutfields.h"

#include "document/textrules.h"
#include "strings/localization.h"
#include "strings/units.h"

#include <cmath>
#include <limits>

namespace mapSettings
{

QString sizeText(double value)
{
    // NaN or infinity would print as text that no field reads back, so it shows as 0.00 instead.
    if (!std::isfinite(value))
        value = 0;
    return QString::number(value, 'f', 2);
}

double shownLength(double points, bool centimetres)
{
    // For example, 36 points is 36 / 72 = 0.5 inches, or 0.5 * 2.54 = 1.27 cm.
    return centimetres ? points / 72 * 2.54 : points / 72;
}

double fieldPoints(QStringView text, bool centimetres)
{
    const double value = vantor::numericValue(text);
    return centimetres ? value / 2.54 * 72 : value * 72;
}

bool readsAsShown(QStringView text)
{
    bool point = false;
    for (const QChar c : text) {
        // Only the first '.' is accepted; a second one, or a sign, fails the digit test.
        if (c == u'.' && !point)
            point = true;
        else if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

int wholeGridPoints(double points)
{
    const double rounded = std::round(points);
    // NaN fails every comparison and becomes 0, as do values at or below the int minimum; larger
    // values are capped at the int maximum.
    if (!(rounded > std::numeric_limits<int>::min()))
        return 0;
    return int(std::min(rounded, double(std::numeric_limits<int>::max())));
}

LayoutFields openedFields(double pageWidth, double pageHeight, double gridSize, QStringView storedUnit)
{
    const bool cm = localization::isCentimetres(storedUnit);
    LayoutFields fields;
    fields.gridPoints = wholeGridPoints(gridSize);
    // The grid is shown from its rounded points, so a grid of 10.4 points shows as 10 / 72 = 0.14
    // inches.
    fields.grid = sizeText(shownLength(fields.gridPoints, cm));
    fields.width = sizeText(shownLength(pageWidth, cm));
    fields.height = sizeText(shownLength(pageHeight, cm));
    fields.unitLabel = localization::unitLabel(storedUnit);
    fields.unitRow = localization::unitPopupRow(storedUnit);
    return fields;
}

LayoutFields unitChanged(QStringView gridText, bool toCentimetres, double openedWidth, double openedHeight)
{
    // The grid field still shows the unit that was chosen before.
    const QString unit = toCentimetres ? QStringLiteral("cm") : QStringLiteral("inches");
    LayoutFields fields;
    // The text is read in the old unit: "1.00" switching to centimetres is read as inches, giving
    // 72 points, shown as 2.54 cm.
    fields.gridPoints = wholeGridPoints(fieldPoints(gridText, !toCentimetres));
    fields.grid = sizeText(shownLength(fields.gridPoints, toCentimetres));
    fields.width = sizeText(shownLength(openedWidth, toCentimetres));
    fields.height = sizeText(shownLength(openedHeight, toCentimetres));
    fields.unitLabel = localization::unitLabel(unit);
    fields.unitRow = localization::unitPopupRow(unit);
    return fields;
}

namespace
{
struct KindRow {
    const char16_t *keyword;
    QString (*shown)();
    int row;
};
// Link is row 5 because row 4 is the separator.
const KindRow kindRows[] = {
    {u"Workstation", &localization::kMainLayoutPop01, 0},
    {u"Network Device", &localization::kMainLayoutPop02, 1},
    {u"Printer", &localization::kMainLayoutPop03, 2},
    {u"Other", &localization::kMainLayoutPop04, 3},
    {u"Link", &localization::kMainLayoutPop05, 5},
};
} // namespace

QStringList defaultItemRows()
{
    return {localization::kMainLayoutPop01(),
            localization::kMainLayoutPop02(),
            localization::kMainLayoutPop03(),
            localization::kMainLayoutPop04(),
            QString(),
            localization::kMainLayoutPop05()};
}

int defaultItemRow(QStringView storedKind)
{
    for (const KindRow &kind : kindRows)
        if (vantor::sameText(storedKind, QStringView(kind.keyword)))
            return kind.row;
    return -1;
}

QString defaultItemOfChoice(QStringView popupText)
{
    for (const KindRow &kind : kindRows)
        if (popupText == kind.shown())
            return QString::fromUtf16(kind.keyword);
    return QString();
}

QStringList fontRows(const QStringList &installed, const QString &mapFont, int &selected)
{
    selected = -1;
    if (installed.isEmpty())
        return {};
    QStringList rows = installed;
    // The match is exact and case-sensitive; a font that is not found is appended after an empty
    // separator row and selected there.
    selected = int(rows.indexOf(mapFont));
    if (selected < 0) {
        rows << QString() << mapFont;
        selected = int(rows.size()) - 1;
    }
    return rows;
}

} // namespace mapSettings
