// The Messages tab in the real window: the request list, the filter, the selected request's text, the
// delete and complete buttons, and the one-field dialog.

#include "app/projectpictures.h"
#include "mailbox/maildialogue.h"
#include "mailbox/ui/singleinputwnd.h"
#include "mainwndfixture.h"
#include "scriptedmailpeer.h"
#include "widgets/bevelbutton.h"
#include "widgets/listbox.h"
#include "widgets/statuslabel.h"
#include "widgets/tabpanel.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>

namespace
{

using mailMethods::messages;

// Fixture that seeds three requests in mailMethods::messages and only then gets the window, so
// every test starts from the same rows: request 1 new, request 2 already read, request 3 new but
// completed.
class MessagesTabTest : public MainWndTest
{
  protected:
    void SetUp() override
    {
        MainWndTest::SetUp();
        // Request 1 has a From with a display name, a subject of the form text:PC, a date, and a
        // two-line body with markup. Header and body lines are split by carriage returns.
        add("1",
            "+OK\rFrom: Vud Odu <vud@example.org>\rSubject: Printer jam:PC1\r"
            "Date: Mon, 2 Apr 2007 10:20:30 +0200",
            "Paper stuck.\r<b>Now</b>", true);
        // Request 2 has a bare address as sender and a PC10 subject, so a filter on "pc1" matches
        // both 1 and 2.
        add("2", "+OK\rFrom: ops@example.org\rSubject: Screen:PC10", "It flickers.", false);
        // Request 3 is flagged new yet gets a completion date and completer below, so the list
        // shows it with the check picture rather than the new one.
        done = add("3", "+OK\rFrom: Ann <ann@example.org>\rSubject: Mouse:PC2", "Gone.", true);
        done->completedDate = QStringLiteral("01/05/2010");
        done->completedBy = QStringLiteral("Lee");
        // The window is fetched after the requests exist, so its list is already filled from them.
        w = mainWnd::instance();
        list = w->messagesLst();
        // Switches the info tabs to 4, the value the tests use for this tab; the filter tests
        // switch to 0 and back to 4 to show it anew.
        w->infoTabs()->setValue(4);
        // Cleared last, so each test can check that selecting alone leaves the document unchanged
        // while deleting and completing mark it changed.
        globalCode::gDocumentChanged = false;
    }

    // Builds a request, appends it to the shared messages list and returns the same reference, so
    // a test can still set fields such as the completion data after adding it.
    MessageRef add(const QString &id, const QString &headers, const QString &contents, bool fresh)
    {
        auto message = std::make_shared<messageTemplate>();
        message->id = id;
        message->headers = headers;
        message->contents = contents;
        message->newMessage = fresh;
        messages << message;
        return message;
    }

    // The ids of the rows as they show, top to bottom.
    QString listed() const
    {
        // Column 2 holds each row's id; its width is 0, so it does not show, but it lets a test
        // read the order as one string, e.g. "123".
        QString ids;
        for (int r = 0; r < list->topLevelItemCount(); ++r)
            ids += list->topLevelItem(r)->text(2);
        return ids;
    }
    void select(int row) { list->setCurrentItem(list->topLevelItem(row)); }
    QString selectedId() const
    {
        // "-" stands for no selection, so a test compares against one string either way.
        const QList<QTreeWidgetItem *> chosen = list->selectedItems();
        return chosen.isEmpty() ? QStringLiteral("-") : chosen.first()->text(2);
    }
    // Icons are compared as 16x16 images rendered from them, not as icon objects.
    static QImage pictureOf(const QIcon &icon) { return icon.pixmap(16, 16).toImage(); }
    // A stored picture is wrapped in an icon and rendered the same way, so both sides of a
    // comparison pass through the same scaling.
    static QImage pictureOf(const PictureRef &picture)
    {
        return pictureOf(QIcon(QPixmap::fromImage(*picture)));
    }

