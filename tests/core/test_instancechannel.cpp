#include "app/instancechannel.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <future>
#include <gtest/gtest.h>

#include <cstring>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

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

template <typename T> bool ready(std::future<T> &future)
{
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

class InstanceChannelTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        running.listen();
        QObject::connect(&running, &InstanceChannel::pathsReceived,
                         [this](const QStringList &paths) { received << paths; });
    }
    QString name() const { return folder.filePath("channel"); }

    // A later start that hands the paths over while this thread runs the running program's event loop.
    bool handOver(const QStringList &paths)
    {
        auto later = std::async(std::launch::async, [&] { return InstanceChannel(name()).handOver(paths); });
        EXPECT_TRUE(spinUntil([&] { return ready(later); }));
        return later.get();
    }

    // A client that sends raw bytes, reads what comes back, and tells whether the running program hung
    // up within hangUpMs.
    struct RawResult {
        QByteArray answer;
        bool hungUp = false;
    };
    RawResult rawClient(const QByteArray &bytes, int hangUpMs)
    {
        auto client = std::async(std::launch::async, [&] {
            RawResult result;
            QLocalSocket socket;
            socket.connectToServer(name());
            if (!socket.waitForConnected(2000))
                return result;
            socket.write(bytes);
            socket.waitForBytesWritten(2000);
            QDeadlineTimer deadline(hangUpMs);
            while (socket.state() == QLocalSocket::ConnectedState && !deadline.hasExpired())
                if (socket.waitForReadyRead(int(deadline.remainingTime())))
                    result.answer += socket.readAll();
            result.answer += socket.readAll();
            result.hungUp = socket.state() != QLocalSocket::ConnectedState;
            return result;
        });
        EXPECT_TRUE(spinUntil([&] { return ready(client); }, hangUpMs + 5000));
        return client.get();
    }

    QTemporaryDir folder;
    InstanceChannel running{folder.filePath("channel")};
    QList<QStringList> received;
};

