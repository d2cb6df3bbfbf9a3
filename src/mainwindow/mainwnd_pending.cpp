// The handlers and methods that the window declares for the subsystems that work on it and that are not
// built yet. Each does nothing (a handler with a result answers "not handled", a lookup "nothing found")
// until its subsystem takes it into a file of its own.

#include "mainwindow/mainwnd.h"

#include <QImage>


// Help-request mailbox.

void mainWnd::completeMessageBtn_Action() {}
void mainWnd::deleteMessageBtn_Action() {}
void mainWnd::filterEF_TextChange() {}
void mainWnd::messagesLst_Open() {}
void mainWnd::messagesLst_Change() {}
void mainWnd::displayMessages(const QString &) {}

