// The properties panel's fields that act at once: the title and the drop number, which the map shows, the
// non-printing box, and the link item's "Browse" button.

#include "mainwindow/mainwnd.h"

#include "document/filetypes.h"
#include "document/globalcode.h"
#include "properties/panelrules.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalBlocker>

// The title and the drop number reach the item as they are typed, and the map shows them at once; the
// changed flag waits for the write-back.
void mainWnd::itemNameEF_TextChange()
{
    if (const ItemRef item = panelRules::selectedItem())
        item->itemTitle = itemNameEF_->text();
    offScreenDraw();
}

bool mainWnd::itemNameEF_KeyDown(const QString &key)
{
    if (key != u",")
        return false;
    globalCode::ui().beep();
    return true;
}

void mainWnd::dropNumberEF_TextChange()
{
    if (const ItemRef item = panelRules::selectedItem())
        item->dropNumber = dropNumberEF_->text();
    offScreenDraw();
}

bool mainWnd::workstationNotesEF_KeyDown(const QString &)
{
    return false;
}

// The box writes the whole loaded panel back, so that the map's non-printing mark follows at once.
void mainWnd::nonPrintingChk_Action()
{
    if (globalCode::gInitialize || globalCode::gSelectingItem)
        return;
    saveProperties();
    offScreenDraw();
}

// The chosen map reaches the item at the next write-back; a cancelled choice leaves none chosen.
void mainWnd::linkBtn_Action()
{
    const QString chosen = globalCode::ui().chooseOpenFile(FileTypes::pVantor_file.name);
    globalCode::gLinkPath = chosen;
    if (chosen.isEmpty())
        return;
    const QSignalBlocker blocker(linkEF_);
    linkEF_->setText(QFileInfo(chosen).fileName());
}
