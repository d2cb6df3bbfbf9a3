// 1,000 echo round trips to 127.0.0.1 through the ICMP socket, against the system's ping doing the same
// (ping -c 1000 -i 0 -q 127.0.0.1: each request sent as soon as it may be, which on the loopback, where
// the reply is back before the send returns, is one round trip after another).
//
// EchoRoundTrips: one continuous poll loop; each reply's handler writes the next request.
// PingRoundTrips: the ping command's way, one loop per round trip: write, poll until the reply, close.
// SystemPing: the whole ping command, process start included; its counter ping_own_ms is the time that
// ping itself reports for its 1,000 round trips.
// The socket benchmarks take the socket kind as argument: 0 datagram, 1 raw.

#include "ping/icmpecho.h"
#include "ping/icmpechoreply.h"
#include "ping/icmpsocket.h"
#include "ping/microsecondclock.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <vector>

namespace
{

constexpr int kRoundTrips = 1000;
const QString kLoopback = QStringLiteral("127.0.0.1");

quint16 ownIdentifier()
{
    static const quint16 identifier = quint16(0x6000 ^ getpid());
    return identifier;
}

std::shared_ptr<ICMPEcho> request(int sequence)
{
    auto echo = std::make_shared<ICMPEcho>();
    echo->Address(kLoopback);
    echo->Identifier(ownIdentifier());
    echo->SequenceNumber(sequence);
    MemoryBlock stamp(8);
    stamp.DoubleValue(0, MicrosecondClock::Now());
    echo->ExtraData(stamp);
    return echo;
}

// Whether a message is the reply to this process's request with that sequence number.
bool answers(const ICMPSocket &socket, const ICMPPacketRef &message, int sequence)
{
    const auto reply = std::dynamic_pointer_cast<ICMPEchoReply>(message);
    return reply && reply->Identifer() == socket.EchoIdentifier().value_or(ownIdentifier()) &&
           reply->SequenceNumber() == quint16(sequence);
}

struct Run {
    int replies = 0;
    bool failed = false;
};

// Ends a poll loop that has waited too long: a lost reply must not hang the benchmark.
void bound(ICMPSocket &socket, QObject &context, Run &run)
{
    QTimer::singleShot(10000, &context, [&] {
        run.failed = true;
        socket.Close();
    });
}

std::unique_ptr<ICMPSocket> openSocket(benchmark::State &state)
{
    const auto kind = state.range(0) == 0 ? ICMPSocket::Kind::Datagram : ICMPSocket::Kind::Raw;
    auto socket = std::make_unique<ICMPSocket>(kind);
    if (socket->Handle() < 0) {
        state.SkipWithError(kind == ICMPSocket::Kind::Datagram
                                ? "no ICMP datagram socket: see /proc/sys/net/ipv4/ping_group_range"
                                : "no raw ICMP socket: needs root or CAP_NET_RAW");
        return nullptr;
    }
    return socket;
}

void report(benchmark::State &state)
{
    state.SetItemsProcessed(state.iterations() * kRoundTrips);
    state.counters["per_round_trip"] = benchmark::Counter(
        double(kRoundTrips), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_EchoRoundTrips(benchmark::State &state)
{
    const auto socket = openSocket(state);
    if (!socket)
        return;
    for (auto _ : state) {
        Run run;
        QObject context;
        QObject::connect(socket.get(), &ICMPSocket::DataAvailable, &context, [&] {
            for (const ICMPPacketRef &message : socket->ReadAll()) {
                if (!answers(*socket, message, run.replies))
                    continue;
                if (++run.replies == kRoundTrips)
                    socket->Close();
                else
                    socket->Write(request(run.replies));
            }
        });
        bound(*socket, context, run);
        socket->Write(request(0));
        socket->Poll();
        if (run.failed) {
            state.SkipWithError("a reply did not come back");
            break;
        }
    }
    report(state);
}

void BM_PingRoundTrips(benchmark::State &state)
{
    const auto socket = openSocket(state);
    if (!socket)
        return;
    for (auto _ : state) {
        Run run;
        QObject context;
        QObject::connect(socket.get(), &ICMPSocket::DataAvailable, &context, [&] {
            for (const ICMPPacketRef &message : socket->ReadAll()) {
                if (answers(*socket, message, run.replies)) {
                    ++run.replies;
                    socket->Close();
                }
            }
        });
        bound(*socket, context, run);
        while (run.replies < kRoundTrips && !run.failed) {
            socket->Write(request(run.replies));
            socket->Poll();
        }
        if (run.failed) {
            state.SkipWithError("a reply did not come back");
            break;
        }
    }
    report(state);
}

void BM_SystemPing(benchmark::State &state)
{
    const QString ping = QStandardPaths::findExecutable(QStringLiteral("ping"));
    if (ping.isEmpty()) {
        state.SkipWithError("no ping command");
        return;
    }
    const QStringList arguments{"-c", QString::number(kRoundTrips), "-i", "0", "-q", kLoopback};
    double ownMs = 0;
    for (auto _ : state) {
        QProcess process;
        process.start(ping, arguments);
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            state.SkipWithError("ping -c 1000 -i 0 failed: it needs root for an interval of 0");
            return;
        }
        // "1000 packets transmitted, 1000 received, 0% packet loss, time 7ms"
        const auto match =
            QRegularExpression(QStringLiteral("time (\\d+)ms")).match(process.readAllStandardOutput());
        ownMs += match.captured(1).toDouble();
    }
    report(state);
    state.counters["ping_own_ms"] = ownMs / double(state.iterations());
}

// Wall time in milliseconds, with the fastest repetition beside the median: the machine is shared, and
// what others run on it only ever adds time.
void configure(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->ComputeStatistics(
            "min", [](const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); });
}

} // namespace

BENCHMARK(BM_EchoRoundTrips)->Arg(0)->Arg(1)->Apply(configure);
BENCHMARK(BM_PingRoundTrips)->Arg(0)->Arg(1)->Apply(configure);
BENCHMARK(BM_SystemPing)->Apply(configure);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
