#pragma once

#include "document/mapdocument.h"

#include <QSize>
#include <QString>

// Reading and writing the open map through its file.
namespace globalCode
{

// Writes the open map into gSaveLocation, atomically: the file appears or changes only whole, even when the
// save is killed. A failed save leaves the file as it was (or none, for a first save), shows the write
// failure message with the file and the system's reason under it, and keeps gDocumentChanged. A new file
// of a map that holds a password is its owner's alone from the moment it exists; an existing file keeps
// its permissions. True when the map was saved.
bool saveFile();

// Reads the map file at path into the document and the main window. Nothing changes unless the whole
// read can go through: a file that cannot be opened, one whose first line is no map version the reader
// knows, a page size out of range or a page picture that cannot be made leave the previous document, its
// file, title and picture, and tell the user; a file that cannot be opened or read is named with the
// reason, the system's, the limit it passed or that it is not a map. Only a
// file that is read becomes the document's file (gSaveLocation). With freshWindow the map is shown in a
// new main window in place of the open one, which is closed only once the map can be shown. A mail dialogue
// that runs is stopped before the map shown is let go. True when the map was read.
bool openRoutine(const QString &path, bool freshWindow = false);

// Sets every item's open-request mark from the messages.
void updateMessageFlags();

// The document's stored state as it stands, the map's own type entries only.
MapDocument captureDocument();

// The largest page a map may have, in points: the page picture must fit in memory.
constexpr int kMaxPageSide = 32767;
constexpr double kMaxPageArea = 64'000'000;

// The whole-point size of the page picture for a page size; empty when the size is out of range.
QSize pagePictureSize(double width, double height);

// The largest map file read, in bytes; a larger one is refused as a file that cannot be opened.
constexpr qint64 kMaxMapFileSize = 512ll * 1024 * 1024;

} // namespace globalCode
