#pragma once

#include <QHash>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

struct itemTemplate;

// Where the items and connection lines of the map lie: a uniform grid of page cells, each listing the
// items and lines whose drawn reach meets it, so that drawing or hit-testing part of the page visits only
// what may lie there, however large the map. Reaches are bounds, worked out without fonts: an entry found
// here may still draw nothing in the part asked for, but nothing outside the entries found draws there.
//
// The index follows the item list it was built from. Whoever moves items, or changes a title or drop
// number, reports it with itemsChanged; whoever adds, removes or reorders items or connections calls
// invalidate, and the next question rebuilds it. A list of another size or storage than the one it was
// built from is rebuilt on its own.
class MapIndex
{
  public:
    // A connection line in drawing order: holder items in list order, each holder's connections from
    // the last to the first. Items are indices into the list; connection is the place in the holder's
    // connection list.
    struct Line {
        int holder = 0;
        int parent = 0;
        int connection = 0;
        QPoint from, to; // the icons' centres, page points
        int reach = 0;   // how far its pen and badge may reach beyond the segment
        QRect box;       // the segment's bounds grown by reach
        QRect hitBox;    // where a point can be on the line: the segment's bounds and a little more
        bool operator==(const Line &) const = default;
    };

    // The page side of one cell.
    static constexpr int kCell = 128;

    explicit MapIndex(const QList<std::shared_ptr<itemTemplate>> *items = nullptr) : items_(items) {}

    // The next question rebuilds the index from the list.
    void invalidate() { valid_ = false; }
    // The items at these indices moved, or their titles or drop numbers changed: their boxes and their
    // lines' boxes follow.
    void itemsChanged(const QList<int> &indices);

    // Items whose box meets the page rectangle, in list order. Each answer holds until the next question
    // of its kind.
    const std::vector<int> &itemsMeeting(const QRect &page);
    // Lines whose box meets the page rectangle, in drawing order (numbers for line()).
    const std::vector<int> &linesMeeting(const QRect &page);
    // Lines whose hit box holds the page point, in drawing order.
    const std::vector<int> &linesAt(QPoint page);
    const Line &line(int number) { return lines_.at(number); }
    // The lines with this connection key: from the items with the holder's identifier to the first item
    // with the parent's, in drawing order.
    std::vector<int> linesNamed(int holderID, int parentID);
    // The lines the item at index holds or is the parent of, in drawing order.
    std::vector<int> linesOf(int index);
    // The box of the item at index: its icon and marks and its title.
    QRect itemBox(int index);

    // Every item's box, every line and every cell's contents, as a fresh build from the list would hold
    // them: true when the two indexes agree.
    bool agreesWith(MapIndex &other);

    // The drawn reach of an item, in page points: the icon with its marks and the title, as wide as any
    // font at the map's size could lay it out.
    static QRect itemReach(const itemTemplate &item);
    // How far a text of the map's size may reach either side of its centre, in any font.
    static int textReach(const QString &text);
    // How far a drop-number badge with this number may reach from its point on the line.
    static int badgeReach(const QString &dropNumber);

  private:
    // A line's entry in a cell stands while its version is the line's: a line that moves is entered
    // afresh, and the entries it leaves behind are swept out once they outnumber the rest.
    struct Entry {
        int line;
        std::uint32_t version;
    };
    struct Cell {
        std::vector<int> items;
        std::vector<Entry> lines, hits; // lines by their pixels, and by where a point can hit them
    };
    // Whether the index was built from another list than the one it follows now, or not at all.
    bool stale() const;
    void ensure();
    void rebuild();
    // A new visit mark, so that one answer lists each entry once.
    void nextMark();
    void placeItem(int entry, const QRect &box, bool add);
    void placeLine(int number);
    void sweep();
    template <typename Pick> const std::vector<int> &linesIn(const QRect &page, Pick pick);
    Line lineFor(int holder, int parent, int connection) const;
    template <typename Visit> void forCells(const QRect &box, Visit visit);
    template <typename Visit> void forLineCells(const Line &line, Visit visit);

    const QList<std::shared_ptr<itemTemplate>> *items_;
    bool valid_ = false;
    const void *builtFrom_ = nullptr;
    qsizetype builtSize_ = -1;
    int columns_ = 1, rows_ = 1;
    std::vector<Cell> cells_;
    std::vector<QRect> itemBoxes_;
    std::vector<Line> lines_;
    std::vector<std::uint32_t> lineVersion_;
    std::vector<int> lineEntries_; // how many cell entries each line's current version has
    qint64 liveEntries_ = 0, staleEntries_ = 0;
    std::vector<std::vector<int>> linesOfItem_;
    QHash<int, int> indexOfID_; // the first item of each identifier
    // Visit marks that keep one answer free of repeats.
    std::vector<std::uint32_t> itemMark_, lineMark_;
    std::uint32_t mark_ = 0;
    std::vector<int> foundItems_, foundLines_;
};

namespace globalCode
{
// The index of the document's items.
MapIndex &mapIndex();
} // namespace globalCode
