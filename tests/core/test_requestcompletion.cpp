// Completing a help request: the stamp, the reply composed for its sender, the one-field dialog's modes,
// and what a press of the complete button does when the request is gone or nothing is selected.

#include "mailbox/requestcompletion.h"
#include "mailbox/singleinput.h"
#include "mailfixture.h"
#include "recordingview.h"

#include <QTimeZone>

namespace
{

using namespace mailMethods;

class CompletionTest : public MailDialogueTest
{
  protected:
    void SetUp() override
    {
        MailDialogueTest::SetUp();
        globalCode::setUiServices(&ui);
        gReplyAddress = QStringLiteral("help@example.org");
        dialogue.now = [] { return QDateTime(QDate(2010, 1, 5), QTime(23, 59), QTimeZone(3600)); };
    }
    void TearDown() override
    {
        globalCode::setUiServices(nullptr);
        MailDialogueTest::TearDown();
    }

    MessageRef add(const QString &id, const QString &headers, const QString &contents = QString())
    {
        auto message = std::make_shared<messageTemplate>();
        message->id = id;
        message->headers = headers;
        message->contents = contents;
        message->newMessage = true;
        messages << message;
        return message;
    }

    // The reply values and the document flag, to tell that nothing changed.
    QStringList state() const
    {
        QStringList values{toUser, fromUser, smtpSubject, smtpContents,
                           globalCode::gDocumentChanged ? "changed" : "unchanged"};
        for (const MessageRef &m : messages)
            values << m->id + "|" + m->completedDate + "|" + m->completedBy;
        return values;
    }

