#include "printing/printsurface.h"

#include <QRect>

void PrintSurface::drawText(int x, int y, const QString &text)
{
    if (drawing_ && !text.isEmpty())
        paintText(x, y, text);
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

void PrintSurface::drawItemPicture(int index, int x, int y, double scale)
{
    if (drawing_)
        paintItemPicture(index, x, y, scale);
}
