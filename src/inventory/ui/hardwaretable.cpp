#include "inventory/ui/hardwaretable.h"

#include "inventory/addresssort.h"
#include "widgets/listbox.h"

#include <QSet>

using hardwareColumns::Column;

namespace
{

// A column grows for its texts up to about this many characters: one long note cuts its own cell, not
// every other column out of sight.
constexpr int kWidestCellCharacters = 48;

} // namespace

HardwareTable::HardwareTable(ListBox &list) : list_(list) {}

void HardwareTable::fill(const QList<ItemRef> &items, const hardwareColumns::Groups &groups)
{
    // The list never sorts by itself (its sorting stays off: switching it would also switch the headings'
    // clicks); the rows go in unsorted and are sorted once.
    list_.setUpdatesEnabled(false);
    list_.clear();
    opened_.clear();

    columns_ = hardwareColumns::columnsFor(groups);
    const qsizetype count = columns_.size();
    list_.setColumnCount(int(count));
    list_.setHeaderLabels(hardwareColumns::headings(columns_));
    int masked = -1;
    for (qsizetype c = 0; c < count; ++c)
        if (columns_[c].masked)
            masked = int(c);
    list_.setMaskedColumn(masked);

    QList<QTreeWidgetItem *> rows;
    rows.reserve(items.size());
    QStringList cells(count);
    for (const ItemRef &item : items) {
        for (qsizetype c = 0; c < count; ++c)
            cells[c] = hardwareColumns::cellText(*item, columns_[c]);
        auto *row = new QTreeWidgetItem(cells);
        row->setFlags(row->flags() | Qt::ItemIsEditable);
        if (masked >= 0)
            list_.setCellText(row, masked, cells[masked]);
        rows << row;
    }
    list_.insertTopLevelItems(0, rows);
    list_.sortRows(1, Qt::AscendingOrder);
    // Measured once the heading shows its sort mark; the key column stays hidden by the width text.
    list_.fitColumnsToText(list_.fontMetrics().averageCharWidth() * kWidestCellCharacters);
    list_.setUpdatesEnabled(true);
}

bool HardwareTable::headerPressed(int column)
{
    if (column < 0 || column >= columns_.size() || !columns_[column].addressSort)
        return false;
    const int count = list_.topLevelItemCount();
    if (count == 0)
        return true;
    list_.setUpdatesEnabled(false);
    // Every row is rewritten twice and sorted: laid out once, afterwards.
    list_.deferRowLayout();
    for (int r = 0; r < count; ++r) {
        QTreeWidgetItem *row = list_.topLevelItem(r);
        row->setText(column, addressSort::paddedAddress(row->text(column)));
    }
    list_.sortByHeading(column);
    for (int r = 0; r < count; ++r) {
        QTreeWidgetItem *row = list_.topLevelItem(r);
        row->setText(column, addressSort::plainAddress(row->text(column)));
    }
    list_.setUpdatesEnabled(true);
    return true;
}

void HardwareTable::keepRowsOf(const QList<ItemRef> &items)
{
    QSet<QString> keys;
    for (const ItemRef &item : items)
        if (item)
            keys.insert(hardwareColumns::rowKey(*item));
    QList<QTreeWidgetItem *> gone;
    for (int r = 0; r < list_.topLevelItemCount(); ++r) {
        QTreeWidgetItem *row = list_.topLevelItem(r);
        if (!keys.contains(list_.cellText(row, 0)))
            gone << row;
    }
    if (gone.isEmpty())
        return;
    for (auto opened = opened_.begin(); opened != opened_.end();)
        opened = gone.contains(opened.key().first) ? opened_.erase(opened) : std::next(opened);
    list_.setUpdatesEnabled(false);
    // The view closes an editor open on a row it loses without committing it.
    qDeleteAll(gone);
    list_.setUpdatesEnabled(true);
}

void HardwareTable::cellClicked(int row, int column)
{
    if (column < 0 || column >= columns_.size() || !columns_[column].editable)
        return;
    const QTreeWidgetItem *item = list_.itemAtRow(row);
    if (!item)
        return;
    opened_.insert({item, column}, list_.cellText(item, column));
    list_.editCell(row, column);
}

hardwareEdit::Outcome HardwareTable::cellEdited(int row, int column, const QList<ItemRef> &items,
                                                DocumentView &view)
{
    QTreeWidgetItem *item = list_.itemAtRow(row);
    const auto opened = opened_.constFind({item, column});
    if (!item || opened == opened_.cend() || column < 0 || column >= columns_.size())
        return hardwareEdit::Outcome::unchanged;
    const QString openedText = *opened;
    opened_.erase(opened);

    const QString typed = list_.cellText(item, column);
    const hardwareEdit::Outcome outcome =
        hardwareEdit::store(items, list_.cellText(item, 0), columns_[column], openedText, typed, view);
    if (outcome == hardwareEdit::Outcome::stored)
        list_.setCellText(item, column, typed);
    return outcome;
}
