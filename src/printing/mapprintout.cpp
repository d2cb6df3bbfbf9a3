#include "printing/mapprintout.h"

#include "document/globalcode.h"
#include "document/textrules.h"
#include "printing/itemsheet.h"
#include "printing/pageflow.h"
#include "printing/printsurface.h"
#include "printing/wholepoints.h"

#include <QImage>
#include <QRect>

namespace printing
{

namespace
{

const QColor kHeaderInk(150, 150, 150);

void drawFooter(PrintSurface &surface, const MapPrintout &printout)
{
    surface.setTextSize(6);
    surface.setItalic(true);
    surface.setInk(Qt::black);
    if (printout.footerName.isEmpty())
        return;
    const int x = whole(printout.pageWidth / 2.0 - surface.textWidth(printout.footerName) / 2.0);
    surface.drawText(x, printout.pageHeight - 5, printout.footerName);
}

bool hasSheet(const itemTemplate &item)
{
    return !item.nonPrinting && !vantor::sameText(item.itemType, u"link");
}

} // namespace

bool printMapPages(PrintSurface &surface, const QImage &map, const MapPrintout &printout)
{
    PageFlow pages(surface, printout.range);
    surface.setInk(Qt::black);

    const double ratio = double(printout.pageWidth) / map.width();
    const int mapHeight = whole(map.height() * ratio);
    surface.drawPicture(map, QRect(0, 0, printout.pageWidth, mapHeight));
    surface.frameRect(0, 0, printout.pageWidth - 1, mapHeight);

    surface.setFontName(printout.fontName);
    surface.setTextSize(9);
    surface.setBold(false);
    surface.setItalic(false);
    int y = mapHeight + 5;

    if (!printout.mapOnly) {
        // The list is read afresh each turn: a sheet never changes it, but the count is not kept.
        for (qsizetype i = 0; i < globalCode::items.size(); ++i) {
            const ItemRef item = globalCode::items.at(i);
            if (!item || !hasSheet(*item))
                continue;

            // One test before each sheet: a sheet that does not fit what is left starts a new page, and a
            // sheet taller than a page runs past its bottom.
            if (printout.pageHeight - 10 < y + 14 * surface.textHeight() + 10) {
                drawFooter(surface, printout);
                surface.setTextSize(8);
                surface.setItalic(false);
                if (!pages.breakPage())
                    return !pages.failed();
                y = 0;
            }

            surface.setInk(kHeaderInk);
            surface.frameRect(0, y, 26, 26);
            surface.setInk(Qt::black);
            surface.drawItemPicture(int(i), 5, y + 5, 0.5);
            surface.setTextSize(13);
            surface.setBold(true);
            surface.drawText(30, y + 26, item->itemTitle);

            SheetPlace place;
            place.sheetTop = y;
            place.bodyTop = y + surface.textHeight();
            place.pageWidth = printout.pageWidth;
            y = printSheetBody(surface, *item, place, globalCode::softwareList, printout.cutter);
        }
    }

    drawFooter(surface, printout);
    return !pages.failed();
}

} // namespace printing
