#include "mailbox/messagelist.h"

#include <QDateTime>

namespace
{

const QString kBlanks = QStringLiteral("  ");

} // namespace

QString MessageList::oneLine(QString text)
{
    for (QChar &c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F || u == 0x85 || u == 0x2028 || u == 0x2029)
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
    const QDate day = date.date();
    return QStringLiteral("%1/%2/%3")
        .arg(day.month(), 2, 10, QChar(u'0'))
        .arg(day.day(), 2, 10, QChar(u'0'))
        .arg(day.year());
}

MessageList::Parsed MessageList::parse(const QString &headers)
{
    ++blocksParsed_;
    Parsed parsed;
    parsed.headers = headers;
    parsed.folded = headers.toCaseFolded();
    parsed.requestedOn = kBlanks + oneLine(requestDate(mailMethods::getHeaderField(headers, u"Date")));

    const QString from = mailMethods::getHeaderField(headers, u"From");
    const qsizetype angle = from.indexOf(u'<');
    parsed.requestedBy = kBlanks + oneLine(angle < 0 ? from : from.left(angle));

    const QString subject = mailMethods::getHeaderField(headers, u"Subject");
    const qsizetype first = subject.indexOf(u':');
    QString forItem;
    if (first >= 0) {
        const qsizetype second = subject.indexOf(u':', first + 1);
        forItem = second < 0 ? subject.mid(first + 1) : subject.mid(first + 1, second - first - 1);
    }
    parsed.requestedFor = kBlanks + oneLine(forItem);
    parsed.subject = kBlanks + oneLine(first < 0 ? subject : subject.left(first));
    return parsed;
}

QList<MessageList::Row> MessageList::rows(const QList<MessageRef> &messages, const QString &filter)
{
    const QString folded = filter.toCaseFolded();
    QHash<const messageTemplate *, Parsed> kept;
    kept.reserve(messages.size());
    QList<Row> listed;
    listed.reserve(messages.size());
    for (const MessageRef &message : messages) {
        if (!message)
            continue;
        Parsed parsed;
        const auto known = parsed_.constFind(message.get());
        // A block that changed has a buffer of its own: the kept copy holds on to the old one.
        if (known != parsed_.constEnd() && known->headers.constData() == message->headers.constData() &&
            known->headers.size() == message->headers.size())
            parsed = *known;
        else
            parsed = parse(message->headers);
        kept.insert(message.get(), parsed);

        if (!folded.isEmpty() && !parsed.folded.contains(folded))
            continue;
        Row row;
        row.message = message;
        const bool completed = !message->completedDate.isEmpty();
        row.cells = {QString(),
                     parsed.requestedOn,
                     message->id,
                     parsed.requestedBy,
                     parsed.requestedFor,
                     parsed.subject,
                     completed ? kBlanks + oneLine(message->completedDate) : QString(),
                     completed ? kBlanks + oneLine(message->completedBy) : QString()};
        row.picture = completed              ? Picture::completed
                      : message->newMessage ? Picture::newRequest
                                            : Picture::none;
        listed.append(std::move(row));
    }
    parsed_ = std::move(kept);
    return listed;
}
