#pragma once

#include "document/globalcode.h"
#include "inventory/hardwarecolumns.h"

class DocumentView;

// Storing a cell of the hardware list that the user edited in place into the item its row stands for.
namespace hardwareEdit
{

enum class Outcome {
    unchanged, // the editor closed with the text it opened with: nothing is stored
    noItem,    // no item has the row's key (it was deleted since the list was built): nothing is stored
    stored,    // the item's field holds the text
};

// The editor of a cell in column of the row whose key is rowKey closed with editorText, having opened
// with openedText. A changed text goes, as it stands, into the column's field of the first item in items
// whose row key is rowKey; the map is then marked changed, no page of the properties panel counts as
// filled any more (so that no write-back pours older panel values over the edit), and the view refills
// the panel from the selected item. An unchanged text is never stored: a cell may show another form of
// the field than the one stored (an address after the address sort).
Outcome store(const QList<ItemRef> &items, const QString &rowKey, const hardwareColumns::Column &column,
              const QString &openedText, const QString &editorText, DocumentView &view);

} // namespace hardwareEdit
