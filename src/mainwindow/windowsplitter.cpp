/*
 * A vertical bar that resizes the controls on either side of it: the controls attached before it
 * widen or narrow as it moves, and the controls after it shift and take up the rest, each kept at
 * or above its minimum width. While the mouse drags, only the bar moves. On release, moveBy
 * applies the whole move to the bar and the controls at once.
 */
#include "mainwindow/windowsplitter.h"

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
    // Null and already attached controls are ignored, so one move never resizes a control twice.
    if (control && !before_.contains(control))
        before_.append(control);
}

void WindowSplitter::attachAfter(QWidget *control)
{
    if (control && !after_.contains(control))
        after_.append(control);
}

void WindowSplitter::setMinimumAreas(int before, int after)
{
    minimumBefore_ = std::max(0, before);
    minimumAfter_ = std::max(0, after);
}

// Clamps dx so that each control keeps its minimum. A control before the bar that is 150 wide with
// a minimum of 100 allows no less than -50; a control after it that is 200 wide with a minimum of
// 120 allows no more than 80.
int WindowSplitter::allowed(int dx) const
{
    for (const QWidget *control : before_)
        dx = std::max(dx, minimumBefore_ - control->width());
    for (const QWidget *control : after_)
        dx = std::min(dx, control->width() - minimumAfter_);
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
    // The bar goes back to where the drag began, because moveBy adds dx to the current position;
    // bar and controls then move together by the whole distance.
    move(dragStartX_, y());
    moveBy(dx);
}
