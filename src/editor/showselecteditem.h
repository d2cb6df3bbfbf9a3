#pragma once

class MapEditView;

namespace mapEditing
{

// Before a command of the menus acts on the selected item while another tab than the layout tab is in
// front: the layout tab comes to the front, and the map scrolls, where the item lies outside its view, so
// that the item with its frame and buttons shows. On the layout tab nothing moves.
void showSelectedItem(MapEditView &view);

} // namespace mapEditing
