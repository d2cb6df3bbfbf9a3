#include "ping/pingcommand.h"

#include "ping/icmpecho.h"
#include "ping/icmpechoreply.h"
#include "ping/microsecondclock.h"
#include "ping/pingsocket.h"
#include "ping/pingview.h"
#include "strings/localization.h"

#include <QRegularExpression>
#include <cmath>

namespace
{

// The caption of the idle ping button, from the window's layout.
const QString kIdleCaption = QStringLiteral("Ping");
// The socket's code of a failed send: no request leaves a socket that is not open.
constexpr int kSendFailed = -1;

QString countdownText(const QString &address, int seconds)
{
    return QStringLiteral("Pinging ") + address + QStringLiteral(" (") + QString::number(seconds) + u')';
}

QString upToColon(const QString &text)
{
    return text.section(u':', 0, 0);
}

} // namespace

PingCommand::PingCommand(PingView &view, PingSocket &socket) : view_(view), socket_(socket) {}

bool PingCommand::isHostAddress(const QString &text)
{
    if (text.isEmpty())
        return false;
    // The C library reads a numeric address up to the first blank and takes whatever follows: only
    // the address's own characters are given to it.
    static const QRegularExpression numeric(QStringLiteral("^[0-9A-Fa-fXx.]+$"));
    if (numeric.match(text).hasMatch()) {
        // The unspecified address names no host: the system sends to this machine, whose reply comes
        // from another address and would never count. Written any way ("0", "0.0.0.0", "0x0"), it is
        // refused.
        const quint32 address = ICMPPacket::ResolveIP(text);
        if (address == 0)
            return false;
        if (text == u"255.255.255.255" || address != 0xFFFFFFFFu)
            return true;
    }
    QString name = text;
    if (name.endsWith(u'.'))
        name.chop(1);
    static const QRegularExpression label(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?$"));
    if (name.isEmpty() || name.size() > 253)
        return false;
    for (const QString &part : name.split(u'.'))
        if (!label.match(part).hasMatch())
            return false;
    return true;
}

QString PingCommand::roundTripText(double milliseconds)
{
    QString digits = QString::number(std::abs(milliseconds), 'f', 2);
    if (digits.startsWith(u'0'))
        digits.remove(0, 1);
    if (milliseconds < 0 && digits != u".00")
        digits.prepend(u'-');
    return digits + QStringLiteral(" ms");
}

void PingCommand::buttonAction()
{
    if (view_.caption() != kIdleCaption) {
        stop();
        return;
    }
    const QString address = view_.address();
    if (!isHostAddress(address)) {
        view_.setStatus(localization::kMainActions04());
        return;
    }
    // A socket the system refused before is asked for again: the user may have been allowed one since.
    if (!socket_.Open()) {
        socketError(kSendFailed);
        return;
    }
    view_.setCaption(localization::kMainActions01());
    DoneSending = false;
    mCounter = nextSequence_;
    nextSequence_ = (nextSequence_ + 1) & 0xFFFF;

    auto echo = std::make_shared<ICMPEcho>();
    echo->Address(address);
    echo->Identifier(mPingID);
    echo->SequenceNumber(mCounter);
    MemoryBlock stamp(8);
    stamp.DoubleValue(0, MicrosecondClock::Now());
    echo->ExtraData(stamp);
    target_ = address;
    awaiting_ = true;
    socket_.Write(echo);

    timeRem = 10;
    view_.startTimer();
    view_.setStatus(countdownText(address, timeRem));
    // Returns once the ping has ended. The window that owns this command may have closed and gone
    // meanwhile, so nothing follows.
    socket_.Poll();
}

void PingCommand::stop()
{
    socket_.Close();
    awaiting_ = false;
    view_.setCaption(kIdleCaption);
    view_.stopTimer();
    // A round trip or the time-out stays shown.
    if (upToColon(view_.status()) != upToColon(localization::kMainActions03()))
        view_.setStatus(localization::kMainActions02());
}

void PingCommand::timerAction()
{
    if (timeRem > 0) {
        --timeRem;
        view_.setStatus(countdownText(view_.address(), timeRem));
        return;
    }
    view_.setStatus(localization::kMainActions03() + QStringLiteral("timeout"));
    if (view_.caption() == localization::kMainActions01())
        view_.pushButton();
}

void PingCommand::socketError(int code)
{
    if (view_.caption() != kIdleCaption)
        view_.pushButton();
    QString status = QStringLiteral("Error: ") + QString::number(code);
    if (const int reason = socket_.GetLastError())
        status += QStringLiteral(" (") + qt_error_string(reason) + u')';
    view_.setStatus(status);
}

bool PingCommand::answersThisPing(const ICMPEchoReply &reply) const
{
    if (!awaiting_)
        return false;
    const int identifier = socket_.EchoIdentifier().value_or(quint16(mPingID));
    if (reply.Identifer() != identifier || reply.SequenceNumber() != mCounter)
        return false;
    const std::optional<quint32> pinged = socket_.ResolvedAddress(target_);
    return pinged && reply.Address() == ICMPPacket::ResolveIP(*pinged);
}

void PingCommand::dataAvailable()
{
    for (const ICMPPacketRef &packet : socket_.ReadAll()) {
        const auto reply = std::dynamic_pointer_cast<ICMPEchoReply>(packet);
        if (!reply || !answersThisPing(*reply))
            continue;
        const double sentAt = reply->ExtraData()->DoubleValue(0);
        const double roundTrip = sentAt > 0 ? (MicrosecondClock::Now() - sentAt) / 1000 : sentAt;
        awaiting_ = false;
        view_.setStatus(localization::kMainActions03() + u' ' + roundTripText(roundTrip));
        if (view_.caption() == localization::kMainActions01())
            view_.pushButton();
        return;
    }
}
