#include "inventory/hardwareedit.h"

#include "document/documentview.h"
#include "document/textrules.h"
#include "document/loadedflags.h"
#include "document/mapindex.h"

namespace hardwareEdit
{

QString oneLine(const QString &typed)
{
    return vantor::oneLine(typed);
}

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

    (*items.at(index)).*column.field = oneLine(editorText);
    // Of the fields the list edits, only the title and the drop number reach the map's drawn bounds.
    if (column.field == &itemTemplate::itemTitle || column.field == &itemTemplate::dropNumber)
        globalCode::mapIndex().itemsChanged({index});
    globalCode::gDocumentChanged = true;
    globalCode::clearLoadedFlags();
    view.updateProperties();
    return Outcome::stored;
}

} // namespace hardwareEdit
