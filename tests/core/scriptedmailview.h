#pragma once

#include "mailbox/maildialogue.h"
#include "mailbox/mailview.h"

#include <QStringList>
#include <functional>
#include <optional>

// A window that records what the mail dialogue shows, and a time-out timer on a scripted clock.
class ScriptedMailView final : public MailView
{
  public:
    MailDialogue *dialogue = nullptr;
    QStringList statuses;
    QString status = QStringLiteral(" ");
    bool statusShown = false;
    bool wheelShown = false;
    bool getMailEnabled = true;
    bool completeEnabled = true;
    QStringList displayed; // each refill of the list: the id of the request to select, or ""
    qint64 clock = 0;
    std::optional<qint64> deadline;

    // Called with each status as it is set, before the dialogue goes on.
    std::function<void(const QString &)> onStatus;

    void setStatus(const QString &text) override
    {
        status = text;
        statuses << text;
        if (onStatus)
            onStatus(text);
    }
    void showStatus(bool shown) override { statusShown = shown; }
    void showWheel(bool shown) override { wheelShown = shown; }
    void enableGetMail(bool enabled) override { getMailEnabled = enabled; }
    void enableComplete(bool enabled) override { completeEnabled = enabled; }
    void displayMessages(const MessageRef &selected) override
    {
        displayed << (selected ? selected->id : QString());
    }
    void startTimer(int milliseconds) override { deadline = clock + milliseconds; }
    void stopTimer() override { deadline.reset(); }

    // Lets time pass: the timer fires once its period has run out.
    void advance(qint64 milliseconds)
    {
        clock += milliseconds;
        if (deadline && clock >= *deadline) {
            deadline.reset();
            dialogue->timerAction();
        }
    }
};
