#pragma once

class QString;

// The program's own pictures: the splash, the start window's icons, the kinds' built-in icons with their
// masks, the handles around a selected item, the marks on items and the messages tab's icons.
namespace projectArtwork
{

// Writes every picture, under the names the program looks for, into the folder. False when one could
// not be written (the failure has been reported).
bool drawPictures(const QString &folder);

// Writes the program's 128 by 128 icon.
bool drawProgramIcon(const QString &path);

} // namespace projectArtwork
