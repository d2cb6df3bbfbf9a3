#include "app/iconlibrary.h"

#include "app/appfolders.h"
#include "app/projectpictures.h"
#include "document/filefailure.h"
#include "document/globalcode.h"
#include "document/uiservices.h"
#include "strings/localization.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QMimeDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace iconLibrary
{

namespace
{

// A picture larger than this is not an icon: it is shown by its type's icon and never decoded.
constexpr int kMaxSourceSide = 8192;
constexpr qint64 kMaxSourceBytes = 64ll * 1024 * 1024;

struct Kind {
    QList<IconRef> *icons;
    const char *folder;
    QString (*label)();
    int firstPause, lastPause;
    PictureRef (*picture)();
    PictureRef (*mask)();
    QImage::Format format;
};

QList<Kind> kinds()
{
    using namespace projectPictures;
    using namespace globalCode;
    return {
        {&itemIconsWorkstation, "workstation", &localization::kDialogMsg24, 10, 30, &defaultworkstationicon,
         &defaultworkstationmask, QImage::Format_ARGB32_Premultiplied},
        {&itemIconsNetwork, "network", &localization::kDialogMsg25, 30, 50, &defaultnetworkicon,
         &defaultnetworkmask, QImage::Format_ARGB32_Premultiplied},
        {&itemIconsPrinter, "printer", &localization::kDialogMsg26, 50, 70, &defaultprintericon,
         &defaultprintermask, QImage::Format_ARGB4444_Premultiplied},
        // The other kind has no picture of its own: it shares the workstation's.
        {&itemIconsOther, "other", &localization::kDialogMsg27, 70, 90, &defaultworkstationicon,
         &defaultworkstationmask, QImage::Format_ARGB4444_Premultiplied},
        {&itemIconsLink, "link", &localization::kDialogMsg28, 90, 110, &defaultlinkicon, &defaultlinkmask,
         QImage::Format_ARGB4444_Premultiplied},
    };
}

// The generic icon for a folder or a document when the desktop's theme offers none: a plain folder, or a
// page with a folded corner.
QImage drawnTypeIcon(bool folder)
{
    QImage image(kIconSide, kIconSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(70, 70, 70), 1));
    if (folder) {
        painter.setBrush(QColor(120, 160, 210));
        painter.drawRect(QRectF(2.5, 9.5, 27, 19));
        painter.setBrush(QColor(150, 185, 230));
        painter.drawRect(QRectF(2.5, 6.5, 11, 4));
    } else {
        QPainterPath page;
        page.moveTo(7.5, 2.5);
        page.lineTo(20.5, 2.5);
        page.lineTo(26.5, 8.5);
        page.lineTo(26.5, 29.5);
        page.lineTo(7.5, 29.5);
        page.closeSubpath();
        painter.setBrush(Qt::white);
        painter.drawPath(page);
        painter.drawPolyline(QPolygonF({QPointF(20.5, 2.5), QPointF(20.5, 8.5), QPointF(26.5, 8.5)}));
        painter.setPen(QColor(160, 160, 160));
        for (int y = 13; y <= 25; y += 4)
            painter.drawLine(QPointF(11, y + 0.5), QPointF(23, y + 0.5));
    }
    return image;
}

QImage typeIcon(const QFileInfo &entry, bool folder)
{
    QIcon icon;
    if (folder) {
        icon = QIcon::fromTheme(QStringLiteral("folder"));
    } else {
        const QMimeType type = QMimeDatabase().mimeTypeForFile(entry, QMimeDatabase::MatchExtension);
        icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
    }
    if (!icon.isNull()) {
        const QImage image = icon.pixmap(kIconSide, kIconSide).toImage();
        if (!image.isNull())
            return image;
    }
    return drawnTypeIcon(folder);
}

// The picture a file holds, scaled to fit side by side and centred; null when it holds none that may be
// read, or when it is no larger than least on both sides.
QImage filePicture(const QString &path, int side = kIconSide, int least = 0)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxSourceSide || size.height() > kMaxSourceSide ||
        (size.width() <= least && size.height() <= least))
        return QImage();
    const QSize fitted = size.scaled(side, side, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    // Formats that can decode straight to a smaller size (JPEG) do, so a large photo costs little.
    if (reader.supportsOption(QImageIOHandler::ScaledSize))
        reader.setScaledSize(fitted);
    QImage picture = reader.read();
    if (picture.isNull())
        return QImage();
    picture = picture.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                  .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage icon(side, side, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.drawImage((side - picture.width()) / 2, (side - picture.height()) / 2, picture);
    return icon;
}

bool insideFolder(const QString &path, const QString &folder)
{
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    return !canonicalFolder.isEmpty() &&
           (path == canonicalFolder || path.startsWith(canonicalFolder + QLatin1Char('/')));
}

// The file an entry's picture is read from: the entry, or a link's target while it stays inside the
// library; empty for an entry that holds no picture to read.
QString pictureFile(const QFileInfo &entry, const QString &libraryFolder)
{
    if (entry.isSymLink()) {
        const QString target = entry.canonicalFilePath();
        if (!target.isEmpty() && insideFolder(target, libraryFolder) && QFileInfo(target).isFile())
            return target;
        return QString();
    }
    return entry.isFile() && entry.size() <= kMaxSourceBytes ? entry.filePath() : QString();
}

// Copies one shipped icon into the library. On a failure, detail names the file and the system's reason.
bool copyIcon(const QString &from, const QString &to, QString &detail)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        detail = vantor::fileFailure(source);
        return false;
    }
    const QByteArray bytes = source.read(kMaxSourceBytes);
    QSaveFile target(to);
    // Unbuffered, so that a short write shows in write() itself.
    if (!target.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !vantor::writeWhole(target, bytes) ||
        !target.commit()) {
        detail = vantor::fileFailure(target);
        return false;
    }
    return true;
}

