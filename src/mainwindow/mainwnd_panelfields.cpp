// The properties panel's fields that act at once: the title and the drop number, which the map shows, the
// non-printing box, and the link item's "Browse" button.

#include "mainwindow/mainwnd.h"

#include "document/filetypes.h"
#include "document/globalcode.h"
#include "document/mapindex.h"
#include "properties/panelrules.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalBlocker>

namespace
{

// A value the user typed that differs from the record's is a change of the map; the panel's own filling
// changes nothing.
void storeTyped(QString &field, const QString &text)
{
    if (field == text)
        return;
    field = text;
    if (!globalCode::gSelectingItem && !globalCode::gInitialize)
        globalCode::gDocumentChanged = true;
}

} // namespace

// The title and the drop number reach the item as they are typed, and the map shows them at once.
void mainWnd::itemNameEF_TextChange()
{
    if (const ItemRef item = panelRules::selectedItem())
        storeTyped(item->itemTitle, itemNameEF_->text());
    globalCode::mapIndex().itemsChanged({globalCode::gHilitedItem});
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
        storeTyped(item->dropNumber, dropNumberEF_->text());
    globalCode::mapIndex().itemsChanged({globalCode::gHilitedItem});
    offScreenDraw();
}

bool mainWnd::workstationNotesEF_KeyDown(const QString &)
{
    return false;
}

// The notes show what the user puts in as the item will keep it, so that a save and a reopen show them
// unchanged.
QString mainWnd::workstationNotesEF_Entering(const QString &text) const
{
    return panelRules::notesEntering(text);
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
    panelFieldEdited();
}
