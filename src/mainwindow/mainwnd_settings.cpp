// The map's settings: Map > Map Settings... and what applying them shows on the window.

#include "mainwindow/mainwnd.h"

#include "document/uiservices.h"
#include "widgets/bevelbutton.h"

bool mainWnd::_MapSettings_Action()
{
    globalCode::ui().showMapSettingsWnd();
    return false;
}

void mainWnd::setMessagesButtonEnabled(bool enabled)
{
    messagesBtn()->setEnabled(enabled);
}
