/*
 * Keeps a grid index of where the map's items and connection lines may draw, so that drawing and
 * hit-testing visit only nearby entries. rebuild sizes the grid from the page, boxes every item
 * with itemReach, and makes one line per resolvable connection, entering it in the cells its
 * pixels may reach and, separately, in the cells its hit box covers. itemsChanged re-boxes only
 * the moved items and re-enters their lines under a new version number, so that older cell entries
 * go dead without being searched for; sweep drops them once they outnumber the live ones by
 * 100000. Each query first calls ensure, which rebuilds when the followed list was replaced or
 * invalidated, then stamps a visit mark to drop repeats, filters by the exact box and sorts.
 */
#include "document/mapindex.h"

#include "document/globalcode.h"
#include "document/mapfile.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace
{

// Positions from a map file may lie anywhere an int reaches; boxes are kept within this, which no surface
// comes near, so that their arithmetic cannot overflow.
constexpr qint64 kFar = qint64(1) << 26;
// Half the widest pen a line can have (type entries are held to 100 points), and then some.
constexpr int kPenReach = 52;
// A drop-number badge's disc about its point on the line.
constexpr int kBadgeReach = 32;
// The map's texts are 9 pixels high. A character is taken as at most two of that wide, or four outside
// the alphabets (ideographs, symbols, pictures), and a glyph may overhang its advance by one more.
constexpr int kTextPixels = 9;
// Where a title wider than this goes on over further lines.
constexpr int kWrapWidth = 1000;

// Any sum of a few held values stays far inside int, since 2^26 is about 67 million.
qint64 held(qint64 value)
{
    return std::clamp(value, -kFar, kFar);
}

// Built from corner points, so right and bottom are inclusive; each coordinate is held first.
QRect boxOf(qint64 left, qint64 top, qint64 right, qint64 bottom)
{
    return QRect(QPoint(int(held(left)), int(held(top))), QPoint(int(held(right)), int(held(bottom))));
}

} // namespace

// Counts UTF-16 units, so a character outside the basic plane adds 18 for each of its two units.
// Example: "PC" gives 9 + 9 + 9 = 27 either side of the centre.
int MapIndex::textReach(const QString &text)
{
    qint64 reach = kTextPixels;
    for (const QChar c : text)
        reach += c.unicode() < 0x0800 ? kTextPixels : 2 * kTextPixels;
    return int(std::min(reach, kFar));
}

// Never under the disc's 32: "12" reaches 27 and gives 32, while "A-104" gives 9 + 5 × 9 = 54.
int MapIndex::badgeReach(const QString &dropNumber)
{
    return std::max(kBadgeReach, textReach(dropNumber));
}

// Example: an item at (100,200) titled "PC" has half 27, centre 116 and baseline 195, so its title
// box is (89,168)-(143,213); with the icon's (100,200)-(163,263) the result is (89,168)-(163,263).
// A title of 55 or more ASCII characters reaches past 500 and takes the wrap branch.
QRect MapIndex::itemReach(const itemTemplate &item)
{
    const qint64 x = item.itemXLoc, y = item.itemYLoc;
    // The icon and the marks drawn over it.
    QRect box = boxOf(x, y, x + 63, y + 63);
    if (item.itemTitle.isEmpty())
        return box;
    const qint64 half = textReach(item.itemTitle);
    const qint64 centre = x + 16, baseline = y - 5;
    qint64 bottom = baseline + 2 * kTextPixels;
    qint64 right = centre + half;
    if (2 * half > kWrapWidth) {
        // It may wrap: its lines run from its left end for the wrap width, one under the other.
        right = std::max(right, centre + kWrapWidth);
        bottom = baseline + (item.itemTitle.size() + 2) * 3 * kTextPixels;
    }
    return box.united(boxOf(centre - half, baseline - 3 * kTextPixels, right, bottom));
}

