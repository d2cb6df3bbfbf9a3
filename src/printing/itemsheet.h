#pragma once

#include "document/softwaretemplate.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

class PrintSurface;
class RegisterIndex;
class SheetPages;
class TextMeasure;
struct itemTemplate;

// The property sheet of one item below its header. Positions are page points on the surface; row n of
// a sheet has its baseline at the body top + 10 + n text heights at 8 points.
namespace printing
{

// Where a sheet stands: its header begins at sheetTop, its rows count from bodyTop (sheetTop + the
// height of the 13-point bold title); pageWidth is the page setup's printable width. pages, when given,
// carries on a sheet that reaches the room's bottom on the next page; without it the page has no end.
// The positions are those of the sheet laid out in one piece; pages tells where they fall on paper.
struct SheetPlace {
    int sheetTop = 0;
    int bodyTop = 0;
    int pageWidth = 0;
    SheetPages *pages = nullptr;
};

// The register as the sheets of one printout read it: its entries and an index of them with their
// assignments, made once for the printout from these entries, so that a sheet finds its software by a
// lookup, not a pass over the register.
struct SheetRegister {
    const QList<std::shared_ptr<softwareTemplate>> &entries;
    const RegisterIndex &index;
};

// The pages of place, or, when it has none, a page without end made in endless.
SheetPages &sheetPages(PrintSurface &surface, const SheetPlace &place, std::optional<SheetPages> &endless);

// Where the value after label, drawn bold at labelX, begins: gap points after the label's width with its
// trailing blank, or further right where that would come closer than a plain blank to the label's last
// character. The surface's bold is as it was.
int valueX(PrintSurface &surface, int labelX, const QString &label, int gap);

// The least height of item's sheet, its header included: the height of its frame when its notes, devices
// and software take one line each, with rows of rowHeight (the text height at 8 points).
int shortestSheetHeight(const itemTemplate &item, int rowHeight);

// The sheet body of item, entered with the surface at 13 points, bold on, black: the "Item Type: " row,
// then the full sheet for the kinds "workstation" and "other" (any case) and the short sheet for every
// other kind. cutter measures for the full sheet's text cutter. The rows from "Item Type: " down to the
// last of the fixed rows stay on one page. Leaves the surface at 8 points, bold off, black; returns the
// running y below the sheet, on the page where the sheet ends.
int printSheetBody(PrintSurface &surface, const itemTemplate &item, const SheetPlace &place,
                   const SheetRegister &software, const TextMeasure *cutter);

// The full sheet's notes, devices and software blocks and its frame, entered at the body top + 5,
// 8 points, bold on. Returns the running y below the sheet.
int printSheetBlocks(PrintSurface &surface, const itemTemplate &item, const SheetPlace &place,
                     const SheetRegister &software);

// The short sheet after its "Item Type: " label, entered at 8 points, bold on. Returns the running y.
int printShortSheet(PrintSurface &surface, const itemTemplate &item, const SheetPlace &place);

// The register entries that a sheet lists for item: the item's software as its Software page lists it,
// in the same order, each use as "title version (serial)", joined by ", ".
QString sheetSoftwareText(const itemTemplate &item, const SheetRegister &software);

} // namespace printing
