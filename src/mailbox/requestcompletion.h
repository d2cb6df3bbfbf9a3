#pragma once

#include "mailbox/mailmethods.h"

#include <QDate>
#include <QString>
#include <optional>

class MailDialogue;
class MailView;

// Completing a help request: the complete button asks for the completer's name in the one-field
// dialog; its OK stamps the request with the day and the name, composes the reply to the request's
// sender and starts mailing it. The stamp stays whatever becomes of the reply.
namespace mailMethods
{

// What the complete button takes from the selected row as it is pressed: the request's id and the
// Requested On and Subject cells without their surrounding blanks. The list may be rebuilt while the
// dialog is open; the completion acts on what was selected when the button was pressed.
struct CompletionTarget {
    QString id;
    QString requestedOn;
    QString subject;
};

// Stamps the first request whose id is target's as completed on day by completedBy (as typed) and
// composes the reply into toUser, fromUser, smtpSubject and smtpContents. Null, with nothing changed,
// when no request carries the id.
MessageRef stampAndCompose(const CompletionTarget &target, const QString &completedBy, QDate day);

// OK of the one-field dialog in "Comp" mode: stamps and composes as above with the dialogue's day, lists
// the requests anew with the completed one selected, marks the document changed and starts the reply. False,
// with nothing changed, when the request is gone.
bool completeRequest(const CompletionTarget &target, const QString &completedBy, MailDialogue &dialogue,
                     MailView &view);

// The complete button: without a selected row nothing happens; otherwise the one-field dialog, in
// "Comp" mode and titled "Completed By:", asks for the name, and OK completes the request selected now.
void completeMessageAction(const std::optional<CompletionTarget> &selected, MailDialogue &dialogue,
                           MailView &view);

} // namespace mailMethods
