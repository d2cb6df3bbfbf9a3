// The fetch's steps: log in with USER and PASS, count the messages with STAT, retrieve those the fetch
// takes with RETR, delete each of them with DELE, and log off with QUIT.

#include "mailbox/maildialogue.h"

#include "mailbox/largepages.h"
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

// The number a reply's status line gives after "+OK ", read from its leading digits: the message count of
// a STAT reply, the size in bytes that a RETR reply announces.
int statCount(QByteArrayView reply)
{
    const qsizetype blank = reply.indexOf(' ');
    if (blank < 0)
        return 0;
    qint64 count = 0;
    for (qsizetype i = blank + 1; i < reply.size() && reply[i] >= '0' && reply[i] <= '9'; ++i)
        count = std::min<qint64>(count * 10 + (reply[i] - '0'), INT_MAX);
    return int(count);
}

// How far into a RETR reply its status line is looked for.
constexpr qsizetype kStatusLineBytes = 256;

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
        changeStage(QStringLiteral("USER"), QStringLiteral("USER ") + account_.login,
                    localization::kMainMessageComm05());
}

void MailDialogue::popUser()
{
    if (popPositive() && completeLine())
        changeStage(QStringLiteral("PASS"), QStringLiteral("PASS ") + account_.password,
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
    if (!overLimit_ && !popPositive())
        return;
    // The status line announces the message's size, as most servers write it ("+OK 120 octets"): the
    // buffer takes it in one piece rather than growing into it by copies.
    if (!overLimit_ && searchFrom < kStatusLineBytes) {
        const qsizetype lineEnd =
            QByteArrayView(gBuffer).first(std::min(gBuffer.size(), kStatusLineBytes)).indexOf("\r\n");
        const qsizetype announced = lineEnd > 0 ? statCount(QByteArrayView(gBuffer).first(lineEnd)) : 0;
        const qsizetype wanted = std::min(announced + announced / 32 + 4096, maxReplyBytes + 1);
        if (announced > 0 && gBuffer.capacity() < wanted) {
            gBuffer.reserve(wanted);
            preferLargePages(gBuffer.data(), gBuffer.capacity());
        }
    }
    // Only the bytes that just arrived, and the four before them, can complete the terminator.
    const qsizetype end = gBuffer.indexOf("\r\n.\r\n", searchFrom);
    if (overLimit_) {
        // The message stays on the server; of what came, only the bytes that may begin its end are kept.
        if (end < 0) {
            gBuffer.remove(0, std::max<qsizetype>(0, gBuffer.size() - 4));
            return;
        }
        overLimit_ = false;
        ++mailTooLarge;
        popNext();
        return;
    }
    if (end >= 0)
        popTake(QByteArrayView(gBuffer).first(end + 5));
}

// One whole message retrieved: stored as a request unless the map holds it already, and deleted on the
// server either way.
void MailDialogue::popTake(QByteArrayView reply)
{
    // A message that would take the fetch over its bound stays on the server for the next fetch.
    if (gFetchedBytes > 0 && reply.size() > maxFetchBytes - gFetchedBytes) {
        mailTaken = mailIndex - 1;
        popDeleteTaken();
        return;
    }
    const MessageRef request = requestFromReply(reply);
    if (!stored_.holds(*request)) {
        storeRequest(request);
        stored_.add(request);
        ++mailStored;
    }
    mailToDelete.append(mailIndex);
    gFetchedBytes += reply.size();
    popNext();
}

void MailDialogue::popNext()
{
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
    if (gDeleteMsg && !mailToDelete.isEmpty()) {
        mailIndex = mailToDelete.takeFirst();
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
    popDeleteTaken();
}

// The count of the requests stored (a message the map held already is no new one); when the server holds
// more than the fetch took, the text says that they wait there, and it counts the messages that stay
// there for their size.
QString MailDialogue::popEndText() const
{
    const QString stored = QString::number(mailStored);
    QString text;
    if (mailTaken < mailQty)
        text = localization::fillPlaceholders(localization::kMainMessageComm25(), {{u'X', stored}});
    else if (mailStored == 0)
        text = localization::kMainMessageComm10();
    else if (mailStored == 1)
        text = localization::kMainMessageComm17();
    else
        text = localization::fillPlaceholders(localization::kMainMessageComm16(), {{u'X', stored}});
    if (mailTooLarge == 1)
        text += u' ' + localization::kMainMessageComm29();
    else if (mailTooLarge > 1)
        text += u' ' + localization::fillPlaceholders(localization::kMainMessageComm28(),
                                                      {{u'X', QString::number(mailTooLarge)}});
    return text;
}

// The server removes what DELE marked only when it agrees to QUIT: a refusal is its error, not a count.
void MailDialogue::popQuit(const QString &endText)
{
    if (popPositive() && completeLine())
        finish(endText);
}
