/*
 * Passes a QWidget's paint, mouse, wheel, context-menu and tooltip events to std::function
 * handlers that the window assigns, each called only when set. A left-button down that mouseDown
 * accepts sets tracking_, which sends later moves to mouseDrag and the left release to mouseUp
 * before it is cleared. contextualClick_ and commandClick_ hold only during the mouseDown call.
 */
#include "widgets/canvas.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>
#include <QToolTip>
#include <QWheelEvent>

Canvas::Canvas(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
}

bool Canvas::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *rest = static_cast<QHelpEvent *>(event);
        // The first area holding the pointer wins, and its tip stays only while the pointer is
        // inside that area.
        for (const ToolTip &tip : std::as_const(toolTips_)) {
            if (tip.area.contains(rest->pos())) {
                // Plain text: a value from a map file that looks like markup shows as written.
                QToolTip::showText(rest->globalPos(),
                                   Qt::convertFromPlainText(tip.text, Qt::WhiteSpaceNormal), this, tip.area);
                return true;
            }
        }
        // No area matches, so any shown tip is hidden and the event is not passed to
        // QWidget::event.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    const bool handled = QWidget::event(event);
    // A screen change and a scale change may both alter the device pixel ratio; the second event
    // exists only from Qt 6.6.
    bool ratioMayChange = event->type() == QEvent::ScreenChangeInternal;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    ratioMayChange = ratioMayChange || event->type() == QEvent::DevicePixelRatioChange;
#endif
    if (ratioMayChange && pixelRatioChange)
        pixelRatioChange();
    return handled;
}

void Canvas::paintEvent(QPaintEvent *)
{
    if (!paint)
        return;
    QPainter painter(this);
    paint(painter);
}

void Canvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    const QPoint at = event->position().toPoint();
    // These are set before mouseDown so that its handler can ask isContextualClick and
    // isCommandClick, and they are cleared right after it. A right click reaches mouseDown but
    // never starts tracking.
    contextualClick_ = event->button() == Qt::RightButton;
    commandClick_ = event->modifiers().testFlag(Qt::ControlModifier);
    tracking_ = mouseDown && mouseDown(at.x(), at.y()) && !contextualClick_;
    contextualClick_ = commandClick_ = false;
}

void Canvas::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    // While the left button is held, moves go to mouseDrag only for a tracked press, and to no
    // handler otherwise.
    if (tracking_ && (event->buttons() & Qt::LeftButton)) {
        if (mouseDrag)
            mouseDrag(at.x(), at.y());
    } else if (!(event->buttons() & Qt::LeftButton) && mouseMove) {
        mouseMove(at.x(), at.y());
    }
}

void Canvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (!tracking_ || event->button() != Qt::LeftButton)
        return;
    tracking_ = false;
    const QPoint at = event->position().toPoint();
    if (mouseUp)
        mouseUp(at.x(), at.y());
}

void Canvas::leaveEvent(QEvent *)
{
    if (mouseExit)
        mouseExit();
}

void Canvas::wheelEvent(QWheelEvent *event)
{
    const QPoint at = event->position().toPoint();
    // As the system delivers it: a desktop set to natural scrolling has turned it already.
    const QPoint angle = event->angleDelta();
    const bool sideways = event->modifiers().testFlag(Qt::ShiftModifier);
    // An ignored wheel event goes on to the parent widget.
    if (mouseWheel && mouseWheel(at.x(), at.y(), angle.x(), angle.y(), sideways))
        event->accept();
    else
        event->ignore();
}

void Canvas::contextMenuEvent(QContextMenuEvent *event)
{
    if (!constructContextualMenu)
        return;
    QMenu menu(this);
    // The menu is skipped only when the handler returns false and leaves it empty.
    if (!constructContextualMenu(menu, event->pos().x(), event->pos().y()) && menu.isEmpty())
        return;
    QAction *chosen = menu.exec(event->globalPos());
    if (chosen && contextualMenuAction)
        contextualMenuAction(chosen);
}