// Both ends are the icons' centres, 16 points into each icon, and are held. Holder and parent must
// index non-null items.
MapIndex::Line MapIndex::lineFor(int holder, int parent, int connection) const
{
    const itemTemplate &h = *items_->at(holder);
    const itemTemplate &p = *items_->at(parent);
    Line line;
    line.holder = holder;
    line.parent = parent;
    line.connection = connection;
    line.from = QPoint(int(held(qint64(h.itemXLoc) + 16)), int(held(qint64(h.itemYLoc) + 16)));
    line.to = QPoint(int(held(qint64(p.itemXLoc) + 16)), int(held(qint64(p.itemYLoc) + 16)));
    line.reach = kPenReach;
    if (!h.dropNumber.isEmpty())
        line.reach = std::max(line.reach, badgeReach(h.dropNumber));
    const QRect bounds = QRect(line.from, line.to).normalized();
    line.box = bounds.adjusted(-line.reach, -line.reach, line.reach, line.reach);
    line.hitBox = bounds.adjusted(-5, -5, 5, 5);
    return line;
}

// Division truncates towards zero and is clamped, so anything left of, above, right of or below
// the page lands in the edge cells. Example: box (100,100)-(300,130) visits columns 0 to 2 in row
// 0 and row 1.
template <typename Visit> void MapIndex::forCells(const QRect &box, Visit visit)
{
    const auto column = [this](qint64 x) { return int(std::clamp<qint64>(x / kCell, 0, columns_ - 1)); };
    const auto row = [this](qint64 y) { return int(std::clamp<qint64>(y / kCell, 0, rows_ - 1)); };
    const int c0 = column(box.left()), c1 = column(box.right());
    const int r0 = row(box.top()), r1 = row(box.bottom());
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            visit(r * columns_ + c);
}

// A long slanted line would otherwise fill every cell of its bounding box; this visits only the
// cells near the segment. Short lines of under three rows, horizontal lines and lines at extreme
// positions fall back to the whole box.
template <typename Visit> void MapIndex::forLineCells(const Line &line, Visit visit)
{
    const qint64 r0 = std::clamp<qint64>(line.box.top() / kCell, 0, rows_ - 1);
    const qint64 r1 = std::clamp<qint64>(line.box.bottom() / kCell, 0, rows_ - 1);
    const qint64 dy = qint64(line.to.y()) - line.from.y();
    // A line to a point beyond this was cut short to be held; its box still holds all of it.
    constexpr int kExact = 1 << 24;
    const bool cut = std::max({std::abs(line.from.x()), std::abs(line.from.y()), std::abs(line.to.x()),
                               std::abs(line.to.y())}) >= kExact;
    if (r1 - r0 < 2 || dy == 0 || cut) {
        forCells(line.box, visit);
        return;
    }
    // Row by row: the part of the segment within the row's band (grown by the reach), grown by the reach.
    const double fx = line.from.x(), fy = line.from.y();
    const double slope = double(qint64(line.to.x()) - line.from.x()) / double(dy);
    const qint64 top = std::min(line.from.y(), line.to.y()), bottom = std::max(line.from.y(), line.to.y());
    for (qint64 r = r0; r <= r1; ++r) {
        // The first and last rows also hold what lies beyond the page edge, so their bands run to
        // the segment's own ends. Example: (0,0) to (1280,1280) with reach 52 gives row 3 the band
        // 332 to 563, x from 280 to 615 once grown, so columns 2 to 4.
        const qint64 low = r == 0 ? top : std::max(top, r * kCell - line.reach);
        const qint64 high = r == rows_ - 1 ? bottom : std::min(bottom, (r + 1) * kCell - 1 + line.reach);
        if (low > high)
            continue;
        const double xa = fx + (double(low) - fy) * slope, xb = fx + (double(high) - fy) * slope;
        const qint64 left = qint64(std::floor(std::min(xa, xb))) - line.reach;
        const qint64 right = qint64(std::ceil(std::max(xa, xb))) + line.reach;
        const int c0 = int(std::clamp<qint64>(held(left) / kCell, 0, columns_ - 1));
        const int c1 = int(std::clamp<qint64>(held(right) / kCell, 0, columns_ - 1));
        for (int c = c0; c <= c1; ++c)
            visit(int(r) * columns_ + c);
    }
}

