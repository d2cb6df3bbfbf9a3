#pragma once

namespace localization
{

// Puts the interface texts of the running language on the open main window's tabs, page buttons,
// labels, group boxes, check boxes and buttons, hidden ones included. The main window's Open event runs
// it once for every window.
void localizeMainWnd();

} // namespace localization
