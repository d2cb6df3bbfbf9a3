#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window goes on the screen: plain arithmetic on its frame and the screen's available area, so
// the rule is tested without a window manager.
namespace windowPlacement
{

struct Placement {
    QPoint frame;  // the frame's top-left corner, title bar included
    QSize content; // the content area's size
    bool operator==(const Placement &) const = default;
};

// A window whose content area is content large, with margins between the content area's edges and the
// frame's (title bar, borders, menu bar), placed as near to wanted (the frame's top-left corner) as keeps
// its whole frame within available, so that the title bar can always be reached. A frame larger than
// available is made smaller, down to the content's minimum; one larger still starts at available's
// top-left corner. An empty available area places nothing: the window stays as wanted.
Placement place(QPoint wanted, QSize content, QMargins margins, QSize minimum, QRect available);

} // namespace windowPlacement
