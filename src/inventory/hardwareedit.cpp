#include "inventory/hardwareedit.h"

#include "document/documentview.h"
#include "document/loadedflags.h"
#include "document/mapindex.h"

namespace hardwareEdit
{

Outcome store(const QList<ItemRef> &items, const QString &rowKey, const hardwareColumns::Column &column,
              const QString &openedText, const QString &editorText, DocumentView &view)
{
    if (editorText == openedText || !column.editable || !column.field)
        return Outcome::unchanged;
    int index = 0;
    while (index < items.size() && !(items.at(index) && hardwareColumns::rowKey(*items.at(index)) == rowKey))
        ++index;
    if (index == items.size())
        return Outcome::noItem;

    // The editor kept what the user brought in to one line; the line ends of the text it opened with are
    // the item's own (a note's line-break marks, or the CRs of an older map), and the map file keeps them.
    (*items.at(index)).*column.field = editorText;
    // The item's place in the map's index follows whatever it draws, as after an edit in the side panel.
    globalCode::mapIndex().itemsChanged({index});
    globalCode::gDocumentChanged = true;
    globalCode::clearLoadedFlags();
    view.updateProperties();
    return Outcome::stored;
}

} // namespace hardwareEdit