// Removal swaps the found entry with the last one, so cell lists lose their order; callers that
// need it sort. Removing needs the very box the item was added with, which itemBoxes_ holds.
void MapIndex::placeItem(int entry, const QRect &box, bool add)
{
    forCells(box, [&](int cell) {
        std::vector<int> &list = cells_[cell].items;
        if (add) {
            list.push_back(entry);
        } else if (const auto found = std::find(list.begin(), list.end(), entry); found != list.end()) {
            *found = list.back();
            list.pop_back();
        }
    });
}

// The count of entries lets itemsChanged move this version's entries from live to stale in one
// step.
void MapIndex::placeLine(int number)
{
    const Entry entry{number, lineVersion_[number]};
    int entries = 0;
    forLineCells(lines_[number], [&](int cell) {
        cells_[cell].lines.push_back(entry);
        ++entries;
    });
    forCells(lines_[number].hitBox, [&](int cell) {
        cells_[cell].hits.push_back(entry);
        ++entries;
    });
    lineEntries_[number] = entries;
    liveEntries_ += entries;
}

// Keeps only entries whose version matches their line's, so afterwards no stale entries remain.
void MapIndex::sweep()
{
    for (Cell &cell : cells_)
        for (std::vector<Entry> *list : {&cell.lines, &cell.hits})
            list->erase(std::remove_if(list->begin(), list->end(),
                                       [this](const Entry &e) { return e.version != lineVersion_[e.line]; }),
                        list->end());
    staleEntries_ = 0;
}

// The storage address and size are recorded so that stale notices a replaced or resized list.
// Example: a 612 by 792 page gives 5 columns and 7 rows.
void MapIndex::rebuild()
{
    const QList<std::shared_ptr<itemTemplate>> &items = *items_;
    valid_ = true;
    builtFrom_ = items.constData();
    builtSize_ = items.size();
    // The grid covers the page; what lies beyond it falls in the cells at its edge.
    const auto side = [](double page) {
        const double whole = std::isfinite(page) ? std::ceil(page) : 1;
        return int(std::clamp(whole, 1.0, double(globalCode::kMaxPageSide)));
    };
    columns_ = (side(globalCode::gCurPageWidth) + kCell - 1) / kCell;
    rows_ = (side(globalCode::gCurPageHeight) + kCell - 1) / kCell;
    cells_.assign(size_t(columns_) * rows_, Cell());
    itemBoxes_.assign(items.size(), QRect());
    lines_.clear();
    lineVersion_.clear();
    lineEntries_.clear();
    liveEntries_ = staleEntries_ = 0;
    linesOfItem_.assign(items.size(), {});

    for (int i = 0; i < items.size(); ++i) {
        // A null item keeps an empty box, gets no cell entries and no lines.
        if (!items.at(i))
            continue;
        itemBoxes_[i] = itemReach(*items.at(i));
        placeItem(i, itemBoxes_[i], true);
    }
    // A connection names the first item of an identifier.
    QHash<int, int> &indexOfID = indexOfID_;
    indexOfID.clear();
    indexOfID.reserve(items.size());
    // Walking backwards lets the earliest index of each identifier overwrite later ones.
    for (int i = int(items.size()) - 1; i >= 0; --i)
        if (items.at(i))
            indexOfID.insert(items.at(i)->itemID, i);
    for (int h = 0; h < items.size(); ++h) {
        if (!items.at(h))
            continue;
        const QList<int> &parents = items.at(h)->itemParent;
        // Lines are numbered in this order, so sorting line numbers gives drawing order. A
        // connection to an unknown identifier makes no line.
        for (int e = int(parents.size()) - 1; e >= 0; --e) {
            const int p = indexOfID.value(parents.at(e), -1);
            if (p < 0)
                continue;
            const int number = int(lines_.size());
            lines_.push_back(lineFor(h, p, e));
            lineVersion_.push_back(0);
            lineEntries_.push_back(0);
            placeLine(number);
            linesOfItem_[h].push_back(number);
            // A connection to itself is listed once for that item.
            if (p != h)
                linesOfItem_[p].push_back(number);
        }
    }
    itemMark_.assign(items.size(), 0);
    lineMark_.assign(lines_.size(), 0);
    mark_ = 0;
}

