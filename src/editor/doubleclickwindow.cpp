#include "editor/doubleclickwindow.h"

#include "document/clocksource.h"

// Counts the window open while open_ is set and fewer than kLength milliseconds have passed since
// open().
void DoubleClickWindow::open()
{
    open_ = true;
    openedAt_ = globalCode::steadyMilliseconds();
}

void DoubleClickWindow::close()
{
    open_ = false;
}

bool DoubleClickWindow::isOpen() const
{
    return open_ && globalCode::steadyMilliseconds() - openedAt_ < kLength;
}
