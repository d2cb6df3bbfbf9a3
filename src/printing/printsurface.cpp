/*
 * Guards every drawing call of the surface. Nothing reaches the paint functions while drawing is
 * off, as it is for pages outside the range. Empty text, and sizes that are empty or not positive,
 * are dropped before the device sees them.
 */
#include "printing/printsurface.h"

#include <QRect>

void PrintSurface::drawText(int x, int y, const QString &text)
{
    if (drawing_ && !text.isEmpty())
        paintText(x, y, text);
}

void PrintSurface::drawCondensedText(int x, int y, int width, const QString &text)
{
    // The width must be positive, because the condensed text is scaled to fit it.
    if (drawing_ && !text.isEmpty() && width > 0)
        paintCondensedText(x, y, width, text);
}

void PrintSurface::drawLine(int x1, int y1, int x2, int y2)
{
    if (drawing_)
        paintLine(x1, y1, x2, y2);
}

void PrintSurface::frameRoundRect(int x, int y, int width, int height, int cornerWidth, int cornerHeight)
{
    if (drawing_ && width > 0 && height > 0)
        paintRoundFrame(x, y, width, height, cornerWidth, cornerHeight);
}

void PrintSurface::frameRect(int x, int y, int width, int height)
{
    if (drawing_ && width > 0 && height > 0)
        paintFrame(x, y, width, height);
}

void PrintSurface::fillRect(int x, int y, int width, int height)
{
    if (drawing_ && width > 0 && height > 0)
        paintFill(x, y, width, height);
}

void PrintSurface::drawPicture(const QImage &picture, const QRect &target)
{
    if (drawing_ && !target.isEmpty())
        paintPicture(picture, target);
}

void PrintSurface::drawMap(QSize page, const QRect &target)
{
    // Both sizes must be non-empty, because paintMap divides by the page's width and height.
    if (drawing_ && !page.isEmpty() && !target.isEmpty())
        paintMap(page, target);
}

void PrintSurface::drawItemPicture(int index, int x, int y, double scale)
{
    if (drawing_)
        paintItemPicture(index, x, y, scale);
}
