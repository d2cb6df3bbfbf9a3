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
    ItemRef item;
    for (const ItemRef &each : items) {
        if (each && hardwareColumns::rowKey(*each) == rowKey) {
            item = each;
            break;
        }
    }
    if (!item)
        return Outcome::noItem;

    (*item).*column.field = oneLine(editorText);
    globalCode::mapIndex().invalidate();
    globalCode::gDocumentChanged = true;
    globalCode::clearLoadedFlags();
    view.updateProperties();
    return Outcome::stored;
}

} // namespace hardwareEdit
