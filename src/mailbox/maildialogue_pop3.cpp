// The fetch's steps: log in with USER and PASS, count the messages with STAT, retrieve those the fetch
// takes with RETR, delete each of them with DELE, and log off with QUIT.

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
        text, {{u'X', QString::number(mailIndex)}, {u'Y', QString::number(mailTaken)}});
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
    mailTaken = std::min(mailQty, std::max(1, maxMessages));
    gFetchedBytes = 0;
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
    const QByteArrayView reply = QByteArrayView(gBuffer).first(end + 5);
    // A message that would take the fetch over its bound stays on the server for the next fetch.
    if (mailIndex > 1 && reply.size() > maxFetchBytes - gFetchedBytes) {
        mailTaken = mailIndex - 1;
        popDeleteTaken();
        return;
    }
    saveMail(reply);
    gFetchedBytes += reply.size();
    ++mailIndex;
    if (mailIndex <= mailTaken)
        changeStage(QStringLiteral("RETR"), QStringLiteral("RETR ") + QString::number(mailIndex),
                    progress(localization::kMainMessageComm08()));
    else
        popDeleteTaken();
}

// Every message taken is in the document before the first DELE: only those are deleted.
void MailDialogue::popDeleteTaken()
{
    if (gDeleteMsg) {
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
    if (mailIndex <= mailTaken)
        changeStage(QStringLiteral("DELE"), QStringLiteral("DELE ") + QString::number(mailIndex),
                    progress(localization::kMainMessageComm09()));
    else
        changeStage(QStringLiteral("QUIT"), QStringLiteral("QUIT"), QString());
}

// The count of the messages taken; when the server holds more, the text says that they wait there.
QString MailDialogue::popEndText() const
{
    const QString taken = QString::number(mailTaken);
    if (mailTaken < mailQty)
        return localization::fillPlaceholders(localization::kMainMessageComm25(), {{u'X', taken}});
    return mailTaken > 1 ? localization::fillPlaceholders(localization::kMainMessageComm16(), {{u'X', taken}})
                         : localization::kMainMessageComm17();
}

// The server removes what DELE marked only when it agrees to QUIT: a refusal is its error, not a count.
void MailDialogue::popQuit(const QString &endText)
{
    if (popPositive() && completeLine())
        finish(endText);
}
