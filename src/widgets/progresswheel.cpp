/*
 * Draws spokes around the widget's centre and advances them on a 100 ms timer that runs only while
 * the widget is shown; each tick moves the darkest spoke one place and repaints.
 */
#include "widgets/progresswheel.h"

#include <QPainter>
#include <QTimer>
#include <QtMath>

namespace
{
constexpr int kSpokes = 8;
}

ProgressWheel::ProgressWheel(QWidget *parent) : QWidget(parent), timer_(new QTimer(this))
{
    setFocusPolicy(Qt::NoFocus);
    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, [this] {
        step_ = (step_ + 1) % kSpokes;
        update();
    });
}

bool ProgressWheel::isTurning() const
{
    return timer_->isActive();
}

void ProgressWheel::showEvent(QShowEvent *)
{
    timer_->start();
}

void ProgressWheel::hideEvent(QHideEvent *)
{
    timer_->stop();
}

void ProgressWheel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    // This is half the shorter side less one pixel, so the round-capped two-pixel lines stay
    // inside the widget; the spokes fill the outer half of that radius.
    const double outer = std::min(width(), height()) / 2.0 - 1;
    const double inner = outer / 2;
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
        // The spoke at the wheel's step is the darkest; the others fade behind it.
        const int age = (step_ - spoke + kSpokes) % kSpokes;
        // Alpha falls by 28 per step of age: the newest spoke draws at 255, and the oldest, seven
        // steps behind, at 59.
        painter.setPen(QPen(QColor(60, 60, 60, 255 - age * 28), 2, Qt::SolidLine, Qt::RoundCap));
        const double angle = 2 * M_PI * spoke / kSpokes;
        const QPointF direction(std::cos(angle), std::sin(angle));
        painter.drawLine(centre + direction * inner, centre + direction * outer);
    }
}
