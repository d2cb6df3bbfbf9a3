/*
 * Stands in for the editor's window. Cursor, button, scroll and drawing requests become text lines
 * in calls, and the sizes, bar states and layout-tab flag it answers with are plain fields a test
 * sets beforehand.
 */
#pragma once

#include "editor/mapeditview.h"

#include <QStringList>
#include <algorithm>

// The main window as the map editing sees it, recording what is asked of it as "call:argument" lines.
// Its scroll bars run from 0 to 100 and hold a value to that range, as the window's do.
class RecordingEditView final : public MapEditView
{
  public:
    // Grows with every recorded request until a test empties it; EditingTest::clearCalls does so.
    QStringList calls;
    // Indexed by the integer value of ScrollBar, as barsEnabled is.
    int bars[2] = {0, 0};
    bool barsEnabled[2] = {true, true};
    // The size windowSize() answers with until a test changes it.
    QSize window{700, 525};
    bool layoutTab = true;

    void setCursor(Cursor cursor) override
    {
        // Indexed by the cursor's integer value, so the order must follow the Cursor enumeration.
        static const char *const names[] = {"arrow", "pointingFinger", "grabbingHand"};
        calls << QStringLiteral("cursor:") + QLatin1String(names[int(cursor)]);
    }
    void showItemButtons(mapHitTest::ItemButton highlighted) override
    {
        // Indexed by the button's integer value, so the order must follow ItemButton.
        static const char *const names[] = {"none", "create", "link", "remove"};
        calls << QStringLiteral("buttons:") + QLatin1String(names[int(highlighted)]);
    }
    int scrollBarValue(ScrollBar bar) override { return bars[int(bar)]; }
    bool scrollBarEnabled(ScrollBar bar) override { return barsEnabled[int(bar)]; }
    void setScrollBarValue(ScrollBar bar, int value) override
    {
        // Only the stored value is clamped: asking for 130 stores 100 but records
        // "setScrollBar:horizontal:130", so tests can see the requested value.
        bars[int(bar)] = std::clamp(value, 0, 100);
        calls << QStringLiteral("setScrollBar:%1:%2")
                     .arg(bar == ScrollBar::horizontal ? "horizontal" : "vertical")
                     .arg(value);
    }
    QSize windowSize() override { return window; }
    void lineOffscreenDraw(int x, int y) override
    {
        calls << QStringLiteral("lineOffscreenDraw:%1,%2").arg(x).arg(y);
    }
    void showMessagesFiltered(const QString &filter) override { calls << "showMessagesFiltered:" + filter; }
    void takeKeyboardFocus() override { calls << "takeKeyboardFocus"; }
    void startDoubleClickTimer() override { calls << "startDoubleClickTimer"; }
    bool layoutTabShown() override { return layoutTab; }
    void showLayoutTab() override
    {
        calls << "showLayoutTab";
        // Later calls to layoutTabShown() then answer true.
        layoutTab = true;
    }
};