TEST_F(InstanceChannelTest, ALaterStartHandsItsFilesToTheRunningProgram)
{
    EXPECT_TRUE(handOver({"/maps/first.vnt", "relative.vnt", "/maps/with blank.vnt"}));
    ASSERT_TRUE(spinUntil([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received[0], (QStringList{"/maps/first.vnt", QDir::current().absoluteFilePath("relative.vnt"),
                                        "/maps/with blank.vnt"}));

    // A start without files only asks to be seen.
    EXPECT_TRUE(handOver({}));
    ASSERT_TRUE(spinUntil([&] { return received.size() == 2; }));
    EXPECT_TRUE(received[1].isEmpty());
}

TEST_F(InstanceChannelTest, PathsArriveWholeWhateverTheyHold)
{
    const QStringList paths{"/maps/two\nlines.vnt", "/maps/end\n", "/maps/100%25 done.vnt",
                            "/maps/Büro Nord.vnt", "/maps/\r\n\n\n.vnt"};
    EXPECT_TRUE(handOver(paths));
    ASSERT_TRUE(spinUntil([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received[0], paths);
}

TEST_F(InstanceChannelTest, ARequestOfTooManyPathsGivesTheFirstOnes)
{
    QStringList paths;
    for (int i = 0; i < InstanceChannel::kMaxPaths + 40; ++i)
        paths << QStringLiteral("/maps/%1.vnt").arg(i);
    EXPECT_TRUE(handOver(paths));
    ASSERT_TRUE(spinUntil([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received[0], paths.mid(0, InstanceChannel::kMaxPaths));
}

TEST_F(InstanceChannelTest, WithNoProgramRunningTheStartRunsOnItsOwnAndTakesOverALeftChannel)
{
    const QString other = folder.filePath("other");
    EXPECT_FALSE(InstanceChannel(other).handOver({"/a.vnt"}));

    // A channel file left by a program that ended.
    QFile(other).open(QIODevice::WriteOnly);
    InstanceChannel fresh(other);
    EXPECT_TRUE(fresh.listen());

    // A second program on the same channel does not steal it.
    InstanceChannel rival(other);
    EXPECT_FALSE(rival.listen());

    // Without a folder of the user's own there is no channel.
    EXPECT_FALSE(InstanceChannel(QString()).listen());
    EXPECT_FALSE(InstanceChannel(QString()).handOver({"/a.vnt"}));
}

TEST_F(InstanceChannelTest, ABusyProgramThatAnswersTooLateOpensNothing)
{
    // The running program does not turn its event loop while the later start waits (as when it loads a
    // large icon library); the later start gives up and opens the file itself.
    auto later = std::async(std::launch::async,
                            [&] { return InstanceChannel(name()).handOver({"/maps/late.vnt"}, 300); });
    EXPECT_FALSE(later.get());

    // When the running program gets round to the request, it must not open the file as well.
    spinUntil([] { return false; }, 1000);
    EXPECT_TRUE(received.isEmpty());
}

TEST_F(InstanceChannelTest, OversizedOrStalledRequestsAreDroppedWithoutHarm)
{
    running.setTimeouts(300, 300);
    struct Case {
        const char *name;
        QByteArray bytes;
        QByteArray answer;
    };
    const Case cases[] = {
        {"more than a request may hold", "/" + QByteArray(InstanceChannel::kMaxRequestBytes, 'x'), ""},
        {"a request that never ends", "/maps/a.vnt\n", ""},
        {"answered but never confirmed", "/maps/a.vnt\n\n", "ok\n"},
        {"answered and wrongly confirmed", "/maps/a.vnt\n\nno\n", "ok\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const RawResult result = rawClient(c.bytes, 3000);
        EXPECT_TRUE(result.hungUp);
        EXPECT_EQ(result.answer, c.answer);
    }
    spinUntil([] { return false; }, 200);
    EXPECT_TRUE(received.isEmpty());
}

TEST(InstanceChannelFolder, TheChannelLivesInAFolderOnlyTheUserMayEnter)
{
    QTemporaryDir temp;
    const QString own = temp.filePath("vantor-" + QString::number(geteuid()));
    const auto mode = [](const QString &path) {
        struct stat info {
        };
        return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
    };

    // No runtime folder: one of the user's own is made in the temporary folder.
    EXPECT_EQ(InstanceChannel::ownFolder(QString(), temp.path()), own);
    EXPECT_EQ(mode(own), 0700);
    EXPECT_EQ(InstanceChannel::ownFolder(QString(), temp.path()), own); // found again

    // A runtime folder of the user's own is taken as it is.
    const QString runtime = temp.filePath("runtime");
    ASSERT_TRUE(QDir().mkdir(runtime));
    ::chmod(QFile::encodeName(runtime).constData(), 0700);
    EXPECT_EQ(InstanceChannel::ownFolder(runtime, temp.path()), runtime);

    // A folder others may enter or change is refused, whoever made it, and so is a link to a folder.
    struct Case {
        const char *name;
        int mode;
    };
    for (const Case c : {Case{"others may enter", 0711}, Case{"others may write", 0733},
                         Case{"group may enter", 0710}, Case{"the user may not enter", 0600}}) {
        SCOPED_TRACE(c.name);
        ::chmod(QFile::encodeName(own).constData(), c.mode);
        ::chmod(QFile::encodeName(runtime).constData(), c.mode);
        EXPECT_EQ(InstanceChannel::ownFolder(QString(), temp.path()), QString());
        EXPECT_EQ(InstanceChannel::ownFolder(runtime, temp.path()), QString());
        EXPECT_EQ(mode(own), c.mode); // refused, not repaired
    }
    ::chmod(QFile::encodeName(own).constData(), 0700);
    const QString linked = temp.filePath("linked");
    ASSERT_TRUE(QFile::link(own, linked));
    EXPECT_EQ(InstanceChannel::ownFolder(linked, temp.path()), own);
    QDir(own).removeRecursively();
    ASSERT_TRUE(QFile::link(runtime, own)); // planted in the user's place
    ::chmod(QFile::encodeName(runtime).constData(), 0700);
    EXPECT_EQ(InstanceChannel::ownFolder(QString(), temp.path()), QString());
}

// Tests that need a second user: the test runs as root and a forked child takes the uid of "nobody".
class SecondUserTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        if (geteuid() != 0)
            GTEST_SKIP() << "acting as a second user needs root";
        const passwd *nobody = getpwnam("nobody");
        if (!nobody)
            GTEST_SKIP() << "no user \"nobody\" to act as the second user";
        uid = nobody->pw_uid;
        gid = nobody->pw_gid;
    }

    // What the child, as "nobody", got from the socket at path after sending the request: 'o' for "ok",
    // 'c' when it could not connect, 'h' when the program hung up without an answer, 't' for no answer.
    char secondUserRequest(const QString &path)
    {
        const QByteArray native = QFile::encodeName(path);
        const pid_t child = fork();
        if (child == 0) {
            char outcome = 'c';
            if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
                _exit('x');
            const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            strncpy(address.sun_path, native.constData(), sizeof address.sun_path - 1);
            if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0) {
                const char request[] = "/maps/stolen.vnt\n\n";
                outcome = write(fd, request, sizeof request - 1) == sizeof request - 1 ? 't' : 'h';
                pollfd wait{fd, POLLIN, 0};
                char answer[3] = {};
                if (outcome == 't' && poll(&wait, 1, 3000) == 1)
                    outcome = read(fd, answer, 3) == 3 && answer[0] == 'o' ? 'o' : 'h';
                if (outcome == 'o')
                    (void)!write(fd, "go\n", 3);
            }
            _exit(outcome);
        }
        int status = 0;
        spinUntil([&] { return waitpid(child, &status, WNOHANG) == child; }, 10000);
        return WIFEXITED(status) ? char(WEXITSTATUS(status)) : '?';
    }

    uid_t uid = 0;
    gid_t gid = 0;
};

TEST_F(SecondUserTest, AnotherUserCannotReachTheChannelNorHaveRequestsTaken)
{
    QTemporaryDir temp;
    ::chmod(QFile::encodeName(temp.path()).constData(), 0755);

    // The channel as the program places it: in the user's own folder, which the other user cannot enter.
    const QString own = InstanceChannel::ownFolder(QString(), temp.path());
    ASSERT_FALSE(own.isEmpty());
    InstanceChannel running(QDir(own).filePath("vantor-instance"));
    ASSERT_TRUE(running.listen());
    QList<QStringList> received;
    QObject::connect(&running, &InstanceChannel::pathsReceived, [&](const QStringList &p) { received << p; });
    EXPECT_EQ(secondUserRequest(QDir(own).filePath("vantor-instance")), 'c');

    // Even a channel the other user can reach takes no request of theirs: the peer's uid is checked.
    const QString open = temp.filePath("open");
    QDir().mkdir(open);
    ::chmod(QFile::encodeName(open).constData(), 0777);
    InstanceChannel exposed(QDir(open).filePath("channel"));
    ASSERT_TRUE(exposed.listen());
    ::chmod(QFile::encodeName(QDir(open).filePath("channel")).constData(), 0777);
    QObject::connect(&exposed, &InstanceChannel::pathsReceived, [&](const QStringList &p) { received << p; });
    EXPECT_EQ(secondUserRequest(QDir(open).filePath("channel")), 'h');
    spinUntil([] { return false; }, 300);
    EXPECT_TRUE(received.isEmpty());

    // A folder in the user's place that the other user made first is not used.
    QTemporaryDir place;
    const QString planted = place.filePath("vantor-" + QString::number(geteuid()));
    ASSERT_TRUE(QDir().mkdir(planted));
    ::chmod(QFile::encodeName(planted).constData(), 0700);
    ASSERT_EQ(::chown(QFile::encodeName(planted).constData(), uid, gid), 0);
    EXPECT_EQ(InstanceChannel::ownFolder(QString(), place.path()), QString());
}

} // namespace
