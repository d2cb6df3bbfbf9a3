#pragma once

#include <QString>

// What the ping asks of the window it runs in: the ping button's caption, which is the ping's state, the
// status line, the address field, the time-out timer, and pushing the button from code.
class PingView
{
  public:
    virtual ~PingView() = default;

    virtual QString caption() const = 0;
    virtual void setCaption(const QString &caption) = 0;
    virtual QString status() const = 0;
    virtual void setStatus(const QString &status) = 0;
    // The address field's text as it stands now.
    virtual QString address() const = 0;
    // The time-out timer: one tick a second while on.
    virtual void startTimer() = 0;
    virtual void stopTimer() = 0;
    // Runs the ping button's action as a click does.
    virtual void pushButton() = 0;
};
