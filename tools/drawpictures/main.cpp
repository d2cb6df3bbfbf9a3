// Draws the program's artwork: the pictures, the program's icon and the icons of a new icon library.
//
//   drawpictures RESOURCES            writes RESOURCES/pictures/*.png, RESOURCES/vantor.png and
//                                     RESOURCES/item-icons/<kind>/*.png (RESOURCES is the source tree's
//                                     resources folder)
//   drawpictures --sheet OUT RESOURCES draws a contact sheet of what is in RESOURCES to OUT
#include "contactsheet.h"
#include "libraryartwork.h"
#include "pixelart.h"
#include "projectartwork.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);

    if (arguments.size() == 3 && arguments[0] == QLatin1String("--sheet"))
        return pixelArt::savePng(contactSheet::draw(arguments[2]), arguments[1]) ? 0 : 1;

    if (arguments.size() != 1) {
        QTextStream(stderr) << "usage: drawpictures RESOURCES\n"
                               "       drawpictures --sheet OUT.png RESOURCES\n";
        return 2;
    }
    const QDir resources(arguments[0]);
    bool written = projectArtwork::drawPictures(resources.filePath(QStringLiteral("pictures")));
    written = projectArtwork::drawProgramIcon(resources.filePath(QStringLiteral("vantor.png"))) && written;
    written = libraryArtwork::drawIcons(resources.filePath(QStringLiteral("item-icons"))) && written;
    return written ? 0 : 1;
}
