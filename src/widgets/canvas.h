#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>

class QAction;
class QMenu;
class QPainter;

// A canvas: a plain drawing area whose painting and mouse input are handed to the window's handlers. Each
// paint starts from its container's background, which shows wherever the handler draws nothing.
// A mouse-down that its handler answers with true is followed by drag events while the button is held
// and by one up event; other moves are plain mouse moves. A contextual click (right button) asks for a
// context menu, which its handlers fill and act on; its release belongs to the menu, so no drag or up
// event follows it. The middle button is no click on the canvas. A turn of the mouse wheel goes to the
// wheel handler, which scrolls. Areas of the canvas may carry a tooltip of plain text each.
class Canvas : public QWidget
{
    Q_OBJECT

  public:
    explicit Canvas(QWidget *parent);

    // True while the mouse-down being handled is a contextual click.
    bool isContextualClick() const { return contextualClick_; }
    // True while the mouse-down being handled came with the Command key (Ctrl) held.
    bool isCommandClick() const { return commandClick_; }

    std::function<void(QPainter &)> paint;
    std::function<bool(int x, int y)> mouseDown;
    std::function<void(int x, int y)> mouseDrag;
    std::function<void(int x, int y)> mouseUp;
    std::function<void(int x, int y)> mouseMove;
    std::function<void()> mouseExit;
    // The wheel's turn in eighths of a degree; sideways while Shift is held. True when it was taken.
    std::function<bool(int x, int y, int deltaX, int deltaY, bool sideways)> mouseWheel;
    // Fills the context menu; true shows it. The chosen item goes to contextualMenuAction.
    std::function<bool(QMenu &menu, int x, int y)> constructContextualMenu;
    std::function<bool(QAction *chosen)> contextualMenuAction;
    // The canvas is now on another screen, or its screen's scale changed: its device pixel ratio may differ.
    std::function<void()> pixelRatioChange;

    // The areas that show a tooltip, and their texts; they replace those set before.
    struct ToolTip {
        QRect area;
        QString text;
    };
    void setToolTips(const QList<ToolTip> &toolTips) { toolTips_ = toolTips; }

  protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

  private:
    QList<ToolTip> toolTips_;
    bool tracking_ = false;
    bool contextualClick_ = false;
    bool commandClick_ = false;
};