bool MapIndex::stale() const
{
    // A list that detached or reallocated counts as replaced, even at the same size.
    return !valid_ || items_->constData() != builtFrom_ || items_->size() != builtSize_;
}

void MapIndex::ensure()
{
    if (stale())
        rebuild();
}

// When the counter wraps after 2^32 questions, all marks are cleared so an old stamp cannot equal
// the new mark.
void MapIndex::nextMark()
{
    if (++mark_ == 0) {
        std::fill(itemMark_.begin(), itemMark_.end(), 0);
        std::fill(lineMark_.begin(), lineMark_.end(), 0);
        mark_ = 1;
    }
}

void MapIndex::itemsChanged(const QList<int> &indices)
{
    // A replaced list needs a full build, since the old boxes and lines no longer match its
    // indices.
    if (stale()) {
        rebuild();
        return;
    }
    std::vector<int> lines;
    for (const int i : indices) {
        // Indices out of range or naming null items are ignored.
        if (i < 0 || i >= items_->size() || !items_->at(i))
            continue;
        placeItem(i, itemBoxes_[i], false);
        itemBoxes_[i] = itemReach(*items_->at(i));
        placeItem(i, itemBoxes_[i], true);
        lines.insert(lines.end(), linesOfItem_[i].begin(), linesOfItem_[i].end());
    }
    // A line between two moved items is re-entered only once.
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    for (const int number : lines) {
        // Bumping the version kills every old entry of the line at once, without searching the
        // cells.
        ++lineVersion_[number];
        staleEntries_ += lineEntries_[number];
        liveEntries_ -= lineEntries_[number];
        const Line old = lines_[number];
        lines_[number] = lineFor(old.holder, old.parent, old.connection);
        placeLine(number);
    }
    if (staleEntries_ > liveEntries_ + 100'000)
        sweep();
}

// An empty rectangle returns an empty answer. The mark skips an item listed in several visited
// cells; the box test then drops items whose cells meet the page but whose box does not.
const std::vector<int> &MapIndex::itemsMeeting(const QRect &page)
{
    ensure();
    foundItems_.clear();
    if (page.isEmpty())
        return foundItems_;
    nextMark();
    forCells(page, [&](int cell) {
        for (const int i : cells_[cell].items) {
            if (itemMark_[i] == mark_)
                continue;
            itemMark_[i] = mark_;
            if (itemBoxes_[i].intersects(page))
                foundItems_.push_back(i);
        }
    });
    std::sort(foundItems_.begin(), foundItems_.end());
    return foundItems_;
}

// Drops dead versions and repeats only; callers apply the exact box or point test and sort,
// because cell visits give no order.
template <typename Pick> const std::vector<int> &MapIndex::linesIn(const QRect &page, Pick pick)
{
    ensure();
    foundLines_.clear();
    if (page.isEmpty())
        return foundLines_;
    nextMark();
    forCells(page, [&](int cell) {
        for (const Entry &e : pick(cells_[cell])) {
            if (lineMark_[e.line] == mark_ || e.version != lineVersion_[e.line])
                continue;
            lineMark_[e.line] = mark_;
            foundLines_.push_back(e.line);
        }
    });
    return foundLines_;
}

const std::vector<int> &MapIndex::linesMeeting(const QRect &page)
{
    // Uses the pixel-reach lists, then keeps lines whose grown box meets the page.
    linesIn(page, [](const Cell &cell) -> const std::vector<Entry> & { return cell.lines; });
    foundLines_.erase(std::remove_if(foundLines_.begin(), foundLines_.end(),
                                     [&](int n) { return !lines_[n].box.intersects(page); }),
                      foundLines_.end());
    std::sort(foundLines_.begin(), foundLines_.end());
    return foundLines_;
}

const std::vector<int> &MapIndex::linesAt(QPoint page)
{
    // Probes the point as a 1 by 1 rectangle in the hit lists, then keeps lines whose hit box
    // holds it.
    linesIn(QRect(page, QSize(1, 1)),
            [](const Cell &cell) -> const std::vector<Entry> & { return cell.hits; });
    foundLines_.erase(std::remove_if(foundLines_.begin(), foundLines_.end(),
                                     [&](int n) { return !lines_[n].hitBox.contains(page); }),
                      foundLines_.end());
    std::sort(foundLines_.begin(), foundLines_.end());
    return foundLines_;
}

// Returns a copy, empty for an index out of range.
std::vector<int> MapIndex::linesOf(int index)
{
    ensure();
    if (index < 0 || size_t(index) >= linesOfItem_.size())
        return {};
    return linesOfItem_[index];
}

// Starts from the parent's first item; any item with the holder's identifier may hold a matching
// line, so several lines can come back. The connection must still name parentID, so an edited
// connection list drops a line until the next rebuild.
std::vector<int> MapIndex::linesNamed(int holderID, int parentID)
{
    ensure();
    std::vector<int> named;
    const int parent = indexOfID_.value(parentID, -1);
    if (parent < 0)
        return named;
    for (const int n : linesOfItem_[parent]) {
        const Line &line = lines_[n];
        const itemTemplate &holder = *items_->at(line.holder);
        if (line.parent == parent && holder.itemID == holderID &&
            holder.itemParent.at(line.connection) == parentID)
            named.push_back(n);
    }
    return named;
}

// An index out of range gives an empty rectangle.
QRect MapIndex::itemBox(int index)
{
    ensure();
    return index >= 0 && size_t(index) < itemBoxes_.size() ? itemBoxes_[index] : QRect();
}

// Item lists are compared sorted because removals reorder them; line lists are compared by their
// live entries only, so stale entries, order and version numbers may differ.
bool MapIndex::agreesWith(MapIndex &other)
{
    ensure();
    other.ensure();
    if (itemBoxes_ != other.itemBoxes_ || lines_ != other.lines_ || columns_ != other.columns_ ||
        rows_ != other.rows_ || linesOfItem_ != other.linesOfItem_)
        return false;
    for (size_t c = 0; c < cells_.size(); ++c) {
        std::vector<int> mine = cells_[c].items, theirs = other.cells_[c].items;
        std::sort(mine.begin(), mine.end());
        std::sort(theirs.begin(), theirs.end());
        if (mine != theirs)
            return false;
        for (auto list : {&Cell::lines, &Cell::hits}) {
            const auto live = [](MapIndex &index, const std::vector<Entry> &entries) {
                std::vector<int> lines;
                for (const Entry &e : entries)
                    if (e.version == index.lineVersion_[e.line])
                        lines.push_back(e.line);
                std::sort(lines.begin(), lines.end());
                return lines;
            };
            if (live(*this, cells_[c].*list) != live(other, other.cells_[c].*list))
                return false;
        }
    }
    return true;
}

namespace globalCode
{
// Built on first call as a function-local static that follows the document's item list.
MapIndex &mapIndex()
{
    static MapIndex index(&items);
    return index;
}
} // namespace globalCode
