#pragma once

#include "mailbox/mailmethods.h"

#include <QString>

// What a mail dialogue asks of the window it runs in: the Messages tab's status text and progress wheel,
// its get-mail and complete buttons, the message list, and the time-out timer.
class MailView
{
  public:
    virtual ~MailView() = default;

    virtual void setStatus(const QString &text) = 0;
    // Shows or hides the status text; a hidden one keeps its text.
    virtual void showStatus(bool shown) = 0;
    // The progress wheel turns while it is shown.
    virtual void showWheel(bool shown) = 0;
    virtual void enableGetMail(bool enabled) = 0;
    virtual void enableComplete(bool enabled) = 0;
    // Lists the requests anew, as the Messages tab's Filter text selects them. A given selected request is
    // the one selected afterwards (none when the list does not show it); without one, the request
    // selected before stays selected while it shows.
    virtual void displayMessages(const MessageRef &selected) = 0;
    // The time-out: one single-shot period from now, replacing any period that runs.
    virtual void startTimer(int milliseconds) = 0;
    virtual void stopTimer() = 0;
};
