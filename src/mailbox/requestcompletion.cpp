/*
 * Completes a help request in two steps: the button's handler copies the selected row and opens
 * the one-field dialog, and the dialog's OK callback stamps the request found by id and writes the
 * reply into the mailbox globals. It then relists the requests, marks the map changed and hands
 * the reply to the mail dialogue.
 */
#include "mailbox/requestcompletion.h"

#include "document/globalcode.h"
#include "mailbox/maildialogue.h"
#include "mailbox/mailview.h"
#include "mailbox/singleinput.h"
#include "strings/localization.h"
#include "strings/placeholders.h"

namespace mailMethods
{

MessageRef stampAndCompose(const CompletionTarget &target, const QString &completedBy, QDate day)
{
    const MessageRef request = findRequest(target.id);
    if (!request)
        return nullptr;

    request->completedDate = completionDate(day);
    request->completedBy = completedBy;
    toUser = replyRecipient(getHeaderField(request->headers, u"From"));
    fromUser = gReplyAddress;
    smtpSubject = QStringLiteral("RE: ") + target.subject;
    // Each mark is filled in the sentence as it stands in the text, never inside a value put in before:
    // a Date header or a name holding "%" or "*" stays as it was.
    smtpContents =
        localization::fillPlaceholders(
            localization::kMainMessageComm20(),
            {{u'#', target.requestedOn}, {u'%', request->completedDate}, {u'*', request->completedBy}}) +
        crlf + crlf + localization::kMainMessageComm21() + crlf + QString(32, u'=') + crlf +
        request->contents;
    return request;
}

bool completeRequest(const CompletionTarget &target, const QString &completedBy, MailDialogue &dialogue,
                     MailView &view)
{
    const MessageRef request = stampAndCompose(target, completedBy, dialogue.now().date());
    if (!request)
        return false;
    // The request is relisted before mailing, so its Completed On and By cells show at once.
    view.displayMessages(request);
    globalCode::gDocumentChanged = true;
    dialogue.initializeSMTP(target.subject);
    return true;
}

void completeMessageAction(const std::optional<CompletionTarget> &selected, MailDialogue &dialogue,
                           MailView &view)
{
    if (!selected)
        return;
    globalCode::ggSingleWndType = QStringLiteral("Comp");
    singleInput::Actions actions;
    // The target is copied into the callback, so a list rebuilt while the dialog is open does not
    // change which request is completed. The dialogue and view are held by reference and must
    // outlive the dialog.
    actions.comp = [&, target = *selected](const QString &name) {
        completeRequest(target, name, dialogue, view);
    };
    singleInput::ask(localization::kMainMessageStatic07(), QString(), actions);
}

} // namespace mailMethods
