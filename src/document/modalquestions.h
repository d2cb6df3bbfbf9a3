#pragma once

#include <QObject>

// The modal questions asked through globalCode::ui() that still wait for their answer: every message box,
// save prompt, chooser, print dialog and modal dialog of UiServices counts from its call until it returns,
// whichever services are installed. A mail dialogue counts the same way while it runs, since it stores into
// the map it was started on. Work that must not run under an open question (replacing the map a dialog was
// opened on) waits until the last one is answered.
class ModalQuestions : public QObject
{
    Q_OBJECT

  public:
    static ModalQuestions &instance();

    // How many are open now; a question asked while another is open counts as one more.
    int open() const { return open_; }

    // Counts one question as open for as long as it lives.
    class Asking
    {
      public:
        Asking();
        ~Asking();
        Asking(const Asking &) = delete;
        Asking &operator=(const Asking &) = delete;
    };

  signals:
    // The last open question has been answered: none is open any more. Emitted before the code that asked
    // it goes on, so a listener that wants to act after that posts its work to the event loop.
    void allAnswered();

  private:
    ModalQuestions() = default;
    int open_ = 0;
};
