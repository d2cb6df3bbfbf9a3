// The Messages tab: its list of help requests, the filter, the selected request's text, the get-mail,
// complete and delete buttons, the mail time-out timer and the window's mail socket.

#include "mainwindow/mainwnd.h"

#include "app/projectpictures.h"
#include "document/globalcode.h"
#include "mailbox/maildialogue.h"
#include "mailbox/mailview.h"
#include "mailbox/messagelist.h"
#include "mailbox/requestcompletion.h"
#include "strings/localization.h"
#include "widgets/bevelbutton.h"
#include "widgets/listbox.h"
#include "widgets/progresswheel.h"
#include "widgets/statuslabel.h"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSet>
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
    void displayMessages(const MessageRef &selected) override { window_.displayMessages(selected); }
    void startTimer(int milliseconds) override { window_.mailTimer()->start(milliseconds); }
    void stopTimer() override { window_.mailTimer()->stop(); }

  private:
    mainWnd &window_;
};

} // namespace

// The Messages list's row of each request, made once and kept while the request lasts: a rebuild takes
// every row out of the list at once and puts those the filter lets through back, setting only the cells
// that changed. A row out of the list belongs to this holder.
class MessageRowItems
{
  public:
    struct Entry {
        std::weak_ptr<messageTemplate> request;
        QTreeWidgetItem *item = nullptr;
        MessageList::Picture picture = MessageList::Picture::none;
        std::array<QString, MessageList::columnCount> cells; // as the row shows them
        quint64 listedIn = 0;                                // the rebuild that last put the row in the list
    };

    quint64 nextRebuild() { return ++rebuilds_; }

    MessageRowItems() = default;
    MessageRowItems(const MessageRowItems &) = delete;
    MessageRowItems &operator=(const MessageRowItems &) = delete;
    ~MessageRowItems()
    {
        for (const Entry &entry : std::as_const(entries_))
            drop(entry);
    }

    // The row of a request, made for it when it has none (made then says so).
    Entry &entry(const MessageRef &request, bool &made)
    {
        made = false;
        Entry &entry = entries_[request.get()];
        // A request made where a removed one was is a request of its own.
        if (entry.item && entry.request.lock() != request) {
            drop(entry);
            entry = Entry();
        }
        if (!entry.item) {
            entry.request = request;
            entry.item = new QTreeWidgetItem;
            made = true;
        }
        return entry;
    }

    // Forgets the rows of requests that are no longer in the list of requests, once there are more rows
    // than requests.
    void prune(const QList<MessageRef> &requests)
    {
        if (entries_.size() <= requests.size())
            return;
        QSet<const messageTemplate *> present;
        present.reserve(requests.size());
        for (const MessageRef &request : requests)
            present.insert(request.get());
        for (auto entry = entries_.begin(); entry != entries_.end();) {
            if (present.contains(entry.key()) && !entry->request.expired()) {
                ++entry;
            } else {
                drop(*entry);
                entry = entries_.erase(entry);
            }
        }
    }

  private:
    static void drop(const Entry &entry)
    {
        if (entry.item && !entry.item->treeWidget())
            delete entry.item;
    }

    QHash<const messageTemplate *, Entry> entries_;
    quint64 rebuilds_ = 0;
};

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
        const PictureRef loaded = picture == int(MessageList::Picture::completed)
                                      ? projectPictures::listChk()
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

void mainWnd::displayMessages(const MessageRef &selected)
{
    if (!messageList_)
        messageList_ = std::make_shared<MessageList>();
    if (!messageRows_)
        messageRows_ = std::make_shared<MessageRowItems>();
    const QTreeWidgetItem *wasSelected = selectedMessageRow();
    const QList<MessageList::Row> rows = messageList_->rows(mailMethods::messages, filterEF_->text());
    const quint64 rebuild = messageRows_->nextRebuild();
    QList<QTreeWidgetItem *> listed;
    listed.reserve(rows.size());
    QTreeWidgetItem *kept = nullptr;
    {
        // One batch, unseen until it is complete; the handlers hear only of the outcome below.
        const QSignalBlocker blocker(messagesLst_);
        messagesLst_->setUpdatesEnabled(false);
        messagesLst_->invisibleRootItem()->takeChildren();
        for (const MessageList::Row &row : rows) {
            bool made = false;
            MessageRowItems::Entry &entry = messageRows_->entry(row.message, made);
            if (entry.listedIn == rebuild)
                continue; // a request that stands twice in the list of requests shows once
            entry.listedIn = rebuild;
            QTreeWidgetItem *item = entry.item;
            // Out of the list a row's changes cost no signals; an unchanged cell is left alone.
            for (int column = MessageList::columnCount - 1; column > MessageList::pictureColumn; --column)
                if (entry.cells[column] != row.cells[column] || !item->columnCount()) {
                    item->setText(column, row.cells[column]);
                    entry.cells[column] = row.cells[column];
                }
            if (entry.picture != row.picture) {
                item->setIcon(MessageList::pictureColumn, messageRowPicture(int(row.picture)));
                entry.picture = row.picture;
            }
            listed.append(item);
            // A row made now is never the one selected before, wherever it was put.
            if (selected ? row.message == selected : item == wasSelected && !made)
                kept = item;
        }
        messagesLst_->addTopLevelItems(listed);
        if (kept)
            messagesLst_->setCurrentItem(kept);
        messagesLst_->setUpdatesEnabled(true);
    }
    messageRows_->prune(mailMethods::messages);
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
    const MessageRef request = mailMethods::findRequest(messagesLst_->cellText(row, MessageList::idColumn));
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
    // The text area shows a stored CR as a line end.
    if (messageContentsEF_->toPlainText() != QString(request->contents).replace(u'\r', u'\n'))
        messageContentsEF_->setPlainText(request->contents);
}

void mainWnd::filterEF_TextChange()
{
    displayMessages();
}

void mainWnd::deleteMessageBtn_Action()
{
    const QTreeWidgetItem *row = selectedMessageRow();
    if (!row)
        return;
    if (const MessageRef request =
            mailMethods::findRequest(messagesLst_->cellText(row, MessageList::idColumn)))
        mailMethods::messages.removeOne(request);
    displayMessages();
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
