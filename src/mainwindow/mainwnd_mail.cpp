// The Messages tab: its list of help requests, the filter, the selected request's text, the get-mail,
// complete and delete buttons, the mail time-out timer and the window's mail socket.

#include "mainwindow/mainwnd.h"

#include "app/projectpictures.h"
#include "document/globalcode.h"
#include "mailbox/maildialogue.h"
#include "mailbox/mailview.h"
#include "mailbox/messagelist.h"
#include "mailbox/requestcompletion.h"
#include "mainwindow/bevelbutton.h"
#include "mainwindow/listbox.h"
#include "mainwindow/progresswheel.h"
#include "strings/localization.h"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTimer>

namespace
{

// The window as the mail dialogues see it.
class WindowMail final : public MailView
{
  public:
    explicit WindowMail(mainWnd &window) : window_(window) {}

    void setStatus(const QString &text) override { window_.messageStatusFld()->setText(text); }
    void showStatus(bool shown) override { window_.messageStatusFld()->setVisible(shown); }
    void showWheel(bool shown) override { window_.messageArrows()->setVisible(shown); }
    void enableGetMail(bool enabled) override { window_.messagesBtn()->setEnabled(enabled); }
    void enableComplete(bool enabled) override { window_.completeMessageBtn()->setEnabled(enabled); }
    void displayMessages(const QString &filter) override { window_.displayMessages(filter); }
    void startTimer(int milliseconds) override { window_.mailTimer()->start(milliseconds); }
    void stopTimer() override { window_.mailTimer()->stop(); }

  private:
    mainWnd &window_;
};

// Where a row keeps the index of its request in the rows made by the last rebuild.
constexpr int kRowRequestRole = Qt::UserRole + 0x4d4c;

// A request's text with its stored line ends made the text area's.
QString shownContents(QString contents)
{
    contents.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    contents.replace(u'\r', u'\n');
    return contents;
}

// The first request whose id is the text; null for none.
MessageRef requestWithId(const QString &id)
{
    for (const MessageRef &message : std::as_const(mailMethods::messages))
        if (message && message->id == id)
            return message;
    return nullptr;
}

} // namespace

void mainWnd::makeMail()
{
    mailView_ = std::make_unique<WindowMail>(*this);
    mail_ = std::make_unique<MailDialogue>(*mailView_, *mailSocket_);
}

void mainWnd::messagesBtn_Action()
{
    mail_->getMailAction();
}

void mainWnd::mailTimer_Action()
{
    mail_->timerAction();
}

void mainWnd::mailSocket_Error()
{
    mail_->socketError();
}

void mainWnd::mailSocket_DataAvailable()
{
    mail_->dataAvailable();
}

QIcon mainWnd::messageRowPicture(int picture)
{
    if (picture == int(MessageList::Picture::none))
        return QIcon();
    QIcon &icon = messageRowPictures_[picture];
    // A picture that could not be loaded is looked for again next time.
    if (icon.isNull()) {
        const PictureRef loaded = picture == int(MessageList::Picture::completed) ? projectPictures::listChk()
                                                                                  : projectPictures::listNew();
        if (loaded)
            icon = QIcon(QPixmap::fromImage(*loaded));
    }
    return icon;
}

void mainWnd::messagesLst_Open()
{
    using namespace localization;
    messagesLst_->setHeaderLabels({QStringLiteral(" "), kMainMessageStatic02(), QString(),
                                   kMainMessageStatic03(), kMainMessageStatic04(), kMainMessageStatic05(),
                                   kMainMessageStatic06(), kMainMessageStatic07()});
}

