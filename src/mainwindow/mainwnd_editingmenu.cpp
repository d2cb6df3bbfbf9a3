// The Map menu's editing commands beyond adding and deleting items: duplicating, locking, reordering and
// the node-grouping and snapping switches.

#include "mainwindow/mainwnd.h"

#include "document/globalcode.h"
#include "document/uiservices.h"
#include "editor/duplicateitem.h"

#include <QAction>

void mainWnd::duplicateSelItem()
{
    globalCode::duplicateSelItem();
}

bool mainWnd::_SiteDuplicateItem_Action()
{
    duplicateSelItem();
    return false;
}

bool mainWnd::_SiteLockItems_Action()
{
    // The mark follows the flag at the next menu enabling.
    globalCode::gItemsLocked = !globalCode::gItemsLocked;
    return false;
}

bool mainWnd::_siteReorderItems_Action()
{
    globalCode::ui().showReorderWnd();
    return false;
}

namespace
{

// The switches change neither the map nor its changed flag, though the map file keeps them.
bool turnOver(bool &flag, QAction *item)
{
    flag = !flag;
    if (item)
        item->setChecked(flag);
    return false;
}

} // namespace

bool mainWnd::_MapNodeGrouping_Action()
{
    return turnOver(globalCode::gNodeGrouping, MapNodeGrouping());
}

bool mainWnd::_MapSnaptoGrid_Action()
{
    return turnOver(globalCode::gGridSnapActive, MapSnaptoGrid());
}

bool mainWnd::_MapSnapToItems_Action()
{
    return turnOver(globalCode::gSnapActive, MapSnapToItems());
}
