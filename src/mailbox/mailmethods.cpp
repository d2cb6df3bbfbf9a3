#include "mailbox/mailmethods.h"

#include "document/textrules.h"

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
QString gBuffer;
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
