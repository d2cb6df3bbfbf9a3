#pragma once

#include "document/globalcode.h"

#include <QList>
#include <QString>
#include <QStringList>

class RegisterIndex;

// One row of the register list: eleven cells (0 title, 1 version, 2 serial number, 3 assigned to, shown;
// 4 upgrade, 5 unused, 6 licences, 7 manufacturer, 8 support number, 9 support URL, 10 notes, hidden),
// whether it is a folder row, and the count its licence badge shows (-1: the row has no badge).
struct RegisterRow {
    QStringList cells;
    bool folder = false;
    int badge = -1;
};

// The register list's rows and how its handlers read them back. The cells are the interface between the
// list and the commands: each command finds its entry from the selected row's cells.
namespace registerRows
{

// Cell 6 tells the kinds apart: "1" (or any count below 2) a single licence, "Unlimited", a count of 2 or
// more a folder of seats, empty a seat row.
enum class Kind { single, unlimited, folder, seat };
Kind kindOf(const QStringList &cells);

inline const QString kUnlimited = QStringLiteral("Unlimited");

// The row of an entry.
RegisterRow entryRow(const softwareTemplate &entry, const RegisterIndex &index);

// The entry row of every current entry, in register order.
QList<RegisterRow> entryRows(const QList<SoftwareRef> &entries, const RegisterIndex &index);

// The seat rows of a seat entry, seat 1 first; never more than the most seats an entry may have.
QList<RegisterRow> seatRows(const softwareTemplate &entry, const RegisterIndex &index);

// One sort of the register list: by a column's cells, in a direction.
struct ListSort {
    int column = 0;
    Qt::SortOrder order = Qt::AscendingOrder;
    bool operator==(const ListSort &) const = default;
};

// The sorts that lead to the list's order, the earliest first, with at most one sort by each column: a
// later sort by a column keeps rows of equal cells in that column in the order they had, so it makes an
// earlier sort by the same column of no effect. Starts as the sort by title that filling the list makes.
class ListSorts
{
  public:
    ListSorts() { sorts_.append(ListSort{}); }
    void add(int column, Qt::SortOrder order);
    const QList<ListSort> &sorts() const { return sorts_; }

  private:
    QList<ListSort> sorts_;
};

// Whether one cell goes before another when the register list sorts its rows by their column in
// ascending order: by the collation of the desktop's locale, as the toolkit's own lists order text, an
// empty cell (set empty or never set) before any other. Descending order asks it with the cells swapped.
// The list's rows and every replay of its sorts compare through it, so that they agree in any locale.
bool cellBefore(const QString &cell, const QString &other);

// The entry rows in the order the register list holds them after the sorts: in register order, then
// sorted by each in turn. Each sort keeps rows of equal cells in the order they had and compares cells
// with cellBefore, as the list's own sort does; a column outside the cells sorts nothing.
QList<RegisterRow> listedRows(const QList<SoftwareRef> &entries, const RegisterIndex &index,
                              const QList<ListSort> &sorts);

// A top-level row of the register list as it stands: its cells, whether it carries a licence badge, and
// the cells of the rows inside it (a folder's seat rows, while it holds them), top to bottom.
struct ListRow {
    QStringList cells;
    bool badge = false;
    QList<QStringList> inside;
};

// The lines a printout of the register shows, in the order of the list's rows: every row that carries no
// licence badge, and in place of each folder row its seat rows as opening it shows them: the rows it
// holds, in their order, or when it holds none the seats of its entry (found from its cells), seat 1
// first. Any other row with a badge, an unlimited licence assigned to nobody, is left out.
QList<QStringList> printedRows(const QList<ListRow> &rows, const QList<SoftwareRef> &entries,
                               const RegisterIndex &index);

// The titles of the "Assigned To" popup after its "no one" row and separator: every item's title, in
// ascending order of text, equal titles all kept.
QStringList userTitles(const QList<ItemRef> &items);

// Cells 0, 1 and 2 joined: the key of an entry row's entry, which its older versions hold.
QString rowKey(const QStringList &cells);

// Cell 0 without leading blanks, cell 1 and cell 2 up to its first " (", joined: names the entry of an
// entry row or of a seat row.
QString lookupText(const QStringList &cells);

// The seat a seat row stands for: the number after the first " (" of cell 2; 0 when there is none.
int seatNumber(const QStringList &cells);

} // namespace registerRows
