/*
 * Loads the program's pictures from one folder on first use and keeps each in a cache. Each
 * accessor names one file and the treatment it gets. load() checks the size, decodes to
 * unpremultiplied ARGB32, applies the treatment and caches the result by file name; the masked
 * treatment loads its mask through the same path. Tests can replace the folder and empty the
 * cache, and two stock cursors are kept here too.
 */
#include "app/projectpictures.h"

#include "app/appfolders.h"

#include <QCursor>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QImageReader>

namespace projectPictures
{

namespace
{

// plain keeps the picture as read, whiteTransparent hides its pure white pixels, and masked takes
// its alpha from the dialog icons mask.
enum class Treatment { plain, whiteTransparent, masked };

// Empty means no override; pictureFolder() then falls back to the resources folder.
QString &folderOverride()
{
    static QString folder;
    return folder;
}

// Keyed by file name alone, so the folder is not part of the key. Pictures cached before
// setPictureFolder keep being returned until the cache is cleared. Each file name is loaded with
// one treatment only, so the name is enough to tell entries apart.
QHash<QString, PictureRef> &cache()
{
    static QHash<QString, PictureRef> pictures;
    return pictures;
}

// Our pictures are small; anything larger is not one of them and is not decoded.
constexpr int kMaxPictureSide = 2048;

PictureRef load(const QString &fileName, Treatment treatment)
{
    // operator[] inserts a null entry for a name not yet seen. A failed load leaves that entry
    // null, so the next call tries the file again.
    PictureRef &cached = cache()[fileName];
    if (cached)
        return cached;

    QImageReader reader(QDir(pictureFolder()).filePath(fileName));
    // The size is read from the file's header without decoding the image. It is invalid for a
    // missing or unreadable file, which then gives null. A side of 2048 pixels passes; 2049 does
    // not.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
        return nullptr;
    QImage image = reader.read();
    if (image.isNull())
        return nullptr;
    // Kept unpremultiplied: a pixel made transparent keeps its colour, so a mask drawn in later can show
    // it again as it was.
    image = image.convertToFormat(QImage::Format_ARGB32);

    switch (treatment) {
    case Treatment::plain:
        break;
    case Treatment::whiteTransparent:
        makeWhiteTransparent(image);
        break;
    case Treatment::masked:
        // When the mask picture cannot be loaded, the icon keeps its own alpha.
        if (const PictureRef mask = dialogiconsmask())
            drawIntoMask(image, *mask);
        break;
    }
    cached = std::make_shared<QImage>(std::move(image));
    return cached;
}

} // namespace

QString pictureFolder()
{
    // Calling setPictureFolder with an empty text therefore restores the default folder.
    if (!folderOverride().isEmpty())
        return folderOverride();
    return QDir(appFolders::resourcesFolder()).filePath(QStringLiteral("pictures"));
}

void setPictureFolder(const QString &folder)
{
    folderOverride() = folder;
}

void clearCacheForTesting()
{
    cache().clear();
}

// Only exactly opaque white (0xffffffff) is hidden; a near-white pixel such as 0xfffefefe stays
// opaque. load() already passes ARGB32, so the conversion serves other callers.
void makeWhiteTransparent(QImage &picture)
{
    if (picture.format() != QImage::Format_ARGB32)
        picture = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (line[x] == 0xffffffffu)
                line[x] = 0x00ffffffu; // hidden, still white
    }
}

void drawIntoMask(QImage &picture, const QImage &mask)
{
    if (picture.format() != QImage::Format_ARGB32)
        picture = picture.convertToFormat(QImage::Format_ARGB32);
    // A coloured mask is first reduced to grey levels. Alpha becomes 255 minus the level, so level
    // 0 gives 255 (shown), 255 gives 0 (hidden), and 128 gives 127.
    const QImage grey = mask.convertToFormat(QImage::Format_Grayscale8);
    // Only the area both images share is changed; picture pixels beyond the mask keep their alpha.
    const int width = std::min(picture.width(), grey.width());
    const int height = std::min(picture.height(), grey.height());
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        const uchar *levels = grey.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            // Black shows the picture, white hides it; the pixel keeps its colour whatever it showed before.
            line[x] = (line[x] & 0x00ffffffu) | (uint(255 - levels[x]) << 24);
        }
    }
}

