#include "inventory/hardwareedit.h"

#include "document/documentview.h"
#include "document/loadedflags.h"
#include "document/mapindex.h"
#include "document/textrules.h"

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

    // No edit may split a line of the map file.
    (*items.at(index)).*column.field = vantor::oneLine(editorText);
    // The item's place in the map's index follows whatever it draws, as after an edit in the side panel.
    globalCode::mapIndex().itemsChanged({index});
    globalCode::gDocumentChanged = true;
    globalCode::clearLoadedFlags();
    view.updateProperties();
    return Outcome::stored;
}

} // namespace hardwareEdit
