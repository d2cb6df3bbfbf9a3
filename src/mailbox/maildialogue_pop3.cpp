// The fetch's steps: log in with USER and PASS, count the messages with STAT, retrieve each with RETR,
// delete each with DELE, and log off with QUIT.

#include "mailbox/maildialogue.h"

#include "mailbox/mailmethods.h"
#include "strings/localization.h"
#include "strings/placeholders.h"

#include <climits>

using namespace mailMethods;

namespace
{

QString progress(const QString &text)
{
    return localization::fillPlaceholders(
        text, {{u'X', QString::number(mailIndex)}, {u'Y', QString::number(mailQty)}});
}

// The message count of a STAT reply: its second blank-separated field read from its leading digits.
int statCount(const QByteArray &reply)
{
    const qsizetype blank = reply.indexOf(' ');
    if (blank < 0)
        return 0;
    qint64 count = 0;
    for (qsizetype i = blank + 1; i < reply.size() && reply[i] >= '0' && reply[i] <= '9'; ++i)
        count = std::min<qint64>(count * 10 + (reply[i] - '0'), INT_MAX);
    return int(count);
}

} // namespace

// Every stage's reply begins with "+" when the server agrees: anything else ends the fetch at once with
// the server's words, which it may send before its line is complete.
bool MailDialogue::popPositive()
{
    if (gBuffer.startsWith('+'))
        return true;
    serverError();
    return false;
}

void MailDialogue::popConnect()
{
    if (popPositive() && completeLine())
        changeStage(QStringLiteral("USER"), QStringLiteral("USER ") + gLogin,
                    localization::kMainMessageComm05());
}

void MailDialogue::popUser()
{
    if (popPositive() && completeLine())
        changeStage(QStringLiteral("PASS"), QStringLiteral("PASS ") + gPassword,
                    localization::kMainMessageComm06());
}

void MailDialogue::popPass()
{
    if (popPositive() && completeLine())
        changeStage(QStringLiteral("STAT"), QStringLiteral("STAT"), localization::kMainMessageComm07());
}

void MailDialogue::popStat()
{
    if (!popPositive() || !completeLine())
        return;
    mailQty = statCount(gBuffer);
    if (mailQty == 0) {
        changeStage(QStringLiteral("NOMAIL"), QStringLiteral("QUIT"), QString());
        return;
    }
    mailIndex = 1;
    changeStage(QStringLiteral("RETR"), QStringLiteral("RETR ") + QString::number(mailIndex),
                progress(localization::kMainMessageComm08()));
}

void MailDialogue::popRetr(qsizetype searchFrom)
{
    if (!popPositive())
        return;
    // Only the bytes that just arrived, and the four before them, can complete the terminator.
    const qsizetype end = gBuffer.indexOf("\r\n.\r\n", searchFrom);
    if (end < 0)
        return;
    saveMail(QByteArrayView(gBuffer).first(end + 5));
    ++mailIndex;
    if (mailIndex <= mailQty) {
        changeStage(QStringLiteral("RETR"), QStringLiteral("RETR ") + QString::number(mailIndex),
                    progress(localization::kMainMessageComm08()));
    } else if (gDeleteMsg) {
        mailIndex = 1;
        changeStage(QStringLiteral("DELE"), QStringLiteral("DELE ") + QString::number(mailIndex),
                    progress(localization::kMainMessageComm09()));
    } else {
        changeStage(QStringLiteral("QUIT"), QStringLiteral("QUIT"), QString());
    }
}

void MailDialogue::popDele()
{
    if (!popPositive() || !completeLine())
        return;
    ++mailIndex;
    if (mailIndex <= mailQty)
        changeStage(QStringLiteral("DELE"), QStringLiteral("DELE ") + QString::number(mailIndex),
                    progress(localization::kMainMessageComm09()));
    else
        changeStage(QStringLiteral("QUIT"), QStringLiteral("QUIT"), QString());
}

// The server removes what DELE marked only when it agrees to QUIT: a refusal is its error, not a count.
void MailDialogue::popQuit(const QString &endText)
{
    if (popPositive() && completeLine())
        finish(endText);
}
