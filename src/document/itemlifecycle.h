#pragma once

// Making and removing the items of the open map.
namespace globalCode
{

// Adds a new item 40 points right of and below the selected one, with the map's default kind, writes the
// panel back into the previous selection and selects the new item. Does not redraw.
void newItem();

// Makes the single root item of a new map, centred on the map canvas near its top, with the
// application's default kind, and selects it. Does not fill the panel or redraw.
void initializeItem();

// Removes the item at index and every connection line that leads to it. The selection, the panel and the
// changed flag are the caller's.
void deleteItem(int index);

// The delete commands (Map > Delete Item, and the delete button beside the selected item): refuse the
// root item, ask for confirmation, delete, select the root item. The menu command also explains that
// the deletion cannot be undone. Redraws in every case.
void deleteSelectedItem(bool fromMenu);

// Selects the item at index, one just added: the panel is written back into the previous selection and
// filled for the new one. Does not redraw.
void selectAddedItem(int index);

// A new item's identifier: drawn in 0 to range and drawn again while an item has it, so no two items
// share an identifier and deleting one never cuts another's connections.
int newItemID(int range);

} // namespace globalCode
