// The Messages tab's get-mail button, the mail time-out timer and the window's mail socket.

#include "mainwindow/mainwnd.h"

#include "mailbox/maildialogue.h"
#include "mailbox/mailview.h"
#include "mainwindow/bevelbutton.h"
#include "mainwindow/progresswheel.h"

#include <QLabel>
#include <QTimer>

namespace
{

// The window as the mail dialogues see it.
class WindowMail final : public MailView
{
  public:
    explicit WindowMail(mainWnd &window) : window_(window) {}

    void setStatus(const QString &text) override { window_.messageStatusFld()->setText(text); }
    void showStatus(bool shown) override { window_.messageStatusFld()->setVisible(shown); }
    void showWheel(bool shown) override { window_.messageArrows()->setVisible(shown); }
    void enableGetMail(bool enabled) override { window_.messagesBtn()->setEnabled(enabled); }
    void enableComplete(bool enabled) override { window_.completeMessageBtn()->setEnabled(enabled); }
    void displayMessages(const QString &filter) override { window_.displayMessages(filter); }
    void startTimer(int milliseconds) override { window_.mailTimer()->start(milliseconds); }
    void stopTimer() override { window_.mailTimer()->stop(); }

  private:
    mainWnd &window_;
};

} // namespace

void mainWnd::makeMail()
{
    mailView_ = std::make_unique<WindowMail>(*this);
    mail_ = std::make_unique<MailDialogue>(*mailView_, *mailSocket_);
}

void mainWnd::messagesBtn_Action()
{
    mail_->getMailAction();
}

void mainWnd::mailTimer_Action()
{
    mail_->timerAction();
}

void mainWnd::mailSocket_Error()
{
    mail_->socketError();
}

void mainWnd::mailSocket_DataAvailable()
{
    mail_->dataAvailable();
}
