#include "render/mapdrawing.h"

#include "app/projectpictures.h"
#include "document/documentview.h"
#include "document/globalcode.h"
#include "document/mapfile.h"
#include "document/mapindex.h"
#include "document/textrules.h"
#include "document/typeentry.h"
#include "document/uiservices.h"
#include "render/backgroundpicture.h"
#include "render/iconcache.h"
#include "render/linerasterizer.h"
#include "render/pagegeometry.h"
#include "render/pixelfont.h"
#include "render/textcache.h"
#include "strings/localization.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace globalCode
{

namespace
{

const QColor kPageFill(230, 230, 230);
const QColor kGridLine(150, 150, 255);
const QColor kDefaultLine(180, 180, 180);
const QColor kSelectedLine(255, 255, 255);
const QColor kBadgeDisc(225, 225, 225);
const QColor kBadgeRing(195, 195, 195);
const QColor kSnapGuide(200, 200, 200);
const QColor kSelectionFrame(160, 160, 160);
const QColor kConnectionTarget(40, 42, 138);

constexpr int kIconSide = 32;
constexpr int kIconCentre = 16;
constexpr int kTitlePixels = 9;
constexpr int kTitleRise = 5;
constexpr qreal kTitleWrapWidth = 1000;
constexpr int kDefaultLineWidth = 2;
// Type entries come from map files: a width beyond any the settings offer would only stall the drawing.
constexpr int kMaxLineWidth = 100;
// Positions beyond this can lie on no surface, and the rasterizer's fixed-point numbers do not reach them.
constexpr qint64 kFarAway = 1 << 24;

// Real numbers become whole ones by dropping the fraction, throughout the map drawing.
int whole(double value)
{
    if (std::isnan(value))
        return 0;
    return int(std::clamp(std::trunc(value), double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

int coord(qint64 value)
{
    return int(std::clamp(value, -kFarAway, kFarAway));
}

// An outline pen-wide inside the rectangle, as a frame is drawn on the map.
void frameRect(QPainter &g, qint64 left, qint64 top, int width, int height, int pen, const QColor &colour)
{
    const int l = coord(left), t = coord(top);
    g.fillRect(l, t, width, pen, colour);
    g.fillRect(l, coord(top + height - pen), width, pen, colour);
    g.fillRect(l, t, pen, height, colour);
    g.fillRect(coord(left + width - pen), t, pen, height, colour);
}

// The device pixels a point of the surface: its picture's ratio, 1 for other surfaces.
qreal ratioOf(const QPainter &g)
{
    return g.device()->devicePixelRatio();
}

// A surface that keeps shapes and text as they are drawn, at its own resolution: a printer's page or a PDF
// file, where a picture keeps pixels.
bool keepsShapes(const QPainter &g)
{
    const int type = g.device()->devType();
    return type != QInternal::Image && type != QInternal::Pixmap;
}

// The part of the surface to draw: the options' area within the surface.
QRect drawnArea(const QPainter &g, const DrawOptions &options)
{
    const QRect surface = mapLines::surfacePoints(g);
    return options.area.isEmpty() ? surface : surface.intersected(options.area);
}

// The pixels of a picture at the ratio that the painter gives a rectangle of points when it fills it: those
// whose centres lie after its first edge and up to its last. Rectangles that meet without overlapping share
// no pixel and leave none out, so the parts of a drawing drawn one by one are, pixel for pixel, the drawing
// drawn whole.
QRect pixelsWithin(const QRect &points, qreal ratio)
{
    const auto after = [ratio](qint64 edge) { return int(std::floor(edge * ratio - 0.5)); };
    return QRect(QPoint(after(points.left()) + 1, after(points.top()) + 1),
                 QPoint(after(qint64(points.right()) + 1), after(qint64(points.bottom()) + 1)));
}

// Draws only within the area (in points): at a ratio other than 1, within the pixels pixelsWithin gives.
// With IntersectClip, only where the painter drew before as well.
void clipToArea(QPainter &g, const QRect &area, Qt::ClipOperation operation = Qt::ReplaceClip)
{
    const qreal ratio = ratioOf(g);
    if (ratio == 1) {
        g.setClipRect(area, operation);
        return;
    }
    const QRect pixels = pixelsWithin(area, ratio);
    g.setClipRect(
        QRectF(pixels.x() / ratio, pixels.y() / ratio, pixels.width() / ratio, pixels.height() / ratio),
        operation);
}

// The background picture, decoded once for all redraws.
BackgroundPicture &background()
{
    static BackgroundPicture picture;
    return picture;
}

ItemRef selectedItem()
{
    return gHilitedItem >= 0 && gHilitedItem < items.size() ? items.at(gHilitedItem) : nullptr;
}

// The background picture for the options, fitted to the picture's pixels, so that a picture at a device
// pixel ratio shows it at its resolution; null for none.
const QImage *groundPicture(const QPainter &g, const DrawOptions &options)
{
    if (!options.background)
        return nullptr;
    return background().fitted(gBackgroundImage, QSize(g.device()->width(), g.device()->height()));
}

// Page fill and background picture (groundPicture's for the options): the ground of the page picture, in
// picture coordinates.
void drawGround(QPainter &g, const DrawOptions &options, const QImage *picture)
{
    const QRect area = drawnArea(g, options);
    const qreal ratio = ratioOf(g);
    const QSize pictureSize = picture ? QSizeF(picture->size() / ratio).toSize() : QSize();
    const QRect shown = picture ? area.intersected(QRect(options.offset, pictureSize)) : QRect();
    // An opaque picture replaces whatever lies under it, so the fill goes only around it; at a ratio that
    // puts point edges between pixels, the fill goes under it.
    if (shown.isEmpty() || picture->hasAlphaChannel() || std::floor(ratio) != ratio ||
        g.compositionMode() != QPainter::CompositionMode_SourceOver) {
        g.fillRect(area, kPageFill);
    } else {
        for (const QRect &rest : QRegion(area).subtracted(shown))
            g.fillRect(rest, kPageFill);
    }
    if (shown.isEmpty())
        return;
    if (ratio == 1) {
        g.drawImage(shown.topLeft(), *picture, shown.translated(-options.offset));
    } else {
        const QRect source = shown.translated(-options.offset);
        g.drawImage(
            QRectF(shown), *picture,
            QRectF(source.x() * ratio, source.y() * ratio, source.width() * ratio, source.height() * ratio));
    }
}

// ---- lines and badges ----

struct LineStyle {
    QColor colour = kDefaultLine;
    int width = kDefaultLineWidth;
    bool typed = false;
};

LineStyle styleOfEntry(const QString &entry)
{
    LineStyle style;
    style.typed = true;
    const vantor::LineColour rgb = vantor::colourFromField(vantor::typeEntryField(entry, vantor::typeColour));
    style.colour =
        QColor(std::clamp(rgb.red, 0, 255), std::clamp(rgb.green, 0, 255), std::clamp(rgb.blue, 0, 255));
    style.width = whole(vantor::numericValue(vantor::typeEntryField(entry, vantor::typeWidth)));
    return style;
}

// A connection key, held as its two numbers; a key of another form names no line.
struct LineKey {
    bool valid = false;
    int holder = 0, parent = 0;
    explicit LineKey(const QString &key)
    {
        valid =
            vantor::splitConnectionKey(key, holder, parent) && vantor::connectionKey(holder, parent) == key;
    }
    bool is(int holderID, int parentID) const { return valid && holder == holderID && parent == parentID; }
};

void drawGrid(QPainter &g, const DrawOptions &options)
{
    // A spacing below one point draws nothing: its lines would fill the page.
    const int s = whole(gGridSize);
    if (s < 1)
        return;
    const QRect area = drawnArea(g, options);
    const QRect rowSpan =
        area.intersected(QRect(0, area.top(), options.gridExtent.width() + 1, area.height()));
    const QRect columnSpan =
        area.intersected(QRect(area.left(), 0, area.width(), options.gridExtent.height() + 1));
    const qint64 rows = whole(gCurPageHeight / s);
    for (qint64 k = std::max<qint64>(1, (area.top() - qint64(options.offset.y())) / s); k <= rows; ++k) {
        const qint64 y = k * s + options.offset.y();
        if (y > area.bottom())
            break;
        if (y >= area.top() && !rowSpan.isEmpty())
            g.fillRect(rowSpan.left(), int(y), rowSpan.width(), 1, kGridLine);
    }
    const qint64 columns = whole(gCurPageWidth / s);
    for (qint64 k = std::max<qint64>(1, (area.left() - qint64(options.offset.x())) / s); k <= columns; ++k) {
        const qint64 x = k * s + options.offset.x();
        if (x > area.right())
            break;
        if (x >= area.left() && !columnSpan.isEmpty())
            g.fillRect(int(x), columnSpan.top(), 1, columnSpan.height(), kGridLine);
    }
}

// ---- items ----

// A picture of one pixel a point as a surface of a whole number of pixels a point shows it: each pixel
// repeated that many times each way, as the painter's plain scaling gives it, but made once. The painter
// draws the copy pixel for pixel, where it would scale the picture anew at every drawing. Other pictures,
// and other ratios, are their own. Pictures share their pixels, so handing one out copies none.
QImage atRatio(const QImage &picture, qreal ratio)
{
    const int times = int(ratio);
    if (times < 2 || times != ratio || picture.devicePixelRatio() != 1 || picture.isNull())
        return picture;
    // By the picture's contents and the ratio; a picture that changes gets a new key.
    static QHash<QPair<qint64, int>, QImage> copies;
    const QPair<qint64, int> key(picture.cacheKey(), times);
    if (const auto found = copies.constFind(key); found != copies.cend())
        return *found;
    // Pictures of items deleted or replaced are let go now and then.
    if (copies.size() >= 1024)
        copies.clear();
    QImage copy = picture.scaled(picture.size() * times, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    copy.setDevicePixelRatio(times);
    return *copies.insert(key, std::move(copy));
}

// A picture's 32 by 32 point square at (x, y), scaled to side by side.
void paintIcon(QPainter &g, const QImage &original, qint64 x, qint64 y, int side)
{
    const QImage picture = side == kIconSide ? atRatio(original, ratioOf(g)) : original;
    const int pixels = int(kIconSide * picture.devicePixelRatio());
    const QRect source(0, 0, pixels, pixels);
    if (side == kIconSide && picture.size() == source.size())
        g.drawImage(QPoint(coord(x), coord(y)), picture);
    else
        g.drawImage(QRect(coord(x), coord(y), side, side), picture, source);
}

// The laid-out titles and drop numbers, in the map's font, kept across redraws. It holds every title and
// drop number of the map, so no drawing lays a text out twice.
TextCache &mapTexts()
{
    static TextCache texts;
    texts.setFont(mapTitleFont());
    texts.setCapacity(std::max<qsizetype>(50'000, 2 * items.size() + 1));
    return texts;
}

// The page rectangle that the surface's area shows.
QRect pageArea(const QRect &area, const DrawOptions &options)
{
    return area.translated(-options.offset);
}

// A text with its left end at x and its baseline at y. A surface that keeps text gets it as text, in the
// painter's font, rather than as the glyphs laid out for a picture.
void drawText(QPainter &g, const TextCache::Text &text, int x, int y, qreal ascent)
{
    if (keepsShapes(g))
        g.drawText(QPointF(x, y), text.layout.text());
    else
        g.drawStaticText(QPointF(x, y - ascent), text.layout);
}

// The whole item; the surface's font and colour are the title's already. Only an item that reaches into
// the area is drawn, and nothing of one that does not is laid out or looked up.
void drawItem(QPainter &g, const itemTemplate &item, IconCache &icons, const DrawOptions &options,
              const QRect &area, TextCache &texts, qreal ascent)
{
    const qint64 x = qint64(item.itemXLoc) + options.offset.x();
    const qint64 y = qint64(item.itemYLoc) + options.offset.y();
    if (std::abs(x) >= kFarAway || std::abs(y) >= kFarAway)
        return;
    if (!MapIndex::itemReach(item).intersects(pageArea(area, options)))
        return;
    const TextCache::Text *title = item.itemTitle.isEmpty() ? nullptr : &texts.text(item.itemTitle);
    const int left = title ? whole(double(x + kIconCentre) - title->width / 2) : 0;
    const int baseline = int(y) - kTitleRise;
    const bool wrapped = title && title->width > kTitleWrapWidth;
    // The icon with its marks, which are smaller than it, and the title's line with room for the glyphs
    // that overhang it.
    const bool iconShows = QRect(int(x), int(y), 2 * kIconSide, 2 * kIconSide).intersects(area);
    const bool titleShows = title && (wrapped || QRectF(left - kTitlePixels, baseline - 3 * kTitlePixels,
                                                        title->width + 2 * kTitlePixels, 5 * kTitlePixels)
                                                     .intersects(area));
    if (!iconShows && !titleShows)
        return;

    // A screen of more than a pixel a point, and paper, show the icon's larger picture where it has one.
    if (const PictureRef icon = icons.picture(item, ratioOf(g) > 1 || keepsShapes(g)))
        paintIcon(g, *icon, x, y, kIconSide);
    if (item.nonPrinting)
        if (const PictureRef mark = projectPictures::noprinticon())
            g.drawImage(QPoint(int(x) + 22, int(y) + 20), atRatio(*mark, ratioOf(g)));
    if (options.messagesOn && item.messages)
        if (const PictureRef mark = projectPictures::messageicon())
            g.drawImage(QPoint(int(x), int(y)), atRatio(*mark, ratioOf(g)));

    if (!title)
        return;
    if (!wrapped) {
        drawText(g, *title, left, baseline, ascent);
    } else {
        // A title wider than the wrap width goes on over further lines.
        g.drawText(QRectF(left, baseline - ascent, kTitleWrapWidth, kFarAway),
                   Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, item.itemTitle);
    }
}

// A badge's disc with its ring as thick as its line, inside the outline of a square d points wide with its
// top-left corner at g's origin. The painter's pen and brush are left as drawing leaves them.
void paintBadge(QPainter &g, int d, int ring)
{
    g.setPen(Qt::NoPen);
    g.setBrush(kBadgeDisc);
    g.drawEllipse(QRect(0, 0, d, d));
    if (2 * ring >= d) {
        g.setBrush(kBadgeRing);
        g.drawEllipse(QRect(0, 0, d, d));
    } else {
        g.setBrush(Qt::NoBrush);
        g.setPen(QPen(kBadgeRing, ring));
        g.drawEllipse(QRectF(ring / 2.0, ring / 2.0, d - ring, d - ring));
    }
}

// The badge made once at the device pixel ratio of the picture it goes on.
QImage badgePicture(int d, int ring, qreal ratio)
{
    const int pixels = int(std::ceil(d * ratio));
    QImage picture(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter g(&picture);
    paintBadge(g, d, ring);
    return picture;
}

// What one drawing of the map looks up once, however many parts of the surface it draws.
struct MapPainting {
    explicit MapPainting(const DrawOptions &options)
        : hovered(options.hoveredLine), selected(options.selectedLine), texts(mapTexts()),
          ascent(QFontMetricsF(texts.font()).ascent())
    {
        // The first entry of a name.
        for (const QString &entry : std::as_const(gNetworkTypes)) {
            const QString name = vantor::typeEntryField(entry, vantor::typeName).toCaseFolded();
            if (!styles.contains(name))
                styles.insert(name, styleOfEntry(entry));
        }
        for (const int i : options.lifted) {
            if (i < 0 || i >= items.size() || !items.at(i))
                continue;
            liftedItems.push_back(i);
            const std::vector<int> lines = mapIndex().linesOf(i);
            liftedLines.insert(liftedLines.end(), lines.begin(), lines.end());
        }
        // The items come ascending; a line joining two of them comes twice.
        std::sort(liftedLines.begin(), liftedLines.end());
        liftedLines.erase(std::unique(liftedLines.begin(), liftedLines.end()), liftedLines.end());
    }
    bool isLiftedLine(int line) const
    {
        return !liftedLines.empty() && std::binary_search(liftedLines.begin(), liftedLines.end(), line);
    }
    bool isLiftedItem(int item) const
    {
        return !liftedItems.empty() && std::binary_search(liftedItems.begin(), liftedItems.end(), item);
    }
    QHash<QString, LineStyle> styles;
    LineKey hovered, selected;
    TextCache &texts;
    qreal ascent;
    int disc = 0;              // a badge's side, once a badge is drawn
    QHash<int, QImage> badges; // by the ring's thickness
    IconCache icons;
    // The lifted items and every line that joins one, ascending: drawn after the others.
    std::vector<int> liftedItems, liftedLines;
};

// Which lines a drawing of the links takes: those that stay under the lifted ones (with the grid under
// them), or the lifted ones.
enum class LineLayer { still, lifted };

// The bytes of picture a band is sized to.
qint64 &lineBandBytes()
{
    static qint64 bytes = qint64(6) << 20;
    return bytes;
}

// The height in points of the bands the lines of the area are written in. Lines run across the whole area,
// and in a picture much larger than the processor's cache each row they pass has to be fetched from memory
// again for every line. A band of a few megabytes stays in the cache while all its lines are written: at
// two pixels a point the window is redrawn in about two thirds of the time. An area of up to two bands is
// written whole, as each further band costs a pass over the lines.
int lineBand(const QPainter &g, const QRect &area)
{
    const qreal ratio = ratioOf(g);
    const qint64 rowBytes = qint64(std::ceil(area.width() * ratio)) * 4;
    const qint64 bandBytes = std::max<qint64>(lineBandBytes(), 1);
    if (rowBytes * qint64(std::ceil(area.height() * ratio)) <= 2 * bandBytes)
        return area.height();
    return std::max(1, int(bandBytes / rowBytes / ratio));
}

// With ground, the ground first; the grid, then the lines that reach into the options' area with their
// badges. In bands, each band gets its ground and grid just before its lines, while it is in the cache.
void drawLinksWith(QPainter &g, const DrawOptions &options, MapPainting &painting,
                   LineLayer layer = LineLayer::still, bool ground = false)
{
    const QRect fullArea = drawnArea(g, options);
    QRect area = fullArea; // the band being drawn
    std::optional<mapLines::LineSurface> surface;
    surface.emplace(g, area);
    const bool still = layer == LineLayer::still;
    const int band = still && options.links && surface->direct() ? lineBand(g, fullArea) : fullArea.height();
    const bool banded = band < fullArea.height();
    const QImage *const groundShown = ground ? groundPicture(g, options) : nullptr;
    const auto drawUnder = [&](const DrawOptions &part) {
        if (ground)
            drawGround(g, part, groundShown);
        if (still && options.grid)
            drawGrid(g, part);
    };
    if (!banded)
        drawUnder(options);
    if (!options.links || (layer == LineLayer::lifted && painting.liftedLines.empty()))
        return;

    TextCache &texts = painting.texts;
    g.setFont(texts.font());
    const qreal ascent = painting.ascent;
    const auto &styles = painting.styles;
    const LineKey &hovered = painting.hovered, &selected = painting.selected;
    int &disc = painting.disc;
    QHash<int, QImage> &badges = painting.badges;

    const qint64 dx = options.offset.x(), dy = options.offset.y();
    MapIndex &index = mapIndex();
    const itemTemplate *styled = nullptr;
    LineStyle style;
    const QRect page = pageArea(area, options);
    // A line as it is drawn, worked out once however many bands it crosses.
    struct Drawn {
        QPointF h, p;
        int pen = 1;
        QColor colour;
        QRect box; // page points that its pen and badge may reach
        bool badge = false;
        QPoint corner; // the badge's disc
        int left = 0, baseline = 0;
        QRectF badgeArea; // what the badge may cover
        TextCache::Text number;
    };
    const auto prepare = [&](int n, Drawn &d) {
        const MapIndex::Line &line = index.line(n);
        const itemTemplate &holder = *items.at(line.holder);
        const itemTemplate &parent = *items.at(line.parent);
        const int parentID = holder.itemParent.at(line.connection);
        if (styled != &holder) {
            styled = &holder;
            style = styles.value(holder.itemInterface.toCaseFolded());
        }
        const QPointF h(holder.itemXLoc + dx + kIconCentre, holder.itemYLoc + dy + kIconCentre);

        int pen = style.width;
        QColor colour = style.colour;
        if (selected.is(holder.itemID, parentID)) {
            colour = kSelectedLine;
            pen = style.typed ? whole(double(style.width) + 1) : 3;
        } else if (hovered.is(holder.itemID, parentID)) {
            pen = style.typed ? whole(double(style.width) + 1) : 3;
        }
        pen = std::clamp(pen, 1, kMaxLineWidth);
        const QPointF p(parent.itemXLoc + dx + kIconCentre, parent.itemYLoc + dy + kIconCentre);
        d.h = h;
        d.p = p;
        d.pen = pen;
        d.colour = colour;
        d.box = line.box;
        d.badge = false;

        if (!options.dropNumbers || holder.dropNumber.isEmpty())
            return;
        // The badge stands 3/7 of the way from the holder to the parent.
        const int bx = whole(p.x() + (h.x() - p.x()) / 1.75);
        const int by = whole(p.y() + (h.y() - p.y()) / 1.75);
        // Nothing of a badge that cannot reach the area is laid out.
        const qint64 reach = line.reach;
        if (bx + reach < area.left() || bx - reach > area.right() || by + reach < area.top() ||
            by - reach > area.bottom())
            return;
        if (disc == 0)
            disc = whole(texts.text(QStringLiteral("888")).width + 6);
        const TextCache::Text &number = texts.text(holder.dropNumber);
        const double cornerX = whole(bx + 1 - disc / 2.0), cornerY = whole(by + 1 - disc / 2.0);
        d.left = whole(bx - number.width / 2);
        d.baseline = whole(by + kTitlePixels / 2.0);
        // Tested in real numbers: a badge far off the surface has coordinates no whole point holds.
        d.badgeArea = QRectF(cornerX, cornerY, disc, disc)
                          .united(QRectF(d.left - kTitlePixels, d.baseline - 3.0 * kTitlePixels,
                                         number.width + 2.0 * kTitlePixels, 5.0 * kTitlePixels));
        if (!d.badgeArea.intersects(area))
            return;
        d.badge = true;
        d.corner = QPoint(int(cornerX), int(cornerY));
        d.number = number;
    };
    // The line and its badge within the band.
    const auto draw = [&](const Drawn &d) {
        surface->draw(d.h, d.p, d.pen, d.colour);
        if (!d.badge || !d.badgeArea.intersects(area))
            return;
        if (keepsShapes(g)) {
            g.save();
            g.translate(d.corner);
            paintBadge(g, disc, d.pen);
            g.restore();
        } else {
            auto made = badges.find(d.pen);
            if (made == badges.end())
                made = badges.insert(d.pen, badgePicture(disc, d.pen, ratioOf(g)));
            g.drawImage(d.corner, *made);
        }
        g.setPen(Qt::black);
        drawText(g, d.number, d.left, d.baseline, ascent);
    };
    Drawn once;
    const auto drawLine = [&](int n) {
        prepare(n, once);
        draw(once);
    };
    // Only the lines that may reach into the area, in the order the map draws them.
    if (layer == LineLayer::lifted) {
        for (const int n : painting.liftedLines)
            if (index.line(n).box.intersects(page))
                drawLine(n);
        return;
    }
    const std::vector<int> &meeting = index.linesMeeting(page);
    if (!banded) {
        for (const int n : meeting)
            if (!painting.isLiftedLine(n))
                drawLine(n);
        return;
    }
    // Each band gets every line that crosses it, in the map's order, its badges included, so that each of
    // its pixels is written in the order the whole area would write it.
    std::vector<Drawn> lines;
    lines.reserve(meeting.size());
    for (const int n : meeting)
        if (!painting.isLiftedLine(n))
            prepare(n, lines.emplace_back());
    for (int top = fullArea.top(); top <= fullArea.bottom(); top += band) {
        area = QRect(fullArea.left(), top, fullArea.width(), std::min(band, fullArea.bottom() - top + 1));
        g.save();
        clipToArea(g, area, Qt::IntersectClip);
        DrawOptions part = options;
        part.area = area;
        drawUnder(part);
        surface.emplace(g, area);
        const QRect bandPage = pageArea(area, options);
        for (const Drawn &d : lines)
            if (d.box.intersects(bandPage))
                draw(d);
        g.restore();
    }
}

void drawAllItemsWith(QPainter &g, const DrawOptions &options, MapPainting &painting)
{
    g.setFont(painting.texts.font());
    g.setPen(Qt::black);
    const QRect area = drawnArea(g, options);
    for (const int i : mapIndex().itemsMeeting(pageArea(area, options)))
        if (const ItemRef &item = items.at(i); item && !painting.isLiftedItem(i))
            drawItem(g, *item, painting.icons, options, area, painting.texts, painting.ascent);
    for (const int i : painting.liftedItems)
        drawItem(g, *items.at(i), painting.icons, options, area, painting.texts, painting.ascent);
}

// The ratio a page picture of that many points was last asked for, which may be more than it was made at.
struct AskedRatio {
    const QImage *picture = nullptr;
    qreal ratio = 1;
};
AskedRatio &askedRatio()
{
    static AskedRatio asked;
    return asked;
}

qreal askedRatioOf(const QImage &picture)
{
    return askedRatio().picture == &picture ? askedRatio().ratio : picture.devicePixelRatio();
}

bool withinPageCap(QSize pixels)
{
    return !pixels.isEmpty() && pixels.width() <= kMaxPageSide && pixels.height() <= kMaxPageSide &&
           double(pixels.width()) * pixels.height() <= kMaxPageArea;
}

// Memory is asked for the picture's pixels, so a page that the cap holds at 1 but not at the ratio asked is
// made at the largest ratio it holds, in steps of 1/8; a ratio below 1 is never asked for.
PictureRef newPagePicture(QSize size, qreal asked)
{
    if (!withinPageCap(size))
        return nullptr;
    const qreal wanted = pictureRatio(asked);
    qreal ratio = wanted;
    while (ratio > 1 && !withinPageCap(pagePixels(size, ratio)))
        ratio = std::max<qreal>(1, std::floor(ratio * 8 - 1e-9) / 8);
    for (;;) {
        auto picture = std::make_shared<QImage>(pagePixels(size, ratio), QImage::Format_ARGB32_Premultiplied);
        if (!picture->isNull()) {
            picture->setDevicePixelRatio(ratio);
            picture->fill(kPageFill);
            askedRatio() = {picture.get(), wanted};
            return picture;
        }
        // Without memory for it at the ratio, the page is drawn at one pixel a point rather than not at all.
        if (ratio == 1)
            return nullptr;
        ratio = 1;
    }
}

} // namespace

QFont mapTitleFont()
{
    return pixelFont(kTitlePixels, gUseFont);
}

DrawOptions screenDrawOptions(QSize windowSize)
{
    DrawOptions options;
    options.offset = QPoint(gPageXModifier, gPageYModifier);
    options.gridExtent = windowSize;
    options.grid = gDrawGrid;
    options.links = gViewLinks;
    options.dropNumbers = gViewDrops;
    options.background = gViewBackgroundImage && !gBackgroundImage.isEmpty();
    options.messagesOn = gMessagesOn;
    options.hoveredLine = gInLine;
    options.selectedLine = gSelLine;
    for (const int i : gDraggedItems)
        if (i >= 0 && i < items.size() && items.at(i))
            options.lifted << i;
    return options;
}

DrawOptions paperDrawOptions(QSize pageSize)
{
    DrawOptions options;
    options.gridExtent = pageSize;
    options.grid = gDrawGrid;
    options.links = gViewLinks;
    options.dropNumbers = gViewDrops;
    return options;
}

void drawLinks(QPainter &g, const DrawOptions &options)
{
    MapPainting painting(options);
    drawLinksWith(g, options, painting);
}

void drawItems(QPainter &g, int index, const DrawOptions &options)
{
    if (index < 0 || index >= items.size() || !items.at(index))
        return;
    TextCache &texts = mapTexts();
    g.setFont(texts.font());
    g.setPen(Qt::black);
    IconCache icons;
    drawItem(g, *items.at(index), icons, options, drawnArea(g, options), texts,
             QFontMetricsF(texts.font()).ascent());
}

void drawItemPicture(QPainter &g, int index, int x, int y, double scale)
{
    if (index < 0 || index >= items.size() || !items.at(index))
        return;
    const int side = whole(kIconSide * scale);
    if (side <= 0)
        return;
    if (const PictureRef picture = IconCache::lookUp(*items.at(index), ratioOf(g) > 1))
        paintIcon(g, *picture, x, y, side);
}

void drawItemButtons(QPainter &g, int x, int y)
{
    const qint64 left = x, top = y;
    if (gFirstItemIcon)
        g.drawImage(QPoint(coord(left - 21), coord(top + 11)), *gFirstItemIcon);
    if (gSecondItemIcon)
        g.drawImage(QPoint(coord(left + 8), coord(top + 36)), *gSecondItemIcon);
    if (gThirdItemIcon)
        g.drawImage(QPoint(coord(left + 36), coord(top + 11)), *gThirdItemIcon);
}

void drawItemButtons(int x, int y)
{
    const PictureRef picture = gOffscreenGraphics;
    if (!picture || picture->isNull())
        return;
    QPainter g(picture.get());
    drawItemButtons(g, x, y);
}

namespace
{

// Copies the picture's pixels within the rectangle (its pixels) onto the same pixels of the painter's
// surface, whose ratio the picture has: the picture without the ratio, drawn with the surface's scale
// undone, goes through the painter's plain copy.
void copyPixels(QPainter &g, const QImage &picture, const QRect &pixels)
{
    const qreal ratio = picture.devicePixelRatio();
    const QImage plain(picture.constBits(), picture.width(), picture.height(), picture.bytesPerLine(),
                       picture.format());
    g.save();
    g.setCompositionMode(QPainter::CompositionMode_Source);
    if (ratio != 1)
        g.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio), true);
    g.drawImage(pixels.topLeft(), plain, pixels);
    g.restore();
}

// What the screen shows of the map within the options' area, and nothing outside it: the ground, the
// grid, the lines with their badges, the snap guides and the selection frame, the items and the selected
// item's buttons. The whole canvas and any part of it are drawn by this one routine, so a part drawn
// alone is exactly that part of the whole.
//
// While a drag lifts items, what lies under them and their lines (ground, grid, the other lines and their
// badges) stays as it is from step to step. The still layer keeps that picture of the canvas from the last
// whole redraw, for the options it was drawn with, so a step copies it back in place of drawing it.
class StillLayer
{
  public:
    // True when the kept picture was drawn for these options on this page picture and canvas.
    bool matches(const DrawOptions &options, const QImage &page, QSize canvas) const
    {
        return !picture_.isNull() && page_ == &page && pageSize_ == page.size() &&
               ratio_ == page.devicePixelRatio() && canvas_ == canvas && withoutArea(options) == options_ &&
               items_ == items.constData() && itemCount_ == items.size();
    }
    // Keeps the pixels of the page picture that show the canvas as the still layer of these options.
    void keep(const DrawOptions &options, const QImage &page, QSize canvas)
    {
        const QRect kept =
            QRect(QPoint(0, 0), pagePixels(canvas, page.devicePixelRatio())).intersected(page.rect());
        picture_ = kept.isEmpty() ? QImage() : page.copy(kept);
        if (picture_.isNull())
            return;
        page_ = &page;
        pageSize_ = page.size();
        ratio_ = page.devicePixelRatio();
        canvas_ = canvas;
        options_ = withoutArea(options);
        items_ = items.constData();
        itemCount_ = items.size();
    }
    // Puts the kept pixels back within the part (points) of the page picture the painter draws on: exactly
    // the pixels that a drawing of that part covers. The painter has no clip.
    void restore(QPainter &g, const QRect &part) const
    {
        const QRect pixels = pixelsWithin(part, ratio_).intersected(picture_.rect());
        if (!pixels.isEmpty())
            copyPixels(g, picture_, pixels);
    }
    void clear() { picture_ = QImage(); }

  private:
    static DrawOptions withoutArea(DrawOptions options)
    {
        options.area = QRect();
        return options;
    }
    QImage picture_;
    const QImage *page_ = nullptr;
    QSize pageSize_, canvas_;
    qreal ratio_ = 1;
    DrawOptions options_;
    const ItemRef *items_ = nullptr;
    qsizetype itemCount_ = 0;
};

StillLayer &stillLayer()
{
    static StillLayer layer;
    return layer;
}

// With stillInPlace, the still layer of these options is already in the page picture within the area, and
// only what goes over it is drawn. Otherwise everything is drawn, and with items lifted and the whole canvas
// drawn, what was drawn under them is kept as the still layer.
void drawScreenArea(QPainter &g, const DrawOptions &options, QSize canvas, MapPainting &painting,
                    bool stillInPlace = false)
{
    const QRect area = drawnArea(g, options);
    clipToArea(g, area);
    const ItemRef selected = selectedItem();
    const qint64 x = selected ? qint64(selected->itemXLoc) + options.offset.x() : 0;
    const qint64 y = selected ? qint64(selected->itemYLoc) + options.offset.y() : 0;
    if (!stillInPlace) {
        drawLinksWith(g, options, painting, LineLayer::still, true);
        if (!painting.liftedItems.empty() && g.device()->devType() == QInternal::Image &&
            area == QRect(QPoint(0, 0), canvas).intersected(mapLines::surfacePoints(g)))
            stillLayer().keep(options, *static_cast<QImage *>(g.device()), canvas);
    }
    drawLinksWith(g, options, painting, LineLayer::lifted);
    if (selected) {
        if (gSnapActive) {
            // The guides run over the canvas, not the page, from 0 to 2 points short of its far edge.
            const int guideWidth = std::max(canvas.width() - 1, 0);
            const int guideHeight = std::max(canvas.height() - 1, 0);
            if (gSnapToX) {
                g.fillRect(coord(x - 3), 0, 1, guideHeight, kSnapGuide);
                g.fillRect(coord(x + 34), 0, 1, guideHeight, kSnapGuide);
            }
            if (gSnapToY) {
                g.fillRect(0, coord(y - 3), guideWidth, 1, kSnapGuide);
                g.fillRect(0, coord(y + 34), guideWidth, 1, kSnapGuide);
            }
        }
        frameRect(g, x - 3, y - 3, 36, 36, 2, kSelectionFrame);
    }
    drawAllItemsWith(g, options, painting);
    if (selected)
        drawItemButtons(g, coord(x), coord(y));
    g.setClipping(false);
}

// The parts within shown as few rectangles: a thin part (a guide) as it is, the others by the tiles of the
// canvas they meet, a row of tiles at a time and each run of tiles carried down while the rows below repeat
// it. Many small overlapping parts along lines become a few rectangles that cover each point once.
QList<QRect> mergedParts(const QList<QRect> &parts, const QRect &shown)
{
    constexpr int kTile = 32;
    QList<QRect> merged;
    if (shown.isEmpty())
        return merged;
    const int columns = (shown.width() + kTile - 1) / kTile, rows = (shown.height() + kTile - 1) / kTile;
    std::vector<char> marked(size_t(columns) * rows, 0);
    for (const QRect &part : parts) {
        const QRect r = part.intersected(shown);
        if (r.isEmpty())
            continue;
        if (r.width() <= 3 || r.height() <= 3) {
            merged << r;
            continue;
        }
        for (int row = r.top() / kTile; row <= r.bottom() / kTile; ++row)
            std::fill_n(marked.begin() + qsizetype(row) * columns + r.left() / kTile,
                        r.right() / kTile - r.left() / kTile + 1, 1);
    }
    QHash<quint64, qsizetype> open, next; // runs of the row above, by their first and last column
    for (int row = 0; row < rows; ++row) {
        next.clear();
        for (int c = 0; c < columns;) {
            if (!marked[size_t(row) * columns + c]) {
                ++c;
                continue;
            }
            const int first = c;
            while (c < columns && marked[size_t(row) * columns + c])
                ++c;
            const quint64 key = (quint64(first) << 32) | quint64(c);
            const auto above = open.constFind(key);
            if (above != open.cend()) {
                merged[*above].setBottom(std::min((row + 1) * kTile - 1, shown.bottom()));
                next.insert(key, *above);
            } else {
                next.insert(key, merged.size());
                merged << QRect(first * kTile, row * kTile, (c - first) * kTile, kTile).intersected(shown);
            }
        }
        open.swap(next);
    }
    return merged;
}

} // namespace

void offScreenDraw()
{
    const PictureRef picture = gOffscreenGraphics;
    if (!picture || picture->isNull())
        return;
    DocumentView *view = openMainWnd();
    const DocumentView::CanvasState canvas = view ? view->canvasState() : DocumentView::CanvasState();
    DrawOptions options = screenDrawOptions(canvas.window);
    // Only what the canvas shows is drawn anew; an unknown canvas gets the whole picture.
    options.area = QRect(QPoint(0, 0), canvas.canvas);

    // A whole redraw draws everything anew, and keeps a new still layer while items are lifted.
    stillLayer().clear();
    QPainter g(picture.get());
    MapPainting painting(options);
    drawScreenArea(g, options, canvas.canvas, painting);
    g.end();

    if (view && canvas.canvasVisible)
        view->showPagePicture();
}

void redrawMapParts(const QList<QRect> &parts)
{
    const PictureRef picture = gOffscreenGraphics;
    if (!picture || picture->isNull())
        return;
    DocumentView *view = openMainWnd();
    const DocumentView::CanvasState canvas = view ? view->canvasState() : DocumentView::CanvasState();
    const QRect shown =
        QRect(QPoint(0, 0), canvas.canvas).intersected(QRect(QPoint(0, 0), pagePoints(*picture)));
    DrawOptions options = screenDrawOptions(canvas.window);
    // Lifted items are drawn over their still layer; until there is one, a whole redraw makes it.
    const bool still = !options.lifted.isEmpty() && stillLayer().matches(options, *picture, canvas.canvas);
    if (!options.lifted.isEmpty() && !still) {
        offScreenDraw();
        return;
    }
    const QList<QRect> drawn = mergedParts(parts, shown);
    if (drawn.isEmpty())
        return;
    qint64 area = 0;
    for (const QRect &part : drawn)
        area += qint64(part.width()) * part.height();
    // Parts that cover much of the canvas cost more one by one than the canvas at once: each part visits
    // every line that crosses it, or over a still layer every item.
    const bool whole = 4 * area > qint64(shown.width()) * shown.height();
    if (whole && !still) {
        offScreenDraw();
        return;
    }

    MapPainting painting(options);
    QPainter g(picture.get());
    // Parts may overlap: each is put back from the still layer just before it is drawn.
    for (const QRect &part : whole ? QList<QRect>{shown} : drawn) {
        if (still)
            stillLayer().restore(g, part);
        options.area = part;
        drawScreenArea(g, options, canvas.canvas, painting, still);
    }
    g.end();

    if (!view || !canvas.canvasVisible)
        return;
    if (whole)
        view->showPagePicture();
    else
        view->showPageParts(drawn);
}

void lineOffscreenDraw(int x, int y)
{
    const PictureRef picture = gOffscreenGraphics;
    if (!picture || picture->isNull())
        return;
    DocumentView *view = openMainWnd();
    const DocumentView::CanvasState canvas = view ? view->canvasState() : DocumentView::CanvasState();
    DrawOptions options = screenDrawOptions(canvas.window);
    options.area = QRect(QPoint(0, 0), canvas.canvas);
    const ItemRef selected = selectedItem();
    const qint64 sx = selected ? qint64(selected->itemXLoc) + options.offset.x() : 0;
    const qint64 sy = selected ? qint64(selected->itemYLoc) + options.offset.y() : 0;

    QPainter g(picture.get());
    clipToArea(g, drawnArea(g, options));
    MapPainting painting(options);
    drawLinksWith(g, options, painting, LineLayer::still, true);
    drawAllItemsWith(g, options, painting);
    if (selected) {
        drawItemButtons(g, coord(sx), coord(sy));
        // The target: the first other item whose icon square, edges included, holds the point.
        const qint64 px = qint64(x) - options.offset.x(), py = qint64(y) - options.offset.y();
        const bool onSomePage = std::abs(px) < kFarAway && std::abs(py) < kFarAway;
        const QRect page = onSomePage ? QRect(int(px), int(py), 1, 1) : QRect();
        for (const int i : mapIndex().itemsMeeting(page)) {
            if (i == gHilitedItem || !items.at(i))
                continue;
            const qint64 tx = qint64(items.at(i)->itemXLoc) + options.offset.x();
            const qint64 ty = qint64(items.at(i)->itemYLoc) + options.offset.y();
            if (tx <= x && x <= tx + kIconSide && ty <= y && y <= ty + kIconSide) {
                frameRect(g, tx - 3, ty - 3, 36, 36, 2, kConnectionTarget);
                break;
            }
        }
        mapLines::drawLine(g, QPointF(sx + kIconCentre, sy + kIconCentre), QPointF(x, y), 1,
                           kConnectionTarget, drawnArea(g, options));
    }
    g.end();

    if (view)
        view->showPagePicture();
}

qint64 setLineBandBytes(qint64 bytes)
{
    return std::exchange(lineBandBytes(), bytes);
}

qreal pictureRatio(qreal screenRatio)
{
    return std::isfinite(screenRatio) && screenRatio > 1 ? std::min<qreal>(screenRatio, 16) : 1;
}

QSize pagePixels(QSize points, qreal ratio)
{
    if (ratio == 1)
        return points;
    return QSize(int(std::ceil(points.width() * ratio)), int(std::ceil(points.height() * ratio)));
}

QSize pagePoints(const QImage &picture)
{
    const qreal ratio = picture.devicePixelRatio();
    if (ratio == 1)
        return picture.size();
    // The pixels were rounded up from whole points.
    return QSize(int(std::floor(picture.width() / ratio + 1e-6)),
                 int(std::floor(picture.height() / ratio + 1e-6)));
}

bool makePagePicture(QSize size, qreal ratio)
{
    PictureRef made = newPagePicture(size, ratio);
    if (!made)
        return false;
    gOffscreenGraphics = std::move(made);
    return true;
}

void setItemSize()
{
    DocumentView &view = mainWnd();
    const QScreen *screen = QGuiApplication::primaryScreen();
    const mapView::WindowFit fit =
        mapView::fitWindowToPage(gCurPageWidth, gCurPageHeight, screen ? screen->availableSize() : QSize());
    view.fitToPage(fit.window, fit.maximum, fit.canvas);

    const QSize size = pagePictureSize(gCurPageWidth, gCurPageHeight);
    const qreal ratio = view.canvasState().pixelRatio;
    if (gOffscreenGraphics && !size.isEmpty() && pagePoints(*gOffscreenGraphics) == size &&
        askedRatioOf(*gOffscreenGraphics) == ratio)
        return;
    // The old picture goes first, so that the two are never held at once.
    gOffscreenGraphics.reset();
    gOffscreenGraphics = newPagePicture(size, ratio);
    if (!gOffscreenGraphics)
        ui().messageBox(localization::kDialogMsg10());
}

void copyPagePicture(QPainter &g, const QImage &picture)
{
    const qreal ratio = picture.devicePixelRatio();
    if (ratio == 1 || g.device()->devicePixelRatio() != ratio) {
        g.drawImage(0, 0, picture);
        return;
    }
    // The page picture is opaque, so copying its pixels is drawing it.
    copyPixels(g, picture, picture.rect());
}

bool pagePictureMadeFor(qreal ratio)
{
    const PictureRef picture = gOffscreenGraphics;
    return !picture || askedRatioOf(*picture) == ratio;
}

void matchPixelRatio()
{
    const PictureRef picture = gOffscreenGraphics;
    DocumentView *view = openMainWnd();
    if (!picture || picture->isNull() || !view)
        return;
    const qreal ratio = view->canvasState().pixelRatio;
    if (askedRatioOf(*picture) == ratio)
        return;
    const QSize points = pagePoints(*picture);
    // The picture held stays until its successor is made: without memory for a new one, the old one
    // still shows the map, and is not remade at every paint.
    if (PictureRef made = newPagePicture(points, ratio))
        gOffscreenGraphics = std::move(made);
    else
        askedRatio() = {picture.get(), ratio};
    offScreenDraw();
}

} // namespace globalCode
