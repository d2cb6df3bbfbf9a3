#include "editor/mapdamage.h"

#include "document/globalcode.h"
#include "document/mapindex.h"
#include "document/segmentclip.h"
#include "document/textrules.h"
#include "document/typeentry.h"

#include <algorithm>
#include <cmath>

namespace mapDamage
{

using namespace globalCode;

namespace
{

// A line is covered piece by piece, so that a long slanted line adds a band along itself, not its box.
constexpr double kPiece = 64;

// The widest pen a line can be drawn with now: the widest type, one wider when hovered or selected.
int widestPen()
{
    int widest = 3;
    for (const QString &entry : std::as_const(gNetworkTypes))
        widest = std::max(widest, vantor::wholeValue(vantor::typeEntryField(entry, vantor::typeWidth)) + 1);
    return std::min(widest, 101);
}

// The rectangle grown by grow on every side, held where int arithmetic on it stays safe: far beyond any
// canvas, which is all a part there needs to be.
QRect around(double left, double top, double right, double bottom, int grow)
{
    const auto held = [](double value) { return int(std::clamp(value, -double(1 << 26), double(1 << 26))); };
    return QRect(QPoint(held(std::floor(left) - grow), held(std::floor(top) - grow)),
                 QPoint(held(std::ceil(right) + grow), held(std::ceil(bottom) + grow)));
}

void addLine(QList<QRect> &parts, const MapIndex::Line &line, QPoint offset, QSize canvas, int pen)
{
    const QRectF shown(QPointF(0, 0), QSizeF(canvas));
    const int grow = pen / 2 + 3;
    QPointF a = QPointF(line.from) + QPointF(offset), b = QPointF(line.to) + QPointF(offset);
    // The badge stands 3/7 of the way from the holder to the parent.
    const QPointF badgeAt = b + (a - b) / 1.75;
    const double badgeX = badgeAt.x(), badgeY = badgeAt.y();
    const itemTemplate &holder = *items.at(line.holder);
    if (!holder.dropNumber.isEmpty()) {
        const int reach = MapIndex::badgeReach(holder.dropNumber);
        const QRect badge = around(badgeX, badgeY, badgeX, badgeY, reach);
        if (badge.intersects(shown.toAlignedRect()))
            parts << badge;
    }
    if (!vantor::clipSegment(a, b, shown.adjusted(-grow, -grow, grow, grow)))
        return;
    const double ax = a.x(), ay = a.y(), bx = b.x(), by = b.y();
    const int pieces = std::max(1, int(std::ceil(std::max(std::abs(bx - ax), std::abs(by - ay)) / kPiece)));
    for (int k = 0; k < pieces; ++k) {
        const double x0 = ax + (bx - ax) * k / pieces, y0 = ay + (by - ay) * k / pieces;
        const double x1 = ax + (bx - ax) * (k + 1) / pieces, y1 = ay + (by - ay) * (k + 1) / pieces;
        parts << around(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1), grow);
    }
}

} // namespace

QList<QRect> lineParts(const QString &key, QPoint offset, QSize canvas)
{
    QList<QRect> parts;
    int holderID = 0, parentID = 0;
    if (key.isEmpty() || !vantor::splitConnectionKey(key, holderID, parentID))
        return parts;
    MapIndex &index = mapIndex();
    const int pen = widestPen();
    for (const int n : index.linesNamed(holderID, parentID))
        addLine(parts, index.line(n), offset, canvas, pen);
    return parts;
}

QList<QRect> buttonParts(QPoint offset, QSize canvas)
{
    if (gHilitedItem < 0 || gHilitedItem >= items.size() || !items.at(gHilitedItem))
        return {};
    const itemTemplate &item = *items.at(gHilitedItem);
    const qint64 x = qint64(item.itemXLoc) + offset.x(), y = qint64(item.itemYLoc) + offset.y();
    // Create left of the icon, link right of it and delete below it, each 17 points square and a little
    // more: the frame 3 points around the icon and the three buttons.
    QList<QRect> parts{around(double(x) - 24, double(y) - 3, double(x) + 72, double(y) + 72, 0)};
    // The guides may still show from the drag that ended, whatever the flags say now.
    if (gSnapActive)
        parts << around(double(x) - 3, 0, double(x) - 3, canvas.height(), 0)
              << around(double(x) + 34, 0, double(x) + 34, canvas.height(), 0)
              << around(0, double(y) - 3, canvas.width(), double(y) - 3, 0)
              << around(0, double(y) + 34, canvas.width(), double(y) + 34, 0);
    return parts;
}

QList<QRect> itemParts(const QList<int> &indices, QPoint offset, QSize canvas)
{
    QList<QRect> parts;
    MapIndex &index = mapIndex();
    const int pen = widestPen();
    std::vector<int> lines;
    for (const int i : indices) {
        if (i < 0 || i >= items.size() || !items.at(i))
            continue;
        const QRect box = index.itemBox(i);
        parts << around(double(box.left()) + offset.x(), double(box.top()) + offset.y(),
                        double(box.right()) + offset.x(), double(box.bottom()) + offset.y(), 0);
        const std::vector<int> of = index.linesOf(i);
        lines.insert(lines.end(), of.begin(), of.end());
        if (i != gHilitedItem)
            continue;
        parts << buttonParts(offset, canvas);
    }
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    for (const int n : lines)
        addLine(parts, index.line(n), offset, canvas, pen);
    return parts;
}

} // namespace mapDamage
