#pragma once

#include "devices.h"

#include <QList>
#include <QString>

// The icons the program puts into a new icon library: one folder per item kind, one 32 by 32 picture
// with a transparent background per icon, named as the user sees it.
namespace libraryArtwork
{

struct Icon {
    QString kindFolder;
    QString fileName;
    devices::Drawing drawing;
};

QList<Icon> icons();

// Writes every icon into its kind's folder under the given folder. False when one could not be written.
bool drawIcons(const QString &folder);

} // namespace libraryArtwork
