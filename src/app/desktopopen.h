#pragma once

#include <QString>

// Opening a map file handed over by the desktop: at launch from the command line, or later from a second
// start of the program.
namespace globalCode
{

// Asks the save prompt when the open map is changed, then reads the file into the open main window, or a
// new one. Stops with nothing changed when the prompt is cancelled or the map could not be saved. A file
// that cannot be read leaves the map shown before (and its file) as it was, closes any window made for
// it, and keeps the start window when no map is open, so the user is never left without a window.
// True when the file was read.
bool openDesktopDocument(const QString &path);

// Reads a map file into the open main window, or a new one. A file that cannot be read leaves the map
// shown before as it was and closes a window that was made for it. True when the file was read.
bool readMapIntoWindow(const QString &path);

} // namespace globalCode
