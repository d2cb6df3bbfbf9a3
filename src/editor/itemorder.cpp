#include "editor/itemorder.h"

#include "document/documentview.h"
#include "document/globalcode.h"
#include "document/itemlifecycle.h"
#include "document/loadedflags.h"
#include "document/mapindex.h"
#include "document/textrules.h"

namespace globalCode
{

QList<ItemRef> itemsInTitleOrder(const QList<ItemRef> &items, const QStringList &titles)
{
    QList<ItemRef> left = items;
    QList<ItemRef> ordered;
    ordered.reserve(items.size());
    for (const QString &title : titles) {
        for (qsizetype i = 0; i < left.size(); ++i) {
            if (left.at(i) && vantor::sameText(left.at(i)->itemTitle, title)) {
                ordered.append(left.takeAt(i));
                break;
            }
        }
    }
    // The titles are those of every item when the dialog opened; a map replaced meanwhile keeps its items.
    ordered.append(left);
    return ordered;
}

void applyItemOrder(const QStringList &titles)
{
    DocumentView &window = mainWnd();
    // What was typed reaches the selected item while the selection still names it.
    window.saveProperties();
    items = itemsInTitleOrder(items, titles);
    mapIndex().invalidate();
    clearLoadedFlags();
    gSelectingItem = true;
    gHilitedItem = 0;
    window.updateProperties();
    gSelectingItem = false;
    window.offScreenDraw();
    gDocumentChanged = true;
}

} // namespace globalCode
