#include "editor/showselecteditem.h"

#include "document/documentview.h"
#include "document/globalcode.h"
#include "editor/mapeditview.h"
#include "render/pagegeometry.h"

namespace mapEditing
{

using namespace globalCode;

void showSelectedItem(MapEditView &view)
{
    if (view.layoutTabShown())
        return;
    view.showLayoutTab();
    if (gHilitedItem < 0 || gHilitedItem >= items.size() || !items.at(gHilitedItem))
        return;
    const itemTemplate &item = *items.at(gHilitedItem);
    // The icon with the frame 3 points around it and the create, link and delete buttons left of, right of
    // and below it; the title, centred over the icon, shows at least its middle.
    const qint64 x = item.itemXLoc, y = item.itemYLoc;
    const QSize canvas = mainWnd().canvasState().canvas;
    using Bar = MapEditView::ScrollBar;
    if (view.scrollBarEnabled(Bar::horizontal))
        view.setScrollBarValue(Bar::horizontal,
                               mapView::scrollValueShowing(gCurPageWidth, canvas.width(),
                                                           view.scrollBarValue(Bar::horizontal),
                                                           mapView::kScrollMaximum, x - 24, x + 72));
    if (view.scrollBarEnabled(Bar::vertical))
        view.setScrollBarValue(Bar::vertical,
                               mapView::scrollValueShowing(gCurPageHeight, canvas.height(),
                                                           view.scrollBarValue(Bar::vertical),
                                                           mapView::kScrollMaximum, y - 15, y + 72));
}

} // namespace mapEditing
