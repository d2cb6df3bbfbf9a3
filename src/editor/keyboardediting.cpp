#include "editor/keyboardediting.h"

#include "document/documentview.h"
#include "document/globalcode.h"
#include "document/mapindex.h"
#include "editor/mapeditview.h"

#include <limits>

namespace mapEditing
{

using namespace globalCode;

namespace
{

// One point further, short of the ends of the range a position can hold.
void nudge(int &position, int by)
{
    if ((by < 0 && position > std::numeric_limits<int>::min()) ||
        (by > 0 && position < std::numeric_limits<int>::max()))
        position += by;
}

// Removes the first entry written as connected from the connections of the first item written as holder;
// false when there is no such item, or it holds no such entry.
bool removeConnection(const QString &holder, const QString &connected)
{
    for (const ItemRef &item : std::as_const(items)) {
        if (!item || QString::number(item->itemID) != holder)
            continue;
        for (qsizetype e = 0; e < item->itemParent.size(); ++e) {
            if (QString::number(item->itemParent.at(e)) == connected) {
                item->itemParent.removeAt(e);
                mapIndex().invalidate();
                return true;
            }
        }
        return false;
    }
    return false;
}

bool edited()
{
    gDocumentChanged = true;
    mainWnd().offScreenDraw();
    return true;
}

} // namespace

bool keyDown(MapEditView &view, const QString &key)
{
    if (gItemsLocked || !view.layoutTabShown() || key.isEmpty())
        return false;
    const char16_t code = key.at(0).unicode();
    if (code >= 28 && code <= 31) {
        if (gHilitedItem < 0 || gHilitedItem >= items.size() || !items.at(gHilitedItem))
            return false;
        itemTemplate &item = *items.at(gHilitedItem);
        switch (code) {
        case 28:
            nudge(item.itemXLoc, -1);
            break;
        case 29:
            nudge(item.itemXLoc, 1);
            break;
        case 30:
            nudge(item.itemYLoc, -1);
            break;
        default:
            nudge(item.itemYLoc, 1);
            break;
        }
        mapIndex().itemsChanged({gHilitedItem});
        return edited();
    }
    // The forward-delete key does what Backspace does, as on the desktop around it.
    if (code == 8 || code == 127) {
        if (gSelLine.isEmpty())
            return false;
        // The key names the holder first; when it holds no such line, one held the other way round goes.
        const QString a = gSelLine.section(u'-', 0, 0);
        const QString b = gSelLine.section(u'-', 1, 1);
        if (removeConnection(a, b) || removeConnection(b, a))
            return edited();
    }
    return false;
}

} // namespace mapEditing
