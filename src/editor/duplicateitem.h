#pragma once

struct itemTemplate;

namespace globalCode
{

// A copy of source with the identifier id: the same kind, icon and inventory record, the title followed by
// " copy", 40 points right of and below it; no serial numbers, drop number, MAC address, link target,
// connections or marks.
itemTemplate duplicateOf(const itemTemplate &source, int id);

// Map > Duplicate Item and the context menu's Duplicate: a copy of the selected item, with an identifier
// no item has, is added at the end and selected. The panel is written back into the source first, so the
// copy takes what was typed. Redraws the map.
void duplicateSelItem();

} // namespace globalCode
