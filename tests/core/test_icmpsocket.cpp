// The ICMP socket on this machine's loopback: real echo requests to 127.0.0.1 and their replies, the
// queues, the poll loop and its events, name resolution and a socket that could not be opened.

#include "ping/icmpecho.h"
#include "ping/icmpechoreply.h"
#include "ping/icmpsocket.h"
#include "ping/microsecondclock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <cerrno>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

const QString kLoopback = QStringLiteral("127.0.0.1");
// Every wait of these tests ends by this bound, reply or not.
constexpr int kBoundMs = 5000;

QString socketKindName(ICMPSocket::Kind kind)
{
    return kind == ICMPSocket::Kind::Datagram ? QStringLiteral("datagram") : QStringLiteral("raw");
}

QByteArray pingGroupRange()
{
    QFile range(QStringLiteral("/proc/sys/net/ipv4/ping_group_range"));
    return range.open(QIODevice::ReadOnly) ? range.readAll().simplified() : QByteArray("unknown");
}

// Whether the system must give this process a socket of that kind.
bool kindAllowed(ICMPSocket::Kind kind)
{
    if (kind == ICMPSocket::Kind::Raw)
        return geteuid() == 0;
    const QList<QByteArray> range = pingGroupRange().split(' ');
    return range.size() == 2 && range[0].toLongLong() <= getgid() && getgid() <= range[1].toLongLong();
}

std::string whyNoSocket()
{
    const QByteArray groups = pingGroupRange();
    return "no ICMP socket could be opened: datagram sockets are allowed to the groups " +
           groups.toStdString() + " (/proc/sys/net/ipv4/ping_group_range; this process's group is " +
           std::to_string(getgid()) + "), raw sockets need root or CAP_NET_RAW (this process's user is " +
           std::to_string(geteuid()) + ")";
}

// The identifier of this process's echo requests; a raw socket sees every ICMP message of the machine.
quint16 ownIdentifier()
{
    return quint16(0x5000 ^ getpid());
}

std::shared_ptr<ICMPEcho> echoTo(const QString &address, int sequence, double stamp)
{
    auto echo = std::make_shared<ICMPEcho>();
    echo->Address(address);
    echo->Identifier(ownIdentifier());
    echo->SequenceNumber(sequence);
    MemoryBlock payload(8);
    payload.DoubleValue(0, stamp);
    echo->ExtraData(payload);
    return echo;
}

// The replies to this process's requests among the received messages.
QList<std::shared_ptr<ICMPEchoReply>> ownReplies(const ICMPSocket &socket,
                                                 const QList<ICMPPacketRef> &messages)
{
    const quint16 identifier = socket.EchoIdentifier().value_or(ownIdentifier());
    QList<std::shared_ptr<ICMPEchoReply>> replies;
    for (const ICMPPacketRef &message : messages) {
        const auto reply = std::dynamic_pointer_cast<ICMPEchoReply>(message);
        if (reply && reply->Identifer() == identifier)
            replies.append(reply);
    }
    return replies;
}

// Turns of the poll loop without the event loop until want replies came, waiting on the descriptor
// between turns; at most kBoundMs.
QList<std::shared_ptr<ICMPEchoReply>> turnUntilReplies(ICMPSocket &socket, int want)
{
    QList<std::shared_ptr<ICMPEchoReply>> replies;
    QElapsedTimer clock;
    clock.start();
    while (replies.size() < want && clock.elapsed() < kBoundMs) {
        socket.Poll(false);
        replies += ownReplies(socket, socket.ReadAll());
        pollfd wait{socket.Handle(), POLLIN, 0};
        ::poll(&wait, 1, 20);
    }
    return replies;
}

// One echo request through the continuous poll loop, as the ping sends it: the loop ends at the
// reply, an error or the bound.
struct RoundTrip {
    std::shared_ptr<ICMPEchoReply> reply;
    // The sequence numbers of every reply to this process that came, in order.
    QList<int> seen;
    QList<int> errors;
    bool timedOut = false;
    double sentAt = 0;
    double roundTripMs = -1;
};

