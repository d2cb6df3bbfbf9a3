#pragma once

#include "render/drawoptions.h"

#include <QList>
#include <QRect>
#include <QSize>

class QFont;
class QImage;
class QPainter;

// The map drawn into the page picture (globalCode::gOffscreenGraphics) and shown on the map canvas, and
// the drawing routines that the printed map shares. Everything is drawn in page points, which the page
// picture holds at its device pixel ratio; a printer's page keeps the lines, shapes and titles as they are
// drawn, at its own resolution, and the icons as their pictures. The routines read the
// document state (items, type lists, icons, the map's font); everything that differs between the screen
// and paper comes in DrawOptions.
namespace globalCode
{

// The options of the screen: the scroll offsets, view switches, blink phase and line keys of the
// document state, with the grid reaching to the window's size.
DrawOptions screenDrawOptions(QSize windowSize);

// The options of paper: the map at page coordinates with the grid to the page's edges, the view
// switches of the document, and nothing that belongs to the screen alone (blink phase, hovered or
// selected line, background picture).
DrawOptions paperDrawOptions(QSize pageSize);

// The font of the map's titles and drop numbers: the map's font, 9 pixels high. Clicks find a title by
// measuring it in this font.
QFont mapTitleFont();

// Redraws the whole map into the page picture (page fill, background picture, grid, lines and badges,
// snap guides, selection frame, items, item buttons) and, while the map canvas is visible, shows it.
// Without a page picture it does nothing: whoever failed to make one has said so.
void offScreenDraw();

// Redraws the parts of the canvas given (canvas points) as offScreenDraw draws them, and shows those parts
// while the canvas is visible. Parts that together cover more than a quarter of the canvas redraw it whole.
// Whoever changed the map gives every part where the picture changes.
void redrawMapParts(const QList<QRect> &parts);

// The map while a connection is drawn from the selected item to the canvas point (x, y): the map with
// the item buttons, the item under the point framed, and the line. Shown whether or not the canvas is
// visible. Without a page picture it does nothing.
void lineOffscreenDraw(int x, int y);

// Fits the main window (making one when none is open) and its canvas to the page size, and gives the page
// picture that size: the picture already held is kept when it has it. A picture that cannot be made is
// reported here, once, and leaves none.
void setItemSize();

// Makes a page picture of the given size in points into gOffscreenGraphics, at the given device pixel
// ratio: drawn in points, held in ratio pixels a point, so that the canvas copies it one to one onto a
// screen of that ratio. The largest page and the memory count its pixels: a page too large for the ratio
// is made at the largest ratio it may have (never below 1), and one that memory cannot hold at the ratio
// at one pixel a point. False, keeping the picture held before, when the size is beyond the largest page
// or there is not enough memory even so.
bool makePagePicture(QSize size, qreal ratio = 1);

// A redraw of an area of the page picture larger than two bands of this many bytes (6 MB unless set)
// writes its ground, grid and lines a band of rows at a time, so that the processor's cache holds the band
// while every line crossing it is written. The picture is the same whatever the bands. Gives the size set
// before.
qint64 setLineBandBytes(qint64 bytes);

// The ratio a picture is made at for a screen of that ratio: the screen's, at least one pixel a point and
// at most 16.
qreal pictureRatio(qreal screenRatio);

// The pixels of a page picture of that many points at the ratio, and the points of a page picture.
QSize pagePixels(QSize points, qreal ratio);
QSize pagePoints(const QImage &picture);

// Copies the page picture onto the painter's surface (the map canvas) with its top-left corner at the
// surface's, within the painter's clip. On a surface of the picture's ratio its pixels are copied as they
// are, one to one, not blended or scaled.
void copyPagePicture(QPainter &g, const QImage &picture);

// Remakes the page picture at the ratio of the screen the canvas is now on, when that is not the one it
// was made for, and redraws it. Without memory for the new picture the old one stays.
void matchPixelRatio();

// True when the page picture was made for that ratio, though a page too large for it, or memory too short,
// may have made it at a smaller one.
bool pagePictureMadeFor(qreal ratio);

// The create, delete and link buttons beside the selected item, whose icon's top-left corner is at (x, y)
// on the surface; a button picture not made yet is left out. The first form draws into the page picture.
void drawItemButtons(int x, int y);
void drawItemButtons(QPainter &g, int x, int y);

// The grid, then every connection line with its drop-number badge.
void drawLinks(QPainter &g, const DrawOptions &options);

// Item index of globalCode::items: its icon, non-printing and open-request marks, and its title.
void drawItems(QPainter &g, int index, const DrawOptions &options);

// The icon of item index with its top-left corner at (x, y), 32 * scale points square; the kind's icon
// named by the item, iconNotFoundIcon when the kind has none of that name, nothing for an unknown kind.
void drawItemPicture(QPainter &g, int index, int x, int y, double scale);

} // namespace globalCode
