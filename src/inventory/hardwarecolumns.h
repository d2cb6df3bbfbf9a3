#pragma once

#include "document/itemtemplate.h"

#include <QList>
#include <QString>
#include <QStringList>

// The columns of the hardware list: which item fields each column group shows, in what order, under
// which heading, and which columns take an in-place edit. The list holds no data of its own: every cell
// is an item field's text exactly as stored, but the item's kind, which shows by its display name.
namespace hardwareColumns
{

// The key and Item columns are always shown; the five groups follow in this order when switched on.
enum class Group { key, item, system, memory, video, network, email };

// Which of the five switchable groups are shown; a new window shows System only.
struct Groups {
    bool system = true;
    bool memory = false;
    bool video = false;
    bool network = false;
    bool email = false;
};

struct Column {
    Group group = Group::key;
    // The heading's interface text; null for the key column, whose heading is empty.
    QString (*heading)() = nullptr;
    // The item field the column shows and an edit writes; null for the key column.
    QString itemTemplate::*field = nullptr;
    bool editable = false;
    // The cell shows its text hidden and is edited hidden (the item user's mail password).
    bool masked = false;
    // The column sorts by the dotted octets of an address as numbers.
    bool addressSort = false;
    // The cell shows the kind the field names by its one display name, however the keyword is spelled; a
    // text that names no kind shows as it stands. The column is never edited, so the keyword stays as stored.
    bool kindName = false;
};

// The columns a group adds, in order; the key and Item groups have one column each.
QList<Column> groupColumns(Group group);

// The columns of the list for the groups shown: column 0 the key, column 1 the Item, then each group
// shown, in the fixed group order.
QList<Column> columnsFor(const Groups &groups);

// The headings of the columns, the key column's empty.
QStringList headings(const QList<Column> &columns);

// The key of an item's row: its itemID as decimal text.
QString rowKey(const itemTemplate &item);

// The text an item's row shows in a column: the field as stored, no trimming or formatting; the key
// column shows the row key, the kind column the kind's display name.
QString cellText(const itemTemplate &item, const Column &column);

} // namespace hardwareColumns
