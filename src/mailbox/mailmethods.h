#pragma once

#include "document/messagetemplate.h"

#include <QList>
#include <QString>
#include <memory>

using MessageRef = std::shared_ptr<messageTemplate>;

// The help-request mailbox's state: the open map's requests and mail account, and the working values
// of the one mail dialogue that can run at a time. Touched only on the event-loop thread.
namespace mailMethods {

// Stored with the map
extern QList<MessageRef> messages;  // in file order, then arrival order
extern bool gGetMessages;
extern QString gServer;       // POP3 host
extern QString gLogin;
extern QString gPassword;
extern QString gSMTP;         // SMTP host
extern QString gReplyAddress; // sender of completion replies

// Working values of the mail dialogue; never stored
extern QString gStage;
extern bool gUsingPop;
extern QString gBuffer;
extern QString crlf;
extern int mailQty;
extern int mailIndex;
extern bool gDeleteMsg;
extern QString toUser;
extern QString fromUser;
extern QString smtpSubject;
extern QString smtpContents;

// Puts every global above back to its start-up value.
void resetMailbox();

// The trimmed value of the first line of a CR-separated header block whose name (the text before its
// first ":", untrimmed) equals name without regard to case; empty when no line matches.
QString getHeaderField(QStringView block, QStringView name);

} // namespace mailMethods
