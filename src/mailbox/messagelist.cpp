#include "mailbox/messagelist.h"

#include "document/textrules.h"
#include "mailbox/messagefilter.h"

#include <QDateTime>

namespace
{

const QString kBlanks = QStringLiteral("  ");

} // namespace

QString MessageList::oneLine(QString text)
{
    // A server's words may hold any control character: beyond the line ends and TABs of the one-line
    // rule, each of the others shows as a blank too.
    text = vantor::oneLine(text);
    for (QChar &c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F)
            c = u' ';
    }
    return text;
}

QString MessageList::requestDate(const QString &dateValue)
{
    const QDateTime date = QDateTime::fromString(dateValue, Qt::RFC2822Date);
    if (!date.isValid())
        return dateValue;
    // The day as the sender wrote it, in the sender's zone.
    return mailMethods::completionDate(date.date());
}

QString MessageList::cellText(QStringView text)
{
    if (text.size() > kMaxCellCharacters)
        text = text.first(text[kMaxCellCharacters - 1].isHighSurrogate() ? kMaxCellCharacters - 1
                                                                         : kMaxCellCharacters);
    return kBlanks + oneLine(text.toString());
}

MessageList::Parsed MessageList::parse(const QString &headers)
{
    ++blocksParsed_;
    Parsed parsed;
    parsed.headers = headers;
    // A value longer than a cell is no date: it shows as the text it is, cut.
    const QStringView date = mailMethods::headerFieldView(headers, u"Date");
    parsed.requestedOn =
        date.size() > kMaxCellCharacters ? cellText(date) : cellText(requestDate(date.toString()));

    const QStringView from = mailMethods::headerFieldView(headers, u"From");
    const qsizetype angle = from.indexOf(u'<');
    parsed.requestedBy = cellText(angle < 0 ? from : from.left(angle));

    const QStringView subject = mailMethods::headerFieldView(headers, u"Subject");
    const qsizetype first = subject.indexOf(u':');
    QStringView forItem;
    if (first >= 0) {
        const qsizetype second = subject.indexOf(u':', first + 1);
        forItem = second < 0 ? subject.mid(first + 1) : subject.mid(first + 1, second - first - 1);
    }
    parsed.requestedFor = cellText(forItem);
    parsed.subject = cellText(first < 0 ? subject : subject.left(first));
    return parsed;
}

QList<MessageList::Row> MessageList::rows(const QList<MessageRef> &messages, const QString &filter)
{
    const MessageFilter search(filter);
    // Requests gone since the last call are forgotten once the count tells that some are.
    if (parsed_.size() > messages.size()) {
        QHash<const messageTemplate *, Parsed> kept;
        kept.reserve(messages.size());
        for (const MessageRef &message : messages)
            if (message && parsed_.contains(message.get()))
                kept.insert(message.get(), parsed_.value(message.get()));
        parsed_ = std::move(kept);
    }
    QList<Row> listed;
    listed.reserve(messages.size());
    for (const MessageRef &message : messages) {
        if (!message)
            continue;
        auto known = parsed_.find(message.get());
        // A block that changed has a buffer of its own: the kept copy holds on to the old one.
        if (known == parsed_.end())
            known = parsed_.insert(message.get(), parse(message->headers));
        else if (known->headers.constData() != message->headers.constData() ||
                 known->headers.size() != message->headers.size())
            *known = parse(message->headers);
        const Parsed &parsed = *known;

        if (!search.foundIn(parsed.headers))
            continue;
        Row &row = listed.emplace_back();
        row.message = message;
        row.cells[requestedOnColumn] = parsed.requestedOn;
        row.cells[idColumn] = message->id;
        row.cells[requestedByColumn] = parsed.requestedBy;
        row.cells[requestedForColumn] = parsed.requestedFor;
        row.cells[subjectColumn] = parsed.subject;
        if (!message->completedDate.isEmpty()) {
            row.cells[completedOnColumn] = cellText(message->completedDate);
            row.cells[completedByColumn] = cellText(message->completedBy);
            row.picture = Picture::completed;
        } else if (message->newMessage) {
            row.picture = Picture::newRequest;
        }
    }
    return listed;
}