RoundTrip pingOnce(ICMPSocket &socket, int sequence)
{
    RoundTrip trip;
    QObject context;
    QObject::connect(&socket, &ICMPSocket::DataAvailable, &context, [&] {
        for (const auto &reply : ownReplies(socket, socket.ReadAll())) {
            trip.seen.append(reply->SequenceNumber());
            if (reply->SequenceNumber() == sequence && !trip.reply) {
                trip.reply = reply;
                trip.roundTripMs = (MicrosecondClock::Now() - reply->ExtraData()->DoubleValue(0)) / 1000;
                socket.Close();
            }
        }
    });
    QObject::connect(&socket, &ICMPSocket::Error, &context, [&](int code) {
        trip.errors.append(code);
        socket.Close();
    });
    QTimer::singleShot(kBoundMs, &context, [&] {
        trip.timedOut = true;
        socket.Close();
    });
    trip.sentAt = MicrosecondClock::Now();
    socket.Write(echoTo(kLoopback, sequence, trip.sentAt));
    socket.Poll();
    return trip;
}

void expectReplyTo(const RoundTrip &trip, int sequence)
{
    EXPECT_TRUE(trip.errors.isEmpty()) << "socket error " << trip.errors.value(0);
    EXPECT_FALSE(trip.timedOut) << "no reply from 127.0.0.1 within " << kBoundMs << " ms";
    ASSERT_TRUE(trip.reply);
    EXPECT_EQ(trip.reply->Address(), kLoopback);
    EXPECT_EQ(trip.reply->SequenceNumber(), sequence);
    EXPECT_EQ(trip.reply->ExtraData()->DoubleValue(0), trip.sentAt) << "the echoed timestamp";
    EXPECT_GE(trip.roundTripMs, 0.0);
    EXPECT_LT(trip.roundTripMs, kBoundMs);
}

// A socket open for the test, or the reason the machine gives none.
#define REQUIRE_OPEN(socket)                                                                                 \
    if ((socket).Handle() < 0)                                                                               \
    GTEST_SKIP() << whyNoSocket()

// A resolver that answers from a table and counts the questions.
class TableSocket : public ICMPSocket
{
  public:
    QHash<QString, quint32> table;
    QStringList asked;

  protected:
    std::optional<quint32> LookUpHost(const QString &host) override
    {
        asked.append(host);
        if (table.contains(host))
            return table.value(host);
        return std::nullopt;
    }
};

} // namespace

// The ping of 127.0.0.1 through the socket the program opens. As root a socket must open; otherwise the
// machine may refuse both kinds, and the test says why it could not run.
TEST(ICMPSocketLoopback, EchoRequestTo127001GetsItsReply)
{
    ICMPSocket socket;
    if (socket.Handle() < 0) {
        if (geteuid() == 0)
            FAIL() << "running as root, yet " << whyNoSocket();
        GTEST_SKIP() << whyNoSocket();
    }
    SCOPED_TRACE(socketKindName(socket.SocketKind()).toStdString());
    expectReplyTo(pingOnce(socket, 1), 1);
    // The socket serves the next ping as it served the first.
    expectReplyTo(pingOnce(socket, 2), 2);
}

// Each kind of socket on its own; a kind the system does not give this process is skipped, and says why.
class ICMPSocketKinds : public ::testing::TestWithParam<ICMPSocket::Kind>
{
};

TEST_P(ICMPSocketKinds, EachKindOfSocketPings)
{
    const ICMPSocket::Kind kind = GetParam();
    ICMPSocket socket(kind);
    if (socket.Handle() < 0) {
        ASSERT_FALSE(kindAllowed(kind)) << "the system allows this kind of socket, yet it did not open";
        GTEST_SKIP() << "the system gives this process no " << socketKindName(kind).toStdString()
                     << " ICMP socket: datagram sockets go to the groups " << pingGroupRange().toStdString()
                     << " (this process's group is " << getgid() << "), raw sockets to root (this user is "
                     << geteuid() << ")";
    }
    EXPECT_EQ(socket.SocketKind(), kind);
    // The system stamps its own identifier on a datagram socket's requests; a raw socket's keep theirs.
    EXPECT_EQ(socket.EchoIdentifier().has_value(), kind == ICMPSocket::Kind::Datagram);
    expectReplyTo(pingOnce(socket, 7), 7);
}

