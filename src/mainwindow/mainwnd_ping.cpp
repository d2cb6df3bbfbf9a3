// The ping button of the network page, its time-out timer and the window's ICMP socket.

#include "mainwindow/mainwnd.h"

#include "ping/icmpsocket.h"
#include "ping/pingcommand.h"
#include "ping/pingview.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace
{

// The window as the ping sees it.
class WindowPing final : public PingView
{
  public:
    explicit WindowPing(mainWnd &window) : window_(window) {}

    QString caption() const override { return window_.pingBtn()->text(); }
    void setCaption(const QString &caption) override { window_.pingBtn()->setText(caption); }
    QString status() const override { return window_.pingStatusFld()->text(); }
    void setStatus(const QString &status) override { window_.pingStatusFld()->setText(status); }
    QString address() const override { return window_.ipAddressEF()->text(); }
    void startTimer() override { window_.TimeoutTimer()->start(); }
    void stopTimer() override { window_.TimeoutTimer()->stop(); }
    void pushButton() override { window_.pingBtn_Action(); }

  private:
    mainWnd &window_;
};

} // namespace

void mainWnd::makePing()
{
    pingView_ = std::make_unique<WindowPing>(*this);
    ping_ = std::make_unique<PingCommand>(*pingView_, *ICMPDataSocket_);
}

void mainWnd::pingBtn_Action()
{
    // A ping started here returns when it has ended; the window may have closed meanwhile, so nothing
    // of it is touched afterwards.
    ping_->buttonAction();
}

void mainWnd::TimeoutTimer_Action()
{
    ping_->timerAction();
}

void mainWnd::ICMPDataSocket_Error(int code)
{
    ping_->socketError(code);
}

void mainWnd::ICMPDataSocket_DataAvailable()
{
    ping_->dataAvailable();
}
