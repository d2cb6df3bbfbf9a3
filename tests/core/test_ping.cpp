// The ping command with a scripted socket and window: the countdown, the time-out, replies that answer
// the ping and those that do not, a late reply to an earlier ping, Stop, socket errors and the addresses
// that may be pinged at all.

#include "ping/icmpecho.h"
#include "ping/icmpechoreply.h"
#include "ping/icmppacket.h"
#include "ping/microsecondclock.h"
#include "ping/pingcommand.h"
#include "ping/pingsocket.h"
#include "ping/pingview.h"
#include "qtprinters.h"
#include "strings/localization.h"

#include <QHash>
#include <cerrno>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// A window that records every status it shows.
class ScriptedView final : public PingView
{
  public:
    PingCommand *command = nullptr;
    QString captionText = QStringLiteral("Ping");
    QString statusText = QStringLiteral("No ping active.");
    QString addressText;
    bool timerOn = false;
    QStringList statuses;

    QString caption() const override { return captionText; }
    void setCaption(const QString &caption) override { captionText = caption; }
    QString status() const override { return statusText; }
    void setStatus(const QString &status) override
    {
        statusText = status;
        statuses << status;
    }
    QString address() const override { return addressText; }
    void startTimer() override { timerOn = true; }
    void stopTimer() override { timerOn = false; }
    void pushButton() override { command->buttonAction(); }
};

// A socket whose poll loop runs the scripted events, one a turn, until it is closed. It is open unless
// the system is scripted to refuse it, and opens on the first Open after the system allows it.
class ScriptedSocket final : public PingSocket
{
  public:
    bool open = true;
    bool allowed = true;
    int refusal = EPERM; // why the system refuses it
    int openings = 0;    // the times it was opened after it was not
    int lastError = 0;
    std::deque<std::function<void()>> turns;
    QList<ICMPPacketRef> written;
    QList<ICMPPacketRef> received;
    std::optional<quint16> identifier = 4321;
    QHash<QString, quint32> resolved{{"10.0.0.9", 0x0A000009}, {"printer.example.org", 0x0A000063}};
    bool stopped = false;
    int loops = 0;

    bool Open() override
    {
        if (!open) {
            ++openings;
            open = allowed;
            lastError = allowed ? 0 : refusal;
        }
        return open;
    }
    int GetLastError() const override { return lastError; }
    void Write(const ICMPPacketRef &packet) override { written << packet; }
    void Poll() override
    {
        ++loops;
        stopped = false;
        while (!stopped && !turns.empty()) {
            auto turn = std::move(turns.front());
            turns.pop_front();
            turn();
        }
    }
    void Close() override
    {
        received.clear();
        stopped = true;
    }
    QList<ICMPPacketRef> ReadAll() override { return std::exchange(received, {}); }
    std::optional<quint16> EchoIdentifier() const override { return identifier; }
    std::optional<quint32> ResolvedAddress(const QString &host) const override
    {
        const auto found = resolved.constFind(host);
        return found == resolved.cend() ? std::nullopt : std::optional<quint32>(*found);
    }
};

class PingTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        view.command = &command;
        view.addressText = QStringLiteral("10.0.0.9");
    }

    // An echo reply as the socket gives it.
    static ICMPPacketRef reply(const QString &from, int identifier, int sequence, double stamp)
    {
        auto made = std::make_shared<ICMPEchoReply>();
        made->Address(from);
        made->Identifier(identifier);
        made->SequenceNumber(sequence);
        MemoryBlock payload(8);
        payload.DoubleValue(0, stamp);
        made->ExtraData(payload);
        return made;
    }
    // A turn in which the socket received the packet.
    std::function<void()> receive(ICMPPacketRef packet)
    {
        return [this, packet] {
            socket.received << packet;
            command.dataAvailable();
        };
    }
    std::function<void()> tick()
    {
        return [this] { command.timerAction(); };
    }
    std::function<void()> press()
    {
        return [this] { command.buttonAction(); };
    }
    int sequenceSent(int index) const
    {
        return std::static_pointer_cast<ICMPEcho>(socket.written.at(index))->SequenceNumber();
    }

    ScriptedView view;
    ScriptedSocket socket;
    PingCommand command{view, socket};
};

