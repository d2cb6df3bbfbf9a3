#pragma once

#include <QList>
#include <QStringList>
#include <memory>

struct itemTemplate;
using ItemRef = std::shared_ptr<itemTemplate>;

namespace globalCode
{

// The items in the order of the titles: for each title, the first item not yet taken whose title equals
// it without regard to case, so items of equal titles keep their order among themselves. Items that no
// title takes follow in their old order, so none is ever lost.
QList<ItemRef> itemsInTitleOrder(const QList<ItemRef> &items, const QStringList &titles);

// The reorder dialog's Done: the panel is written back into the selected item, the items take the order of
// the titles, the first item becomes the selection and the panel shows it, the map is redrawn and marked
// changed.
void applyItemOrder(const QStringList &titles);

} // namespace globalCode
