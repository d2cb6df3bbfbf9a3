#include "ping/icmpsocket.h"

#include "ping/icmpdatagram.h"
#include "ping/icmppacket.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

// Datagrams read in one turn at most, so that a flood cannot keep the loop from the event loop; the
// rest wait on the descriptor, which wakes the next turn at once.
constexpr int kReadsPerTurn = 256;
// Datagrams read by one system call at most.
constexpr int kReadsPerCall = 16;

int openDescriptor(ICMPSocket::Kind kind)
{
    const int type = kind == ICMPSocket::Kind::Datagram ? SOCK_DGRAM : SOCK_RAW;
    return ::socket(AF_INET, type | SOCK_CLOEXEC, IPPROTO_ICMP);
}

// Whether a failed datagram socket is one that a raw socket may stand in for: the system forbids it to
// this user, or has no such sockets.
bool datagramRefused(int error)
{
    return error == EACCES || error == EPERM || error == EPROTONOSUPPORT || error == ESOCKTNOSUPPORT;
}

} // namespace

ICMPSocket::ICMPSocket(QObject *parent) : QObject(parent)
{
    Open();
}

ICMPSocket::ICMPSocket(Kind kind, QObject *parent) : QObject(parent), mWantedKind(kind)
{
    Open();
}

bool ICMPSocket::Open()
{
    if (mHandle >= 0)
        return true;
    if (mWantedKind) {
        open(*mWantedKind);
    } else {
        open(Kind::Datagram);
        if (mHandle < 0 && datagramRefused(mLastError))
            open(Kind::Raw);
    }
    if (mHandle < 0)
        return false;
    mLastError = 0;
    // A loop running while the socket was opened waits on the new descriptor too.
    if (mWatchers > 0)
        watchDescriptor(0);
    return true;
}

ICMPSocket::~ICMPSocket()
{
    delete mNotifier;
    if (mHandle >= 0)
        ::close(mHandle);
}

void ICMPSocket::open(Kind kind)
{
    mKind = kind;
    mHandle = openDescriptor(kind);
    if (mHandle < 0) {
        mLastError = errno;
        return;
    }
    // Reads never block in any case: every read asks not to wait.
    const int flags = ::fcntl(mHandle, F_GETFL);
    if (flags != -1)
        ::fcntl(mHandle, F_SETFL, flags | O_NONBLOCK);
    if (kind == Kind::Datagram) {
        // Binding to port 0 has the system choose the echo identifier now, so that it can be told.
        sockaddr_in local{};
        local.sin_family = AF_INET;
        socklen_t length = sizeof local;
        if (::bind(mHandle, reinterpret_cast<sockaddr *>(&local), sizeof local) == 0 &&
            ::getsockname(mHandle, reinterpret_cast<sockaddr *>(&local), &length) == 0)
            mEchoIdentifier = ntohs(local.sin_port);
    }
}

void ICMPSocket::Write(const ICMPPacketRef &packet)
{
    if (packet)
        mSendBuffer.append(packet);
}

void ICMPSocket::Poll()
{
    Poll(true);
}

void ICMPSocket::Poll(bool continuous)
{
    // Any handler may destroy the socket; the loop then ends without touching it again.
    const QPointer<ICMPSocket> alive(this);
    if (continuous)
        watchDescriptor(+1);
    mStopLoop = false;
    while (!mStopLoop) {
        if (continuous) {
            // A datagram arriving wakes the wait through the notifier; a message waiting to be sent
            // lets the turn go on at once.
            QCoreApplication::processEvents(mSendBuffer.isEmpty() ? QEventLoop::WaitForMoreEvents
                                                                  : QEventLoop::AllEvents);
            if (!alive)
                return;
        }
        // In a continuous loop the event loop has just looked at the descriptor: it is read when the
        // notifier said it is readable, or when the last read stopped before the end.
        if (!continuous || mMayBeReadable)
            RecievePackets();
        if (!mRecieveBuffer.isEmpty()) {
            emit DataAvailable();
            if (!alive)
                return;
        }
        if (!mSendBuffer.isEmpty()) {
            SendPackets();
            if (!alive)
                return;
        }
        if (!continuous)
            break;
    }
    if (continuous)
        watchDescriptor(-1);
}

void ICMPSocket::watchDescriptor(int change)
{
    mWatchers += change;
    if (mHandle < 0 || mWatchers == 0)
        return;
    if (!mNotifier) {
        mNotifier = new QSocketNotifier(qintptr(mHandle), QSocketNotifier::Read, this);
        // Only a running loop reads the descriptor: a notifier that stayed on while nothing reads would
        // wake the event loop again and again for the datagrams waiting there. It is switched off when
        // that happens rather than after every loop, which would cost every ping two changes to the
        // event loop's set of descriptors.
        connect(mNotifier, &QSocketNotifier::activated, this, [this] {
            mMayBeReadable = true;
            if (mWatchers == 0)
                mNotifier->setEnabled(false);
        });
    }
    mNotifier->setEnabled(true);
}

QList<ICMPPacketRef> ICMPSocket::ReadAll()
{
    return std::exchange(mRecieveBuffer, {});
}

ICMPPacketRef ICMPSocket::Read()
{
    return mRecieveBuffer.isEmpty() ? nullptr : mRecieveBuffer.takeFirst();
}

