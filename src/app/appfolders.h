#pragma once

#include <QString>

// Where the application keeps its files on this platform.
namespace appFolders
{

// The folder of the preferences file: "Vantor" in the user's config location.
QString preferencesFolder();

// The preferences file's path. The name is fixed, so a translation never loses the user's preferences.
QString preferencesFile();

// The icon location used when none is set: a program run from its build tree keeps its library in its
// own folder; an installed one never writes under its install prefix and uses "Vantor" in the user's
// data location.
QString defaultIconLocation();

// The folder of the application's own files (pictures, the icons it ships): share/vantor beside the folder
// of the executable. Tests point it elsewhere.
QString resourcesFolder();
void setResourcesFolder(const QString &folder);

// True when the executable runs from its build tree rather than from an installation.
bool runningFromBuildTree();

} // namespace appFolders