    mainWnd *w = nullptr;
    ListBox *list = nullptr;
    MessageRef done;
};

TEST_F(MessagesTabTest, TheListShowsEveryRequestWithItsCellsAndPicture)
{
    // Column 2's heading is empty and its width is 0 because it carries the id only for lookup.
    const QStringList headings = {" ",
                                  "Requested On:",
                                  "",
                                  "Requested By:",
                                  "Requested For:",
                                  "Subject:",
                                  "Completed On:",
                                  "Completed By:"};
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(list->headerItem()->text(c), headings[c]);
    EXPECT_EQ(list->columnWidth(0), 20);
    EXPECT_EQ(list->columnWidth(1), 95);
    EXPECT_EQ(list->columnWidth(2), 0);

    ASSERT_EQ(listed(), "123");
    // Worked from request 1: "Mon, 2 Apr 2007" shows as "  04/02/2007", month first. The display
    // name Vud Odu is the requester, and "Printer jam:PC1" splits at the colon into subject and
    // PC. Text cells start with two spaces; the picture and completion cells are empty.
    const QStringList first = {"", "  04/02/2007", "1", "  Vud Odu ", "  PC1", "  Printer jam", "", ""};
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(list->topLevelItem(0)->text(c), first[c]);
    // With no display name, the bare address is shown as the requester.
    EXPECT_EQ(list->topLevelItem(1)->text(3), "  ops@example.org");
    EXPECT_EQ(list->topLevelItem(2)->text(6), "  01/05/2010");
    EXPECT_EQ(list->topLevelItem(2)->text(7), "  Lee");

    // Rows keep the order the requests were added. Row 0 is new, row 1 is read and has no picture,
    // and row 2 is completed, so it shows the check although it is still flagged new.
    EXPECT_EQ(pictureOf(list->topLevelItem(0)->icon(0)), pictureOf(projectPictures::listNew()));
    EXPECT_TRUE(list->topLevelItem(1)->icon(0).isNull());
    EXPECT_EQ(pictureOf(list->topLevelItem(2)->icon(0)), pictureOf(projectPictures::listChk()));
    // With no row selected, neither button is enabled.
    EXPECT_FALSE(w->completeMessageBtn()->isEnabled() || w->deleteMessageBtn()->isEnabled());
}

TEST_F(MessagesTabTest, SelectingANewRequestShowsItsTextAndClearsItsMarkWithoutChangingTheMap)
{
    // Selecting clears the new flag on the request itself and removes its picture from the row.
    select(0);
    EXPECT_FALSE(messages[0]->newMessage);
    EXPECT_TRUE(list->topLevelItem(0)->icon(0).isNull());
    EXPECT_TRUE(w->completeMessageBtn()->isEnabled());
    EXPECT_TRUE(w->deleteMessageBtn()->isEnabled());
    // The request's own text, line by line, markup as it was written.
    EXPECT_EQ(w->messageContentsEF()->toPlainText(), "Paper stuck.\n<b>Now</b>");
    // Reading a request changes its flag, but that is not counted as a change to the document.
    EXPECT_FALSE(globalCode::gDocumentChanged);

    // A completed request cannot be completed again, and keeps its picture.
    select(2);
    // The complete button requires the request to have no completion; the delete button does not.
    EXPECT_FALSE(w->completeMessageBtn()->isEnabled());
    EXPECT_TRUE(w->deleteMessageBtn()->isEnabled());
    EXPECT_FALSE(list->topLevelItem(2)->icon(0).isNull());
    EXPECT_EQ(w->messageContentsEF()->toPlainText(), "Gone.");

    // While a fetch holds the socket no reply can start.
    mailMethods::gDialogueRunning = true;
    // Request 2 is neither new nor completed, so only the running flag keeps the button off. The
    // flag is reset at once so later steps are unaffected.
    select(1);
    EXPECT_FALSE(w->completeMessageBtn()->isEnabled());
    mailMethods::gDialogueRunning = false;

    // Clearing the selection empties the text field as well as disabling both buttons.
    list->clearSelection();
    EXPECT_FALSE(w->completeMessageBtn()->isEnabled() || w->deleteMessageBtn()->isEnabled());
    EXPECT_TRUE(w->messageContentsEF()->toPlainText().isEmpty());
    EXPECT_FALSE(globalCode::gDocumentChanged);
}

TEST_F(MessagesTabTest, EveryRowKeepsOneHeightWithOrWithoutItsPictureSelectedOrNot)
{
    // The rows as they show: a new request and a completed one with their pictures, a read one without.
    const auto heights = [&] {
        QList<int> shown;
        for (int r = 0; r < list->topLevelItemCount(); ++r)
            shown << list->visualItemRect(list->topLevelItem(r)).height();
        return shown;
    };
    const auto topOf = [&](int row) { return list->visualItemRect(list->topLevelItem(row)).top(); };
    // The first row, which shows the new picture, sets the height every other row must match.
    const int height = heights().value(0);
    // The picture and a line of the list's text both fit a row.
    EXPECT_GE(height, list->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, list));
    EXPECT_GE(height, list->fontMetrics().height());
    // Row 1 has no picture, yet its height matches rows 0 and 2.
    EXPECT_EQ(heights(), QList<int>(3, height));
    // Kept to show that removing row 0's picture does not shift the rows below it.
    const int lastTop = topOf(2);

