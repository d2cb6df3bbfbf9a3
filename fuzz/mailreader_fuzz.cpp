// Any bytes, as the RETR reply a POP3 server sends, must make a request that a later fetch of the same
// message recognises as held: a fetch cut off before QUIT brings the message again, perhaps after the map
// was saved and reopened, and perhaps under another status line, which is the server's and not the
// message's. Held means what RequestIndex says before the map is saved and after its file is read back.

#include "document/globalcode.h"
#include "document/itemtemplate.h"
#include "document/mapdocument.h"
#include "document/mapreader.h"
#include "document/mapwriter.h"
#include "document/protectedline.h"
#include "document/randomsource.h"
#include "mailbox/mailmethods.h"
#include "mailbox/requestindex.h"

#include <QByteArray>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{

QByteArray key;

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");
const QByteArray kTerminator = QByteArrayLiteral("\r\n.\r\n");
const QByteArray kPlainStatus = QByteArrayLiteral("+OK");

// A text as escaped bytes, short enough to read in a report.
QByteArray shown(const QString &text)
{
    QByteArray bytes;
    for (const QChar c : text.left(200)) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F && c != u'\\')
            bytes += char(c.unicode());
        else
            bytes += "\\u" + QByteArray::number(c.unicode(), 16).rightJustified(4, '0');
    }
    return text.size() > 200 ? bytes + "..." : bytes;
}

QByteArray requestText(const messageTemplate &request)
{
    return "headers: " + shown(request.headers) + "\ntext: " + shown(request.contents);
}

[[noreturn]] void fail(const char *what, const messageTemplate &held, const messageTemplate &fetched)
{
    std::fprintf(stderr, "vantor_mail_fuzz: %s\nheld:\n%s\nfetched again:\n%s\n", what,
                 requestText(held).constData(), requestText(fetched).constData());
    std::abort();
}

// The input as the two parts of the reply a fetch hands to the parser: the server's status line, which
// never holds a CR LF and begins with "+" (a fetch ends at any other reply), and the rest, from the status
// line's CR LF through the first terminating line, which a server sends after the message (added when the
// input has none). The same rest after any other status line is the same reply of the same message.
struct Reply {
    QByteArray status;
    QByteArray rest;

    QByteArray under(const QByteArray &statusLine) const { return statusLine + rest; }
};

Reply replyOf(QByteArrayView input)
{
    Reply reply;
    qsizetype statusEnd = input.indexOf(kLineEnd);
    if (statusEnd < 0)
        statusEnd = input.size();
    reply.status = input.first(statusEnd).toByteArray();
    if (!reply.status.startsWith('+'))
        reply.status.prepend('+');
    reply.rest = kLineEnd + input.sliced(std::min(statusEnd + 2, input.size())).toByteArray() + kTerminator;
    reply.rest.truncate(reply.rest.indexOf(kTerminator) + kTerminator.size());
    return reply;
}

// The map a new map is, with one stored request: the root item and the request.
MapDocument mapWith(const QList<MessageRef> &messages)
{
    MapDocument document;
    document.pageWidth = 612;
    document.pageHeight = 792;
    document.gridSize = 18;
    document.viewFlags = std::array<bool, 7>{};
    document.background = QString();
    auto root = std::make_shared<itemTemplate>();
    root->itemType = QStringLiteral("workstation");
    root->itemTitle = QStringLiteral("Office");
    root->itemParent.clear();
    document.items.append(root);
    document.messages = messages;
    return document;
}

// Whether a fetch of the reply under each status line would find its request held by the map's requests
// as mailMethods::messages holds them; fails naming the check when it would not.
void requireHeld(const Reply &reply, const char *whenStatusAsSent, const char *whenPlainStatus)
{
    RequestIndex index;
    const MessageRef again = mailMethods::requestFromReply(reply.under(reply.status));
    if (!index.holds(*again))
        fail(whenStatusAsSent, *mailMethods::messages.first(), *again);
    const MessageRef plain = mailMethods::requestFromReply(reply.under(kPlainStatus));
    if (!index.holds(*plain))
        fail(whenPlainStatus, *mailMethods::messages.first(), *plain);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    key = globalCode::cipherKey();
    globalCode::setRandomSource([] { return 0.25; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const Reply reply = replyOf(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));

    // The message as the fetch stores it.
    mailMethods::messages.clear();
    mailMethods::storeRequest(mailMethods::requestFromReply(reply.under(reply.status)));
    requireHeld(reply, "the same reply fetched again is not held",
                "the same message under a plain status line is not held");

    // The map saved and reopened.
    const QByteArray file = MapWriter::write(mapWith(mailMethods::messages), key);
    const MapDocument reopened = MapReader::read(file, key);
    if (reopened.messages.size() != 1) {
        std::fprintf(stderr, "vantor_mail_fuzz: the saved map reopens with %lld requests, not 1\n",
                     static_cast<long long>(reopened.messages.size()));
        std::abort();
    }
    mailMethods::messages = reopened.messages;
    requireHeld(reply, "the request read back from the saved map is not held for the same reply",
                "the request read back from the saved map is not held under a plain status line");

    mailMethods::messages.clear();
    globalCode::gDocumentChanged = false;
    return 0;
}
