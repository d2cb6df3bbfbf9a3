#pragma once

#include "editor/maphittest.h"

#include <QSize>
#include <QString>

// What the map editing asks of the main window beyond the document view: cursors, the item buttons'
// pictures, the scroll bars, the rubber band, the tabs and the keyboard focus. The window implements it;
// tests record the calls.
class MapEditView
{
  public:
    enum class Cursor { arrow, pointingFinger, grabbingHand };
    enum class ScrollBar { horizontal, vertical };

    virtual ~MapEditView() = default;

    virtual void setCursor(Cursor cursor) = 0;
    // The item buttons' pictures: the highlighted one for button, the plain ones for the others.
    virtual void showItemButtons(mapHitTest::ItemButton highlighted) = 0;
    virtual int scrollBarValue(ScrollBar bar) = 0;
    virtual bool scrollBarEnabled(ScrollBar bar) = 0;
    // Sets a bar's value, held to its range; a change moves the map through the bar's own handler.
    virtual void setScrollBarValue(ScrollBar bar, int value) = 0;
    // The main window's content size, which the drag's bounds follow.
    virtual QSize windowSize() = 0;
    // The map with the rubber band from the selected item to the canvas point (x, y).
    virtual void lineOffscreenDraw(int x, int y) = 0;
    // Shows the messages tab, then filters its list by the text.
    virtual void showMessagesFiltered(const QString &filter) = 0;
    // The window itself takes the keyboard, so keys typed next reach the map.
    virtual void takeKeyboardFocus() = 0;
    // Starts the double-click timer, which closes the double-click window when it fires.
    virtual void startDoubleClickTimer() = 0;
    virtual bool layoutTabShown() = 0;
    // Brings the layout tab to the front, as a click on it does.
    virtual void showLayoutTab() = 0;
};
