/*
 * Compares register rows by the list's sort column through registerRows::cellBefore.
 */
#include "inventory/ui/registerlistrow.h"

#include "inventory/registerrows.h"

#include <QTreeWidget>

bool RegisterListRow::operator<(const QTreeWidgetItem &other) const
{
    const QTreeWidget *list = treeWidget();
    // A row outside any list compares column 0.
    const int column = list ? list->sortColumn() : 0;
    return registerRows::cellBefore(text(column), other.text(column));
}
