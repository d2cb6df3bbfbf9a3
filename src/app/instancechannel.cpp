#include "app/instancechannel.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

namespace
{

// A request is the paths, one a line, in UTF-8, ended by an empty line.
constexpr int kWaitMs = 2000;

} // namespace

QString InstanceChannel::defaultName()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("vantor-instance"));
}

InstanceChannel::InstanceChannel(const QString &name, QObject *parent) : QObject(parent), name_(name) {}

InstanceChannel::~InstanceChannel() = default;

bool InstanceChannel::handOver(const QStringList &paths)
{
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(kWaitMs))
        return false;
    QByteArray request;
    for (const QString &path : paths) {
        const QString absolute = QFileInfo(path).absoluteFilePath();
        if (absolute.contains(u'\n'))
            continue; // cannot be told on one line; a file name with a line break is not a map we open
        request += absolute.toUtf8() + '\n';
    }
    request += '\n';
    socket.write(request);
    if (!socket.waitForBytesWritten(kWaitMs))
        return false;
    // The running program answers once it has the whole request.
    if (!socket.waitForReadyRead(kWaitMs))
        return false;
    return socket.readAll().startsWith("ok");
}

bool InstanceChannel::listen()
{
    // Someone answers there: that program runs and keeps its channel. (Listening would not fail: the
    // channel is made beside its place and renamed into it, so a second program would take it over.)
    {
        QLocalSocket probe;
        probe.connectToServer(name_);
        if (probe.waitForConnected(kWaitMs))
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
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A client that never finishes its request is dropped.
        QTimer::singleShot(kWaitMs * 2, socket, [socket] { socket->abort(); });
        if (socket->bytesAvailable() > 0)
            readRequest(socket);
    }
}

void InstanceChannel::readRequest(QLocalSocket *socket)
{
    QByteArray buffer = socket->property("request").toByteArray();
    buffer += socket->read(kMaxRequestBytes + 1 - buffer.size());
    if (buffer.size() > kMaxRequestBytes) {
        socket->abort();
        return;
    }
    const qsizetype end = buffer.indexOf("\n\n");
    const bool empty = buffer == "\n";
    if (end < 0 && !empty) {
        socket->setProperty("request", buffer);
        return;
    }
    socket->setProperty("request", QByteArray());

    QStringList paths;
    if (!empty) {
        for (const QByteArray &line : buffer.left(end).split('\n')) {
            const QString path = QString::fromUtf8(line);
            if (!path.isEmpty() && QDir::isAbsolutePath(path) && paths.size() < kMaxPaths)
                paths.append(path);
        }
    }
    socket->write("ok\n");
    socket->flush();
    socket->disconnectFromServer();
    emit pathsReceived(paths);
}
