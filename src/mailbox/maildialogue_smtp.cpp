// The reply's steps: HELO, MAIL FROM, RCPT TO, DATA with the message, and QUIT.

#include "mailbox/maildialogue.h"

#include "mailbox/mailmethods.h"
#include "mailbox/mailview.h"
#include "strings/localization.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpSocket>

using namespace mailMethods;

namespace
{

bool continues(QByteArrayView line)
{
    return line.size() >= 4 && line[3] == '-';
}

} // namespace

// The code before the first line's first blank, read from its leading digits; 0 when it has none.
int MailDialogue::smtpReplyCode() const
{
    qint64 code = 0;
    for (qsizetype i = 0; i < gBuffer.size() && gBuffer[i] >= '0' && gBuffer[i] <= '9'; ++i)
        code = std::min<qint64>(code * 10 + (gBuffer[i] - '0'), INT_MAX);
    return int(code);
}

// A reply is judged at its first complete line. When that line says more lines follow and they are not
// all here yet, the ones still to come are dropped before the next reply is judged.
bool MailDialogue::smtpReplyIs(int expected)
{
    if (smtpReplyCode() != expected) {
        serverError();
        return false;
    }
    qsizetype end = gBuffer.indexOf("\r\n");
    bool more = continues(QByteArrayView(gBuffer).first(end));
    qsizetype from = end + 2;
    while (more && (end = gBuffer.indexOf("\r\n", from)) >= 0) {
        more = continues(QByteArrayView(gBuffer).sliced(from, end - from));
        from = end + 2;
    }
    skipping_ = more;
    return true;
}

// Drops the rest of a multi-line reply already judged; true when a further reply's text remains.
bool MailDialogue::skipContinuationLines()
{
    while (skipping_) {
        const qsizetype end = gBuffer.indexOf("\r\n");
        if (end < 0)
            return false;
        skipping_ = continues(QByteArrayView(gBuffer).first(end));
        gBuffer.remove(0, end + 2);
    }
    return !gBuffer.isEmpty();
}

void MailDialogue::smtpConnect()
{
    if (skipContinuationLines() && completeLine() && smtpReplyIs(220))
        changeStage(QStringLiteral("HELO"), QStringLiteral("HELO ") + fromUser.section(u'@', 0, 0),
                    localization::kMainMessageComm01());
}

void MailDialogue::smtpHelo()
{
    if (skipContinuationLines() && completeLine() && smtpReplyIs(250))
        changeStage(QStringLiteral("MAIL"), QStringLiteral("MAIL FROM:<") + fromUser + u'>',
                    localization::kMainMessageComm11());
}

void MailDialogue::smtpMail()
{
    if (skipContinuationLines() && completeLine() && smtpReplyIs(250))
        changeStage(QStringLiteral("RCPT"), QStringLiteral("RCPT TO:<") + toUser + u'>',
                    localization::kMainMessageComm12());
}

void MailDialogue::smtpRcpt()
{
    if (skipContinuationLines() && completeLine() && smtpReplyIs(250))
        changeStage(QStringLiteral("DATA"), QStringLiteral("DATA"), localization::kMainMessageComm13());
}

void MailDialogue::smtpData()
{
    if (!skipContinuationLines() || !completeLine() || !smtpReplyIs(354))
        return;
    socket_.write(replyMessage(fromUser, toUser, smtpSubject, smtpContents, now(), messageId()));
    restartTimeout();
    gStage = QStringLiteral("CONFIRM");
    clearReply();
}

void MailDialogue::smtpConfirm()
{
    if (skipContinuationLines() && completeLine() && smtpReplyIs(250))
        changeStage(QStringLiteral("QUIT"), QStringLiteral("QUIT"), localization::kMainMessageComm14());
}

// The message was accepted at CONFIRM: whatever the server says to QUIT, it was sent.
void MailDialogue::smtpQuit()
{
    if (skipContinuationLines())
        finish(localization::kMainMessageComm18());
}

QString MailDialogue::messageId() const
{
    static const QRegularExpression domainName(QStringLiteral("^[A-Za-z0-9.-]+$"));
    QString domain = fromUser.section(u'@', -1);
    if (!fromUser.contains(u'@') || !domainName.match(domain).hasMatch())
        domain = QStringLiteral("localhost");
    return u'<' + QString::number(QRandomGenerator::global()->generate64(), 16) + u'.' +
           QString::number(now().toMSecsSinceEpoch()) + u'@' + domain + u'>';
}
