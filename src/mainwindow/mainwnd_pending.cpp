// The handlers and methods that the window declares for the subsystems that work on it and that are not
// built yet. Each does nothing (a handler with a result answers "not handled", a lookup "nothing found")
// until its subsystem takes it into a file of its own.

#include "mainwindow/mainwnd.h"

#include <QImage>


// Hardware list.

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
void mainWnd::loadHardwareList() {}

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

void mainWnd::messagesBtn_Action() {}
void mainWnd::completeMessageBtn_Action() {}
void mainWnd::deleteMessageBtn_Action() {}
void mainWnd::filterEF_TextChange() {}
void mainWnd::messagesLst_Open() {}
void mainWnd::messagesLst_Change() {}
void mainWnd::mailTimer_Action() {}
void mainWnd::mailSocket_Error() {}
void mainWnd::mailSocket_DataAvailable() {}
void mainWnd::displayMessages(const QString &) {}

// Map settings, and the File menu's document commands.

bool mainWnd::_MapSettings_Action()
{
    return false;
}
