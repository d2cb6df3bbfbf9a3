#include "mailbox/mailmethods.h"

#include "document/randomsource.h"
#include "document/textrules.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

namespace mailMethods {

QList<MessageRef> messages;
bool gGetMessages = false;
QString gServer;
QString gLogin;
QString gPassword;
QString gSMTP;
QString gReplyAddress;

QString gStage;
bool gUsingPop = false;
QByteArray gBuffer;
bool gDialogueRunning = false;
QString crlf = QStringLiteral("\r\n");
int mailQty = 0;
int mailIndex = 0;
bool gDeleteMsg = false;
QString toUser;
QString fromUser;
QString smtpSubject;
QString smtpContents;

void resetMailbox()
{
    messages.clear();
    gGetMessages = false;
    gServer.clear();
    gLogin.clear();
    gPassword.clear();
    gSMTP.clear();
    gReplyAddress.clear();
    gStage.clear();
    gUsingPop = false;
    gBuffer.clear();
    gDialogueRunning = false;
    crlf = QStringLiteral("\r\n");
    mailQty = mailIndex = 0;
    gDeleteMsg = false;
    toUser.clear();
    fromUser.clear();
    smtpSubject.clear();
    smtpContents.clear();
}

namespace {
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

QString getHeaderField(QStringView block, QStringView name)
{
    qsizetype start = 0;
    while (start <= block.size()) {
        qsizetype end = block.indexOf(u'\r', start);
        if (end < 0)
            end = block.size();
        const QStringView line = block.mid(start, end - start);
        const qsizetype colon = line.indexOf(u':');
        if (colon >= 0 && vantor::sameText(line.left(colon), name))
            return trimBlanksAndTabs(line.mid(colon + 1)).toString();
        start = end + 1;
    }
    return QString();
}

} // namespace mailMethods

namespace mailMethods {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QString kTerminator = QStringLiteral("\r\n.\r\n");
} // namespace

QString unfold(const QString &block)
{
    QString text = block;
    text.replace(kCrLf, QStringLiteral("\r"));
    text.replace(QStringLiteral("\r "), QStringLiteral(" "));
    text.replace(QStringLiteral("\r\t"), QStringLiteral(" "));
    return text;
}

void saveMail(const QString &reply)
{
    // Everything before the terminating line, ending with the line end of the last line.
    QString text = reply;
    if (text.endsWith(kTerminator))
        text.chop(3);
    // The server doubled the leading "." of every line that has one; the status line never has.
    text.replace(QStringLiteral("\r\n."), kCrLf);

    QString headers;
    QString body;
    const qsizetype blank = text.indexOf(QStringLiteral("\r\n\r\n"));
    if (blank >= 0) {
        headers = text.left(blank);
        body = text.mid(blank + 4);
        if (body.endsWith(kCrLf))
            body.chop(2);
    } else {
        headers = text;
        if (headers.endsWith(kCrLf))
            headers.chop(2);
    }
    body.replace(kCrLf, QStringLiteral("\r"));

    auto message = std::make_shared<messageTemplate>();
    messages.append(message);
    message->contents = body;
    message->headers = unfold(headers);
    message->newMessage = true;
    message->id = vantor::numberText(globalCode::randomFraction() * 1000000000.0);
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

namespace {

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
    body.replace(QStringLiteral("\r\n."), QStringLiteral("\r\n.."));
    wire += body.toUtf8();
    wire += "\r\n.\r\n";
    return wire;
}

} // namespace mailMethods
