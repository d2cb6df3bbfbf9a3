#pragma once

#include <QList>
#include <QPoint>
#include <QSize>
#include <memory>

struct itemTemplate;
using ItemRef = std::shared_ptr<itemTemplate>;

// One step of dragging the selected item with the mouse: where it goes after snapping to other items and
// to the grid and after the bounds of the window, and how far its children move with it. Reads only what it
// is given, so the rules are tested without a window.
namespace mapDrag
{

// The switches and the view a step follows.
struct Settings {
    bool snapToItems = false;
    bool snapToGrid = false;
    bool nodeGrouping = false;
    QList<int> gridH; // ascending grid positions for x; empty: no grid snapping
    QList<int> gridV;
    QPoint scroll; // the scroll offsets, zero or negative
    QSize window;  // the main window's content size, which the bounds follow
    // The selected item's children as childrenOf gives them, when the caller knows them already.
    const QList<int> *children = nullptr;
};

// The mouse and what the press left behind.
struct Input {
    QPoint mouse;      // canvas position
    QPoint grabOffset; // press position less the item's page position at the press
    QPoint previous;   // the item's page position after the previous step, or at the press
};

struct Move {
    QPoint position;      // the selected item's new page position, also the next step's previous
    QList<int> children;  // indexes of the items that move along, ascending
    QPoint childShift;    // how far each of them moves
    bool snapToX = false; // x was pulled onto another item's x
    bool snapToY = false;
};

// The items whose connections name the item at index, each once, in ascending index order. The item itself
// is never among them, even where a map file connects it to itself.
QList<int> childrenOf(const QList<ItemRef> &items, int index);

// The step for the item at selected. Its children are carried only with node grouping on; they are not
// snap targets then, and are neither snapped nor bounded themselves.
Move dragStep(const QList<ItemRef> &items, int selected, const Input &input, const Settings &settings);

// Puts the step's positions into the items.
void applyMove(const QList<ItemRef> &items, int selected, const Move &move);

} // namespace mapDrag
