#pragma once

// The blink timer of the open-request marks and the grid and view switches of the Map menu. The main
// window's timer and menu handlers call these and do nothing else.
namespace globalCode
{

// The main window's left edge while it is parked out of sight: the blink timer leaves the map alone.
constexpr int kParkedWindowLeft = -3000;

// One tick of the blink timer. While the map is shown (the layout tab, the window not parked) the marks
// change phase and the map is redrawn in it; while a connection is being drawn the phase changes but
// the rubber band's next drawing shows it.
void blinkMessageMarks(int windowLeft, bool layoutTabShown, bool drawingConnection);

// Map > Grid: checked is the menu item's check mark before the command. The grid follows the new check
// mark, which is returned, and the map is redrawn.
bool switchGrid(bool checked);

// Map > View: each flips its flag only; the map shows it at its next redraw and the menu's check mark
// when the menu is next enabled.
void switchViewLinks();
void switchViewDropNumbers();
void switchViewBackgroundImage();

} // namespace globalCode
