// The ping in the real window with the real ICMP socket: a reply from 127.0.0.1, the write-back and the
// closing window ending a running ping.

#include "panelfixture.h"
#include "testdatacopy.h"

#include "document/mapfile.h"
#include "ping/icmpsocket.h"
#include "widgets/tabpanel.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <cerrno>

namespace
{

using namespace globalCode;

class PingWindowTest : public PanelTest
{
  protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        item(ws)->ipAddress = "127.0.0.1";
        select(ws);
        w->networkBBtn()->click();
    }
    bool socketOpen() const { return w->ICMPDataSocket()->Handle() >= 0; }
};

TEST_F(PingWindowTest, ALoopbackPingShowsItsRoundTrip)
{
    if (!socketOpen())
        GTEST_SKIP()
            << "this system gives the process no ICMP socket (see /proc/sys/net/ipv4/ping_group_range)";
    // However the reply goes, the ping ends within its time-out; the bound keeps a lost reply from
    // holding the test for eleven seconds.
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, w, [this] {
        if (w->pingBtn()->text() == "Stop")
            w->pingBtn()->click();
    });
    bound.start(5000);
    w->pingBtn()->click();
    EXPECT_TRUE(
        QRegularExpression("^Last ping:  \\d*\\.\\d\\d ms$").match(w->pingStatusFld()->text()).hasMatch())
        << w->pingStatusFld()->text().toStdString();
    EXPECT_EQ(w->pingBtn()->text(), "Ping");
    EXPECT_FALSE(w->TimeoutTimer()->isActive());
}

TEST_F(PingWindowTest, AnEmptyAddressIsRefusedAtOnce)
{
    w->ipAddressEF()->clear();
    w->pingBtn()->click();
    EXPECT_EQ(w->pingStatusFld()->text(), "Invalid IP address");
    EXPECT_EQ(w->pingBtn()->text(), "Ping");
    EXPECT_FALSE(w->TimeoutTimer()->isActive());
}

TEST_F(PingWindowTest, ATabSwitchDuringAPingEndsIt)
{
    QTimer::singleShot(0, w, [this] {
        EXPECT_EQ(w->pingBtn()->text(), "Stop");
        EXPECT_TRUE(w->TimeoutTimer()->isActive());
        EXPECT_EQ(w->pingStatusFld()->text(), "Pinging 127.0.0.1 (10)");
        w->infoTabs()->setValue(1);
    });
    w->pingBtn()->click();
    EXPECT_EQ(w->pingBtn()->text(), "Ping");
    EXPECT_FALSE(w->TimeoutTimer()->isActive());
    EXPECT_EQ(w->pingStatusFld()->text(), "No ping active.");
}

// The status of a failed ping names the system's reason after the code; the longest reasons the socket
// gives show whole beside the button, on as many lines as they take.
TEST_F(PingWindowTest, AnErrorShowsWholeWithTheSystemsReason)
{
    QLabel *status = w->pingStatusFld();
    for (const int reason : {EPERM, EACCES, EAFNOSUPPORT, ENETUNREACH, EMFILE, ESOCKTNOSUPPORT}) {
        const QString text = "Error: -1 (" + qt_error_string(reason) + ")";
        SCOPED_TRACE(text.toStdString());
        status->setText(text);
        EXPECT_LE(status->heightForWidth(status->width()), status->height());
        ASSERT_EQ(status->parentWidget(), static_cast<QWidget *>(w->GroupBox3()));
        EXPECT_LE(status->geometry().bottom(), w->GroupBox3()->contentsRect().bottom());
    }
}

// The entry writes the panel back, which ends the running ping; it then starts no new one, as the ping
// button's own press would not.
TEST_F(PingWindowTest, PingFromTheContextMenuOnTheItemBeingPingedEndsThatPing)
{
    QString captionAfter, statusAfter;
    QTimer::singleShot(0, w, [&] {
        EXPECT_EQ(w->pingBtn()->text(), "Stop");
        QAction entry(localization::kButtonPing());
        w->drawingCanvas_ContextualMenuAction(&entry);
        captionAfter = w->pingBtn()->text();
        statusAfter = w->pingStatusFld()->text();
    });
    w->pingBtn()->click();
    EXPECT_EQ(captionAfter, "Ping");
    EXPECT_EQ(statusAfter, "No ping active.");
    EXPECT_EQ(w->controlsPanel()->value(), 3);
    EXPECT_FALSE(w->TimeoutTimer()->isActive());
}

// Closing the window inside the ping's loop ends the ping first; the window is then deleted while the
// handler that started the ping is still running, which must touch nothing of it afterwards. Quitting
// closes the window the same way, without its close handling.
TEST_F(PingWindowTest, ClosingTheWindowOrQuittingDuringAPingEndsItCleanly)
{
    for (const bool quitting : {false, true}) {
        SCOPED_TRACE(quitting ? "quit" : "close");
        if (!w) {
            ASSERT_TRUE(openRoutine(testDataCopy(QStringLiteral("seed-current.vnt"))));
            w = ::mainWnd::instance();
            w->networkBBtn()->click();
            w->ipAddressEF()->setText("127.0.0.1");
        }
        gDocumentChanged = false;
        QPointer<::mainWnd> window = w;
        QPointer<ICMPSocket> socket = w->ICMPDataSocket();
        bool closedInsideThePing = false;
        QTimer::singleShot(0, [&] {
            closedInsideThePing = window->pingBtn()->text() == "Stop";
            gNoCloseActions = quitting;
            window->close();
            gNoCloseActions = false;
            EXPECT_FALSE(window->TimeoutTimer()->isActive());
            EXPECT_EQ(window->pingBtn()->text(), "Ping");
            flushDeletes();
        });
        w->pingBtn_Action();
        EXPECT_TRUE(closedInsideThePing);
        EXPECT_TRUE(window.isNull());
        EXPECT_TRUE(socket.isNull());
        EXPECT_EQ(::mainWnd::openInstance(), nullptr);
        w = nullptr;
    }
}

} // namespace