    const CompletionTarget jam{QStringLiteral("17"), QStringLiteral("04/02/2007"),
                               QStringLiteral("Printer jam")};
    RecordingUi ui;
};

// completionDate pads month and day to two digits but leaves the year unpadded, so 4 July 987
// becomes "07/04/987" and not "07/04/0987".
TEST_F(CompletionTest, TheDayIsStampedAsTwoDigitMonthAndDayAndThePlainYear)
{
    const struct {
        QDate day;
        const char *stamp;
    } cases[] = {{{2010, 1, 5}, "01/05/2010"}, {{2010, 12, 31}, "12/31/2010"}, {{987, 7, 4}, "07/04/987"}};
    for (const auto &c : cases)
        EXPECT_EQ(completionDate(c.day), c.stamp);
}

// The "+OK\r" line before From shows that the sender is found even when the headers don't start
// with it.
TEST_F(CompletionTest, TheReplyGoesToTheSenderWithTheSentenceTheRuleAndTheRequestAsStored)
{
    add("17", "+OK\rFrom: Vud Odu <vud@example.org>\rSubject: Printer jam:PC-7", "Paper stuck.\rThanks\r\n");
    // The returned pointer is the stored request itself. The name is stored and quoted untrimmed,
    // which gives "by  Ann ." with two spaces. The subject comes from the target's "Printer jam"
    // and not from the header's "Printer jam:PC-7". The original contents keep their bare "\r".
    const MessageRef done = stampAndCompose(jam, QStringLiteral(" Ann "), QDate(2010, 1, 5));
    ASSERT_EQ(done, messages[0]);
    EXPECT_EQ(done->completedDate, "01/05/2010");
    EXPECT_EQ(done->completedBy, " Ann "); // as typed
    EXPECT_EQ(toUser, "vud@example.org");
    EXPECT_EQ(fromUser, "help@example.org");
    EXPECT_EQ(smtpSubject, "RE: Printer jam");
    EXPECT_EQ(smtpContents, "The requested item, sent on 04/02/2007, has been completed today (01/05/2010) "
                            "by  Ann .\r\n\r\nOriginal Request:\r\n================================\r\n"
                            "Paper stuck.\rThanks\r\n");
}

TEST_F(CompletionTest, MarksInTheDateCellOrTheNameStayAsTheyCameAndAnEmptyNameLeavesTheSentenceWhole)
{
    add("17", "From: <vud@example.org>");
    // Percent signs, asterisks and an empty name pass through verbatim, so the sentence is built
    // by plain joining and no format placeholders are filled.
    stampAndCompose({"17", "%d * %", "Jam"}, QString(), QDate(2010, 12, 31));
    EXPECT_TRUE(smtpContents.startsWith("The requested item, sent on %d * %, has been completed today "
                                        "(12/31/2010) by .\r\n"))
        << smtpContents.toStdString();
    // The stamp is cleared so that the second call starts from a request that has not been
    // completed.
    messages[0]->completedDate.clear();
    stampAndCompose({"17", "x", "Jam"}, QStringLiteral("50% #1 *boss*"), QDate(2010, 12, 31));
    EXPECT_TRUE(smtpContents.startsWith("The requested item, sent on x, has been completed today "
                                        "(12/31/2010) by 50% #1 *boss*.\r\n"));
}

// The address runs from the first '<' up to the next '>' or '<', or to the end. A header without
// '<' is taken whole, no From header gives an empty recipient, and the header name matches in
// lower case too. In the last case the address stops at the second '<' and keeps the space before
// it: "a@x ".
TEST_F(CompletionTest, TheRecipientIsTheAddressInTheFromHeader)
{
    const struct {
        const char *headers;
        const char *recipient;
    } cases[] = {
        {"From: Vud Odu <vud@example.org>", "vud@example.org"},
        // A bare address is where the reply goes.
        {"From: ops@example.org", "ops@example.org"},
        {"Subject: no sender", ""},
        {"From: Vud <vud@example.org", "vud@example.org"},
        {"from: A <a@x <b@y>", "a@x "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.headers);
        // Each case starts from an empty list, so only this case's request answers to id 17.
        messages.clear();
        add("17", QString::fromUtf8(c.headers));
        stampAndCompose(jam, QStringLiteral("Ann"), QDate(2010, 1, 5));
        EXPECT_EQ(toUser, QString::fromUtf8(c.recipient));
    }
}

// The lookup by id takes the first match in list order and leaves any later duplicate unstamped.
TEST_F(CompletionTest, OfTwoRequestsWithOneIdTheFirstIsCompletedWithItsSenderAndText)
{
    add("17", "From: <first@x.org>", "first");
    add("17", "From: <second@x.org>", "second");
    stampAndCompose(jam, QStringLiteral("Ann"), QDate(2010, 1, 5));
    EXPECT_EQ(messages[0]->completedBy, "Ann");
    EXPECT_EQ(messages[1]->completedBy, "");
    EXPECT_EQ(toUser, "first@x.org");
    EXPECT_TRUE(smtpContents.endsWith("\r\nfirst"));
}

TEST_F(CompletionTest, OkStampsListsTheRequestsSelectingItMarksTheMapChangedAndStartsTheReply)
{
    // Mode "Add" is preset so the test can show that completeMessageAction overwrites it with
    // "Comp" before it opens the dialog.
    globalCode::ggSingleWndType = QStringLiteral("Add"); // the last opener's mode
    add("3", "From: <other@x.org>");
    const MessageRef request = add("17", "From: Vud <vud@example.org>\rSubject: Printer jam:PC-7", "stuck");
    ui.singleInputAnswers = {"Ann"};
    completeMessageAction(jam, dialogue, view);

    // The dialog is titled "Completed By" with an empty default text. The answer "Ann" queued
    // above stands for the typed name and OK.
    EXPECT_EQ(ui.calls, QStringList({"askSingleInput:Completed By::"}));
    EXPECT_EQ(globalCode::ggSingleWndType, "Comp");
    EXPECT_EQ(request->completedDate, "01/05/2010");
    EXPECT_EQ(request->completedBy, "Ann");
    EXPECT_TRUE(messages[0]->completedDate.isEmpty());
    EXPECT_EQ(view.displayed, QStringList({"17"}));
    EXPECT_TRUE(globalCode::gDocumentChanged);
    // After the stamp the reply dialogue is running over SMTP, since gUsingPop is false, and the
    // fixture's peer must see it connect.
    EXPECT_TRUE(dialogue.running());
    EXPECT_FALSE(gUsingPop);
    ASSERT_TRUE(peer.waitConnected());
}

TEST_F(CompletionTest, CancelARequestGoneByOkOrNoSelectedRowChangeNothing)
{
    add("17", "From: <vud@example.org>");
    const QStringList before = state();

    // With no selected row nothing is asked at all.
    completeMessageAction(std::nullopt, dialogue, view);
    EXPECT_TRUE(ui.calls.isEmpty());

    // No answer is queued, so the recorded dialog returns Cancel.
    completeMessageAction(jam, dialogue, view); // Cancel
    EXPECT_EQ(ui.calls.size(), 1);

    // The request is deleted while the dialog is open, and another takes its place in the list.
    ui.singleInputAnswers = {"Ann"};
    // The hook runs while the dialog is open and swaps the list, so after OK request 17 can no
    // longer be found.
    ui.whileSingleInputOpen = [this] {
        messages.clear();
        add("18", "From: <other@example.org>");
    };
    completeMessageAction(jam, dialogue, view);
    EXPECT_EQ(ui.calls.size(), 2);
    ui.whileSingleInputOpen = nullptr;

    // Only the first five entries are compared: the reply fields and the document flag. The
    // message entries differ because the hook replaced the list.
    EXPECT_EQ(state().mid(0, 5), before.mid(0, 5));
    EXPECT_EQ(messages[0]->completedDate, "");
    EXPECT_TRUE(view.displayed.isEmpty());
    EXPECT_FALSE(dialogue.running());
}

// The stored mode is matched case-insensitively and exactly against Add, Edit and Comp, so "Compx"
// and "" run no action even though ask still returns true on OK. Cancel returns false and runs
// nothing.
TEST(SingleInputTest, OkDoesWhatTheStoredModeAsksAndCancelNothing)
{
    RecordingUi ui;
    globalCode::setUiServices(&ui);
    const struct {
        const char *mode;
        bool answered;
        const char *done;
    } cases[] = {
        {"Add", true, "add:typed"},
        {"add", true, "add:typed"},
        {"EDIT", true, "edit:typed"},
        {"Comp", true, "comp:typed"},
        {"cOMP", true, "comp:typed"},
        {"Compx", true, ""},
        {"", true, ""},
        {"Add", false, ""},
        {"Comp", false, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.answered ? " OK" : " Cancel"));
        globalCode::ggSingleWndType = QString::fromUtf8(c.mode);
        ui.singleInputAnswers.clear();
        if (c.answered)
            ui.singleInputAnswers << "typed";
        QString done;
        singleInput::Actions actions;
        actions.add = [&](const QString &t) { done += "add:" + t; };
        actions.edit = [&](const QString &t) { done += "edit:" + t; };
        actions.comp = [&](const QString &t) { done += "comp:" + t; };
        EXPECT_EQ(singleInput::ask(QStringLiteral("T"), QStringLiteral("old"), actions), c.answered);
        EXPECT_EQ(ui.calls.last(), "askSingleInput:T:old");
        EXPECT_EQ(done, QString::fromUtf8(c.done));
        EXPECT_EQ(globalCode::ggSingleWndType, QString::fromUtf8(c.mode)); // nothing clears it
    }
    globalCode::setUiServices(nullptr);
    // This plain TEST has no fixture to undo its globals, so it resets the document itself.
    globalCode::resetDocument();
}

} // namespace
