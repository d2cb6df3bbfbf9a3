#pragma once

#include "document/globalcode.h"
#include "inventory/hardwarecolumns.h"
#include "inventory/hardwareedit.h"

#include <QHash>
#include <utility>

class DocumentView;
class ListBox;
class QTreeWidgetItem;

// The hardware list as a table of rows in a list box: built whole from the items and the column groups
// shown, sorted by title, by any column's text or by network address, and edited in place cell by cell.
// The list box shows it; the items are the data.
class HardwareTable
{
  public:
    explicit HardwareTable(ListBox &list);

    // Builds the table again from the items: one row per item in array order (column 0 its key, hidden),
    // the columns of the groups shown, then the rows sorted by title. The rows go in as one batch, with
    // the list's drawing held until they stand. Each column is then as wide as its heading and its texts
    // (up to a limit), and the list scrolls sideways when the columns are wider than it.
    void fill(const QList<ItemRef> &items, const hardwareColumns::Groups &groups);
    const QList<hardwareColumns::Column> &columns() const { return columns_; }

    // A heading was pressed: the address column sorts the rows by its octets as numbers and shows each
    // address in its plain dotted form (the items keep their texts); true when the table sorted the rows
    // itself, false for any other column, which the list sorts by its text.
    bool headerPressed(int column);

    // Takes out the rows whose key no item in items has, with any editor open on them, storing nothing;
    // the other rows stay as they are.
    void keepRowsOf(const QList<ItemRef> &items);

    // A cell was clicked: a cell of an editable column opens its editor.
    void cellClicked(int row, int column);

    // The editor of a cell closed: its text is stored into the row's item by the edit rules, and the cell
    // then shows what was stored.
    hardwareEdit::Outcome cellEdited(int row, int column, const QList<ItemRef> &items, DocumentView &view);

  private:
    ListBox &list_;
    QList<hardwareColumns::Column> columns_;
    // The text each open editor started from, by row and column.
    QHash<std::pair<const QTreeWidgetItem *, int>, QString> opened_;
};