PictureRef Vantorsplashscreen()
{
    return load(QStringLiteral("Vantor splash screen.png"), Treatment::plain);
}
PictureRef defaultworkstationicon()
{
    return load(QStringLiteral("default workstation icon.png"), Treatment::whiteTransparent);
}
PictureRef defaultnetworkicon()
{
    return load(QStringLiteral("default network icon.png"), Treatment::whiteTransparent);
}
PictureRef defaultprintericon()
{
    return load(QStringLiteral("default printer icon.png"), Treatment::whiteTransparent);
}
PictureRef defaultlinkicon()
{
    return load(QStringLiteral("default link icon.png"), Treatment::whiteTransparent);
}
PictureRef defaultworkstationmask()
{
    return load(QStringLiteral("default workstation-mask.png"), Treatment::plain);
}
PictureRef defaultnetworkmask()
{
    return load(QStringLiteral("default network-mask.png"), Treatment::plain);
}
PictureRef defaultprintermask()
{
    return load(QStringLiteral("default printer-mask.png"), Treatment::plain);
}
PictureRef defaultlinkmask()
{
    return load(QStringLiteral("default link-mask.png"), Treatment::plain);
}
PictureRef itemCreateIcon()
{
    return load(QStringLiteral("itemCreateIcon.png"), Treatment::whiteTransparent);
}
PictureRef itemCreateIconHilite()
{
    return load(QStringLiteral("itemCreateIconHilite.png"), Treatment::whiteTransparent);
}
PictureRef itemDeleteIcon()
{
    return load(QStringLiteral("itemDeleteIcon.png"), Treatment::whiteTransparent);
}
PictureRef itemDeleteIconHilite()
{
    return load(QStringLiteral("itemDeleteIconHilite.png"), Treatment::whiteTransparent);
}
PictureRef itemLinkIcon()
{
    return load(QStringLiteral("itemLinkIcon.png"), Treatment::whiteTransparent);
}
PictureRef itemLinkIconHilite()
{
    return load(QStringLiteral("itemLinkIconHilite.png"), Treatment::whiteTransparent);
}
PictureRef iconNotFoundIcon()
{
    return load(QStringLiteral("iconNotFoundIcon.png"), Treatment::plain);
}
PictureRef noprinticon()
{
    return load(QStringLiteral("no print icon.png"), Treatment::whiteTransparent);
}
PictureRef messageicon()
{
    return load(QStringLiteral("message icon.png"), Treatment::plain);
}
PictureRef listChk()
{
    return load(QStringLiteral("listChk.png"), Treatment::whiteTransparent);
}
PictureRef listDelete()
{
    return load(QStringLiteral("listDelete.png"), Treatment::whiteTransparent);
}
PictureRef listNew()
{
    return load(QStringLiteral("listNew.png"), Treatment::whiteTransparent);
}
PictureRef dialogiconsmask()
{
    return load(QStringLiteral("dialog icons (mask).png"), Treatment::plain);
}
PictureRef dialogiconsnew()
{
    return load(QStringLiteral("dialog icons (new).png"), Treatment::masked);
}
PictureRef dialogiconsopen()
{
    return load(QStringLiteral("dialog icons (open).png"), Treatment::masked);
}
PictureRef dialogiconsquit()
{
    return load(QStringLiteral("dialog icons (quit).png"), Treatment::masked);
}

// Built once on the first call and shared afterwards, as is the grabbing cursor below.
const QCursor &pointerFingerCurs()
{
    static const QCursor cursor(Qt::PointingHandCursor);
    return cursor;
}

const QCursor &grabbinghandcurs()
{
    static const QCursor cursor(Qt::ClosedHandCursor);
    return cursor;
}

} // namespace projectPictures
