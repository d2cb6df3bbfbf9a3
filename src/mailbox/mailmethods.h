#pragma once

#include "document/messagetemplate.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <memory>

class QDateTime;

using MessageRef = std::shared_ptr<messageTemplate>;

// The help-request mailbox's state: the open map's requests and mail account, and the working values
// of the one mail dialogue that can run at a time. Touched only on the event-loop thread.
namespace mailMethods
{

// The map's mail account: one value, read, stored, edited and dropped whole with its map.
struct MailAccount {
    bool getMessages = false; // fetching is switched on
    QString server;           // POP3 host
    QString login;
    QString password;
    QString smtp;         // SMTP host
    QString replyAddress; // sender of completion replies

    bool operator==(const MailAccount &) const = default;
};

// Stored with the map
extern QList<MessageRef> messages; // in file order, then arrival order
extern MailAccount gAccount;
// The account's parts, by the names the mailbox reads them under.
inline bool &gGetMessages = gAccount.getMessages;
inline QString &gServer = gAccount.server;
inline QString &gLogin = gAccount.login;
inline QString &gPassword = gAccount.password;
inline QString &gSMTP = gAccount.smtp;
inline QString &gReplyAddress = gAccount.replyAddress;

// Working values of the mail dialogue; never stored
extern QString gStage;
extern bool gUsingPop;
extern QByteArray gBuffer; // bytes as the server sent them
extern QString crlf;
extern int mailQty;                // the messages the server holds, as STAT counts them
extern int mailIndex;              // the message being retrieved or deleted, from 1
extern int mailTaken;              // the messages this fetch retrieves, from 1 on
extern qsizetype gFetchedBytes;    // the bytes of the messages this fetch took
extern QList<int> mailToDelete;    // the messages this fetch took and has still to delete, in order
extern QList<qsizetype> mailSizes; // the sizes the server listed for the messages this fetch may take,
                                   // from message 1 on; -1 for a message it did not list
extern int mailStored;             // the requests this fetch stored
extern int mailTooLarge;           // the messages this fetch left on the server for their size
extern bool gDeleteMsg;
extern QString toUser;
extern QString fromUser;
extern QString smtpSubject;
extern QString smtpContents;

// Set while a fetch or a reply runs: there is one socket, so a second dialogue cannot start.
extern bool gDialogueRunning;

// Puts every global above back to its start-up value.
void resetMailbox();

// Whether the get-mail button may be pressed: the open map's fetching is on and no dialogue runs. Every
// road that can change either (a dialogue's start and end, a map read or made, Map Settings' OK, the
// Messages tab shown) sets the button by this one rule.
bool getMailAllowed();

// Cuts one whole RETR reply (status line, header lines, blank line, body, terminating "." line, each
// ended by CR LF) into a new open request appended to messages: the status line and headers, unfolded,
// as the header block; the body with its dot-stuffing undone; both with CR line ends and no line end
// after the last line; a TAB left in either becomes a blank, as the map file can keep it. A reply without a
// blank line is all headers and no body.
void saveMail(const QString &reply);
// The same, from the reply's bytes as the server sent them. Each part, the headers and the body, is read
// in the charset that the message's Content-Type header names when this build knows it and the part is
// valid in it; else as UTF-8 when the part is valid UTF-8; else as Latin-1, which takes every byte as it
// is. No byte that arrived becomes a replacement character. Encoded words ("=?ISO-8859-1?Q?...?=") are
// kept as they were sent, as every other header text is.
void saveMail(QByteArrayView reply);
// saveMail's two halves: the request cut from the reply, which touches no global, and the request put
// at the end of messages as a new open request with an id of its own, which marks the map changed.
MessageRef requestFromReply(QByteArrayView reply);
void storeRequest(const MessageRef &request);

// The block with CR LF turned into CR and folded lines joined: a CR followed by a blank or a tab
// becomes one blank.
QString unfold(const QString &block);

// The trimmed value of the first line of a CR-separated header block whose name (the text before its
// first ":", untrimmed) equals name without regard to case; empty when no line matches.
QString getHeaderField(QStringView block, QStringView name);
// The same value as a view into the block, which a value of many megabytes is not copied out of.
QStringView headerFieldView(QStringView block, QStringView name);

// Whether a text holds a CR, an LF or a NUL, any of which would end or split a command on the wire.
bool breaksCommand(QStringView text);

// Whether a text is one mail address fit for RCPT TO: one "@" with text on both sides, no blank, "<",
// ">" or control character, at most 254 characters.
bool isSingleAddress(QStringView text);

// The address a reply to a From value goes to: the text between the first "<" and the next ">" (or the
// next "<" or the end), or the whole value, trimmed, when it holds no "<".
QString replyRecipient(QStringView fromValue);

// The reply as the DATA command sends it: From, To, Subject, Date and Message-ID headers, the blank
// line, the body with CR LF line ends and dot-stuffing, and the terminating "." line. The subject loses
// its line ends and is encoded when it holds other than ASCII; a body that holds other than ASCII is
// declared as UTF-8.
QByteArray replyMessage(const QString &from, const QString &to, const QString &subject,
                        const QString &contents, const QDateTime &date, const QString &messageId);

// A date as mail headers write it, in English whatever the locale: "Mon, 2 Apr 2007 10:20:30 +0200".
QString mailDate(const QDateTime &date);

// A day as the Messages list shows it and requests are stamped with it: "01/05/2010".
QString completionDate(QDate day);

// The first request in messages with this id; null for none.
MessageRef findRequest(const QString &id);

} // namespace mailMethods