    // Selecting the new request takes its picture away: its row and the rows below stay where they were.
    select(0);
    ASSERT_TRUE(list->topLevelItem(0)->icon(0).isNull());
    EXPECT_EQ(heights(), QList<int>(3, height));
    EXPECT_EQ(topOf(2), lastTop);
    for (const int row : {1, 2}) {
        select(row);
        EXPECT_EQ(heights(), QList<int>(3, height)) << row;
    }
    // A rebuild lists the read request without its picture, at the same height.
    w->displayMessages();
    // After a rebuild, row 0 is listed without a picture from the start, and the heights still
    // match.
    EXPECT_EQ(heights(), QList<int>(3, height));
}

TEST_F(MessagesTabTest, TypingAFilterNarrowsTheListInOneBatchAndKeepsTheSelectionWhileItShows)
{
    select(1);
    // Counts rowsInserted signals on the list's model; one per keystroke means the narrowed list
    // goes in as a single batch, not row by row.
    QSignalSpy batches(list->model(), &QAbstractItemModel::rowsInserted);
    const struct {
        const char *key;
        const char *listed;
        const char *selected;
    } steps[] = {{"p", "123", "2"}, {"C", "123", "2"}, {"1", "12", "2"}, {"0", "2", "2"}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.key);
        batches.clear();
        QTest::keyClicks(w->filterEF(), QString::fromUtf8(step.key));
        EXPECT_EQ(listed(), QString::fromUtf8(step.listed));
        // Even when the rows stay the same, as after "p" and "pC", the list is refilled in one
        // insertion.
        EXPECT_EQ(batches.size(), 1);
        EXPECT_EQ(selectedId(), QString::fromUtf8(step.selected));
        EXPECT_EQ(w->messageContentsEF()->toPlainText(), "It flickers.");
        EXPECT_TRUE(w->completeMessageBtn()->isEnabled());
    }

    // A filter that hides the selected request ends the selection.
    w->filterEF()->setText(QStringLiteral("printer"));
    EXPECT_EQ(listed(), "1");
    // Request 2 no longer shows, so the selection is dropped, and its text and buttons go with it.
    EXPECT_EQ(selectedId(), "-");
    EXPECT_FALSE(w->completeMessageBtn()->isEnabled() || w->deleteMessageBtn()->isEnabled());
    EXPECT_TRUE(w->messageContentsEF()->toPlainText().isEmpty());

    w->filterEF()->clear();
    EXPECT_EQ(listed(), "123");
    w->filterEF()->setText(QStringLiteral("nothing like it"));
    // A filter with no match leaves the list empty.
    EXPECT_EQ(listed(), "");

    // Showing the tab anew lists what the field, which keeps its text, selects.
    w->infoTabs()->setValue(0);
    w->infoTabs()->setValue(4);
    // The rebuild goes through the filter text still in the field, so the list stays empty rather
    // than listing every request.
    EXPECT_EQ(listed(), "");
    EXPECT_EQ(w->filterEF()->text(), "nothing like it");
}

