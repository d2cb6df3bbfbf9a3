#include "mailbox/mailmethods.h"

#include "document/globalcode.h"
#include "document/protectedline.h"
#include "document/randomsource.h"
#include "document/textrules.h"
#include "mailbox/largepages.h"

#include <QDateTime>
#include <QLocale>
#include <QStringDecoder>
#include <QTimeZone>
#include <algorithm>
#include <cstring>
#include <optional>
#include <type_traits>

namespace mailMethods
{

QList<MessageRef> messages;
MailAccount gAccount;

QString gStage;
bool gUsingPop = false;
QByteArray gBuffer;
bool gDialogueRunning = false;
QString crlf = QStringLiteral("\r\n");
int mailQty = 0;
int mailIndex = 0;
int mailTaken = 0;
qsizetype gFetchedBytes = 0;
QList<int> mailToDelete;
QList<qsizetype> mailSizes;
int mailStored = 0;
int mailTooLarge = 0;
bool gDeleteMsg = false;
QString toUser;
QString fromUser;
QString smtpSubject;
QString smtpContents;

void resetMailbox()
{
    messages.clear();
    gAccount = MailAccount();
    gStage.clear();
    gUsingPop = false;
    gBuffer.clear();
    gDialogueRunning = false;
    crlf = QStringLiteral("\r\n");
    mailQty = mailIndex = mailTaken = 0;
    gFetchedBytes = 0;
    mailToDelete.clear();
    mailSizes.clear();
    mailStored = mailTooLarge = 0;
    gDeleteMsg = false;
    toUser.clear();
    fromUser.clear();
    smtpSubject.clear();
    smtpContents.clear();
}

bool getMailAllowed()
{
    return gGetMessages && !gDialogueRunning;
}

namespace
{
QStringView trimBlanksAndTabs(QStringView text)
{
    qsizetype start = 0, end = text.size();
    while (start < end && (text[start] == u' ' || text[start] == u'\t'))
        ++start;
    while (end > start && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return text.mid(start, end - start);
}
} // namespace

QStringView headerFieldView(QStringView block, QStringView name)
{
    qsizetype start = 0;
    while (start <= block.size()) {
        qsizetype end = block.indexOf(u'\r', start);
        if (end < 0)
            end = block.size();
        const QStringView line = block.mid(start, end - start);
        const qsizetype colon = line.indexOf(u':');
        if (colon >= 0 && vantor::sameText(line.left(colon), name))
            return trimBlanksAndTabs(line.mid(colon + 1));
        start = end + 1;
    }
    return QStringView();
}

QString getHeaderField(QStringView block, QStringView name)
{
    return headerFieldView(block, name).toString();
}

} // namespace mailMethods

namespace mailMethods
{

namespace
{
const QString kCrLf = QStringLiteral("\r\n");
const QString kTerminator = QStringLiteral("\r\n.\r\n");

// The text with every occurrence of one text replaced by another, in one pass over it: a message of
// many megabytes has hundreds of thousands of line ends.
QString replacedAll(const QString &text, QStringView before, QStringView after)
{
    qsizetype hit = text.indexOf(before);
    if (hit < 0)
        return text;
    QString result;
    result.reserve(text.size() + (after.size() > before.size() ? text.size() / 16 : 0));
    qsizetype start = 0;
    for (; hit >= 0; hit = text.indexOf(before, start)) {
        result.append(QStringView(text).sliced(start, hit - start));
        result.append(after);
        start = hit + before.size();
    }
    result.append(QStringView(text).sliced(start));
    return result;
}
} // namespace

namespace
{
// The unfolding of a block, in one pass and in place: CR LF becomes CR, and a CR (or CR LF) followed
// by a blank or a tab becomes one blank. Nothing grows, so the text is never copied; the text between two
// CRs moves in one piece.
void unfoldInPlace(QString &text)
{
    QChar *const data = text.data();
    const qsizetype size = text.size();
    const QStringView view(data, size);
    qsizetype in = 0;
    qsizetype out = 0;
    while (in < size) {
        const qsizetype cr = view.indexOf(u'\r', in);
        const qsizetype runEnd = cr < 0 ? size : cr;
        if (out != in)
            std::memmove(data + out, data + in, (runEnd - in) * sizeof(QChar));
        out += runEnd - in;
        if (cr < 0)
            break;
        in = cr + 1;
        if (in < size && data[in] == u'\n')
            ++in;
        if (in < size && (data[in] == u' ' || data[in] == u'\t')) {
            data[out++] = u' ';
            ++in;
        } else {
            data[out++] = u'\r';
        }
    }
    text.truncate(out);
}
} // namespace

QString unfold(const QString &block)
{
    QString text = block;
    unfoldInPlace(text);
    return text;
}

namespace
{

// Where the line that starts at from ends: at the CR of its CR LF (a CR alone is part of the line); -1
// when no CR LF follows.
template <typename View> qsizetype lineEnd(View text, qsizetype from)
{
    using Char = std::remove_cv_t<typename View::value_type>;
    qsizetype end = text.indexOf(Char(u'\r'), from);
    while (end >= 0 && (end + 1 >= text.size() || text[end + 1] != Char(u'\n')))
        end = text.indexOf(Char(u'\r'), end + 1);
    return end;
}

// A part's lines with CR LF made CR, in one pass and in place, and the "." the server doubled at the start
// of a line undone. firstLine says whether the part's first line was stuffed too (the status line never
// is). No line end stays after the last line. Each line moves in one piece.
QString cutLines(QString text, bool firstLine)
{
    QChar *const data = text.data();
    const qsizetype size = text.size();
    const QStringView view(data, size);
    qsizetype in = 0;
    qsizetype out = 0;
    bool lineStart = firstLine;
    while (in < size) {
        if (lineStart && data[in] == u'.')
            ++in;
        const qsizetype end = lineEnd(view, in);
        const qsizetype runEnd = end < 0 ? size : end;
        if (out != in)
            std::memmove(data + out, data + in, (runEnd - in) * sizeof(QChar));
        out += runEnd - in;
        if (end < 0)
            break;
        data[out++] = u'\r';
        in = end + 2;
        lineStart = true;
    }
    text.truncate(out);
    if (text.endsWith(u'\r'))
        text.chop(1);
    return text;
}

// The reply's two parts: everything before the terminating line, ending with the line end of the last
// line, cut at the first blank line. A reply without one is all headers.
template <typename Text>
std::pair<Text, Text> replyParts(Text reply, const Text &terminator, const Text &blank)
{
    if (reply.endsWith(terminator))
        reply.chop(3);
    const qsizetype at = reply.indexOf(blank);
    if (at < 0)
        return {reply, Text()};
    return {reply.first(at + 2), reply.sliced(at + 4)};
}

// A request from its parts with their lines cut, taken over rather than copied: a request may be tens of
// megabytes. The headers are unfolded where they lie. Both parts take the form the map file gives back
// (a TAB left in either becomes a blank, for one), so that the request the map shows is the one a save and
// a reopen give, and a request held is still held after them.
MessageRef requestOf(QString headers, QString contents)
{
    auto message = std::make_shared<messageTemplate>();
    unfoldInPlace(headers);
    message->headers = vantor::asKeptOnLines(std::move(headers));
    message->contents = vantor::asKeptOnLines(std::move(contents));
    return message;
}

// The charset parameter of a Content-Type value, unquoted; empty when it names none. Parameters are
// separated by ";" outside quotes; a value ends at a blank, a tab or a comment.
QByteArray charsetParameter(QStringView contentType)
{
    qsizetype start = contentType.indexOf(u';');
    while (start >= 0 && start < contentType.size()) {
        ++start;
        qsizetype end = start;
        bool quoted = false;
        for (; end < contentType.size() && (quoted || contentType[end] != u';'); ++end)
            if (contentType[end] == u'"')
                quoted = !quoted;
        const QStringView parameter = contentType.sliced(start, end - start);
        const qsizetype equals = parameter.indexOf(u'=');
        if (equals > 0 && vantor::sameText(parameter.first(equals).trimmed(), u"charset")) {
            QStringView value = parameter.sliced(equals + 1).trimmed();
            if (value.startsWith(u'"')) {
                value = value.sliced(1);
                const qsizetype close = value.indexOf(u'"');
                if (close >= 0)
                    value = value.first(close);
            } else {
                qsizetype stop = 0;
                while (stop < value.size() && value[stop] != u' ' && value[stop] != u'\t' &&
                       value[stop] != u'(')
                    ++stop;
                value = value.first(stop);
            }
            return value.trimmed().toLatin1();
        }
        start = end;
    }
    return QByteArray();
}

// The charset a message's Content-Type header names, from its header bytes. The block is read as Latin-1
// and unfolded, as a request's headers are, but only the line that names the header is converted: the
// others may be tens of megabytes. A header line's name comes before the first ":" of its first line
// (a name that ran on to a continuation line would hold the blank that joins them).
QByteArray namedCharset(QByteArrayView headers)
{
    const QStringView name = u"Content-Type";
    const auto folds = [&](qsizetype next) {
        return next < headers.size() && (headers[next] == ' ' || headers[next] == '\t');
    };
    // The position after a CR and the LF that may follow it.
    const auto after = [&](qsizetype cr) {
        return cr + 1 < headers.size() && headers[cr + 1] == '\n' ? cr + 2 : cr + 1;
    };
    qsizetype start = 0;
    while (start < headers.size()) {
        qsizetype end = headers.indexOf('\r', start);
        if (end < 0)
            end = headers.size();
        const QByteArrayView first = headers.sliced(start, end - start);
        const qsizetype colon = first.indexOf(':');
        const bool named =
            colon == name.size() && vantor::sameText(QString::fromLatin1(first.first(colon)), name);
        // The header's line runs on over its continuation lines.
        while (end < headers.size() && folds(after(end))) {
            end = headers.indexOf('\r', after(end));
            if (end < 0)
                end = headers.size();
        }
        if (named)
            return charsetParameter(
                getHeaderField(unfold(QString::fromLatin1(headers.sliced(start, end - start))), name));
        start = end < headers.size() ? after(end) : end;
    }
    return QByteArray();
}

// A decoder for a named charset that this build knows and that writes ASCII as ASCII, as every charset
// of a message whose lines end with CR LF bytes does; nothing for any other name.
std::optional<QStringDecoder> namedDecoder(const QByteArray &charset)
{
    if (charset.isEmpty())
        return std::nullopt;
    const auto flags = QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom;
    QStringDecoder probe(charset.constData(), flags);
    if (!probe.isValid())
        return std::nullopt;
    QByteArray ascii = "\t\r\n";
    for (char c = 0x20; c < 0x7F; ++c)
        ascii += c;
    const QString read = probe.decode(ascii);
    if (probe.hasError() || read != QLatin1StringView(ascii))
        return std::nullopt;
    return QStringDecoder(charset.constData(), flags);
}

// Whether every byte is below 0x80, eight bytes at a time.
bool allAscii(QByteArrayView bytes)
{
    const char *const data = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    for (; i + 64 <= size; i += 64) {
        quint64 any = 0;
        for (int k = 0; k < 64; k += 8) {
            quint64 word;
            std::memcpy(&word, data + i + k, 8);
            any |= word;
        }
        if (any & 0x8080808080808080ULL)
            return false;
    }
    for (; i < size; ++i)
        if (quint8(data[i]) >= 0x80)
            return false;
    return true;
}

// The bytes through a decoder into a string made for them, which a large part asks to have in huge pages;
// nothing when the decoder finds bytes it cannot read.
std::optional<QString> decoded(QStringDecoder &decoder, QByteArrayView bytes)
{
    QString text(decoder.requiredSpace(bytes.size()), Qt::Uninitialized);
    preferLargePages(text.data(), text.size() * qsizetype(sizeof(QChar)));
    const QChar *const end = decoder.appendToBuffer(text.data(), bytes);
    if (decoder.hasError())
        return std::nullopt;
    text.truncate(end - text.constData());
    return text;
}

// A part's bytes as text: in the named charset when the part is valid in it, else as UTF-8 when it is
// valid UTF-8, else as Latin-1, which takes every byte as it is. No byte becomes a replacement character.
QString partText(QByteArrayView bytes, std::optional<QStringDecoder> named)
{
    if (named)
        if (std::optional<QString> text = decoded(*named, bytes))
            return *std::move(text);
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    if (std::optional<QString> text = decoded(utf8, bytes))
        return *std::move(text);
    QStringDecoder latin1(QStringDecoder::Latin1);
    return *decoded(latin1, bytes);
}

// cutLines of a part whose bytes are all ASCII, done while the bytes become text: each line is converted
// in one piece straight to its place, so the text is written once.
QString cutAsciiLines(QByteArrayView bytes, bool firstLine)
{
    QString text(bytes.size(), Qt::Uninitialized);
    preferLargePages(text.data(), text.size() * qsizetype(sizeof(QChar)));
    QStringDecoder latin1(QStringDecoder::Latin1);
    QChar *out = text.data();
    const qsizetype size = bytes.size();
    qsizetype in = 0;
    bool lineStart = firstLine;
    while (in < size) {
        if (lineStart && bytes[in] == '.')
            ++in;
        const qsizetype end = lineEnd(bytes, in);
        const qsizetype runEnd = end < 0 ? size : end;
        out = latin1.appendToBuffer(out, bytes.sliced(in, runEnd - in));
        if (end < 0)
            break;
        *out++ = u'\r';
        in = end + 2;
        lineStart = true;
    }
    text.truncate(out - text.constData());
    if (text.endsWith(u'\r'))
        text.chop(1);
    return text;
}

// A part's bytes as text (partText) with its lines cut (cutLines). ASCII reads the same in UTF-8 and as
// Latin-1, whose conversion is the fastest there is; a named charset other than those may give ASCII
// bytes a meaning of its own (escape sequences), so it decides for itself.
QString cutPart(QByteArrayView bytes, std::optional<QStringDecoder> named, bool firstLine)
{
    const QString name = named ? QString::fromLatin1(named->name()) : QString();
    if ((!named || vantor::sameText(name, u"UTF-8") || vantor::sameText(name, u"US-ASCII")) &&
        allAscii(bytes))
        return cutAsciiLines(bytes, firstLine);
    return cutLines(partText(bytes, std::move(named)), firstLine);
}

} // namespace

void saveMail(const QString &reply)
{
    const auto [headers, body] =
        replyParts(QStringView(reply), QStringView(kTerminator), QStringView(u"\r\n\r\n"));
    storeRequest(requestOf(cutLines(headers.toString(), false), cutLines(body.toString(), true)));
}

MessageRef requestFromReply(QByteArrayView reply)
{
    const auto [headers, body] = replyParts(reply, QByteArrayView("\r\n.\r\n"), QByteArrayView("\r\n\r\n"));
    // The status line is the server's, not the message's: it is read on its own, and the message's
    // headers and text in their own charset whatever bytes the server put before them. The header block
    // keeps it as its first line.
    const qsizetype statusEnd = lineEnd(headers, 0);
    if (statusEnd < 0)
        return requestOf(cutPart(headers, std::nullopt, false), cutPart(body, std::nullopt, true));
    const QByteArrayView messageHeaders = headers.sliced(statusEnd + 2);
    const QByteArray charset = namedCharset(messageHeaders);
    // A status line of printable ASCII, as servers write it, reads the same in any charset a message may
    // name, and decides nothing of how the headers read: the block is read in one piece, which a block of
    // many megabytes is not copied out of again.
    const QByteArrayView status = headers.first(statusEnd);
    if (std::all_of(status.begin(), status.end(), [](char c) { return c >= 0x20 && c < 0x7F; }))
        return requestOf(cutPart(headers, namedDecoder(charset), false),
                         cutPart(body, namedDecoder(charset), true));
    QString statusText = partText(status, std::nullopt);
    // It stays one line, whatever CR a server put into it.
    statusText.replace(u'\r', u' ');
    if (messageHeaders.isEmpty())
        return requestOf(std::move(statusText), cutPart(body, namedDecoder(charset), true));
    const QString rest = cutPart(messageHeaders, namedDecoder(charset), true);
    QString block(statusText.size() + 1 + rest.size(), Qt::Uninitialized);
    preferLargePages(block.data(), block.size() * qsizetype(sizeof(QChar)));
    QChar *out = std::copy(statusText.cbegin(), statusText.cend(), block.data());
    *out++ = u'\r';
    std::copy(rest.cbegin(), rest.cend(), out);
    return requestOf(std::move(block), cutPart(body, namedDecoder(charset), true));
}

void storeRequest(const MessageRef &request)
{
    request->newMessage = true;
    request->id = vantor::numberText(globalCode::randomFraction() * 1000000000.0);
    messages.append(request);
    // The map holds something its file does not, from this moment: a save made during the fetch is no
    // longer the whole map.
    globalCode::gDocumentChanged = true;
}

void saveMail(QByteArrayView reply)
{
    storeRequest(requestFromReply(reply));
}

bool breaksCommand(QStringView text)
{
    for (const QChar c : text)
        if (c == u'\r' || c == u'\n' || c == QChar(0))
            return true;
    return false;
}

bool isSingleAddress(QStringView text)
{
    if (text.isEmpty() || text.size() > 254)
        return false;
    const qsizetype at = text.indexOf(u'@');
    if (at <= 0 || at == text.size() - 1 || text.indexOf(u'@', at + 1) >= 0)
        return false;
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == u' ' || c == u'<' || c == u'>')
            return false;
    return true;
}

QString replyRecipient(QStringView fromValue)
{
    const qsizetype open = fromValue.indexOf(u'<');
    if (open < 0)
        return fromValue.trimmed().toString();
    QStringView address = fromValue.mid(open + 1);
    const qsizetype nextOpen = address.indexOf(u'<');
    if (nextOpen >= 0)
        address = address.left(nextOpen);
    const qsizetype close = address.indexOf(u'>');
    if (close >= 0)
        address = address.left(close);
    return address.toString();
}

QString mailDate(const QDateTime &date)
{
    const QLocale c = QLocale::c();
    const int offset = date.offsetFromUtc() / 60;
    const int hours = std::abs(offset) / 60;
    const int minutes = std::abs(offset) % 60;
    return c.toString(date, QStringLiteral("ddd, d MMM yyyy hh:mm:ss ")) + (offset < 0 ? u'-' : u'+') +
           QStringLiteral("%1%2").arg(hours, 2, 10, QChar(u'0')).arg(minutes, 2, 10, QChar(u'0'));
}

QString completionDate(QDate day)
{
    return QStringLiteral("%1/%2/%3")
        .arg(day.month(), 2, 10, QChar(u'0'))
        .arg(day.day(), 2, 10, QChar(u'0'))
        .arg(day.year());
}

MessageRef findRequest(const QString &id)
{
    for (const MessageRef &message : std::as_const(messages))
        if (message && message->id == id)
            return message;
    return nullptr;
}

namespace
{

bool isAscii(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() > 0x7F)
            return false;
    return true;
}

// A header value that holds other than ASCII as UTF-8 encoded words of at most 75 characters each,
// folded onto continuation lines; a UTF-8 sequence is never split between two words.
QByteArray encodedWords(const QString &value)
{
    const QByteArray utf8 = value.toUtf8();
    constexpr qsizetype maxBytes = 45; // base64 of 45 bytes is 60 characters: 72 with the markers
    QByteArray result;
    qsizetype start = 0;
    while (start < utf8.size()) {
        qsizetype end = std::min(start + maxBytes, utf8.size());
        while (end < utf8.size() && end > start && (quint8(utf8[end]) & 0xC0) == 0x80)
            --end;
        if (!result.isEmpty())
            result += "\r\n ";
        result += "=?UTF-8?B?" + utf8.mid(start, end - start).toBase64() + "?=";
        start = end;
    }
    return result;
}

// Text with every line end, CR LF, CR or LF alike, made CR LF.
QString wireLineEnds(const QString &text)
{
    QString result;
    result.reserve(text.size() + text.size() / 32);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            result += kCrLf;
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else if (c == u'\n') {
            result += kCrLf;
        } else {
            result += c;
        }
    }
    return result;
}

} // namespace