QTreeWidgetItem *mainWnd::selectedMessageRow() const
{
    const QList<QTreeWidgetItem *> selected = messagesLst_->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void mainWnd::displayMessages(const QString &filter)
{
    if (!messageList_)
        messageList_ = std::make_shared<MessageList>();
    MessageRef wasSelected;
    if (const QTreeWidgetItem *row = selectedMessageRow()) {
        const int index = row->data(MessageList::pictureColumn, kRowRequestRole).toInt();
        if (index >= 0 && index < rowRequests_.size())
            wasSelected = rowRequests_.at(index).lock();
    }

    const QList<MessageList::Row> rows = messageList_->rows(mailMethods::messages, filter);
    rowRequests_.clear();
    rowRequests_.reserve(rows.size());
    QList<QTreeWidgetItem *> made;
    made.reserve(rows.size());
    QTreeWidgetItem *kept = nullptr;
    for (const MessageList::Row &row : rows) {
        auto *item = new QTreeWidgetItem;
        // The last column first: the item's cell storage then grows once.
        for (int column = MessageList::columnCount - 1; column > MessageList::pictureColumn; --column)
            if (!row.cells[column].isEmpty())
                item->setText(column, row.cells[column]);
        item->setData(MessageList::pictureColumn, kRowRequestRole, int(rowRequests_.size()));
        if (row.picture != MessageList::Picture::none)
            item->setIcon(MessageList::pictureColumn, messageRowPicture(int(row.picture)));
        rowRequests_.append(row.message);
        if (wasSelected && row.message == wasSelected && !kept)
            kept = item;
        made.append(item);
    }

    {
        // One batch, unseen until it is complete; the handlers hear only of the outcome below.
        const QSignalBlocker blocker(messagesLst_);
        messagesLst_->setUpdatesEnabled(false);
        messagesLst_->clear();
        messagesLst_->addTopLevelItems(made);
        if (kept)
            messagesLst_->setCurrentItem(kept);
        messagesLst_->setUpdatesEnabled(true);
    }
    messagesLst_Change();
}

void mainWnd::messagesLst_Change()
{
    QTreeWidgetItem *row = selectedMessageRow();
    if (!row) {
        completeMessageBtn_->setEnabled(false);
        deleteMessageBtn_->setEnabled(false);
        messageContentsEF_->clear();
        return;
    }
    // A reply cannot start while a fetch or another reply holds the one socket: the button stays off
    // until that dialogue ends and the list is shown anew.
    completeMessageBtn_->setEnabled(messagesLst_->cellText(row, MessageList::completedOnColumn).isEmpty() &&
                                    !mailMethods::gDialogueRunning);
    deleteMessageBtn_->setEnabled(true);
    const MessageRef request = requestWithId(messagesLst_->cellText(row, MessageList::idColumn));
    if (!request)
        return;
    // Reading a request is no change to the map: the flag is stored with the next save.
    if (request->newMessage) {
        request->newMessage = false;
        // The new-request picture goes; a completed request keeps its own.
        if (request->completedDate.isEmpty())
            row->setIcon(MessageList::pictureColumn, QIcon());
    }
    // Shown anew only when it differs: a rebuild that keeps the row leaves the reader where they were.
    const QString contents = shownContents(request->contents);
    if (messageContentsEF_->toPlainText() != contents)
        messageContentsEF_->setPlainText(contents);
}

void mainWnd::filterEF_TextChange()
{
    displayMessages(filterEF_->text());
}

void mainWnd::deleteMessageBtn_Action()
{
    const QTreeWidgetItem *row = selectedMessageRow();
    if (!row)
        return;
    const QString id = messagesLst_->cellText(row, MessageList::idColumn);
    for (qsizetype i = 0; i < mailMethods::messages.size(); ++i)
        if (mailMethods::messages.at(i) && mailMethods::messages.at(i)->id == id) {
            mailMethods::messages.removeAt(i);
            break;
        }
    displayMessages(QString());
    globalCode::gDocumentChanged = true;
}

void mainWnd::completeMessageBtn_Action()
{
    std::optional<mailMethods::CompletionTarget> target;
    if (const QTreeWidgetItem *row = selectedMessageRow())
        target = mailMethods::CompletionTarget{
            messagesLst_->cellText(row, MessageList::idColumn),
            messagesLst_->cellText(row, MessageList::requestedOnColumn).trimmed(),
            messagesLst_->cellText(row, MessageList::subjectColumn).trimmed()};
    mailMethods::completeMessageAction(target, *mail_, *mailView_);
}