TEST_F(MessagesTabTest, DeletingRemovesTheFirstRequestOfTheRowsIdAndListsWhatTheFilterSelects)
{
    // A second request with id 2 is appended after request 3; ids need not be unique.
    add("2", "+OK\rSubject: Twin:PC10", "twin", false);
    w->filterEF()->setText(QStringLiteral("pc10"));
    // "pc10" matches only the two requests with id 2.
    ASSERT_EQ(listed(), "22");
    select(1); // the twin's row: the first request with its id goes, and the twin stays selected
    // Deletion goes by id, so the first request with id 2 (the read one from SetUp) is removed
    // although the twin's row was selected. The messages become 1, 3, twin.
    w->deleteMessageBtn()->click();
    ASSERT_EQ(messages.size(), 3);
    EXPECT_EQ(messages[2]->contents, "twin");
    // Only the twin remains under the filter. Its id is still the selected one, so it stays
    // selected and its text shows.
    EXPECT_EQ(listed(), "2");
    EXPECT_EQ(w->filterEF()->text(), "pc10");
    EXPECT_TRUE(globalCode::gDocumentChanged);
    EXPECT_EQ(selectedId(), "2");
    EXPECT_EQ(w->messageContentsEF()->toPlainText(), "twin");

    // The second press removes the twin, now the only request with id 2, leaving no row under the
    // filter.
    w->deleteMessageBtn()->click();
    EXPECT_EQ(listed(), "");
    EXPECT_EQ(selectedId(), "-");
    EXPECT_FALSE(w->deleteMessageBtn()->isEnabled());
    EXPECT_TRUE(w->messageContentsEF()->toPlainText().isEmpty());

    // With no row selected the button does nothing.
    globalCode::gDocumentChanged = false;
    // The action is called directly because the disabled button would not react; the messages stay
    // at 1 and 3.
    w->deleteMessageBtn_Action();
    EXPECT_EQ(messages.size(), 2);
    EXPECT_FALSE(globalCode::gDocumentChanged);
}

TEST_F(MessagesTabTest, CompletingActsOnTheRequestSelectedAtThePressAndStartsItsReply)
{
    // A local scripted peer stands in for the mail server. The SMTP port points at it and the
    // clock is fixed, so the completion date is known.
    ScriptedMailPeer peer;
    w->mailDialogue()->smtpPort = peer.port();
    w->mailDialogue()->now = [] { return QDateTime(QDate(2010, 12, 31), QTime(12, 0)); };
    mailMethods::gSMTP = QStringLiteral("127.0.0.1");
    mailMethods::gReplyAddress = QStringLiteral("help@example.org");
    w->filterEF()->setText(QStringLiteral("pc1"));
    select(0);
    // The recording UI answers the one-field dialog with "Ann" instead of showing it.
    ui.singleInputAnswers = {"Ann"};
    // While the dialog is open the list is shown anew and another request selected.
    ui.whileSingleInputOpen = [&] {
        // Runs while the one-field dialog is open: the list is rebuilt and row 1 selected, so the
        // test shows that the selection at the press is the one completed.
        w->displayMessages();
        select(1);
    };
    w->completeMessageBtn()->click();
    // The dialog is asked with the prompt "Completed By:" and an empty default.
    EXPECT_EQ(ui.calls.last(), "askSingleInput:Completed By::");
    // ggSingleWndType is set to "Comp" for this use of the dialog.
    EXPECT_EQ(globalCode::ggSingleWndType, "Comp");

    // The fixed clock of 31 Dec 2010 gives "12/31/2010", month first like the Requested On column.
    EXPECT_EQ(messages[0]->completedDate, "12/31/2010");
    EXPECT_EQ(messages[0]->completedBy, "Ann");
    // Request 2, selected while the dialog was open, stays uncompleted.
    EXPECT_TRUE(messages[1]->completedDate.isEmpty());
    // The reply goes to the address inside the angle brackets of request 1's From. Its subject is
    // "RE: " plus the text before ":PC1".
    EXPECT_EQ(mailMethods::toUser, "vud@example.org");
    EXPECT_EQ(mailMethods::smtpSubject, "RE: Printer jam");
    EXPECT_TRUE(globalCode::gDocumentChanged);
    // The list shows what the filter selects, the completed request selected.
    EXPECT_EQ(listed(), "12");
    EXPECT_EQ(w->filterEF()->text(), "pc1");
    EXPECT_EQ(selectedId(), "1");
    EXPECT_EQ(list->topLevelItem(0)->text(7), "  Ann");
    // Request 1 now has a completion, so the button turns off.
    EXPECT_FALSE(w->completeMessageBtn()->isEnabled());
    // The reply has started: the status field reports it and the scripted peer sees the
    // connection.
    EXPECT_EQ(w->messageStatusFld()->text(), "Contacting server...");
    EXPECT_TRUE(peer.waitConnected());

    // With no row selected the button asks nothing.
    list->clearSelection();
    const qsizetype asked = ui.calls.size();
    // Called directly, because the disabled button would not react to a click.
    w->completeMessageBtn_Action();
    EXPECT_EQ(ui.calls.size(), asked);
}

