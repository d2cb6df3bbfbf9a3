#pragma once

#include <QList>
#include <QWidget>

// A vertical splitter bar between controls that stand side by side. Dragging it moves it across; when it
// is let go, the controls attached before it widen or narrow with it, those attached after it move their
// left edge with it and take the rest, and the moving ones follow it at their size; the bar stays within
// the minimum areas. It then reports its new place.
class WindowSplitter : public QWidget
{
    Q_OBJECT

  public:
    explicit WindowSplitter(QWidget *parent);

    // Controls left of the bar, whose right edge follows it, and right of it, whose left edge follows it.
    void attachBefore(QWidget *control);
    void attachAfter(QWidget *control);
    // A control right of the bar that moves with it and keeps its size.
    void attachMoving(QWidget *control);
    QList<QWidget *> controlsBefore() const { return before_; }
    QList<QWidget *> controlsAfter() const { return after_; }
    QList<QWidget *> controlsMoving() const { return moving_; }

    // The least distance from the container's left edge to the bar, and from the bar to the container's
    // right edge; 0 for no limit.
    void setMinimumAreas(int before, int after);
    int minimumBefore() const { return minimumBefore_; }
    int minimumAfter() const { return minimumAfter_; }

    // Moves the bar by dx points, within the minimum areas, taking the attached controls along. The
    // distance it moved.
    int moveBy(int dx);

  signals:
    // The bar has moved to x, y in its container.
    void splitterMoved(int x, int y);

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    int allowed(int dx) const;

    QList<QWidget *> before_;
    QList<QWidget *> after_;
    QList<QWidget *> moving_;
    int minimumBefore_ = 0;
    int minimumAfter_ = 0;
    int grabX_ = 0;
    int dragStartX_ = 0;
    bool dragging_ = false;
};
