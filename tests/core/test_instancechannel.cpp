#include "app/instancechannel.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace
{

// Runs the event loop until done() or the deadline.
template <typename Done> bool spinUntil(Done done, int ms = 5000)
{
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

class InstanceChannelTest : public ::testing::Test
{
  protected:
    QString name() const { return folder.filePath("channel"); }
    QTemporaryDir folder;
};

TEST_F(InstanceChannelTest, ALaterStartHandsItsFilesToTheRunningProgram)
{
    InstanceChannel running(name());
    ASSERT_TRUE(running.listen());
    QList<QStringList> received;
    QObject::connect(&running, &InstanceChannel::pathsReceived,
                     [&](const QStringList &paths) { received << paths; });

    // The later start blocks on its socket, so it runs beside the running program's event loop.
    auto later = std::async(std::launch::async, [&] {
        InstanceChannel second(name());
        return second.handOver({"/maps/first.vnt", "relative.vnt", "/maps/with blank.vnt"});
    });
    ASSERT_TRUE(
        spinUntil([&] { return later.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    EXPECT_TRUE(later.get());
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0], (QStringList{"/maps/first.vnt", QDir::current().absoluteFilePath("relative.vnt"),
                                        "/maps/with blank.vnt"}));

    // A start without files only asks to be seen.
    auto bare = std::async(std::launch::async, [&] { return InstanceChannel(name()).handOver({}); });
    ASSERT_TRUE(
        spinUntil([&] { return bare.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    EXPECT_TRUE(bare.get());
    ASSERT_EQ(received.size(), 2);
    EXPECT_TRUE(received[1].isEmpty());
}

TEST_F(InstanceChannelTest, WithNoProgramRunningTheStartRunsOnItsOwnAndTakesOverALeftChannel)
{
    EXPECT_FALSE(InstanceChannel(name()).handOver({"/a.vnt"}));

    // A channel file left by a program that ended.
    {
        QLocalServer stale;
        ASSERT_TRUE(stale.listen(name()));
        stale.close(); // the socket file is removed by close; make one that stays
    }
    QFile(name()).open(QIODevice::WriteOnly);
    InstanceChannel fresh(name());
    EXPECT_TRUE(fresh.listen());

    // A second program on the same channel does not steal it.
    InstanceChannel rival(name());
    EXPECT_FALSE(rival.listen());
}

TEST_F(InstanceChannelTest, OversizedOrEndlessRequestsAreDroppedWithoutHarm)
{
    InstanceChannel running(name());
    ASSERT_TRUE(running.listen());
    int requests = 0;
    QObject::connect(&running, &InstanceChannel::pathsReceived, [&] { ++requests; });

    auto flood = std::async(std::launch::async, [&] {
        QLocalSocket socket;
        socket.connectToServer(name());
        if (!socket.waitForConnected(2000))
            return false;
        const QByteArray line(1024, 'x');
        for (int i = 0; i < InstanceChannel::kMaxRequestBytes / line.size() + 8 &&
                        socket.state() == QLocalSocket::ConnectedState;
             ++i) {
            socket.write("/" + line + "\n");
            socket.waitForBytesWritten(200);
        }
        socket.waitForDisconnected(3000);
        return socket.state() == QLocalSocket::UnconnectedState;
    });
    ASSERT_TRUE(spinUntil(
        [&] { return flood.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 10000));
    EXPECT_TRUE(flood.get()); // the running program hung up
    EXPECT_EQ(requests, 0);
}

} // namespace
