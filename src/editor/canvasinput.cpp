#include "editor/canvasinput.h"

#include "document/documentview.h"
#include "document/filecommands.h"
#include "document/globalcode.h"
#include "document/itemlifecycle.h"
#include "document/loadedflags.h"
#include "document/mapindex.h"
#include "document/textrules.h"
#include "document/typelists.h"
#include "document/uiservices.h"
#include "editor/canvaseditstate.h"
#include "editor/dragstep.h"
#include "editor/handscroll.h"
#include "editor/mapdamage.h"
#include "editor/mapeditview.h"
#include "editor/maphittest.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace mapEditing
{

using namespace globalCode;

namespace
{

QPoint scrollOffset()
{
    return QPoint(gPageXModifier, gPageYModifier);
}

ItemRef selectedItem()
{
    return gHilitedItem >= 0 && gHilitedItem < items.size() ? items.at(gHilitedItem) : nullptr;
}

int held(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A double click acts on the selected item, whichever item lies under the press. True when it opened the
// map a link item names in place of this one.
bool doubleClick(MapEditView &view)
{
    const ItemRef selected = selectedItem();
    if (!selected)
        return false;
    // Compared with the kind key that map files hold, which no translation changes.
    if (!vantor::sameText(selected->itemType, u"link")) {
        view.showMessagesFiltered(selected->itemTitle);
        return false;
    }
    mainWnd().saveProperties();
    return loadLinkedFile();
}

// The link gesture's end: the selected item holds the new connection to the item under the release,
// unless the two are already connected either way, or are one item.
void connectTo(int target)
{
    const ItemRef holder = selectedItem();
    if (!holder || target < 0 || target >= items.size() || !items.at(target))
        return;
    const itemTemplate &other = *items.at(target);
    if (other.itemID == holder->itemID)
        return;
    if (other.itemParent.contains(holder->itemID) || holder->itemParent.contains(other.itemID))
        return;
    holder->itemParent.append(other.itemID);
    mapIndex().invalidate();
    gDocumentChanged = true;
}

void handScrollStep(const CanvasEditState &state, MapEditView &view, int x, int y)
{
    const mapScroll::BarValues values =
        mapScroll::handScrollValues(state.gMouseScroll, state.gScrollBarPos, x, y);
    if (view.scrollBarEnabled(MapEditView::ScrollBar::horizontal))
        view.setScrollBarValue(MapEditView::ScrollBar::horizontal, values.horizontal);
    if (view.scrollBarEnabled(MapEditView::ScrollBar::vertical))
        view.setScrollBarValue(MapEditView::ScrollBar::vertical, values.vertical);
}

// The canvas the map is drawn on.
QSize canvasSize()
{
    return mainWnd().canvasState().canvas;
}

void itemDragStep(CanvasEditState &state, MapEditView &view, int x, int y)
{
    if (state.dragChildrenOf != gHilitedItem || state.dragChildrenAmong != items.size()) {
        state.dragChildren = mapDrag::childrenOf(items, gHilitedItem);
        state.dragChildrenOf = gHilitedItem;
        state.dragChildrenAmong = items.size();
    }
    // What the step moves: the item and, with node grouping, the children dragStep carries along.
    QList<int> moving{gHilitedItem};
    if (gNodeGrouping)
        moving << state.dragChildren;
    // The moved items, their lines and the guides as drawn before the step, and as drawn after it.
    QList<QRect> changed = mapDamage::itemParts(moving, scrollOffset(), canvasSize());
    // What the drag carries is drawn above the rest until the release.
    std::sort(moving.begin(), moving.end());
    gDraggedItems = moving;
    gSnapToX = gSnapToY = false;
    mapDrag::Settings settings;
    settings.snapToItems = gSnapActive;
    settings.snapToGrid = gGridSnapActive;
    settings.nodeGrouping = gNodeGrouping;
    settings.gridH = gGridPosH;
    settings.gridV = gGridPosV;
    settings.scroll = scrollOffset();
    settings.window = view.windowSize();
    settings.children = &state.dragChildren;
    const mapDrag::Input input{QPoint(x, y), QPoint(state.gXOffset, state.gYOffset),
                               QPoint(state.gPrevXLoc, state.gPrevYLoc)};
    const mapDrag::Move move = mapDrag::dragStep(items, gHilitedItem, input, settings);
    if (const ItemRef dragged = selectedItem();
        dragged && (move.position != QPoint(dragged->itemXLoc, dragged->itemYLoc) ||
                    (!move.children.isEmpty() && !move.childShift.isNull())))
        gDocumentChanged = true;
    mapDrag::applyMove(items, gHilitedItem, move);
    mapIndex().itemsChanged(moving);
    gSnapToX = move.snapToX;
    gSnapToY = move.snapToY;
    state.gPrevXLoc = move.position.x();
    state.gPrevYLoc = move.position.y();
    changed << mapDamage::itemParts(moving, scrollOffset(), canvasSize());
    mainWnd().redrawMapParts(changed);
}

} // namespace

void selectItem(int index)
{
    DocumentView &window = mainWnd();
    window.saveProperties();
    reloadItemPops();
    clearLoadedFlags();
    gSelectingItem = true;
    gHilitedItem = index;
    window.updateProperties();
    gSelectingItem = false;
    window.offScreenDraw();
}

bool mouseDown(CanvasEditState &state, MapEditView &view, int x, int y, bool command, bool contextual)
{
    // A press that no release followed (a declined one, or one whose release a context menu took) leaves
    // nothing behind: no armed drag, no link mode, no hand scrolling.
    state.gItemCanDrag = false;
    state.gUsingLinkLine = false;
    state.gMouseScroll.clear();
    state.dragChildrenOf = -1;
    gDraggedItems.clear();
    // A contextual press never starts a mode: its release goes to the context menu, not to the canvas.
    if (command && !contextual) {
        state.gMouseScroll = QString::number(x) + u'/' + QString::number(y);
        state.gScrollBarPos = QString::number(view.scrollBarValue(MapEditView::ScrollBar::horizontal)) +
                              u'/' + QString::number(view.scrollBarValue(MapEditView::ScrollBar::vertical));
        view.setCursor(MapEditView::Cursor::grabbingHand);
        return true;
    }

    gSelLine.clear();
    const int hit = mapHitTest::itemAt(items, scrollOffset(), x, y);
    if (hit < 0) {
        if (!gInLine.isEmpty())
            gSelLine = gInLine;
        else
            pressItemButton(state, view, x, y, !contextual);
        return true;
    }
    if (state.doubleClickWindow.isOpen()) {
        // The release of a press that opened another map belongs to no gesture on that map: declined, it
        // cannot mark the map just opened as changed.
        const bool replaced = doubleClick(view);
        return !contextual && !replaced;
    }
    if (hit != gHilitedItem)
        selectItem(hit);
    // A contextual press is declined, so no release would end a drag armed here.
    if (contextual)
        return false;
    const itemTemplate &item = *items.at(gHilitedItem);
    state.gXOffset = held(qint64(x) - item.itemXLoc);
    state.gYOffset = held(qint64(y) - item.itemYLoc);
    state.gItemCanDrag = true;
    state.gPrevXLoc = item.itemXLoc;
    state.gPrevYLoc = item.itemYLoc;
    return true;
}

void pressItemButton(CanvasEditState &state, MapEditView &view, int x, int y, bool mayLink)
{
    const ItemRef selected = selectedItem();
    if (!selected)
        return;
    switch (mapHitTest::buttonAt(*selected, scrollOffset(), x, y)) {
    case mapHitTest::ItemButton::create:
        newItem();
        mainWnd().offScreenDraw();
        break;
    case mapHitTest::ItemButton::link:
        if (!mayLink)
            break;
        if (items.size() < 2) {
            ui().beep();
            break;
        }
        state.gUsingLinkLine = true;
        view.lineOffscreenDraw(x, y);
        break;
    case mapHitTest::ItemButton::remove:
        deleteSelectedItem(false);
        break;
    case mapHitTest::ItemButton::none:
        break;
    }
}

void mouseDrag(CanvasEditState &state, MapEditView &view, int x, int y)
{
    if (!state.gMouseScroll.isEmpty())
        handScrollStep(state, view, x, y);
    else if (state.gItemCanDrag && !gItemsLocked)
        itemDragStep(state, view, x, y);
    else if (state.gUsingLinkLine)
        view.lineOffscreenDraw(x, y);
}

void mouseUp(CanvasEditState &state, MapEditView &view, int x, int y)
{
    const int target = mapHitTest::itemAt(items, scrollOffset(), x, y);
    if (state.gUsingLinkLine)
        connectTo(target);
    state.gUsingLinkLine = false;
    // The items a drag carried go back to their places among the others.
    gDraggedItems.clear();
    mainWnd().offScreenDraw();
    view.setCursor(MapEditView::Cursor::arrow);
    // After the redraw, which still shows the last drag step's snap guides.
    gSnapToX = gSnapToY = false;
    view.takeKeyboardFocus();
    state.gMouseScroll.clear();
    state.gItemCanDrag = false;
    // The release marks nothing itself: each step of the gesture that changed the map has marked it.
    state.doubleClickWindow.open();
    view.startDoubleClickTimer();
}

void mouseWheel(CanvasEditState &state, MapEditView &view, int angleX, int angleY, bool sideways)
{
    // The bars' line step, which the window gives them and never changes.
    constexpr int lineStep = 10;
    const mapScroll::BarValues change =
        mapScroll::wheelSteps(state.pendingWheel, angleX, angleY, sideways, lineStep);
    using Bar = MapEditView::ScrollBar;
    for (const auto &[bar, by] :
         {std::pair{Bar::horizontal, change.horizontal}, std::pair{Bar::vertical, change.vertical}}) {
        if (by != 0 && view.scrollBarEnabled(bar))
            view.setScrollBarValue(bar, held(qint64(view.scrollBarValue(bar)) + by));
    }
}

void mouseMove(MapEditView &view, int x, int y)
{
    mapHitTest::ItemButton over = mapHitTest::ItemButton::none;
    if (const ItemRef selected = selectedItem())
        over = mapHitTest::buttonAt(*selected, scrollOffset(), x, y);
    view.setCursor(over == mapHitTest::ItemButton::none ? MapEditView::Cursor::arrow
                                                        : MapEditView::Cursor::pointingFinger);
    view.showItemButtons(over);
    const QString before = gInLine;
    gInLine = mapHitTest::lineAt(mapIndex(), items, scrollOffset(), x, y);
    // The buttons, whose highlight may have changed, and the lines that were and are hovered.
    const QSize canvas = canvasSize();
    QList<QRect> changed = mapDamage::buttonParts(scrollOffset(), canvas);
    if (gInLine != before)
        changed << mapDamage::lineParts(before, scrollOffset(), canvas)
                << mapDamage::lineParts(gInLine, scrollOffset(), canvas);
    if (!changed.isEmpty())
        mainWnd().redrawMapParts(changed);
}

} // namespace mapEditing
