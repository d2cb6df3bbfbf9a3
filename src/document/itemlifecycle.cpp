/*
 * Makes, selects and deletes the items of the open map. freshItem gives every new item the same
 * placeholder title, default icon, zero address and one localized text for its model, display and
 * interface fields. newItem and initializeItem then place the item and give it an unused
 * identifier. Selecting goes through saveProperties, clearLoadedFlags and updateProperties, in
 * that order. Every change to items is followed by an invalidation of the map index.
 */
#include "document/itemlifecycle.h"

#include "document/documentview.h"
#include "document/globalcode.h"
#include "document/loadedflags.h"
#include "document/mapindex.h"
#include "document/randomsource.h"
#include "document/uiservices.h"
#include "strings/localization.h"

#include <QSet>
#include <cmath>

namespace globalCode
{

namespace
{

ItemRef freshItem(int id, const QString &kind)
{
    auto item = std::make_shared<itemTemplate>();
    item->itemID = id;
    item->itemType = kind;
    item->itemTitle = QStringLiteral("???");
    item->itemIcon = QStringLiteral("default");
    item->ipAddress = QStringLiteral("0.0.0.0");
    const QString other = localization::kMainLayoutPop04();
    item->workstationModel = other;
    item->display = other;
    item->displayModel = other;
    item->itemInterface = other;
    // The record starts with itemParent holding 0; clearing it leaves the new item unconnected.
    item->itemParent.clear();
    return item;
}

} // namespace

int newItemID(int range)
{
    QSet<int> used;
    for (const ItemRef &item : items)
        used.insert(item->itemID);
    // A map has far fewer items than identifiers, so this ends after a draw or two.
    for (;;) {
        // The draw is scaled by range and rounded to the nearest integer: a fraction of 0.25 with
        // range 1,000,000 gives 250000.
        const int id = int(std::lround(randomFraction() * range));
        if (!used.contains(id))
            return id;
    }
}

void newItem()
{
    // The new item is placed relative to the selected one, so with no items or an out-of-range
    // selection nothing is added.
    if (items.isEmpty() || gHilitedItem < 0 || gHilitedItem >= items.size())
        return;
    const ItemRef beside = items[gHilitedItem];
    ItemRef item = freshItem(newItemID(1'000'000), gDefaultItem);
    // Selected item at (100, 60) gives the new one (140, 100).
    item->itemXLoc = beside->itemXLoc + 40;
    item->itemYLoc = beside->itemYLoc + 40;
    items.append(item);
    mapIndex().invalidate();
    // With three items before the append, the new one is index 3.
    selectAddedItem(int(items.size()) - 1);
}

void selectAddedItem(int index)
{
    DocumentView &view = mainWnd();
    // Writing back before the flags are cleared sends the panel into the previous selection; only
    // afterwards is it filled for index.
    view.saveProperties();
    clearLoadedFlags();
    gSelectingItem = true;
    gHilitedItem = index;
    view.updateProperties();
    gSelectingItem = false;
    gDocumentChanged = true;
}

void initializeItem()
{
    ItemRef root = freshItem(0, gAppDefaults.value(0));
    items = {root};
    mapIndex().invalidate();
    // items already holds only the root, so the draw avoids just the root's own 0, not the old
    // map's identifiers.
    root->itemID = newItemID(1'000'000'000);
    // A canvas 800 wide puts the root at x 375.
    root->itemXLoc = mainWnd().canvasWidth() / 2 - 25;
    root->itemYLoc = 16;
    clearLoadedFlags();
    gHilitedItem = 0;
}

void deleteItem(int index)
{
    if (index < 0 || index >= items.size())
        return;
    const int id = items[index]->itemID;
    // Every occurrence of the identifier is dropped from every item's connections before the item
    // goes.
    for (const ItemRef &item : items)
        item->itemParent.removeAll(id);
    items.removeAt(index);
    mapIndex().invalidate();
}

void deleteSelectedItem(bool fromMenu)
{
    DocumentView &view = mainWnd();
    // Index 0 is the root item, which cannot be deleted.
    if (gHilitedItem == 0) {
        ui().beep();
        ui().messageBox(localization::kDialogMsg03());
    } else {
        gMsgDialog = MsgDialog();
        gMsgDialog.icon = MsgDialog::Icon::caution;
        gMsgDialog.actionCaption = localization::kButtonDelete();
        gMsgDialog.cancelVisible = true;
        gMsgDialog.message = localization::kDialogMsg07();
        if (fromMenu)
            gMsgDialog.explanation = localization::kDialogMsg08();
        if (showMsgDialog() == MsgDialogButton::action) {
            deleteItem(gHilitedItem);
            // No write-back here: the selected item is gone, and the flags are cleared before the
            // root is selected, so its fields never reach the root.
            view.itemsRemoved();
            clearLoadedFlags();
            gSelectingItem = true;
            gHilitedItem = 0;
            view.updateProperties();
            gSelectingItem = false;
            gDocumentChanged = true;
        }
    }
    // Runs whether the item was refused, kept or deleted.
    view.offScreenDraw();
}

} // namespace globalCode