// Every way the list is filled anew, after the Filter field reads "pc1" (requests 1 and 2) and a row is
// selected: the list shows what the field selects, and the selected request stays selected while it shows.
struct Refill {
    const char *name;
    const char *selected; // the id selected before the refill
    std::function<void(mainWnd &, ScriptedMailPeer &, RecordingUi &)> refill;
    const char *listed;        // after it
    const char *selectedAfter; // "-" for none
};
// Makes gtest print a case by its name.
void PrintTo(const Refill &refill, std::ostream *out)
{
    *out << refill.name;
}

class MessagesRefillTest : public MessagesTabTest, public ::testing::WithParamInterface<Refill>
{
};

TEST_P(MessagesRefillTest, TheListShowsWhatTheFilterSelectsAndKeepsTheSelectedRequest)
{
    const Refill &c = GetParam();
    ScriptedMailPeer peer;
    // POP3 and SMTP both point at the peer, so a fetch or a reply started by a refill connects
    // locally.
    w->mailDialogue()->pop3Port = w->mailDialogue()->smtpPort = peer.port();
    mailMethods::gServer = mailMethods::gSMTP = QStringLiteral("127.0.0.1");
    mailMethods::gGetMessages = true;
    w->infoTabs()->setValue(0);
    w->infoTabs()->setValue(4);
    // Typed as a user would; rows 1 and 2 both match "pc1".
    QTest::keyClicks(w->filterEF(), QStringLiteral("pc1"));
    ASSERT_EQ(listed(), "12");
    // Selects the row that carries the case's id.
    for (int r = 0; r < list->topLevelItemCount(); ++r)
        if (list->topLevelItem(r)->text(2) == QString::fromUtf8(c.selected))
            select(r);
    ASSERT_EQ(selectedId(), QString::fromUtf8(c.selected));

    c.refill(*w, peer, ui);
    EXPECT_EQ(listed(), QString::fromUtf8(c.listed));
    EXPECT_EQ(w->filterEF()->text(), "pc1");
    EXPECT_EQ(selectedId(), QString::fromUtf8(c.selectedAfter));
    // The text field must hold the selected request's contents with carriage returns turned into
    // line breaks, or be empty when nothing is selected.
    const MessageRef shown = mailMethods::findRequest(selectedId());
    EXPECT_EQ(w->messageContentsEF()->toPlainText(),
              shown ? QString(shown->contents).replace(u'\r', u'\n') : "");
}

