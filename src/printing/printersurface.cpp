/*
 * Implements the print surface on a Qt paged device. One QPainter begins on the first page and
 * moves on with newPage after that, its transform reset to points for each page. Fonts come from
 * the pixel-font helper with hinting turned off. The paint calls that draw text, lines or frames
 * set the font, pen or brush they need themselves, so they do not rely on what an earlier call
 * left.
 */
#include "printing/printersurface.h"

#include "printing/mapprintjob.h"
#include "printing/wholepoints.h"
#include "render/mapdrawing.h"
#include "render/pixelfont.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPen>
#include <algorithm>

PrinterSurface::PrinterSurface(QPagedPaintDevice &device) : device_(device) {}

// The page in progress comes out when the painter ends.
PrinterSurface::~PrinterSurface()
{
    // end() puts out the last page; the painter is inactive when no page in the range was ever
    // begun.
    if (painter_.isActive())
        painter_.end();
}

QFont PrinterSurface::printFont(const QString &name, int size, bool bold, bool italic)
{
    QFont font = pixelFont(size, name, bold, italic);
    // Measures made for the page must not follow a screen's hinting.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont PrinterSurface::font() const
{
    // The font is rebuilt from the current name, size and style on every call, so a style change
    // applies to the next measure or draw.
    return printFont(fontName(), textSize(), bold(), italic());
}

int PrinterSurface::width() const
{
    // The printable area without the margins, as whole points.
    return printing::whole(device_.pageLayout().paintRect(QPageLayout::Point).width());
}

int PrinterSurface::height() const
{
    return printing::whole(device_.pageLayout().paintRect(QPageLayout::Point).height());
}

double PrinterSurface::textWidth(const QString &text) const
{
    // No paint device is given, so this measures with Qt's default font metrics, not the
    // printer's.
    return QFontMetricsF(font()).horizontalAdvance(text);
}

int PrinterSurface::textHeight() const
{
    return QFontMetrics(font()).height();
}

int PrinterSurface::textAscent() const
{
    return QFontMetrics(font()).ascent();
}

bool PrinterSurface::beginPage()
{
    // The first page is begun by starting the painter on the device; each later page comes from
    // newPage.
    if (!painter_.isActive()) {
        if (!painter_.begin(&device_))
            return false;
    } else if (!device_.newPage()) {
        return false;
    }
    // This runs for every page, so each page starts in points whatever transform was left before.
    toPoints();
    return true;
}

void PrinterSurface::toPoints()
{
    painter_.resetTransform();
    // Logical dpi over 72 points per inch: at 600 dpi, one unit is 600 / 72 ≈ 8.33 device pixels.
    painter_.scale(device_.logicalDpiX() / 72.0, device_.logicalDpiY() / 72.0);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
}

void PrinterSurface::paintText(int x, int y, const QString &text)
{
    painter_.setFont(font());
    painter_.setPen(ink());
    painter_.drawText(QPointF(x, y), text);
}

void PrinterSurface::paintCondensedText(int x, int y, int width, const QString &text)
{
    const QFont printed = font();
    const double advance = QFontMetricsF(printed).horizontalAdvance(text);
    painter_.setFont(printed);
    painter_.setPen(ink());
    // Text that fits is drawn as it is; wider text is squeezed only horizontally, so an advance of
    // 150 in a width of 100 scales x by about 0.667.
    if (advance <= width) {
        painter_.drawText(QPointF(x, y), text);
        return;
    }
    // save and restore keep the point transform for the calls after this one.
    painter_.save();
    painter_.translate(x, y);
    painter_.scale(width / advance, 1.0);
    painter_.drawText(QPointF(0, 0), text);
    painter_.restore();
}

void PrinterSurface::paintLine(int x1, int y1, int x2, int y2)
{
    // The square cap covers the end points' own point squares.
    painter_.setPen(QPen(ink(), 1, Qt::SolidLine, Qt::SquareCap));
    // The half-point shift centres the one-point pen on each point square, so (10, 20) is drawn
    // through (10.5, 20.5).
    painter_.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
}

void PrinterSurface::paintRoundFrame(int x, int y, int width, int height, int cornerWidth, int cornerHeight)
{
    painter_.setPen(QPen(ink(), 1));
    painter_.setBrush(Qt::NoBrush);
    // Qt takes corner radii, hence half the given corner width and height.
    painter_.drawRoundedRect(QRectF(x + 0.5, y + 0.5, width - 1, height - 1), cornerWidth / 2.0,
                             cornerHeight / 2.0);
}

void PrinterSurface::paintFrame(int x, int y, int width, int height)
{
    // The one-point pen lies inside the rectangle.
    painter_.setPen(QPen(ink(), 1));
    painter_.setBrush(Qt::NoBrush);
    // With width − 1 and the half-point shift, a 26-wide frame at x covers x to x + 26 exactly.
    painter_.drawRect(QRectF(x + 0.5, y + 0.5, width - 1, height - 1));
}

void PrinterSurface::paintFill(int x, int y, int width, int height)
{
    // A fill is not inset: it covers the whole integer rectangle.
    painter_.fillRect(QRect(x, y, width, height), ink());
}

void PrinterSurface::paintPicture(const QImage &picture, const QRect &target)
{
    painter_.drawImage(QRectF(target), picture);
}

void PrinterSurface::paintMap(QSize page, const QRect &target)
{
    painter_.save();
    // The icons are the pictures they are, pixel for pixel, never a lossy copy.
    painter_.setRenderHint(QPainter::LosslessImageRendering);
    // The clip keeps the map's drawing inside target, and IntersectClip also respects any clip
    // already set.
    painter_.setClipRect(target, Qt::IntersectClip);
    painter_.translate(target.topLeft());
    // Page points are scaled onto target: a page 1000 wide drawn into a target 500 wide scales x
    // by 0.5.
    painter_.scale(double(target.width()) / page.width(), double(target.height()) / page.height());
    printing::drawMap(painter_, page);
    // restore undoes the clip, the render hint and the transform set for the map.
    painter_.restore();
}

void PrinterSurface::paintItemPicture(int index, int x, int y, double scale)
{
    globalCode::drawItemPicture(painter_, index, x, y, scale);
}