// Gives a library made anew the icons that come with the program. A folder or icon that cannot be made is
// reported as any failed write is, once, with the first file that failed; the rest is still tried, so the
// library holds what could be written.
void seedLibrary(const QString &library)
{
    const QDir shipped(QDir(appFolders::resourcesFolder()).filePath(QStringLiteral("item-icons")));
    QString failure;
    for (const Kind &kind : kinds()) {
        const QString folder = QString::fromLatin1(kind.folder);
        const QDir from(shipped.filePath(folder));
        if (!from.exists())
            continue;
        const QString to = QDir(library).filePath(folder);
        errno = 0;
        if (!QDir().mkpath(to)) {
            // The folder's own mkdir leaves the system's reason in errno.
            const int error = errno;
            if (failure.isEmpty())
                failure =
                    vantor::fileFailure(to, error ? QString::fromLocal8Bit(std::strerror(error)) : QString());
            continue;
        }
        for (const QFileInfo &file : from.entryInfoList(QDir::Files, QDir::Name)) {
            QString detail;
            if (!copyIcon(file.filePath(), QDir(to).filePath(file.fileName()), detail) && failure.isEmpty())
                failure = detail;
        }
    }
    if (!failure.isEmpty())
        globalCode::ui().messageBox(localization::kDialogMsg09(), failure);
}

} // namespace

QString libraryFolderName()
{
    return QStringLiteral("Item Icons");
}

QImage entryIcon(const QFileInfo &entry, const QString &libraryFolder, QImage::Format format)
{
    QImage icon;
    const bool folder = entry.isDir();
    // A link is read only while it stays inside the library; one that leads out shows its type.
    if (const QString file = pictureFile(entry, libraryFolder); !file.isEmpty())
        icon = filePicture(file);
    if (icon.isNull())
        icon = typeIcon(entry, folder);
    if (icon.size() != QSize(kIconSide, kIconSide))
        icon = icon.scaled(kIconSide, kIconSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return icon.convertToFormat(format);
}

QImage largeEntryIcon(const QFileInfo &entry, const QString &libraryFolder, QImage::Format format)
{
    const QString file = pictureFile(entry, libraryFolder);
    if (file.isEmpty())
        return QImage();
    QImage icon = filePicture(file, 2 * kIconSide, kIconSide);
    if (icon.isNull())
        return QImage();
    icon = icon.convertToFormat(format);
    icon.setDevicePixelRatio(2);
    return icon;
}

void loadIconArrays(IconLoadProgress &progress)
{
    using namespace globalCode;
    for (const Kind &kind : kinds())
        kind.icons->clear();

    if (gIconLoc.isEmpty() || !QDir::isAbsolutePath(gIconLoc) || !QFileInfo(gIconLoc).isDir())
        gIconLoc = appFolders::defaultIconLocation();
    const QString library = QDir(gIconLoc).filePath(libraryFolderName());
    if (!QFileInfo(library).isDir()) {
        QDir().mkpath(library);
        seedLibrary(library);
    }

    progress.showText(localization::kDialogMsg23());
    for (int value = 1; value <= 10; ++value)
        progress.pause(value);

    for (const Kind &kind : kinds()) {
        progress.showText(kind.label());

        auto builtIn = std::make_shared<itemIconTemplate>();
        builtIn->iconImage = kind.picture();
        if (builtIn->iconImage)
            if (const PictureRef mask = kind.mask())
                projectPictures::drawIntoMask(*builtIn->iconImage, *mask);
        builtIn->iconName = QStringLiteral("default");
        kind.icons->append(builtIn);

        const QString folder = QDir(library).filePath(QString::fromLatin1(kind.folder));
        for (int value = kind.firstPause; value <= kind.lastPause; ++value)
            progress.pause(value);

        const QFileInfo folderInfo(folder);
        if (!folderInfo.isDir() || folderInfo.isSymLink()) {
            if (!folderInfo.exists())
                QDir().mkpath(folder);
            continue;
        }
        const QFileInfoList entries =
            QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
        for (const QFileInfo &entry : entries) {
            auto icon = std::make_shared<itemIconTemplate>();
            icon->iconImage = std::make_shared<QImage>(entryIcon(entry, library, kind.format));
            if (QImage large = largeEntryIcon(entry, library, kind.format); !large.isNull())
                icon->iconImageLarge = std::make_shared<QImage>(std::move(large));
            icon->iconName = entry.fileName();
            kind.icons->append(icon);
        }
    }
    progress.showText(QString());
}

} // namespace iconLibrary
