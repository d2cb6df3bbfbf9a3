#include "settings/pageshrink.h"

#include "document/documentview.h"
#include "document/globalcode.h"
#include "document/itemlifecycle.h"
#include "document/mapindex.h"

#include <cmath>
#include <limits>

namespace globalCode
{

namespace
{
// The position 50 points inside an edge: whole points, rounded down so the item ends inside.
int insideEdge(double edge)
{
    const double position = std::floor(edge - 50);
    return int(std::max(std::min(position, double(std::numeric_limits<int>::max())), 0.0));
}

void selectRoot()
{
    gCanChangePageSize = true;
    gHilitedItem = 0;
    mainWnd().offScreenDraw();
}
} // namespace

bool outsideDesiredPage(int itemXLoc, int itemYLoc)
{
    return double(itemXLoc) + 50 > gDesiredPageWidth || double(itemYLoc) + 50 > gDesiredPageHeight;
}

void chooseResizeWarning(const QString &choice)
{
    gResizeWarningResult = choice;
    if (choice == u"move" || choice == u"delete")
        gDocumentChanged = true;
}

void resizeMoveItem()
{
    for (const ItemRef &item : std::as_const(items)) {
        if (double(item->itemXLoc) + 50 > gDesiredPageWidth)
            item->itemXLoc = insideEdge(gDesiredPageWidth);
        if (double(item->itemYLoc) + 50 > gDesiredPageHeight)
            item->itemYLoc = insideEdge(gDesiredPageHeight);
    }
    mapIndex().invalidate();
    selectRoot();
}

void resizeDeleteItem()
{
    // From the last item down, so a removal never moves an item not yet judged.
    const qsizetype before = items.size();
    for (qsizetype index = items.size() - 1; index >= 1; --index) {
        const ItemRef &item = items.at(index);
        if (outsideDesiredPage(item->itemXLoc, item->itemYLoc))
            deleteItem(int(index));
    }
    if (items.size() != before)
        mainWnd().itemsRemoved();
    selectRoot();
}

} // namespace globalCode
