#pragma once

#include "editor/doubleclickwindow.h"
#include "editor/handscroll.h"

#include <QList>
#include <QString>

// What the map canvas remembers between a press, the drag events and the release: the main window's
// editing properties. A new window starts from these values.
struct CanvasEditState {
    // A press on an item armed dragging it; every press disarms it first, every release ends it.
    bool gItemCanDrag = false;
    // Link mode: the link button was pressed and the rubber band follows the mouse until the release.
    bool gUsingLinkLine = false;
    // Grab offset: the press position (canvas) less the selected item's page position.
    int gXOffset = 0;
    int gYOffset = 0;
    // The selected item's page position at the press, then after each drag step.
    int gPrevXLoc = 0;
    int gPrevYLoc = 0;
    // Hand scrolling: the press position as "x/y"; empty when not hand scrolling.
    QString gMouseScroll;
    // The scroll bars' values at that press as "horizontal/vertical".
    QString gScrollBarPos;
    // Turns of the mouse wheel too small to scroll yet, per bar.
    mapScroll::BarValues pendingWheel;
    // The children of the item the press armed for dragging, worked out at its first drag step for a list of
    // that many items (a drag changes no connection); every press forgets them.
    QList<int> dragChildren;
    int dragChildrenOf = -1;
    qsizetype dragChildrenAmong = -1;
    // Opened by every release; a press on an item inside it is a double click.
    DoubleClickWindow doubleClickWindow;
};
