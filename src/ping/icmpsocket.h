#pragma once

#include "ping/pingsocket.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class ICMPPacket;
class QSocketNotifier;
using ICMPPacketRef = std::shared_ptr<ICMPPacket>;

// Sends and receives ICMP messages over one IPv4 ICMP socket, opened when the object is made (or, when
// that failed, by a later Open) and closed when it is destroyed. Messages written wait in a send queue until
// the poll loop's next send step; every datagram read becomes a message of its type's class and waits in the
// receive queue until taken. The poll loop runs on the event-loop thread and lets the application's event
// loop run on every turn, so every other handler of the program runs inside it; it waits for events, not in a
// busy loop, while nothing is to be sent. Failures are reported through Error with these codes, and
// GetLastError then gives the system's reason:
//   -1   a datagram could not be sent (also every send on a socket that could not be opened: the reason
//        is then why it could not be opened)
//   103  the address of a message could not be resolved (no system reason: GetLastError gives 0)
class ICMPSocket : public QObject, public PingSocket
{
    Q_OBJECT

  public:
    enum class Kind {
        Datagram, // unprivileged: the system gives echo requests an identifier of its own
        Raw,      // needs the privilege; its datagrams begin with their IP header
    };
    static constexpr int kErrorSend = -1;
    static constexpr int kErrorResolve = 103;

    // A datagram socket where the system allows one, a raw socket otherwise.
    explicit ICMPSocket(QObject *parent = nullptr);
    // A socket of that kind only.
    explicit ICMPSocket(Kind kind, QObject *parent = nullptr);
    ~ICMPSocket() override;

    // Opens the socket when no descriptor is open, of the kind or kinds the constructor tried; the queues,
    // the resolved addresses and the running loops are kept. True when a descriptor is open.
    bool Open() override;
    int GetLastError() const override { return mLastError; }

    // The descriptor; -1 when no socket could be opened.
    int Handle() const { return mHandle; }
    Kind SocketKind() const { return mKind; }
    // The identifier that the system writes into every echo request sent through a datagram socket in
    // place of the request's own, and that the replies carry; none on a raw socket or an unopened one.
    std::optional<quint16> EchoIdentifier() const override { return mEchoIdentifier; }
    // The address a host text was resolved to for a send; none before the first send to it.
    std::optional<quint32> ResolvedAddress(const QString &host) const override;

    // Queues a message for the next send step; the socket trims it and fills in its checksum then.
    void Write(const ICMPPacketRef &packet) override;
    // The poll loop, until Close (continuous), or exactly one turn in which the event loop does not run.
    void Poll() override;
    void Poll(bool continuous);
    // Every received message, oldest first, taken out of the receive queue.
    QList<ICMPPacketRef> ReadAll() override;
    // The oldest received message, taken out of the queue; null when there is none.
    ICMPPacketRef Read();
    // Empties both queues and ends every running poll loop after its current turn; the socket stays
    // open and can be written to and polled again at once.
    void Close() override;
    // The bytes waiting on the descriptor; 0 when that cannot be told.
    int BytesAvailable() const;
    // The time to live of the datagrams sent.
    void TimeToLive(int value);

  signals:
    // Raised after a turn's receive step whenever the receive queue holds messages.
    void DataAvailable();
    void Error(int code);

  protected:
    // The IPv4 address of a host name, most significant byte first; none when it has none. The
    // default asks the system's resolver.
    virtual std::optional<quint32> LookUpHost(const QString &host);

  private:
    void open(Kind kind);
    // Counts the running continuous loops, which wait for the descriptor to become readable.
    void watchDescriptor(int change);
    void SendPackets();
    void RecievePackets();
    // The address a message's address text stands for, resolved once per text and then kept; none when
    // it cannot be resolved, which also closes the socket.
    std::optional<quint32> ResolveAddress(const QString &host);

    int mHandle = -1;
    Kind mKind = Kind::Datagram;
    // The kind the constructor was asked for; none for a datagram socket with a raw one in its place.
    std::optional<Kind> mWantedKind;
    int mLastError = 0;
    std::optional<quint16> mEchoIdentifier;
    QSocketNotifier *mNotifier = nullptr;
    int mWatchers = 0;
    // Whether datagrams may wait on the descriptor: set by the notifier, cleared when a read finds none.
    bool mMayBeReadable = true;
    QList<ICMPPacketRef> mSendBuffer;
    QList<ICMPPacketRef> mRecieveBuffer;
    bool mStopLoop = false;
    QHash<QString, quint32> mDNSCache;
    QByteArray mReadBuffer; // room for the datagrams of one read call
};
