/*
 * Lists the library icons as kind folder, file name and drawing function, and writes each one as a
 * 32 by 32 PNG into its kind's folder.
 */
#include "libraryartwork.h"

#include "pixelart.h"

#include <QDir>
#include <QImage>
#include <QPainter>

namespace libraryArtwork
{

QList<Icon> icons()
{
    using namespace devices;
    // The file name is the shown name plus ".png", for example "Access Point.png" in the network
    // folder.
    const auto icon = [](const char *kind, const char *name, Drawing drawing) {
        return Icon{QString::fromLatin1(kind), QString::fromLatin1(name) + QStringLiteral(".png"), drawing};
    };
    return {
        icon("workstation", "Desktop", &desktop),
        icon("workstation", "Laptop", &laptop),
        icon("workstation", "Server", &server),
        icon("workstation", "Tower", &tower),
        icon("network", "Switch", &networkSwitch),
        icon("network", "Router", &router),
        icon("network", "Hub", &hub),
        icon("network", "Access Point", &accessPoint),
        icon("network", "Firewall", &firewall),
        icon("printer", "Laser Printer", &laserPrinter),
        icon("printer", "Inkjet Printer", &inkjetPrinter),
        icon("printer", "Multifunction Printer", &multifunctionPrinter),
        icon("printer", "Plotter", &plotter),
        icon("other", "Scanner", &scanner),
        icon("other", "UPS", &ups),
        icon("other", "Phone", &phone),
        icon("other", "Projector", &projector),
        icon("other", "Network Storage", &networkStorage),
        icon("link", "Map Link", &mapLink),
        icon("link", "Building", &building),
        icon("link", "Floor", &floorPlan),
        icon("link", "Room", &room),
    };
}

bool drawIcons(const QString &folder)
{
    bool written = true;
    for (const Icon &icon : icons()) {
        const QDir kind(QDir(folder).filePath(icon.kindFolder));
        // A folder that cannot be made stops the run at once with false; icons already written
        // stay.
        if (!QDir().mkpath(kind.path()))
            return false;
        QImage layer = pixelArt::newLayer(32, 32);
        {
            QPainter painter(&layer);
            pixelArt::beginPainter(painter);
            icon.drawing(painter);
        }
        // savePng comes first in the &&, so an earlier failure never skips saving the later icons,
        // while written stays false once any save fails.
        written =
            pixelArt::savePng(layer.convertToFormat(QImage::Format_ARGB32), kind.filePath(icon.fileName)) &&
            written;
    }
    return written;
}

} // namespace libraryArtwork
