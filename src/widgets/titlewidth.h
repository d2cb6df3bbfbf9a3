#pragma once

#include <QString>

// The width a window needs for its frame to show its title whole: the title in the title bar's font
// (the one the desktop names, else the application's), in bold as window managers draw titles, and room
// beside it for the frame's icon and its three buttons, each about as wide as the bar is high.
int widthForTitle(const QString &title);
