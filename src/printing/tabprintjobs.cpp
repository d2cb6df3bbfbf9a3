/*
 * Builds the two tab printouts on a PrinterSurface over the paged device, reading the open
 * document's globals. The register is printed from the list rows, turned into cells with an index
 * built over the software list and the items. The statistics are printed from the totals and
 * breakdowns that statsPage gathers.
 */
#include "printing/tabprintjobs.h"

#include "document/globalcode.h"
#include "inventory/registerindex.h"
#include "printing/printersurface.h"
#include "printing/registerprintout.h"

#include <QFileInfo>
#include <QPagedPaintDevice>

namespace printing
{

bool printRegister(QPagedPaintDevice &device, const PageRange &range,
                   const QList<registerRows::ListRow> &rows)
{
    const RegisterIndex index(globalCode::softwareList, globalCode::items);
    PrinterSurface surface(device);
    return printRegisterPages(surface, registerRows::printedRows(rows, globalCode::softwareList, index),
                              range, globalCode::gUseFont);
}

StatsPage statsPage()
{
    StatsPage page;
    page.fontName = globalCode::gUseFont;
    if (!globalCode::gSaveLocation.isEmpty())
        page.fileName = QFileInfo(globalCode::gSaveLocation).fileName();
    const statsTotals::Totals totals = statsTotals::totals(globalCode::items);
    page.totals[0] = QString::number(totals.systems);
    page.totals[1] = statsTotals::storageText(totals.capacity);
    page.totals[2] = statsTotals::storageText(totals.usage);
    page.systems = statsTotals::systemsBreakdown(globalCode::items);
    page.software = statsTotals::softwareBreakdown(globalCode::softwareList, totals.systems);
    page.devices = statsTotals::devicesBreakdown(globalCode::items);
    return page;
}

bool printStatistics(QPagedPaintDevice &device)
{
    PrinterSurface surface(device);
    // printStatsPage draws without beginning a page, so the single page is begun here. If the page
    // is refused, the function returns false before anything is drawn.
    if (!surface.beginPage())
        return false;
    printStatsPage(surface, statsPage());
    return true;
}

} // namespace printing
