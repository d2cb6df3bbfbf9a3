/*
 * Draws a vertical splitter bar and moves it, with its attached controls, either from code through
 * moveBy or by a mouse drag. The attach lists skip null and duplicate controls. allowed() clamps
 * each move against the minimum areas. During a drag only the bar moves; on release it goes back
 * to its start and moveBy applies the whole distance, so the controls change once and
 * splitterMoved is emitted at most once.
 */
#include "widgets/windowsplitter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>

WindowSplitter::WindowSplitter(QWidget *parent) : QWidget(parent)
{
    setCursor(Qt::SplitHCursor);
    setFocusPolicy(Qt::NoFocus);
}

void WindowSplitter::attachBefore(QWidget *control)
{
    if (control && !before_.contains(control))
        before_.append(control);
}

void WindowSplitter::attachAfter(QWidget *control)
{
    if (control && !after_.contains(control))
        after_.append(control);
}

void WindowSplitter::attachMoving(QWidget *control)
{
    if (control && !moving_.contains(control))
        moving_.append(control);
}

void WindowSplitter::setMinimumAreas(int before, int after)
{
    minimumBefore_ = std::max(0, before);
    minimumAfter_ = std::max(0, after);
}

// With minimumBefore_ 80 and the bar at x 100, a dx of -50 becomes -20; with the bar at x 60, it
// becomes 0.
int WindowSplitter::allowed(int dx) const
{
    // A bar that already stands beyond a limit may not go further, and is never pushed back by it.
    if (dx < 0 && minimumBefore_ > 0)
        dx = std::max(dx, std::min(0, minimumBefore_ - x()));
    const int room = parentWidget() ? parentWidget()->width() : 0;
    if (dx > 0 && minimumAfter_ > 0)
        dx = std::min(dx, std::max(0, room - minimumAfter_ - x()));
    return dx;
}

int WindowSplitter::moveBy(int dx)
{
    dx = allowed(dx);
    if (dx == 0)
        return 0;
    move(x() + dx, y());
    for (QWidget *control : before_)
        control->resize(control->width() + dx, control->height());
    for (QWidget *control : after_)
        control->setGeometry(control->x() + dx, control->y(), control->width() - dx, control->height());
    for (QWidget *control : moving_)
        control->move(control->x() + dx, control->y());
    emit splitterMoved(x(), y());
    return dx;
}

void WindowSplitter::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    option.state |= QStyle::State_Horizontal;
    QPainter painter(this);
    style()->drawControl(QStyle::CE_Splitter, &option, &painter, this);
}

void WindowSplitter::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    dragging_ = true;
    // The press point within the bar, so that on each move the bar's new x keeps that point under
    // the pointer.
    grabX_ = int(event->position().x());
    dragStartX_ = x();
}

void WindowSplitter::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragging_)
        return;
    // The bar alone follows the mouse; the controls follow when it is let go.
    const int wanted = x() + int(event->position().x()) - grabX_;
    move(dragStartX_ + allowed(wanted - dragStartX_), y());
}

void WindowSplitter::mouseReleaseEvent(QMouseEvent *event)
{
    if (!dragging_ || event->button() != Qt::LeftButton)
        return;
    dragging_ = false;
    const int dx = x() - dragStartX_;
    // moveBy moves the bar by dx from where it stands, so the bar goes back first; left where the
    // drag put it, it would travel twice the distance.
    move(dragStartX_, y());
    moveBy(dx);
}
