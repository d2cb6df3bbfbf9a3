#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>

class ICMPPacket;
using ICMPPacketRef = std::shared_ptr<ICMPPacket>;

// What the ping asks of its ICMP socket: open it when it is not open, queue a message, run the poll loop
// until the socket is closed, take what was received, tell which identifier its echo requests carry and
// which address a host text was sent to, and why it last failed.
class PingSocket
{
  public:
    virtual ~PingSocket() = default;

    // Opens the socket when it is not open, as it was tried when it was made: what the system refused
    // then it may allow now. True when the socket is open.
    virtual bool Open() = 0;
    // The system's error number (errno) of the socket's last failure: why it could not be opened, or why
    // a send failed; 0 when the failure has none, as for an address that could not be resolved.
    virtual int GetLastError() const = 0;

    virtual void Write(const ICMPPacketRef &packet) = 0;
    virtual void Poll() = 0;
    virtual void Close() = 0;
    virtual QList<ICMPPacketRef> ReadAll() = 0;
    // The identifier the system gives echo requests in place of their own; none when it keeps theirs.
    virtual std::optional<quint16> EchoIdentifier() const = 0;
    // The IPv4 address (most significant byte first) that messages to the host text went to; none before
    // one was sent there.
    virtual std::optional<quint32> ResolvedAddress(const QString &host) const = 0;
};
