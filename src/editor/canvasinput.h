#pragma once

struct CanvasEditState;
class MapEditView;

// The mouse on the map canvas: a press, the drag events and the release, plain moves and leaving. Each
// works on the document state, the canvas's editing state and the window's view; the main window's
// handlers only pass their events on. Coordinates are canvas points.
namespace mapEditing
{

// A press. With command it starts hand scrolling; otherwise it selects the hovered line, presses an item
// button, carries out a double click or selects the item under it and arms dragging it. True when the
// canvas takes the press, so that drag events and the release follow; a contextual press on an item is
// declined, and arms no drag, as is a double click that opened the map a link item names. A contextual
// press starts no mode at all (no hand scrolling, no link mode, no drag), since no release of it reaches
// the canvas. Every press first ends the modes a press before it left.
bool mouseDown(CanvasEditState &state, MapEditView &view, int x, int y, bool command, bool contextual);

// Carries out the item button at the point, if any: create, link (link mode, unless mayLink is false)
// or delete.
void pressItemButton(CanvasEditState &state, MapEditView &view, int x, int y, bool mayLink = true);

// A drag event: a hand-scrolling step, an item drag step (not while items are locked) or the rubber band.
void mouseDrag(CanvasEditState &state, MapEditView &view, int x, int y);

// The release: completes a link gesture over another item, ends link mode, dragging and hand scrolling,
// gives the window the keyboard, marks the map changed and opens the double-click window.
void mouseUp(CanvasEditState &state, MapEditView &view, int x, int y);

// A turn of the mouse wheel over the canvas (angles in eighths of a degree; sideways while Shift is held):
// scrolls the map through the scroll bars that are enabled, a notch by a bar's line step.
void mouseWheel(CanvasEditState &state, MapEditView &view, int angleX, int angleY, bool sideways);

// A move with no button held: the item button under the mouse is highlighted with the pointing finger, and
// the line under it becomes the hovered line. Redraws the map.
void mouseMove(MapEditView &view, int x, int y);

// Selects the item at index as a press does: the panel written back into the old selection, the type
// popups refilled, the panel filled for the new one, the map redrawn.
void selectItem(int index);

} // namespace mapEditing