INSTANTIATE_TEST_SUITE_P(
    EveryRefill, MessagesRefillTest,
    ::testing::Values(Refill{"TheTabShownAnew", "2",
                             [](mainWnd &w, ScriptedMailPeer &, RecordingUi &) {
                                 // Switching away and back rebuilds the list through the filter.
                                 w.infoTabs()->setValue(0);
                                 w.infoTabs()->setValue(4);
                             },
                             "12", "2"},
                      Refill{"AFetchEnding", "2",
                             [](mainWnd &w, ScriptedMailPeer &peer, RecordingUi &) {
                                 w.messagesBtn()->click();
                                 ASSERT_TRUE(peer.waitConnected());
                                 // The peer refuses with -ERR. The test waits until the messages
                                 // button is enabled again, which marks the fetch as over; the
                                 // rebuilt list still has request 2 selected.
                                 peer.send("-ERR locked\r\n");
                                 ASSERT_TRUE(waitUntil([&] { return w.messagesBtn()->isEnabled(); }));
                             },
                             "12", "2"},
                      Refill{"DeletingTheSelectedRequest", "1",
                             [](mainWnd &w, ScriptedMailPeer &, RecordingUi &) {
                                 // Deleting request 1 leaves only request 2 under the filter and
                                 // ends the selection.
                                 w.deleteMessageBtn()->click();
                             },
                             "2", "-"},
                      Refill{"CompletingTheSelectedRequest", "1",
                             [](mainWnd &w, ScriptedMailPeer &, RecordingUi &ui) {
                                 ui.singleInputAnswers = {"Ann"};
                                 // Completing keeps request 1 listed, since the filter still
                                 // matches it, and keeps it selected.
                                 w.completeMessageBtn()->click();
                                 ASSERT_EQ(messages[0]->completedBy, "Ann");
                             },
                             "12", "1"}),
    [](const ::testing::TestParamInfo<Refill> &info) { return std::string(info.param.name); });

TEST_F(MessagesTabTest, TheOneFieldDialogOpensUntitledEmptyAndAnswersReturnAndEscape)
{
    // Runs once answering with Return and once with Escape, each on a fresh dialog.
    for (const bool ok : {true, false}) {
        // Made with no parent and owned by the unique_ptr, so each pass deletes its dialog.
        std::unique_ptr<singleInputWnd> dialog(singleInputWnd::make(nullptr));
        EXPECT_EQ(dialog->windowTitle(), "Untitled");
        EXPECT_EQ(dialog->size(), QSize(227, 87));
        EXPECT_EQ(dialog->minimumSize(), QSize(64, 64));
        // Layout in pixels: the field sits 13 px from the top-left. OK is at x 154 and Cancel 69
        // px to its left at x 85, both at y 54 and 20 px high.
        EXPECT_EQ(dialog->singleEF()->geometry(), QRect(13, 13, 201, 18));
        EXPECT_EQ(dialog->okBtn()->geometry(), QRect(154, 54, 60, 20));
        EXPECT_EQ(dialog->cancelBtn()->geometry(), QRect(85, 54, 60, 20));
        EXPECT_EQ(dialog->okBtn()->text(), "OK");
        EXPECT_EQ(dialog->cancelBtn()->text(), "Cancel");
        EXPECT_TRUE(dialog->singleEF()->text().isEmpty());
        EXPECT_EQ(dialog->singleEF()->nextInFocusChain(), dialog->okBtn());
        EXPECT_EQ(dialog->okBtn()->nextInFocusChain(), dialog->cancelBtn());
        // Resizing to 300x200 leaves OK where it was: the buttons do not follow the right edge.
        dialog->resize(300, 200);
        EXPECT_EQ(dialog->okBtn()->geometry(), QRect(154, 54, 60, 20));

        dialog->show();
        QTest::keyClicks(dialog->singleEF(), QStringLiteral("Ann"));
        // Return accepts and Escape rejects; either way the dialog hides.
        QTest::keyClick(dialog->singleEF(), ok ? Qt::Key_Return : Qt::Key_Escape);
        EXPECT_EQ(dialog->result(), ok ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_TRUE(dialog->isHidden());
    }
}

} // namespace
