#pragma once

#include <QString>

class QIODevice;

// The application's preferences: the type entries of "global" scope, the icon location and the three
// defaults of new maps, kept in nine protected lines between runs.
namespace globalCode
{

// Gives the globals their values at start-up: the shared dialog and its answer, no map ready, a grid of
// 36 points, workstations, Arial, inches, drop numbers and links shown, and the defaults of new maps
// "Workstation", "inches", "Arial".
void setApplicationDefaults();

// Reads preferences from a stream, by line position, into the globals: the type entries are appended to
// the type lists, the icon location and the defaults replaced. A file whose first line is not the magic
// is read one line early; a short file leaves what it lacks at its start-up value. Never fails.
void readPrefs(QIODevice &input);

// Reads the preferences file at path, when there is one that can be read.
void readPrefsFile(const QString &path);

// Writes the preferences to path, atomically; on failure the old file stays and the user is told.
// True when written.
bool writePrefsFile(const QString &path);

// Writes the user's preferences file.
void writePrefs();

} // namespace globalCode
