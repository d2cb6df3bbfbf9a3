#pragma once

#include <QWidget>

class QTimer;

// A small spinning wheel that shows work under way; it turns while it is shown.
class ProgressWheel : public QWidget
{
    Q_OBJECT

  public:
    explicit ProgressWheel(QWidget *parent);

    bool isTurning() const;

  protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

  private:
    QTimer *timer_ = nullptr;
    int step_ = 0;
};
