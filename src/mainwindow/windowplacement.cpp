#include "mainwindow/windowplacement.h"

#include <algorithm>

namespace windowPlacement
{

namespace
{

// One direction: the content's length, no smaller than minimum, shrunk until content and margins fit
// room; then the frame's start, as near to wanted as keeps its end within the area, never before start.
struct Side {
    int start = 0;
    int length = 0;
};

Side placeSide(int wanted, int content, int margins, int minimum, int start, int room)
{
    Side side;
    side.length = std::max(std::min(content, room - margins), std::min(minimum, content));
    const int frame = side.length + margins;
    side.start = std::max(std::min(wanted, start + room - frame), start);
    return side;
}

} // namespace

Placement place(QPoint wanted, QSize content, QMargins margins, QSize minimum, QRect available)
{
    if (available.isEmpty())
        return {wanted, content};
    const Side across = placeSide(wanted.x(), content.width(), margins.left() + margins.right(),
                                  minimum.width(), available.left(), available.width());
    const Side down = placeSide(wanted.y(), content.height(), margins.top() + margins.bottom(),
                                minimum.height(), available.top(), available.height());
    return {QPoint(across.start, down.start), QSize(across.length, down.length)};
}

} // namespace windowPlacement
