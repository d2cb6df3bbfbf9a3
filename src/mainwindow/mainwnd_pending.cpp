// The handlers and methods that the window declares for the subsystems that work on it and that are not
// built yet. Each does nothing (a handler with a result answers "not handled", a lookup "nothing found")
// until its subsystem takes it into a file of its own.

#include "mainwindow/mainwnd.h"

#include <QImage>


// Hardware list and software register.

void mainWnd::systemChk_Action() {}
void mainWnd::memoryChk_Action() {}
void mainWnd::videoChk_Action() {}
void mainWnd::networkChk_Action() {}
void mainWnd::emailChk_Action() {}
bool mainWnd::hardwareLst_HeaderPressed(int)
{
    return false;
}
bool mainWnd::hardwareLst_CellClick(int, int, int, int)
{
    return false;
}
void mainWnd::hardwareLst_Open() {}
void mainWnd::hardwareLst_CellLostFocus(int, int) {}
void mainWnd::addItemBtn_Action() {}
void mainWnd::deleteItemBtn_Action() {}
void mainWnd::editItemBtn_Action() {}
void mainWnd::usersPop_Change() {}
void mainWnd::softwareMasterLst_Open() {}
void mainWnd::softwareMasterLst_CollapseRow(int) {}
void mainWnd::softwareMasterLst_ExpandRow(int) {}
bool mainWnd::softwareMasterLst_SortColumn(int)
{
    return false;
}
void mainWnd::softwareMasterLst_DoubleClick() {}
void mainWnd::softwareMasterLst_Change() {}
bool mainWnd::softwareMasterLst_CellBackgroundPaint(QPainter &, int, int)
{
    return false;
}
void mainWnd::softwareItemInfoCnvs_Paint(QPainter &) {}
void mainWnd::loadHardwareList() {}
void mainWnd::loadSoftwareList() {}
void mainWnd::updateSoftwareUsers() {}
void mainWnd::drawSoftwareInfo(bool) {}
PictureRef mainWnd::drawSiteLicenseBadge(int)
{
    return nullptr;
}

// Statistics.

void mainWnd::WindowSplitter1_Open() {}
void mainWnd::WindowSplitter1_SplitterMoved(int, int) {}
void mainWnd::WindowSplitter2_Open() {}
void mainWnd::WindowSplitter2_SplitterMoved(int, int) {}
void mainWnd::WindowSplitter3_Open() {}
void mainWnd::WindowSplitter3_SplitterMoved(int, int) {}
void mainWnd::bordersCnvs_Open() {}
void mainWnd::bordersCnvs_Paint(QPainter &) {}
void mainWnd::chartCnvs_Paint(QPainter &) {}
void mainWnd::chartPop_Change() {}
void mainWnd::chartPop_Open() {}
void mainWnd::drawStats() {}
void mainWnd::setupColorPalette() {}

// Printing.

bool mainWnd::_FilePageSetup_Action()
{
    return false;
}
bool mainWnd::_FilePrint_Action()
{
    return false;
}
bool mainWnd::_filePrintImage_Action()
{
    return false;
}
void mainWnd::printLayout(bool) {}
void mainWnd::printSoftwareList() {}
void mainWnd::printStatisticsList() {}
QString mainWnd::trimString(const QString &text, int)
{
    return text;
}

// Help-request mailbox.

void mainWnd::completeMessageBtn_Action() {}
void mainWnd::deleteMessageBtn_Action() {}
void mainWnd::filterEF_TextChange() {}
void mainWnd::messagesLst_Open() {}
void mainWnd::messagesLst_Change() {}
void mainWnd::displayMessages(const QString &) {}

// Map settings, and the File menu's document commands.

bool mainWnd::_MapSettings_Action()
{
    return false;
}
