// The File menu's Page Setup, Print and Map Image commands, and the map printout with its item sheets.

#include "mainwindow/mainwnd.h"

#include "document/filefailure.h"
#include "document/globalcode.h"
#include "mainwindow/tabswitch.h"
#include "printing/mapprintjob.h"
#include "printing/pagesetuptext.h"
#include "printing/textcutter.h"
#include "printing/ui/printdialog.h"
#include "strings/localization.h"
#include "widgets/tabpanel.h"

#include <QPrinter>

bool mainWnd::_FilePageSetup_Action()
{
    // A new page setup that starts from the last confirmed choice: cancelling the dialog keeps that
    // choice, or the defaults when nothing was confirmed yet.
    auto setup = std::make_shared<QPrinter>();
    globalCode::gPageSetup = setup;
    if (!globalCode::gPageSetupParams.isEmpty()) {
        QPageLayout layout = setup->pageLayout();
        if (printing::readPageSetupText(globalCode::gPageSetupParams, layout))
            setup->setPageLayout(layout);
    }
    if (globalCode::ui().showPageSetupDialog(*setup))
        globalCode::gPageSetupParams = printing::pageSetupText(setup->pageLayout());
    return false;
}

bool mainWnd::_FilePrint_Action()
{
    switch (infoTabs()->value()) {
    case tabSwitch::statisticsTab:
        printStatisticsList();
        break;
    case tabSwitch::softwareTab:
        printSoftwareList();
        break;
    default:
        printLayout(false);
    }
    return false;
}

bool mainWnd::_filePrintImage_Action()
{
    printLayout(true);
    return false;
}

void mainWnd::printLayout(bool mapOnly)
{
    PageRange range;
    QPrinter *printer = printing::askForPrinter(range);
    // A cancelled print leaves the document as it was: the panel is written back only for a printout.
    if (!printer)
        return;
    saveProperties();
    printing::printMap(*printer, range, mapOnly, gGraphicsWorld, printer->outputFileName());
}

void mainWnd::reportPrintFailure(const QString &outputFile)
{
    globalCode::ui().messageBox(localization::kDialogMsg09(), vantor::writeFailure(outputFile));
}

QString mainWnd::trimString(const QString &text, int width)
{
    if (!gGraphicsWorld)
        return QString();
    const printing::PictureMeasure measure(*gGraphicsWorld, globalCode::gUseFont);
    return printing::trimString(text, width, &measure);
}
