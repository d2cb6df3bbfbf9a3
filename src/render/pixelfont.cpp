/*
 * Builds a pixel-sized font from the application's default font, marking every attribute as set so
 * that no parent font overrides it.
 */
#include "render/pixelfont.h"

#include <algorithm>

QFont pixelFont(int pixels, const QString &family, bool bold, bool italic)
{
    QFont font;
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPixelSize(std::max(pixels, 1));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(false);
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}
