// The fetch's steps: log in with USER and PASS, count the messages with STAT and list their sizes with
// LIST, retrieve those the fetch takes with RETR, delete each of them with DELE, and log off with QUIT.

#include "mailbox/maildialogue.h"

#include "mailbox/largepages.h"
#include "mailbox/mailmethods.h"
#include "strings/localization.h"
#include "strings/placeholders.h"

#include <QTcpSocket>
#include <array>
#include <climits>
#include <cstring>
#include <limits>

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

// A field of digits as a number, the largest one a size can be when it says more; -1 for a field that is
// not all digits.
qsizetype digitsValue(QByteArrayView field)
{
    if (field.isEmpty())
        return -1;
    constexpr qsizetype largest = std::numeric_limits<qsizetype>::max();
    qsizetype value = 0;
    for (const char c : field) {
        if (c < '0' || c > '9')
            return -1;
        value = value > (largest - 9) / 10 ? largest : value * 10 + (c - '0');
    }
    return value;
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
    changeStage(QStringLiteral("LIST"), QStringLiteral("LIST"), localization::kMainMessageComm07());
}

// The listing's lines, "number size" each, up to its end line: the sizes of the messages this fetch may
// take. A line that reads otherwise, or a message the listing leaves out, gives no size: that message is
// retrieved, and held to the reply bound as it comes.
void MailDialogue::popList(qsizetype searchFrom)
{
    if (!popPositive())
        return;
    const qsizetype end = gBuffer.indexOf("\r\n.\r\n", searchFrom);
    if (end < 0)
        return;
    mailSizes = QList<qsizetype>(mailTaken, -1);
    const QByteArrayView listing = QByteArrayView(gBuffer).first(end + 2);
    for (qsizetype start = listing.indexOf("\r\n") + 2; start < listing.size();) {
        const qsizetype lineEnd = listing.indexOf("\r\n", start);
        const QByteArrayView line = listing.sliced(start, lineEnd - start);
        start = lineEnd + 2;
        const qsizetype blank = line.indexOf(' ');
        if (blank < 0)
            continue;
        QByteArrayView sizeField = line.sliced(blank + 1);
        if (const qsizetype next = sizeField.indexOf(' '); next >= 0)
            sizeField = sizeField.first(next);
        const qsizetype number = digitsValue(line.first(blank));
        const qsizetype size = digitsValue(sizeField);
        if (number >= 1 && number <= mailTaken && size >= 0)
            mailSizes[number - 1] = size;
    }
    gFetchedBytes = 0;
    mailIndex = 1;
    popRetrieveNext();
}

// Retrieves the next message from mailIndex on that the fetch takes. One listed larger than a reply may
// be stays on the server unasked; one whose listed size would take the fetch past its bytes ends the
// retrieving, and it and those after it wait for the next fetch.
void MailDialogue::popRetrieveNext()
{
    for (; mailIndex <= mailTaken; ++mailIndex) {
        const qsizetype listed = mailSizes.value(mailIndex - 1, -1);
        if (listed > maxReplyBytes) {
            ++mailTooLarge;
            continue;
        }
        if (gFetchedBytes > 0 && listed > maxFetchBytes - gFetchedBytes) {
            mailTaken = mailIndex - 1;
            break;
        }
        changeStage(QStringLiteral("RETR"), QStringLiteral("RETR ") + QString::number(mailIndex),
                    progress(localization::kMainMessageComm08()));
        return;
    }
    popDeleteTaken();
}

// A RETR reply is held while it may be a message within the limit, and read past once it cannot.
void MailDialogue::readRetr()
{
    if (passingOver_) {
        passOver();
        return;
    }
    const qsizetype searchFrom = std::max<qsizetype>(0, gBuffer.size() - 4);
    readIntoBuffer(retrWireBound() + 1);
    if (gBuffer.isEmpty() || !popPositive())
        return;
    if (measuredReply() <= replyBound() && gBuffer.size() <= retrWireBound()) {
        popRetr(searchFrom);
        return;
    }
    // Larger than any message the fetch takes: the server listed another size, or none.
    if (gBuffer.indexOf("\r\n.\r\n", searchFrom) >= 0) {
        passedOver();
        return;
    }
    passedBytes_ = gBuffer.size();
    // Only the bytes where the end line may have begun are kept; the rest goes at once.
    gBuffer = gBuffer.last(4);
    passingOver_ = true;
    passOver();
}