TEST_F(PingTest, TheCountdownRunsFromTenToNoughtAndTheEleventhTickTimesOut)
{
    for (int i = 0; i < 11; ++i)
        socket.turns.push_back(tick());
    command.buttonAction();

    QStringList expected;
    for (int seconds = 10; seconds >= 0; --seconds)
        expected << QStringLiteral("Pinging 10.0.0.9 (%1)").arg(seconds);
    expected << "Last ping: timeout";
    EXPECT_EQ(view.statuses, expected);
    EXPECT_EQ(view.captionText, "Ping");
    EXPECT_FALSE(view.timerOn);
    EXPECT_TRUE(socket.stopped);

    // The request: an echo to the address, the identifier, this ping's sequence number and a timestamp.
    ASSERT_EQ(socket.written.size(), 1);
    const auto echo = std::dynamic_pointer_cast<ICMPEcho>(socket.written[0]);
    ASSERT_TRUE(echo);
    EXPECT_EQ(echo->Address(), "10.0.0.9");
    EXPECT_EQ(echo->Identifer(), 0);
    EXPECT_EQ(echo->SequenceNumber(), command.mCounter);
    const double stamp = echo->ExtraData()->DoubleValue(0);
    EXPECT_GT(stamp, 0);
    EXPECT_LE(stamp, MicrosecondClock::Now());
}

TEST_F(PingTest, AReplyToThisPingShowsTheRoundTripAndEndsIt)
{
    socket.turns = {tick(), [this] {
                        socket.received << reply("10.0.0.9", 4321, command.mCounter, -2.5);
                        command.dataAvailable();
                    }};
    command.buttonAction();
    EXPECT_EQ(view.statusText, "Last ping:  -2.50 ms");
    EXPECT_EQ(view.captionText, "Ping");
    EXPECT_FALSE(view.timerOn);
    EXPECT_TRUE(socket.turns.empty());

    // A real timestamp gives the time since it was taken.
    socket.turns = {[this] {
        socket.received << reply("10.0.0.9", 4321, command.mCounter, MicrosecondClock::Now() - 1500);
        command.dataAvailable();
    }};
    command.buttonAction();
    const double shown =
        view.statusText.mid(QStringLiteral("Last ping:  ").size()).section(u' ', 0, 0).toDouble();
    EXPECT_GE(shown, 1.5);
    EXPECT_LT(shown, 1000);
    EXPECT_TRUE(view.statusText.endsWith(" ms"));
}

TEST_F(PingTest, OnlyAReplyFromTheAddressWithTheIdentifierAndSequenceCounts)
{
    // Each of these is dropped and the ping waits on; the last, the real answer, ends it.
    socket.turns = {[this] {
        const int sequence = command.mCounter;
        auto request = std::make_shared<ICMPEcho>();
        request->Address("10.0.0.9");
        socket.received << reply("10.0.0.8", 4321, sequence, 0) << reply("10.0.0.9", 1234, sequence, 0)
                        << reply("10.0.0.9", 4321, sequence + 1, 0) << request;
        command.dataAvailable();
        EXPECT_EQ(view.captionText, "Stop");
        EXPECT_TRUE(view.statusText.startsWith("Pinging"));
        socket.received << reply("10.0.0.9", 4321, sequence, 0);
        command.dataAvailable();
    }};
    command.buttonAction();
    EXPECT_EQ(view.statusText, "Last ping:  .00 ms");

    // A system that keeps the request's identifier: the ping's own (0) is the one replies carry.
    socket.identifier.reset();
    view.addressText = "printer.example.org";
    socket.turns = {receive(reply("10.0.0.99", 4321, 0, 0)), [this] {
                        socket.received << reply("10.0.0.99", 0, command.mCounter, -0.5);
                        command.dataAvailable();
                    }};
    command.buttonAction();
    EXPECT_EQ(view.statusText, "Last ping:  -.50 ms");
}