void ICMPSocket::Close()
{
    mSendBuffer.clear();
    mRecieveBuffer.clear();
    mStopLoop = true;
}

int ICMPSocket::BytesAvailable() const
{
    int count = 0;
    if (mHandle < 0 || ::ioctl(mHandle, FIONREAD, &count) != 0)
        return 0;
    return count;
}

void ICMPSocket::TimeToLive(int value)
{
    if (mHandle >= 0)
        ::setsockopt(mHandle, IPPROTO_IP, IP_TTL, &value, sizeof value);
}

std::optional<quint32> ICMPSocket::LookUpHost(const QString &host)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo *found = nullptr;
    if (::getaddrinfo(host.toUtf8().constData(), nullptr, &hints, &found) != 0 || !found)
        return std::nullopt;
    std::optional<quint32> address;
    for (const addrinfo *entry = found; entry && !address; entry = entry->ai_next) {
        if (entry->ai_family == AF_INET && entry->ai_addrlen >= sizeof(sockaddr_in))
            address = ntohl(reinterpret_cast<const sockaddr_in *>(entry->ai_addr)->sin_addr.s_addr);
    }
    ::freeaddrinfo(found);
    return address;
}

std::optional<quint32> ICMPSocket::ResolvedAddress(const QString &host) const
{
    const auto cached = mDNSCache.constFind(host);
    return cached != mDNSCache.cend() ? std::optional<quint32>(*cached) : std::nullopt;
}

std::optional<quint32> ICMPSocket::ResolveAddress(const QString &host)
{
    if (const auto cached = mDNSCache.constFind(host); cached != mDNSCache.cend())
        return *cached;
    in_addr numeric{};
    std::optional<quint32> address;
    if (!host.contains(QChar(u'\0')) && ::inet_aton(host.toLatin1().constData(), &numeric) != 0)
        address = ntohl(numeric.s_addr);
    else
        address = LookUpHost(host);
    if (!address) {
        mLastError = 0; // the resolver's failures are no system error numbers
        Close();
        return std::nullopt;
    }
    mDNSCache.insert(host, *address);
    return address;
}

void ICMPSocket::SendPackets()
{
    // Each message leaves the queue before it is sent, and the queue is looked at afresh after every
    // handler: a handler may write, close or poll.
    while (!mSendBuffer.isEmpty()) {
        const ICMPPacketRef packet = mSendBuffer.takeFirst();
        packet->Resize();
        packet->CalculateChecksum();
        const std::optional<quint32> address = ResolveAddress(packet->Address());
        if (!address) {
            emit Error(kErrorResolve);
            return;
        }
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(*address);
        const QByteArray &bytes = packet->Data()->Bytes();
        if (mHandle < 0 || ::sendto(mHandle, bytes.constData(), size_t(bytes.size()), 0,
                                    reinterpret_cast<const sockaddr *>(&to), sizeof to) < 0) {
            // A socket that could not be opened keeps the reason it could not.
            if (mHandle >= 0)
                mLastError = errno;
            Close();
            emit Error(kErrorSend);
            return;
        }
    }
}

void ICMPSocket::RecievePackets()
{
    if (mHandle < 0)
        return;
    constexpr qsizetype kSize = ICMPDatagram::kReceiveSize;
    if (mReadBuffer.isEmpty())
        mReadBuffer = QByteArray(kReadsPerCall * kSize, '\0');
    mMayBeReadable = true;
    for (int call = 0; call < kReadsPerTurn / kReadsPerCall; ++call) {
        mmsghdr messages[kReadsPerCall] = {};
        iovec parts[kReadsPerCall];
        sockaddr_in sources[kReadsPerCall] = {};
        for (int i = 0; i < kReadsPerCall; ++i) {
            parts[i] = {mReadBuffer.data() + i * kSize, size_t(kSize)};
            messages[i].msg_hdr.msg_iov = &parts[i];
            messages[i].msg_hdr.msg_iovlen = 1;
            messages[i].msg_hdr.msg_name = &sources[i];
            messages[i].msg_hdr.msg_namelen = sizeof sources[i];
        }
        // One call reads every datagram waiting, up to the batch: fewer means none was left.
        const int count = ::recvmmsg(mHandle, messages, kReadsPerCall, MSG_DONTWAIT | MSG_TRUNC, nullptr);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                mMayBeReadable = false;
            return; // nothing waiting, or a failed read
        }
        for (int i = 0; i < count; ++i) {
            const qsizetype size = messages[i].msg_len;
            // A cut datagram is longer than what was read, whatever size the read gives for it.
            const bool cut = (messages[i].msg_hdr.msg_flags & MSG_TRUNC) != 0 || size > kSize;
            const QByteArrayView read(mReadBuffer.constData() + i * kSize, std::min(size, kSize));
            const ICMPPacketRef packet =
                ICMPDatagram::Unwrap(read, cut ? std::max(size, kSize + 1) : size, mKind == Kind::Raw,
                                     ICMPPacket::ResolveIP(ntohl(sources[i].sin_addr.s_addr)));
            if (packet)
                mRecieveBuffer.append(packet);
        }
        if (count < kReadsPerCall) {
            mMayBeReadable = false;
            return;
        }
    }
}
