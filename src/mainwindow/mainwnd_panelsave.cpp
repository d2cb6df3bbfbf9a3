// Writing the properties panel back into the selected item: the pages filled from it, and only those.

#include "mainwindow/mainwnd.h"

#include "document/globalcode.h"
#include "document/mapindex.h"
#include "document/savedreference.h"
#include "properties/panelrules.h"
#include "strings/localization.h"
#include "widgets/listbox.h"
#include "widgets/textarea.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

using panelRules::Kind;

void mainWnd::saveProperties()
{
    // A cell of the hardware list still being edited belongs to this map. Every save, save prompt and
    // replacement of the map writes the panel back first, so the cell is stored here, before any of them
    // can miss it or a map read in this one's place can take it.
    hardwareLst_->finishEdits();

    // The loaded-flag rule lets a flag stand only while the selection names the item its page was
    // filled from.
    const ItemRef item = panelRules::selectedItem();
    bool changed = false;
    if (item) {
        bool linkTaken = false;
        const itemTemplate written = panelRecord(*item, &linkTaken);
        // Only a value that differs from the record's is a change: looking at an item changes nothing.
        changed = written != *item;
        *item = written;
        // The chosen map now stands in the item; a later write-back keeps it as stored.
        if (linkTaken)
            globalCode::gLinkPath.clear();
        // The title and the drop number set how far the item and its lines reach on the map.
        globalCode::mapIndex().itemsChanged({globalCode::gHilitedItem});
    }

    if (pingBtn_->text() == localization::kMainActions01())
        pingBtn_Action();

    if (changed)
        globalCode::gDocumentChanged = true;
}

itemTemplate mainWnd::panelRecord(const itemTemplate &record, bool *linkTaken) const
{
    itemTemplate item = record;
    if (globalCode::gGeneralPropertiesLoaded) {
        item.itemTitle = itemNameEF_->text();
        // The kind reaches the item when the user chooses it; the record's own spelling is kept otherwise.
        if (!recordValues_.contains(itemTypePop_)) {
            const Kind chosen = panelRules::kindOfPopupText(itemTypePop_->currentText());
            if (chosen != Kind::none)
                item.itemType = panelRules::kindKey(chosen);
        }
        // Items of the four other kinds link nowhere; a link item, or an item of a kind the panel does not
        // know, takes the map file chosen or resolved for it, and keeps its link while there is none.
        const Kind kind = panelRules::kindOf(item.itemType);
        if (kind == Kind::link || kind == Kind::none) {
            if (!globalCode::gLinkPath.isEmpty()) {
                item.itemLink = vantor::savedReference(globalCode::gLinkPath);
                if (linkTaken)
                    *linkTaken = true;
            }
        } else {
            item.itemLink.clear();
        }
        item.itemIcon = iconLabelFld_->text();
        item.nonPrinting = nonPrintingChk_->isChecked();
        item.workstationModel = popupValue(workstationPop_);
        // Notes the user has not edited stay as stored, older line ends included.
        if (workstationNotesEF_->document()->isModified())
            item.workstationNotes = panelRules::notesForRecord(workstationNotesEF_->toPlainText());
        item.systemSerialNumber = systemSnEF_->text();
        item.system = systemEF_->text();
        item.ram = ramEF_->text();
        item.vram = vramEF_->text();
        item.storage = storageEF_->text();
        item.freeStorage = freeStorageEF_->text();
        item.display = popupValue(displaySizePop_);
        item.displayModel = popupValue(displayPop_);
        item.displaySerialNumber = displaySnEF_->text();
    }

    if (globalCode::gNetworkPropertiesLoaded) {
        item.ipAddress = ipAddressEF_->text();
        item.dropNumber = dropNumberEF_->text();
        item.ownerName = ownerNameEF_->text();
        item.machineName = machineNameEF_->text();
        item.itemInterface = popupValue(interfaceTypePop_);
        item.MAC = MACAddressEF_->text();
        item.account = emailNameEF_->text();
        item.password = passwordEF_->text();
        item.aliases = aliasesEF_->text();
    }

    if (globalCode::gDevicePropertiesLoaded) {
        QStringList rows;
        for (int row = 0; row < devicesLst_->topLevelItemCount(); ++row)
            rows << devicesLst_->topLevelItem(row)->text(0);
        item.devices = panelRules::devicesText(rows);
    }
    return item;
}

// The user's edit of a field that waits for the write-back marks the map changed at once when writing the
// panel back would change the item, so the title's mark already shows what a save or the save question
// will find. The item itself, a running ping and an open cell of the hardware list are left to the
// write-back.
void mainWnd::panelFieldEdited()
{
    if (globalCode::gInitialize || globalCode::gSelectingItem)
        return;
    if (const ItemRef item = panelRules::selectedItem(); item && panelRecord(*item) != *item)
        globalCode::gDocumentChanged = true;
}