TEST_F(PingTest, ALateReplyToAnEarlierPingDoesNotEndTheNextOne)
{
    // The first ping is stopped before its reply comes.
    socket.turns = {tick(), press()};
    command.buttonAction();
    EXPECT_EQ(view.statusText, "No ping active.");
    const int first = sequenceSent(0);

    // The second ping reads the first one's reply in its first turn, drops it and waits for its own.
    socket.turns = {receive(reply("10.0.0.9", 4321, first, 0)),
                    [this] {
                        EXPECT_EQ(view.captionText, "Stop");
                        EXPECT_EQ(view.statusText, "Pinging 10.0.0.9 (10)");
                    },
                    tick(),
                    [this] {
                        socket.received << reply("10.0.0.9", 4321, sequenceSent(1), 0);
                        command.dataAvailable();
                    }};
    command.buttonAction();
    ASSERT_EQ(socket.written.size(), 2);
    EXPECT_NE(sequenceSent(1), first);
    EXPECT_EQ(view.statusText, "Last ping:  .00 ms");
    EXPECT_TRUE(socket.turns.empty());
}

TEST_F(PingTest, StopShowsNoPingActiveButLeavesAResultShown)
{
    socket.turns = {tick(), press(), tick()};
    command.buttonAction();
    EXPECT_EQ(view.statusText, "No ping active.");
    EXPECT_EQ(view.captionText, "Ping");
    EXPECT_FALSE(view.timerOn);
    EXPECT_EQ(socket.turns.size(), 1u); // the loop ended at the Stop

    view.statusText = "Last ping:  3.10 ms";
    view.captionText = localization::kMainActions01();
    command.buttonAction();
    EXPECT_EQ(view.statusText, "Last ping:  3.10 ms");
    EXPECT_EQ(view.captionText, "Ping");
}

