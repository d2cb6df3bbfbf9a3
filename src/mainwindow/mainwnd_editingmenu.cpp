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

// The switches change neither the map nor its changed flag, though the map file keeps them.

bool mainWnd::_MapNodeGrouping_Action()
{
    globalCode::gNodeGrouping = !globalCode::gNodeGrouping;
    if (QAction *item = MapNodeGrouping())
        item->setChecked(globalCode::gNodeGrouping);
    return false;
}

bool mainWnd::_MapSnaptoGrid_Action()
{
    globalCode::gGridSnapActive = !globalCode::gGridSnapActive;
    if (QAction *item = MapSnaptoGrid())
        item->setChecked(globalCode::gGridSnapActive);
    return false;
}

bool mainWnd::_MapSnapToItems_Action()
{
    globalCode::gSnapActive = !globalCode::gSnapActive;
    if (QAction *item = MapSnapToItems())
        item->setChecked(globalCode::gSnapActive);
    return false;
}
