#include "printing/itemsheet.h"

#include "document/itemtemplate.h"
#include "document/labelplace.h"
#include "document/textrules.h"
#include "printing/printsurface.h"
#include "printing/sheetpages.h"
#include "printing/textcutter.h"
#include "printing/wholepoints.h"

namespace printing
{

namespace
{

constexpr int kSheetTextSize = 8;

// The three columns of the full sheet: where the labels stand, the gap before a value, the right limit
// handed to the text cutter (negative: that many points before the surface's right edge), and where the
// next column's labels begin (0: none, the surface's right edge ends the column).
enum Column { left, middle, right };
struct ColumnPlace {
    int labelX;
    int gap;
    int cutLimit;
    int nextX;
};
constexpr ColumnPlace kColumns[] = {{5, 5, 205, 215}, {215, 0, 385, 395}, {395, 0, -5, 0}};

struct FullRow {
    Column column;
    int row;
    const char *label;
    QString itemTemplate::*field;
};

// The nineteen cut rows in the order they are printed: left column, middle, right, each top to bottom.
const FullRow kFullRows[] = {
    {left, 3, "Workstation Model: ", &itemTemplate::workstationModel},
    {left, 4, "Workstation SN: ", &itemTemplate::systemSerialNumber},
    {left, 5, "Display Size: ", &itemTemplate::display},
    {left, 6, "Display Model: ", &itemTemplate::displayModel},
    {left, 7, "Display SN: ", &itemTemplate::displaySerialNumber},
    {middle, 2, "System: ", &itemTemplate::system},
    {middle, 3, "RAM: ", &itemTemplate::ram},
    {middle, 4, "VRAM: ", &itemTemplate::vram},
    {middle, 5, "Storage: ", &itemTemplate::storage},
    {middle, 6, "Storage Allowance: ", &itemTemplate::freeStorage},
    {right, 2, "Drop Number: ", &itemTemplate::dropNumber},
    {right, 3, "IP Address: ", &itemTemplate::ipAddress},
    {right, 4, "Interface Type: ", &itemTemplate::itemInterface},
    {right, 5, "MAC Address: ", &itemTemplate::MAC},
    {right, 6, "Owner Name/Login: ", &itemTemplate::ownerName},
    {right, 7, "Machine Name: ", &itemTemplate::machineName},
    {right, 8, "Email Account: ", &itemTemplate::account},
    {right, 9, "Password: ", &itemTemplate::password},
    {right, 10, "Email Aliases: ", &itemTemplate::aliases},
};

const QString kItemTypeLabel = QStringLiteral("Item Type: ");

// The last of the rows that stand in columns: the full sheet's "Email Aliases: ", the short sheet's
// "Password: ".
constexpr int kLastFullRow = 10;
constexpr int kLastShortRow = 8;

bool hasFullSheet(const itemTemplate &item)
{
    return vantor::sameText(item.itemType, u"workstation") || vantor::sameText(item.itemType, u"other");
}

// Row n's baseline on the page.
int rowY(const PrintSurface &surface, const SheetPlace &place, int row)
{
    return place.pages->pageY(place.bodyTop + 10 + row * surface.textHeight());
}

int printFullSheet(PrintSurface &surface, const itemTemplate &item, const SheetPlace &place,
                   const SheetRegister &software, const TextMeasure *cutter)
{
    for (const FullRow &row : kFullRows)
        surface.drawText(kColumns[row.column].labelX, rowY(surface, place, row.row),
                         QString::fromUtf8(row.label));

    const int kindX = valueX(surface, 5, kItemTypeLabel, 5);
    surface.setBold(false);
    surface.drawText(kindX, rowY(surface, place, 2), item.itemType);

    for (const FullRow &row : kFullRows) {
        const ColumnPlace &column = kColumns[row.column];
        surface.setBold(true);
        const int x = valueX(surface, column.labelX, QString::fromUtf8(row.label), column.gap);
        surface.setBold(false);
        const int cutWidth =
            column.cutLimit >= 0 ? column.cutLimit - x : surface.width() - x + column.cutLimit;
        // A value cut in a wide font ends a blank short of the next column, "..." included.
        const int end =
            column.nextX > 0 ? whole(column.nextX - surface.textWidth(QStringLiteral(" "))) : surface.width();
        surface.drawText(x, rowY(surface, place, row.row),
                         trimStringWithin(item.*row.field, cutWidth, cutter, surface, x, end));
    }

    surface.setBold(true);
    return printSheetBlocks(surface, item, place, software);
}

} // namespace

int valueX(PrintSurface &surface, int labelX, const QString &label, int gap)
{
    const bool bold = surface.bold();
    surface.setBold(true);
    const double labelWidth = surface.textWidth(label);
    const double inkWidth = surface.textWidth(vantor::labelInk(label));
    surface.setBold(false);
    const double blank = surface.textWidth(QStringLiteral(" "));
    surface.setBold(bold);
    return vantor::valueAfterLabel(labelX + gap + whole(labelWidth), labelX, inkWidth, blank);
}

SheetPages &sheetPages(PrintSurface &surface, const SheetPlace &place, std::optional<SheetPages> &endless)
{
    if (place.pages)
        return *place.pages;
    return endless.emplace(surface, place.sheetTop, place.bodyTop - place.sheetTop, place.pageWidth);
}

int shortestSheetHeight(const itemTemplate &item, int rowHeight)
{
    return (hasFullSheet(item) ? 14 : 8) * rowHeight + 36;
}

int printSheetBody(PrintSurface &surface, const itemTemplate &item, const SheetPlace &place,
                   const SheetRegister &software, const TextMeasure *cutter)
{
    std::optional<SheetPages> endless;
    SheetPlace placed = place;
    placed.pages = &sheetPages(surface, place, endless);

    surface.setTextSize(kSheetTextSize);
    const bool full = hasFullSheet(item);
    // The rows in columns are drawn column by column: they go onto one page together.
    const int h = surface.textHeight();
    placed.pages->keep(place.bodyTop + 10 + 2 * h,
                       place.bodyTop + 10 + (full ? kLastFullRow : kLastShortRow) * h);
    surface.drawText(5, rowY(surface, placed, 2), kItemTypeLabel);
    if (full)
        return printFullSheet(surface, item, placed, software, cutter);
    return printShortSheet(surface, item, placed);
}

} // namespace printing