// The socket reports an unresolvable name (103), after closing itself, and a failed send (-1), with the
// system's reason where it gives one.
TEST_F(PingTest, ASocketErrorEndsThePingAndShowsItsCodeAndReason)
{
    const struct {
        int code;
        int reason;
        const char *shown;
    } cases[] = {
        {103, 0, "Error: 103"},
        {-1, 0, "Error: -1"},
        {-1, ENETUNREACH, "Error: -1 (Network is unreachable)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown);
        view.statuses.clear();
        socket.turns = {[this, c] {
            if (c.code == 103)
                socket.Close();
            socket.lastError = c.reason;
            command.socketError(c.code);
        }};
        command.buttonAction();
        EXPECT_EQ(view.statusText, c.shown);
        EXPECT_EQ(view.captionText, "Ping");
        EXPECT_FALSE(view.timerOn);
        EXPECT_EQ(view.statuses.mid(1), QStringList({"No ping active.", c.shown}));
        EXPECT_TRUE(socket.stopped);
    }
}

// A socket the system refused is asked for afresh by every press, and each refusal shows the system's
// reason; once the system allows it, the next press opens it and pings, and an open one is kept.
TEST_F(PingTest, EachPressOpensARefusedSocketAfreshAndSaysWhyItCannot)
{
    socket.open = socket.allowed = false;
    for (const int press : {1, 2}) {
        SCOPED_TRACE(press);
        view.statuses.clear();
        command.buttonAction();
        EXPECT_EQ(socket.openings, press);
        EXPECT_EQ(view.statuses, QStringList{"Error: -1 (Operation not permitted)"});
        EXPECT_EQ(view.captionText, "Ping");
        EXPECT_FALSE(view.timerOn);
        EXPECT_TRUE(socket.written.isEmpty());
        EXPECT_EQ(socket.loops, 0);
    }

    socket.allowed = true; // the administrator allows the user's group
    for (const int press : {3, 4}) {
        SCOPED_TRACE(press);
        socket.turns = {[this] {
            socket.received << reply("10.0.0.9", 4321, command.mCounter, 0);
            command.dataAvailable();
        }};
        command.buttonAction();
        EXPECT_EQ(socket.openings, 3);
        EXPECT_EQ(view.statusText, "Last ping:  .00 ms");
        EXPECT_EQ(socket.written.size(), press - 2);
    }
}

// An error that comes while no ping runs is shown; it starts no ping.
TEST_F(PingTest, AnErrorWhileNoPingRunsIsShownAndStartsNothing)
{
    command.socketError(-1);
    EXPECT_EQ(view.statuses, QStringList{"Error: -1"});
    EXPECT_EQ(view.captionText, "Ping");
    EXPECT_FALSE(view.timerOn);
    EXPECT_TRUE(socket.written.isEmpty());
    EXPECT_EQ(socket.loops, 0);
}

// The socket never resolved the name pinged: no reply can be known to come from it, so every reply is
// dropped and the ping runs to its time-out.
TEST_F(PingTest, NoReplyCountsForATargetThatNeverResolved)
{
    view.addressText = "unresolved.example.org";
    socket.turns = {[this] {
        socket.received << reply("10.0.0.9", 4321, command.mCounter, 0)
                        << reply("0.0.0.0", 4321, command.mCounter, 0)
                        << reply("255.255.255.255", 4321, command.mCounter, 0);
        command.dataAvailable();
        EXPECT_EQ(view.captionText, "Stop");
    }};
    for (int i = 0; i < 11; ++i)
        socket.turns.push_back(tick());
    command.buttonAction();
    EXPECT_EQ(view.statusText, "Last ping: timeout");
    EXPECT_EQ(view.captionText, "Ping");
}

// Every ping takes the next sequence number; after 0xFFFF comes 0, and a reply numbered 0 then answers.
TEST_F(PingTest, TheSequenceNumberWrapsAfter0xFFFF)
{
    QList<int> sequences;
    for (int ping = 0; ping <= 0xFFFF; ++ping) {
        socket.turns = {press()};
        command.buttonAction();
        sequences << sequenceSent(0);
        socket.written.clear();
        view.statuses.clear();
    }
    EXPECT_EQ(sequences.first(), 0);
    EXPECT_EQ(sequences.last(), 0xFFFF);
    for (qsizetype i = 1; i < sequences.size(); ++i)
        ASSERT_EQ(sequences[i], sequences[i - 1] + 1) << i;

    socket.turns = {receive(reply("10.0.0.9", 4321, 0, 0))};
    command.buttonAction();
    EXPECT_EQ(sequenceSent(0), 0);
    EXPECT_EQ(view.statusText, "Last ping:  .00 ms");
    EXPECT_EQ(view.captionText, "Ping");
}

TEST_F(PingTest, TheCountdownShowsTheFieldAsItStandsButThePingKeepsItsAddress)
{
    socket.turns = {[this] { view.addressText = "10.0.0.77"; }, tick(),
                    [this] {
                        socket.received << reply("10.0.0.9", 4321, command.mCounter, 0);
                        command.dataAvailable();
                    }};
    command.buttonAction();
    EXPECT_TRUE(view.statuses.contains("Pinging 10.0.0.77 (9)"));
    EXPECT_EQ(view.statusText, "Last ping:  .00 ms");
}

TEST_F(PingTest, OnlyAnAddressOrAHostNameIsPinged)
{
    for (const char *refused :
         {"", "127.0.0.1; rm -rf /", "127.0.0.1 -c 5", "-c", "a..b", "host name", "printer.example.org/x",
          "$(reboot)", "bad_host", "-printer", "0.0.0.0", "0", "0x0", "000.000.000.000", "0.0"}) {
        SCOPED_TRACE(refused);
        view.addressText = refused;
        view.statuses.clear();
        command.buttonAction();
        EXPECT_EQ(view.statuses, QStringList{"Invalid IP address"});
        EXPECT_EQ(view.captionText, "Ping");
        EXPECT_FALSE(view.timerOn);
    }
    EXPECT_TRUE(socket.written.isEmpty());
    EXPECT_EQ(socket.loops, 0);

    for (const char *accepted : {"127.0.0.1", "10.1", "255.255.255.255", "localhost", "printer.example.org",
                                 "printer.example.org.", "3com-switch", "0x7f000001"})
        EXPECT_TRUE(PingCommand::isHostAddress(accepted)) << accepted;
}

TEST_F(PingTest, RoundTripsShowTwoDecimalsAndNoDigitBeforeThePointBelowOne)
{
    const struct {
        double ms;
        const char *shown;
    } cases[] = {{0, ".00 ms"},         {0.456, ".46 ms"},  {1, "1.00 ms"},
                 {12.3456, "12.35 ms"}, {-1.5, "-1.50 ms"}, {1234.5, "1234.50 ms"}};
    for (const auto &c : cases)
        EXPECT_EQ(PingCommand::roundTripText(c.ms), c.shown) << c.ms;
}

} // namespace
