#pragma once

#include <QString>

class MapEditView;

namespace mapEditing
{

// A key typed in the main window that no control took: the arrow keys (character codes 28 to 31) move
// the selected item by one point, Backspace (8) and Delete (127) remove the selected connection line.
// Nothing is done while items are locked or another tab than the layout tab is shown. True when the key
// was acted on; the map is then marked changed and redrawn.
bool keyDown(MapEditView &view, const QString &key);

} // namespace mapEditing
