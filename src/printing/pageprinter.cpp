/*
 * Keeps the one installed page-printing step and passes every print request to it, failing while
 * none is installed.
 */
#include "printing/pageprinter.h"

namespace printing
{

namespace
{
PagePrinter installed = nullptr;
}

void setPagePrinter(PagePrinter printer)
{
    installed = printer;
}

bool printPage(const QString &pageSetup, const PageDrawing &draw)
{
    return installed && installed(pageSetup, draw);
}

} // namespace printing
