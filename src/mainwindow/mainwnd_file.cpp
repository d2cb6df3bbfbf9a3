// The File menu's map commands, the item commands of the Map menu that make and remove items, and
// following a link item.

#include "mainwindow/mainwnd.h"

#include "document/filecommands.h"
#include "document/itemlifecycle.h"
#include "document/mapfile.h"
#include "document/uiservices.h"
#include "render/mapdrawing.h"

bool mainWnd::_FileOpen_Action()
{
    globalCode::fileOpen();
    return false;
}

bool mainWnd::_FileNew_Action()
{
    globalCode::stopMapDialogues();
    if (!globalCode::mayGoOn(globalCode::savePrompt()))
        return false;
    globalCode::ui().showNewDocumentWnd();
    return false;
}

bool mainWnd::_FileSaveAs_Action()
{
    globalCode::fileSaveAs();
    return false;
}

bool mainWnd::_FileSave_Action()
{
    globalCode::saveFile();
    return false;
}

bool mainWnd::_SiteAddItem_Action()
{
    globalCode::newItem();
    globalCode::offScreenDraw();
    return false;
}

// The item deleted is the one the user sees: run from another tab, the command shows it first.
bool mainWnd::_SiteDeleteItem_Action()
{
    showSelectedItem();
    globalCode::deleteSelectedItem(true);
    return false;
}

void mainWnd::loadLinkedFile()
{
    globalCode::loadLinkedFile();
}
