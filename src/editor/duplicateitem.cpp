/*
 * Builds a copy of an item field by field and adds it to the map as the new selection. duplicateOf
 * copies the kind, icon and inventory fields, empties the connections, leaves each field it does
 * not assign as a new itemTemplate holds it, and offsets the position. duplicateSelItem writes the
 * panel back first, then appends the copy last, invalidates the map index and selects it.
 */
#include "editor/duplicateitem.h"

#include "document/documentview.h"
#include "document/globalcode.h"
#include "document/itemlifecycle.h"
#include "document/mapindex.h"

#include <limits>

namespace globalCode
{

itemTemplate duplicateOf(const itemTemplate &source, int id)
{
    itemTemplate copy;
    copy.itemType = source.itemType;
    copy.itemTitle = source.itemTitle + QStringLiteral(" copy");
    copy.itemParent.clear();
    copy.workstationModel = source.workstationModel;
    copy.workstationNotes = source.workstationNotes;
    copy.ram = source.ram;
    copy.vram = source.vram;
    copy.storage = source.storage;
    copy.freeStorage = source.freeStorage;
    copy.display = source.display;
    copy.ipAddress = source.ipAddress;
    copy.ownerName = source.ownerName;
    copy.machineName = source.machineName;
    copy.password = source.password;
    copy.aliases = source.aliases;
    copy.itemID = id;
    copy.account = source.account;
    copy.displayModel = source.displayModel;
    copy.itemIcon = source.itemIcon;
    // Positions from a map file may stand at the end of the range.
    copy.itemXLoc = source.itemXLoc <= std::numeric_limits<int>::max() - 40 ? source.itemXLoc + 40
                                                                            : std::numeric_limits<int>::max();
    // The same rule as for x: a y of 100 becomes 140, while any y above the int maximum less 40
    // stays at that maximum, so the addition cannot overflow.
    copy.itemYLoc = source.itemYLoc <= std::numeric_limits<int>::max() - 40 ? source.itemYLoc + 40
                                                                            : std::numeric_limits<int>::max();
    copy.devices = source.devices;
    copy.itemInterface = source.itemInterface;
    copy.system = source.system;
    return copy;
}

void duplicateSelItem()
{
    // Without a selected item there is nothing to copy.
    if (gHilitedItem < 0 || gHilitedItem >= items.size() || !items.at(gHilitedItem))
        return;
    // What was typed into the panel is part of the record the copy is made from.
    mainWnd().saveProperties();
    // The copy is appended last, so its index is the old size.
    const int index = int(items.size());
    items.append(std::make_shared<itemTemplate>(duplicateOf(*items.at(gHilitedItem), newItemID(1'000'000))));
    mapIndex().invalidate();
    selectAddedItem(index);
    // Shown at once, whatever page the panel shows.
    mainWnd().offScreenDraw();
}

} // namespace globalCode