// The RETR reply's size as a server lists a message, from its bytes so far: each CR LF counts one byte,
// and a dot that begins a line counts none (the server doubled it; the dot of the end line goes too).
// The status line is counted with the message, which the bound allows for. Counted once per byte.
qsizetype MailDialogue::measuredReply()
{
    const char *const data = gBuffer.constData();
    const qsizetype size = gBuffer.size();
    qsizetype at = measuredTo_;
    while (at < size) {
        const void *found = std::memchr(data + at, '\n', size_t(size - at));
        if (!found) {
            at = size;
            break;
        }
        const qsizetype lf = static_cast<const char *>(found) - data;
        // Whether a dot follows is known only once the next byte is in.
        if (lf + 1 >= size) {
            at = lf;
            break;
        }
        if (lf > 0 && data[lf - 1] == '\r') {
            ++lineEnds_;
            if (data[lf + 1] == '.')
                ++doubledDots_;
        }
        at = lf + 1;
    }
    measuredTo_ = at;
    return size - lineEnds_ - doubledDots_;
}

// Reads the rest of a reply past, a piece at a time, holding none of it, until its end line: the message
// stays on the server and the fetch goes on. A reply that runs past the fetch's bytes ends the fetch.
void MailDialogue::passOver()
{
    // Each piece is read after the four bytes kept from the one before, and looked at with them.
    constexpr qsizetype kKept = 4;
    std::array<char, kKept + 16 * 1024> piece;
    std::memcpy(piece.data(), gBuffer.constData(), kKept);
    for (;;) {
        const qint64 read = socket_.read(piece.data() + kKept, qint64(piece.size()) - kKept);
        if (read <= 0)
            break;
        noteProgress(read);
        passedBytes_ += read;
        const QByteArrayView seen(piece.data(), kKept + read);
        if (seen.indexOf("\r\n.\r\n") >= 0) {
            passedOver();
            return;
        }
        if (passedBytes_ > maxFetchBytes) {
            finish(localization::fillPlaceholders(localization::kMainMessageComm30(),
                                                  {{u'X', QString::number(mailIndex)}}));
            return;
        }
        std::memmove(piece.data(), piece.data() + read, kKept);
    }
    std::memcpy(gBuffer.data(), piece.data(), kKept);
}

// A message read past is counted with those listed too large, and left on the server.
void MailDialogue::passedOver()
{
    passingOver_ = false;
    ++mailTooLarge;
    popNext();
}

void MailDialogue::popRetr(qsizetype searchFrom)
{
    // The buffer takes the message in one piece rather than growing into it by copies: its size is the one
    // the status line announces, as most servers write it ("+OK 120 octets"), or else the listed one. No
    // more is made ready than a message within the limit takes: a larger announced size is passed over.
    if (searchFrom < kStatusLineBytes) {
        const qsizetype lineEnd =
            QByteArrayView(gBuffer).first(std::min(gBuffer.size(), kStatusLineBytes)).indexOf("\r\n");
        qsizetype announced = lineEnd > 0 ? statCount(QByteArrayView(gBuffer).first(lineEnd)) : 0;
        if (announced <= 0)
            announced = mailSizes.value(mailIndex - 1, -1);
        const qsizetype wanted = std::min(announced + announced / 32 + 4096, replyBound() + 1);
        if (announced > 0 && gBuffer.capacity() < wanted) {
            gBuffer.reserve(wanted);
            preferLargePages(gBuffer.data(), gBuffer.capacity());
        }
    }
    // Only the bytes that just arrived, and the four before them, can complete the terminator.
    const qsizetype end = gBuffer.indexOf("\r\n.\r\n", searchFrom);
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
    popRetrieveNext();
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