QByteArray replyMessage(const QString &from, const QString &to, const QString &subject,
                        const QString &contents, const QDateTime &date, const QString &messageId)
{
    QString oneLineSubject = subject;
    oneLineSubject.remove(u'\r');
    oneLineSubject.remove(u'\n');
    oneLineSubject.remove(QChar(0));

    QByteArray wire;
    wire += "From: " + from.toUtf8() + "\r\n";
    wire += "To: " + to.toUtf8() + "\r\n";
    // The label is the protocol's, whatever the interface language.
    wire += "Subject: ";
    wire += isAscii(oneLineSubject) ? oneLineSubject.toUtf8() : encodedWords(oneLineSubject);
    wire += "\r\n";
    wire += "Date: " + mailDate(date).toUtf8() + "\r\n";
    wire += "Message-ID: " + messageId.toUtf8() + "\r\n";
    if (!isAscii(contents))
        wire += "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\n"
                "Content-Transfer-Encoding: 8bit\r\n";
    wire += "\r\n";

    QString body = wireLineEnds(contents);
    // A line that begins with "." gets a second one, so that no body line reads as the end.
    if (body.startsWith(u'.'))
        body.prepend(u'.');
    body = replacedAll(body, u"\r\n.", u"\r\n..");
    wire += body.toUtf8();
    wire += "\r\n.\r\n";
    return wire;
}

} // namespace mailMethods
