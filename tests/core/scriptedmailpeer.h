#pragma once

// A mail server scripted by the test, on loopback: it accepts one client, sends what the test tells it
// to, and hands the test each line the client sent. The test steps through the dialogue in order,
// waiting for the client at each step, so replies split over several events arrive as written.

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <ostream>

// Failures show bytes as text, line ends escaped.
inline void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << '"' << QByteArray(bytes).replace("\r", "\\r").replace("\n", "\\n").toStdString() << '"';
}

// Runs the event loop until the condition holds or ten seconds have passed; false on the latter.
inline bool waitUntil(const std::function<bool()> &condition, int milliseconds = 10000)
{
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    }
    return true;
}

class ScriptedMailPeer
{
  public:
    // The client's password is never kept in what the peer hands back: a PASS line reads
    // "PASS (the password)" when it carried the expected one and "PASS (another password)" otherwise.
    explicit ScriptedMailPeer(QString password = QString()) : password_(std::move(password))
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *next = server_.nextPendingConnection()) {
                ++connections_;
                client_ = next;
                QObject::connect(next, &QTcpSocket::readyRead,
                                 [this, next] { received_ += next->readAll(); });
            }
        });
    }

    quint16 port() const { return server_.serverPort(); }
    int connections() const { return connections_; }

    bool waitConnected()
    {
        return waitUntil([this] { return client_ != nullptr; });
    }

    void send(const QByteArray &bytes)
    {
        if (client_) {
            client_->write(bytes);
            client_->flush();
        }
    }

    // The next line the client sent, without its CR LF; "(nothing)" when none came within the time given.
    QByteArray nextLine(int milliseconds = 10000)
    {
        if (!waitUntil([this] { return received_.contains("\r\n"); }, milliseconds))
            return "(nothing)";
        const qsizetype end = received_.indexOf("\r\n");
        QByteArray line = received_.left(end);
        received_.remove(0, end + 2);
        if (line.startsWith("PASS "))
            line = line.mid(5) == password_.toUtf8() ? "PASS (the password)" : "PASS (another password)";
        return line;
    }

    // Everything the client sent up to and including the end of its message, "\r\n.\r\n".
    QByteArray nextMessage()
    {
        if (!waitUntil([this] { return received_.contains("\r\n.\r\n"); }))
            return "(nothing)";
        const qsizetype end = received_.indexOf("\r\n.\r\n") + 5;
        QByteArray message = received_.left(end);
        received_.remove(0, end);
        return message;
    }

    // Whether the client sent nothing more for a short while.
    bool staysQuiet(int milliseconds = 150)
    {
        waitUntil([this] { return !received_.isEmpty(); }, milliseconds);
        return received_.isEmpty();
    }

    bool clientGone()
    {
        return waitUntil([this] { return !client_ || client_->state() != QAbstractSocket::ConnectedState; });
    }

    void hangUp()
    {
        if (client_)
            client_->abort();
    }

  private:
    QTcpServer server_;
    QPointer<QTcpSocket> client_;
    QByteArray received_;
    QString password_;
    int connections_ = 0;
};
