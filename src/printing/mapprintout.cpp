#include "printing/mapprintout.h"

#include "document/globalcode.h"
#include "document/textrules.h"
#include "inventory/registerindex.h"
#include "printing/itemsheet.h"
#include "printing/pageflow.h"
#include "printing/printsurface.h"
#include "printing/sheetpages.h"
#include "printing/wholepoints.h"

#include <QRect>

namespace printing
{

namespace
{

const QColor kHeaderInk(150, 150, 150);

constexpr int kFooterSize = 6;
// The footer's baseline stands this far above the page's bottom, and a sheet's lowest point at least
// kFooterGap above the footer's top.
constexpr int kFooterBase = 5;
constexpr int kFooterGap = 2;

void drawFooter(PrintSurface &surface, const MapPrintout &printout)
{
    surface.setTextSize(kFooterSize);
    surface.setBold(false);
    surface.setItalic(true);
    surface.setInk(Qt::black);
    if (printout.footerName.isEmpty())
        return;
    const int x = whole(printout.pageWidth / 2.0 - surface.textWidth(printout.footerName) / 2.0);
    surface.drawText(x, printout.pageHeight - kFooterBase, printout.footerName);
}

// The lowest point a sheet may reach: above the footer's top, whether or not the page has footer text.
int sheetRoomBottom(PrintSurface &surface, const MapPrintout &printout)
{
    const int size = surface.textSize();
    const bool bold = surface.bold(), italic = surface.italic();
    surface.setTextSize(kFooterSize);
    surface.setBold(false);
    surface.setItalic(true);
    const int footerTop = printout.pageHeight - kFooterBase - surface.textAscent();
    surface.setTextSize(size);
    surface.setBold(bold);
    surface.setItalic(italic);
    return footerTop - kFooterGap;
}

// The text height at 8 points plain, the sheets' row height, whatever the text in force.
int sheetRowHeight(PrintSurface &surface)
{
    const int size = surface.textSize();
    const bool bold = surface.bold(), italic = surface.italic();
    surface.setTextSize(8);
    surface.setBold(false);
    surface.setItalic(false);
    const int height = surface.textHeight();
    surface.setTextSize(size);
    surface.setBold(bold);
    surface.setItalic(italic);
    return height;
}

// The sheet's header at y: the grey icon box, the icon and the title; leaves 13 points bold. Returns the
// body top.
int drawSheetHeader(PrintSurface &surface, int index, const itemTemplate &item, int y)
{
    surface.setInk(kHeaderInk);
    surface.frameRect(0, y, 26, 26);
    surface.setInk(Qt::black);
    surface.drawItemPicture(index, 5, y + 5, 0.5);
    surface.setTextSize(13);
    surface.setBold(true);
    surface.setItalic(false);
    surface.drawText(30, y + 26, item.itemTitle);
    return y + surface.textHeight();
}

bool hasSheet(const itemTemplate &item)
{
    return !item.nonPrinting && !vantor::sameText(item.itemType, u"link");
}

} // namespace

bool printMapPages(PrintSurface &surface, QSize map, const MapPrintout &printout)
{
    PageFlow pages(surface, printout.range);
    surface.setInk(Qt::black);

    const double ratio = double(printout.pageWidth) / map.width();
    const int mapHeight = whole(map.height() * ratio);
    surface.drawMap(map, QRect(0, 0, printout.pageWidth, mapHeight));
    surface.frameRect(0, 0, printout.pageWidth - 1, mapHeight);

    surface.setFontName(printout.fontName);
    surface.setTextSize(9);
    surface.setBold(false);
    surface.setItalic(false);
    int y = mapHeight + 5;
    const int roomBottom = sheetRoomBottom(surface, printout);

    if (!printout.mapOnly) {
        // One index of the register, made for this printout, serves all its sheets.
        const RegisterIndex registerIndex(globalCode::softwareList, {}, RegisterIndex::Assignments::indexed);
        const SheetRegister software{globalCode::softwareList, registerIndex};
        // The list is read afresh each turn: a sheet never changes it, but the count is not kept.
        for (qsizetype i = 0; i < globalCode::items.size(); ++i) {
            const ItemRef item = globalCode::items.at(i);
            if (!item || !hasSheet(*item))
                continue;

            // Before each sheet: a sheet starts a new page when a fixed estimate of its height does not fit
            // what is left, or when not even its shortest form fits above the footer. A longer sheet goes
            // on over the following pages.
            if (printout.pageHeight - 10 < y + 14 * surface.textHeight() + 10 ||
                y + shortestSheetHeight(*item, sheetRowHeight(surface)) > roomBottom) {
                drawFooter(surface, printout);
                surface.setTextSize(8);
                surface.setItalic(false);
                if (!pages.breakPage())
                    return !pages.failed();
                y = 0;
            }

            SheetPlace place;
            place.sheetTop = y;
            place.bodyTop = drawSheetHeader(surface, int(i), *item, y);
            place.pageWidth = printout.pageWidth;
            SheetPages overPages(surface, place.sheetTop, place.bodyTop - place.sheetTop, place.pageWidth,
                                 roomBottom, [&] {
                                     drawFooter(surface, printout);
                                     if (!pages.breakPage())
                                         return false;
                                     drawSheetHeader(surface, int(i), *item, 0);
                                     return true;
                                 });
            place.pages = &overPages;
            y = printSheetBody(surface, *item, place, software, printout.cutter);
            if (overPages.ended())
                return !pages.failed();
        }
    }

    drawFooter(surface, printout);
    return !pages.failed();
}

} // namespace printing
