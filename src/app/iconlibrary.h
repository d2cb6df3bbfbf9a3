#pragma once

#include <QImage>
#include <QString>

class QFileInfo;

// Where the icon loader shows how far it has come: the loading window.
class IconLoadProgress
{
  public:
    virtual ~IconLoadProgress() = default;
    // Shows a progress text and repaints it at once.
    virtual void showText(const QString &text) = 0;
    // One step of the pause that lets the user read the text; value counts the steps up to 110.
    virtual void pause(int value) = 0;
};

// The icon library: for each item kind a list of 32 by 32 icons, the kind's built-in "default" icon
// first, then one icon for every entry of the kind's folder in "Item Icons" of the icon location.
namespace iconLibrary
{

constexpr int kIconSide = 32;

// The library folder's name in the icon location.
QString libraryFolderName();

// Fills the five icon lists of the document state, once per run. An icon location that is not an
// existing folder is replaced by the default one; missing folders are made, and a library made anew is
// given the icons that come with the program.
void loadIconArrays(IconLoadProgress &progress);

// The icon of one folder entry, 32 by 32 in the given format: the picture a file holds, scaled to fit;
// the desktop's icon for its type when it holds none (or is a folder, or a link that leads out of the
// library folder). Never reads more than a bounded amount of memory, whatever the file.
QImage entryIcon(const QFileInfo &entry, const QString &libraryFolder, QImage::Format format);

// The icon of one folder entry for screens of two device pixels a point: 64 by 64 pixels at a device pixel
// ratio of 2 (so 32 by 32 points), in the given format, read from the picture the file holds when it is
// larger than 32 by 32; null for any other entry, which shows its 32 by 32 icon on every screen.
QImage largeEntryIcon(const QFileInfo &entry, const QString &libraryFolder, QImage::Format format);

} // namespace iconLibrary
