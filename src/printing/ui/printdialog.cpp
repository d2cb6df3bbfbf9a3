#include "printing/ui/printdialog.h"

#include "document/globalcode.h"
#include "printing/pagesetuptext.h"

#include <QPageLayout>
#include <QPrinter>

namespace printing
{

QPrinter &keptPageSetup()
{
    if (!globalCode::gPageSetup)
        globalCode::gPageSetup = std::make_shared<QPrinter>();
    return *globalCode::gPageSetup;
}

QPrinter *askForPrinter(PageRange &range)
{
    QPrinter &printer = keptPageSetup();
    // The dialog keeps the paper and the printer of the page setup; the pages chosen for one print are
    // that print's only, and every print starts with all pages.
    printer.setPrintRange(QPrinter::AllPages);
    printer.setPageRanges(QPageRanges());
    if (!globalCode::ui().showPrintDialog(printer))
        return nullptr;
    range = printer.printRange() == QPrinter::PageRange
                ? PageRange::fromDialog(printer.fromPage(), printer.toPage())
                : PageRange();
    return &printer;
}

bool printOnChosenPrinter(const QString &pageSetup, const PageDrawing &draw)
{
    QPrinter printer;
    QPageLayout layout = printer.pageLayout();
    if (!pageSetup.isEmpty() && readPageSetupText(pageSetup, layout))
        printer.setPageLayout(layout);
    if (!globalCode::ui().showPrintDialog(printer))
        return false;
    draw(printer);
    return true;
}

} // namespace printing
