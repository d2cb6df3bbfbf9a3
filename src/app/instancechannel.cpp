#include "app/instancechannel.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

// The dialogue, in UTF-8 lines:
//   later start:     each path, percent-encoded, on a line of its own; then an empty line
//   running program: "ok"
//   later start:     "go"   (only when the "ok" came in time; the running program acts on this alone)

namespace
{

constexpr int kConfirmWriteMs = 1000;

// True when the process at the other end of the connected local socket runs as this user.
bool peerIsOwnUser(qintptr descriptor)
{
    ucred credentials{};
    socklen_t length = sizeof credentials;
    return descriptor >= 0 &&
           ::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 &&
           length == sizeof credentials && credentials.uid == ::geteuid();
}

// A real folder (no link to one) of this user that no one else may enter or change.
bool isOwnFolder(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    struct stat info {
    };
    const QByteArray native = QFile::encodeName(folder);
    return ::lstat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
           (info.st_mode & 0777) == 0700;
}

QTimer *dropTimer(QLocalSocket *socket)
{
    return socket->findChild<QTimer *>(QStringLiteral("dropTimer"), Qt::FindDirectChildrenOnly);
}

} // namespace

QString InstanceChannel::ownFolder(const QString &runtimeFolder, const QString &tempFolder)
{
    if (isOwnFolder(runtimeFolder))
        return runtimeFolder;
    if (tempFolder.isEmpty())
        return QString();
    const QString own = QDir(tempFolder).filePath(QStringLiteral("vantor-") + QString::number(::geteuid()));
    const QByteArray native = QFile::encodeName(own);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    // Made now or found: either way it must be ours alone, as someone else may have made it first.
    return isOwnFolder(own) ? own : QString();
}

QString InstanceChannel::defaultName()
{
    const QString folder = ownFolder(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath());
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("vantor-instance"));
}

InstanceChannel::InstanceChannel(const QString &name, QObject *parent) : QObject(parent), name_(name) {}

InstanceChannel::~InstanceChannel() = default;

void InstanceChannel::setTimeouts(int requestMs, int confirmMs)
{
    requestTimeoutMs_ = requestMs;
    confirmTimeoutMs_ = confirmMs;
}

bool InstanceChannel::handOver(const QStringList &paths, int waitMs)
{
    if (name_.isEmpty())
        return false;
    const QDeadlineTimer deadline(waitMs);
    const auto left = [&deadline] { return int(deadline.remainingTime()); };

    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(left()))
        return false;
    // Another user's program gets no paths of ours.
    if (!peerIsOwnUser(socket.socketDescriptor()))
        return false;

    QByteArray request;
    for (const QString &path : paths)
        request += QFileInfo(path).absoluteFilePath().toUtf8().toPercentEncoding("/") + '\n';
    request += '\n';
    socket.write(request);
    if (!socket.waitForBytesWritten(left())) {
        socket.abort();
        return false;
    }

    QByteArray answer;
    while (!answer.contains('\n') && answer.size() < 16 && socket.waitForReadyRead(left()))
        answer += socket.read(16 - answer.size());
    if (answer != "ok\n") {
        // No answer in time: hanging up without the confirmation leaves the files to this start.
        socket.abort();
        return false;
    }
    socket.write("go\n");
    if (!socket.waitForBytesWritten(kConfirmWriteMs)) {
        socket.abort();
        return false;
    }
    socket.disconnectFromServer();
    return true;
}

bool InstanceChannel::listen()
{
    if (name_.isEmpty())
        return false;
    // Someone answers there: that program runs and keeps its channel. (Listening would not fail: the
    // channel is made beside its place and renamed into it, so a second program would take it over.)
    {
        QLocalSocket probe;
        probe.connectToServer(name_);
        if (probe.waitForConnected(kHandOverWaitMs))
            return false;
    }
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name_)) {
        // Nobody answers: a program ended without removing its channel, which is taken over.
        QLocalServer::removeServer(name_);
        if (!server_->listen(name_))
            return false;
    }
    connect(server_, &QLocalServer::newConnection, this, &InstanceChannel::acceptConnection);
    return true;
}

void InstanceChannel::acceptConnection()
{
    while (QLocalSocket *socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsOwnUser(socket->socketDescriptor())) {
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        // What is still unread when the other end hangs up counts, a confirmation above all.
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            if (socket->bytesAvailable() > 0)
                readRequest(socket);
        });
        // A client that does not finish its request, or does not confirm, in time is dropped.
        auto *timer = new QTimer(socket);
        timer->setObjectName(QStringLiteral("dropTimer"));
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, socket, [socket] { socket->abort(); });
        timer->start(requestTimeoutMs_);
        if (socket->bytesAvailable() > 0)
            readRequest(socket);
    }
}

void InstanceChannel::readRequest(QLocalSocket *socket)
{
    if (socket->property("done").toBool())
        return;

    if (socket->property("answered").toBool()) {
        QByteArray confirmation = socket->property("confirmation").toByteArray();
        confirmation += socket->read(3 - confirmation.size());
        if (confirmation.size() < 3) {
            socket->setProperty("confirmation", confirmation);
            return;
        }
        socket->setProperty("done", true);
        if (QTimer *timer = dropTimer(socket))
            timer->stop();
        if (confirmation != "go\n") {
            socket->abort();
            return;
        }
        const QStringList paths = socket->property("paths").toStringList();
        socket->disconnectFromServer();
        emit pathsReceived(paths);
        return;
    }

    QByteArray buffer = socket->property("request").toByteArray();
    buffer += socket->read(kMaxRequestBytes + 1 - buffer.size());
    if (buffer.size() > kMaxRequestBytes) {
        socket->setProperty("done", true);
        socket->abort();
        return;
    }
    const bool empty = buffer.startsWith('\n');
    const qsizetype end = empty ? 0 : buffer.indexOf("\n\n");
    if (end < 0) {
        socket->setProperty("request", buffer);
        return;
    }
    socket->setProperty("request", QByteArray());

    QStringList paths;
    if (!empty) {
        for (const QByteArray &line : buffer.left(end).split('\n')) {
            if (paths.size() >= kMaxPaths)
                break;
            const QString path = QString::fromUtf8(QByteArray::fromPercentEncoding(line));
            if (!path.isEmpty() && QDir::isAbsolutePath(path))
                paths.append(path);
        }
    }
    socket->setProperty("paths", paths);
    socket->setProperty("answered", true);
    if (QTimer *timer = dropTimer(socket))
        timer->start(confirmTimeoutMs_);
    // The later start confirms once it has read this answer, and only when it came in time.
    socket->write("ok\n");
    socket->flush();
}