INSTANTIATE_TEST_SUITE_P(ICMPSocketLoopback, ICMPSocketKinds,
                         ::testing::Values(ICMPSocket::Kind::Datagram, ICMPSocket::Kind::Raw),
                         [](const ::testing::TestParamInfo<ICMPSocket::Kind> &info) {
                             return socketKindName(info.param).toStdString();
                         });

TEST(ICMPSocketQueues, AllMessagesWrittenBeforeATurnLeaveInThatTurnInOrder)
{
    ICMPSocket socket;
    REQUIRE_OPEN(socket);
    EXPECT_EQ(socket.Read(), nullptr);
    EXPECT_TRUE(socket.ReadAll().isEmpty());
    for (int sequence = 1; sequence <= 3; ++sequence)
        socket.Write(echoTo(kLoopback, sequence, MicrosecondClock::Now()));
    socket.Poll(false);
    // Nothing is left to send: a close now could only drop replies that are not yet read.
    const auto replies = turnUntilReplies(socket, 3);
    ASSERT_EQ(replies.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(replies[i]->SequenceNumber(), i + 1);
}

// A reply longer than a read takes is kept, cut: it cannot be checked, but it is no damaged one.
TEST(ICMPSocketQueues, ALongReplyIsCutToTheReadSize)
{
    ICMPSocket socket;
    REQUIRE_OPEN(socket);
    const auto echo = echoTo(kLoopback, 91, 1.0);
    const MemoryBlockRef wide = std::make_shared<MemoryBlock>(3008);
    wide->CopyIn(0, echo->Data()->Bytes().left(8));
    wide->CopyIn(8, QByteArray(3000, '\x01'));
    echo->Data(wide);
    socket.Write(echo);
    socket.Poll(false);
    const auto replies = turnUntilReplies(socket, 1);
    ASSERT_EQ(replies.size(), 1);
    const qsizetype header = socket.SocketKind() == ICMPSocket::Kind::Raw ? 20 : 0;
    EXPECT_EQ(replies[0]->Data()->Size(), 2048 - header);
    EXPECT_EQ(replies[0]->ExtraData()->Bytes(), QByteArray(2040 - header, '\x01'));
}

TEST(ICMPSocketQueues, ReceivedMessagesWaitUntilTaken)
{
    ICMPSocket socket;
    REQUIRE_OPEN(socket);
    socket.Write(echoTo(kLoopback, 11, 1.0));
    socket.Write(echoTo(kLoopback, 12, 1.0));
    socket.Poll(false);
    // No handler is attached: the replies pile up in the receive queue.
    QElapsedTimer clock;
    clock.start();
    QList<ICMPPacketRef> taken;
    while (ownReplies(socket, taken).size() < 2 && clock.elapsed() < kBoundMs) {
        ::usleep(2000);
        socket.Poll(false);
        if (const ICMPPacketRef oldest = socket.Read())
            taken.append(oldest);
    }
    taken += socket.ReadAll();
    const auto replies = ownReplies(socket, taken);
    ASSERT_EQ(replies.size(), 2);
    EXPECT_EQ(replies[0]->SequenceNumber(), 11);
    EXPECT_EQ(replies[1]->SequenceNumber(), 12);
    EXPECT_TRUE(socket.ReadAll().isEmpty());
}

TEST(ICMPSocketQueues, ATurnWithoutContinuingLetsNoEventRun)
{
    ICMPSocket socket;
    bool ran = false;
    QMetaObject::invokeMethod(
        &socket, [&] { ran = true; }, Qt::QueuedConnection);
    socket.Poll(false);
    EXPECT_FALSE(ran);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
}

TEST(ICMPSocketQueues, CloseEmptiesTheQueuesAndThePollAfterItRunsNormally)
{
    ICMPSocket socket;
    REQUIRE_OPEN(socket);
    socket.Write(echoTo(kLoopback, 21, 1.0));
    socket.Close();
    // Loopback answers in the order of sending: had the closed queue's request gone out, its reply would
    // come before the next one's.
    const RoundTrip trip = pingOnce(socket, 22);
    expectReplyTo(trip, 22);
    EXPECT_EQ(trip.seen, QList<int>{22}) << "the closed queue's request was sent";
}

// A poll started inside a turn of another runs until the next Close, which ends both.
TEST(ICMPSocketLoop, CloseEndsEveryNestedLoop)
{
    ICMPSocket socket;
    QStringList steps;
    bool bound = false;
    QTimer::singleShot(10, &socket, [&] {
        steps.append("inner starts");
        QTimer::singleShot(10, &socket, [&] {
            steps.append("close");
            socket.Close();
        });
        socket.Poll();
        steps.append("inner ends");
    });
    QTimer::singleShot(kBoundMs, &socket, [&] {
        bound = true;
        socket.Close();
    });
    QElapsedTimer clock;
    clock.start();
    socket.Poll();
    steps.append("outer ends");
    EXPECT_FALSE(bound) << "the loops ran until the bound";
    EXPECT_EQ(steps, QStringList({"inner starts", "close", "inner ends", "outer ends"}));
    EXPECT_LT(clock.elapsed(), kBoundMs);
}

TEST(ICMPSocketLoop, HandlerMayDestroyTheSocket)
{
    auto *socket = new ICMPSocket;
    if (socket->Handle() < 0) {
        delete socket;
        GTEST_SKIP() << whyNoSocket();
    }
    QPointer<ICMPSocket> watched(socket);
    QObject::connect(socket, &ICMPSocket::DataAvailable, socket, [socket] { delete socket; });
    QTimer::singleShot(kBoundMs, socket, [socket] { socket->Close(); });
    socket->Write(echoTo(kLoopback, 31, 1.0));
    socket->Poll();
    EXPECT_TRUE(watched.isNull()) << "the loop ended at the bound, not at the reply";
    delete watched.data();
}

TEST(ICMPSocketResolve, NumericAddressesNeverReachTheResolver)
{
    TableSocket socket;
    REQUIRE_OPEN(socket);
    socket.Write(echoTo(kLoopback, 41, 1.0));
    socket.Write(echoTo(QStringLiteral("127.1"), 42, 1.0));
    socket.Poll(false);
    EXPECT_TRUE(socket.asked.isEmpty());
    EXPECT_EQ(turnUntilReplies(socket, 2).size(), 2);
}

TEST(ICMPSocketResolve, ANameIsResolvedOnce)
{
    TableSocket socket;
    REQUIRE_OPEN(socket);
    socket.table.insert(QStringLiteral("printer.test"), 0x7F000001);
    socket.Write(echoTo(QStringLiteral("printer.test"), 51, 1.0));
    socket.Poll(false);
    socket.Write(echoTo(QStringLiteral("printer.test"), 52, 1.0));
    socket.Poll(false);
    EXPECT_EQ(socket.asked, QStringList{"printer.test"});
    EXPECT_EQ(turnUntilReplies(socket, 2).size(), 2);
}

// An unresolvable name closes the socket, then reports 103; nothing is kept of the name, and a message
// written by the error's handler waits for the next poll.
TEST(ICMPSocketResolve, UnresolvableNameClosesAndReports103)
{
    TableSocket socket;
    REQUIRE_OPEN(socket);
    QList<int> errors;
    int queuedAtError = -1;
    QObject::connect(&socket, &ICMPSocket::Error, &socket, [&](int code) {
        errors.append(code);
        if (errors.size() == 1) {
            queuedAtError = socket.ReadAll().size();
            socket.Write(echoTo(kLoopback, 62, 1.0));
        }
    });
    socket.Write(echoTo(QStringLiteral("nowhere.test"), 60, 1.0));
    socket.Write(echoTo(kLoopback, 61, 1.0));
    socket.Poll(false);
    EXPECT_EQ(errors, QList<int>{ICMPSocket::kErrorResolve});
    EXPECT_EQ(queuedAtError, 0);
    socket.Write(echoTo(QStringLiteral("nowhere.test"), 63, 1.0));
    socket.Poll(false);
    EXPECT_EQ(socket.asked, QStringList({"nowhere.test", "nowhere.test"}));
    EXPECT_EQ(errors.size(), 2);
    // Of the requests to 127.0.0.1 only the one written by the first error's handler went out.
    socket.Poll(false);
    const auto replies = turnUntilReplies(socket, 1);
    ASSERT_EQ(replies.size(), 1);
    EXPECT_EQ(replies[0]->SequenceNumber(), 62);
}

TEST(ICMPSocketOptions, TimeToLiveSetsTheSocketOption)
{
    ICMPSocket socket;
    REQUIRE_OPEN(socket);
    socket.TimeToLive(3);
    int ttl = 0;
    socklen_t length = sizeof ttl;
    ASSERT_EQ(::getsockopt(socket.Handle(), IPPROTO_IP, IP_TTL, &ttl, &length), 0);
    EXPECT_EQ(ttl, 3);
    expectReplyTo(pingOnce(socket, 71), 71);
}

// Without descriptors to spare no socket opens; every send then reports -1 with the reason it could not
// open, and closes, and nothing else breaks. Once descriptors are there again, Open opens it.
TEST(ICMPSocketUnopened, EverySendReportsMinusOneAndWhyUntilOpenOpensIt)
{
    // The undefined-behaviour sanitizer needs descriptors of its own the first time it checks an
    // object's type; a socket made before the limit lets it know the type already.
    {
        ICMPSocket known;
    }
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit none{0, limit.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
    auto socket = std::make_unique<ICMPSocket>();
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);

    EXPECT_EQ(socket->Handle(), -1);
    EXPECT_FALSE(socket->EchoIdentifier());
    EXPECT_EQ(socket->BytesAvailable(), 0);
    socket->TimeToLive(5);
    QList<int> errors;
    QObject::connect(socket.get(), &ICMPSocket::Error, socket.get(), [&](int code) { errors.append(code); });
    socket->Write(echoTo(kLoopback, 81, 1.0));
    socket->Write(echoTo(kLoopback, 82, 1.0));
    socket->Poll(false);
    EXPECT_EQ(errors, QList<int>{ICMPSocket::kErrorSend});
    // The ping's way: the continuous loop, ended by the error.
    errors.clear();
    QTimer::singleShot(kBoundMs, socket.get(), [&] { socket->Close(); });
    socket->Write(echoTo(kLoopback, 83, 1.0));
    socket->Poll();
    EXPECT_EQ(errors, QList<int>{ICMPSocket::kErrorSend});
    EXPECT_EQ(socket->GetLastError(), EMFILE);
    EXPECT_TRUE(socket->ReadAll().isEmpty());

    if (!socket->Open()) {
        ASSERT_FALSE(kindAllowed(ICMPSocket::Kind::Datagram) || kindAllowed(ICMPSocket::Kind::Raw))
            << "the system allows a socket, yet Open did not open one";
        EXPECT_NE(socket->GetLastError(), EMFILE); // the reason of this refusal
        GTEST_SKIP() << whyNoSocket();
    }
    const int handle = socket->Handle();
    EXPECT_GE(handle, 0);
    EXPECT_EQ(socket->GetLastError(), 0);
    EXPECT_TRUE(socket->Open());
    EXPECT_EQ(socket->Handle(), handle); // an open socket is kept
    expectReplyTo(pingOnce(*socket, 84), 84);
}
