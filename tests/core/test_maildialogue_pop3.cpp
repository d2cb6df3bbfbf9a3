// The fetch against a scripted POP3 server: every stage, the counts, split and negative replies, the
// time-out, socket errors, oversize replies, refused accounts and one dialogue at a time.

#include "document/mapdocument.h"
#include "document/mapreader.h"
#include "document/mapwriter.h"
#include "mailfixture.h"
#include "strings/localization.h"

namespace
{

using namespace mailMethods;

const QByteArray kMessage1 =
    "+OK 60 octets\r\nFrom: Vud Odu <vud@example.org>\r\nSubject: Printer jam:PC-7\r\n"
    "\r\nPaper stuck.\r\n.\r\n";
const QByteArray kMessage2 = "+OK\r\nSubject: Screen\r\n\tflickers:PC-9\r\n\r\n..dots\r\nline 2\r\n.\r\n";
const QByteArray kMessage3 = "+OK\r\nSubject: No body:PC-1\r\n\r\n.\r\n";

using MailFetchTest = MailDialogueTest;

TEST_F(MailFetchTest, ThreeMessagesAreRetrievedThenDeletedAndCounted)
{
    dialogue.getMailAction();
    EXPECT_TRUE(view.wheelShown && view.statusShown);
    EXPECT_FALSE(view.getMailEnabled || view.completeEnabled);
    logIn();
    peer.send("+OK 3 4120\r\n");
    EXPECT_EQ(peer.nextLine(), "LIST");
    peer.send("+OK 3 messages\r\n1 85\r\n2 62\r\n");
    EXPECT_TRUE(peer.staysQuiet()); // the listing is not complete yet
    peer.send("3 32\r\n.\r\n");
    EXPECT_EQ(peer.nextLine(), "RETR 1");
    peer.send(kMessage1);
    EXPECT_EQ(peer.nextLine(), "RETR 2");
    // The second message in pieces, its terminator split between two of them: nothing happens until the
    // whole message is in.
    for (const QByteArray &piece : {kMessage2.left(9), kMessage2.mid(9, 40), kMessage2.mid(49).chopped(3)}) {
        const qsizetype before = gBuffer.size();
        peer.send(piece);
        ASSERT_TRUE(waitUntil([&] { return gBuffer.size() == before + piece.size(); }));
        EXPECT_EQ(messages.size(), 1);
    }
    EXPECT_EQ(view.status, "Getting mail message: 2 of 3");
    peer.send(kMessage2.right(3));
    EXPECT_EQ(peer.nextLine(), "RETR 3");
    peer.send(kMessage3);
    for (const char *expected : {"DELE 1", "DELE 2", "DELE 3"}) {
        EXPECT_EQ(peer.nextLine(), expected);
        peer.send("+OK deleted\r\n");
    }
    EXPECT_EQ(peer.nextLine(), "QUIT");
    peer.send("+OK bye\r\n");
    ASSERT_TRUE(ended());

    EXPECT_EQ(view.statuses, QStringList({"Contacting server...", "Sending user name...",
                                          "Sending password...", "Getting number of emails...",
                                          "Getting number of emails...", "Getting mail message: 1 of 3",
                                          "Getting mail message: 2 of 3", "Getting mail message: 3 of 3",
                                          "Deleting mail message: 1 of 3", "Deleting mail message: 2 of 3",
                                          "Deleting mail message: 3 of 3", "", "You have 3 new messages."}));
    EXPECT_FALSE(view.wheelShown);
    EXPECT_TRUE(view.statusShown && view.getMailEnabled);
    EXPECT_FALSE(view.completeEnabled); // it follows the list's selection, not the dialogue
    EXPECT_EQ(view.displayed, QStringList({""}));
    EXPECT_FALSE(view.deadline);
    EXPECT_TRUE(peer.clientGone());

    ASSERT_EQ(messages.size(), 3);
    EXPECT_EQ(messages[0]->headers,
              "+OK 60 octets\rFrom: Vud Odu <vud@example.org>\rSubject: Printer jam:PC-7");
    EXPECT_EQ(messages[0]->contents, "Paper stuck.");
    EXPECT_EQ(getHeaderField(messages[1]->headers, u"Subject"), "Screen flickers:PC-9");
    EXPECT_EQ(messages[1]->contents, ".dots\rline 2");
    EXPECT_EQ(messages[2]->contents, "");
    for (const MessageRef &message : messages)
        EXPECT_TRUE(message->newMessage && message->completedDate.isEmpty() && !message->id.isEmpty());
}

TEST_F(MailFetchTest, AnEmptyMailboxAndASingleMessageEndWithTheirOwnTexts)
{
    const struct {
        QByteArray stat;
        QList<QByteArray> exchange; // what the client sends, each answered with the reply that follows
        QString end;
    } cases[] = {
        {"+OK 0 0\r\n", {"QUIT", "+OK bye\r\n"}, "No new messages."},
        {"+OK\r\n", {"QUIT", "+OK bye\r\n"}, "No new messages."},
        {"+OK 1 80\r\n",
         {"LIST", "+OK\r\n1 80\r\n.\r\n", "RETR 1", kMessage1, "DELE 1", "+OK\r\n", "QUIT", "+OK\r\n"},
         "You have 1 new message."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stat.toStdString());
        ScriptedMailPeer fresh(kPassword);
        reset(fresh.port());
        dialogue.initializePOP();
        ASSERT_TRUE(fresh.waitConnected());
        fresh.send("+OK\r\n");
        fresh.nextLine();
        fresh.send("+OK\r\n");
        fresh.nextLine();
        fresh.send("+OK\r\n");
        EXPECT_EQ(fresh.nextLine(), "STAT");
        fresh.send(c.stat);
        for (qsizetype i = 0; i < c.exchange.size(); i += 2) {
            EXPECT_EQ(fresh.nextLine(), c.exchange[i]);
            if (c.exchange[i] == "QUIT") {
                EXPECT_EQ(view.status, "");
            }
            fresh.send(c.exchange[i + 1]);
        }
        ASSERT_TRUE(ended());
        EXPECT_EQ(view.status, c.end);
        EXPECT_EQ(messages.size(), c.end.contains(u'1') ? 1 : 0);
    }
}

// Every stage ends the fetch on a reply that does not begin with "+", with the server's words; a refused
// RETR deletes nothing, and a refused QUIT, which undoes the deletions, reports no count.
TEST_F(MailFetchTest, ANegativeReplyAtAnyStageEndsTheFetchWithTheServersWords)
{
    const QList<QByteArray> script = {"+OK hi\r\n",   "USER vuz", "+OK\r\n",     "PASS (the password)",
                                      "+OK\r\n",      "STAT",     "+OK 1 9\r\n", "LIST",
                                      "+OK\r\n.\r\n", "RETR 1",   kMessage1,     "DELE 1",
                                      "+OK\r\n",      "QUIT",     "+OK\r\n"};
    for (qsizetype refused = 0; refused < script.size(); refused += 2) {
        SCOPED_TRACE(refused);
        ScriptedMailPeer fresh(kPassword);
        reset(fresh.port());
        dialogue.initializePOP();
        ASSERT_TRUE(fresh.waitConnected());
        for (qsizetype i = 0; i < refused; i += 2) {
            fresh.send(script[i]);
            ASSERT_EQ(fresh.nextLine(), script[i + 1]);
        }
        fresh.send("-ERR no <b>way</b>\r\n");
        ASSERT_TRUE(ended());
        EXPECT_EQ(view.status, "The mail server reported an error: -ERR no <b>way</b>\r\n");
        EXPECT_TRUE(fresh.staysQuiet());
        EXPECT_TRUE(fresh.clientGone());
        EXPECT_EQ(messages.size(), refused > 10 ? 1 : 0);
    }
}

TEST_F(MailFetchTest, AGreetingIsJudgedByItsFirstByteAndAnsweredOnlyOnceItsLineIsComplete)
{
    dialogue.initializePOP();
    ASSERT_TRUE(peer.waitConnected());
    peer.send("+OK re");
    ASSERT_TRUE(waitUntil([] { return gBuffer == "+OK re"; }));
    EXPECT_TRUE(peer.staysQuiet());
    // An event that brings nothing tests nothing.
    dialogue.dataAvailable();
    EXPECT_TRUE(dialogue.running());
    peer.send("ady\r\n");
    EXPECT_EQ(peer.nextLine(), "USER vuz");
    EXPECT_TRUE(gBuffer.isEmpty());
    peer.send("-");
    ASSERT_TRUE(ended());
    EXPECT_EQ(view.status, "The mail server reported an error: -");
}

TEST_F(MailFetchTest, AnEventBeforeAnyByteArrivedTestsNothing)
{
    dialogue.initializePOP();
    ASSERT_TRUE(peer.waitConnected());
    dialogue.dataAvailable();
    EXPECT_TRUE(dialogue.running());
    EXPECT_EQ(view.status, "Contacting server...");
}

TEST_F(MailFetchTest, TheServersWordsNeverShowThePassword)
{
    dialogue.initializePOP();
    ASSERT_TRUE(peer.waitConnected());
    peer.send("+OK\r\n");
    peer.nextLine();
    peer.send("+OK\r\n");
    EXPECT_EQ(peer.nextLine(), "PASS (the password)");
    peer.send("-ERR wrong password " + kPassword.toUtf8() + "\r\n");
    ASSERT_TRUE(ended());
    EXPECT_EQ(view.status, "The mail server reported an error: -ERR wrong password ********\r\n");
    for (const QString &status : view.statuses)
        EXPECT_FALSE(status.contains(kPassword));
}

// An account applied while a fetch runs (Map Settings' OK) is the next fetch's: the running one logs in
// with the login and password it started with, to the server it started with, and masks that password in
// the server's words.
TEST_F(MailFetchTest, AFetchWorksWithTheAccountItStartedWith)
{
    const QByteArrayList script = {"+OK hi\r\n", "USER vuz", "+OK\r\n", "PASS (the password)"};
    for (qsizetype changedAt = 0; changedAt <= script.size(); changedAt += 2) {
        SCOPED_TRACE(changedAt);
        ScriptedMailPeer fresh(kPassword);
        reset(fresh.port());
        dialogue.initializePOP();
        ASSERT_TRUE(fresh.waitConnected());
        for (qsizetype i = 0; i <= script.size(); i += 2) {
            if (i == changedAt)
                gAccount = {true, "mail.elsewhere.invalid", "ada", "other-Pw", "smtp.elsewhere.invalid", ""};
            if (i == script.size())
                break;
            fresh.send(script[i]);
            ASSERT_EQ(fresh.nextLine(), script[i + 1]);
        }
        fresh.send("-ERR no such user vuz with " + kPassword.toUtf8() + "\r\n");
        ASSERT_TRUE(ended());
        EXPECT_EQ(view.status, "The mail server reported an error: -ERR no such user vuz with ********\r\n");
    }

    // The next fetch takes the account as it stands then.
    ScriptedMailPeer next(QStringLiteral("other-Pw"));
    gServer = QStringLiteral("127.0.0.1");
    dialogue.pop3Port = next.port();
    dialogue.initializePOP();
    ASSERT_TRUE(next.waitConnected());
    next.send("+OK\r\n");
    EXPECT_EQ(next.nextLine(), "USER ada");
    next.send("+OK\r\n");
    EXPECT_EQ(next.nextLine(), "PASS (the password)");
    next.send("-ERR other-Pw\r\n");
    ASSERT_TRUE(ended());
    EXPECT_EQ(view.status, "The mail server reported an error: -ERR ********\r\n");
}

// The time-out counts silence, and near-silence: a message that grows by a kilobyte within each minute is
// fetched however long it takes; a reply that grows by less ends its stage a minute after it began, as a
// silent one does.
TEST_F(MailFetchTest, TheTimeOutCountsSilenceAndNearSilence)
{
    dialogue.initializePOP();
    ASSERT_TRUE(peer.waitConnected());
    view.advance(59999);
    EXPECT_TRUE(dialogue.running());
    logIn();
    peer.send("+OK 2 9\r\n");
    EXPECT_EQ(peer.nextLine(), "LIST");
    peer.send("+OK\r\n.\r\n");
    EXPECT_EQ(peer.nextLine(), "RETR 1");
    const QByteArray slow = "+OK\r\nSubject: Slow:PC-1\r\n\r\n" + QByteArray(3000, 'x') + "\r\n.\r\n";
    for (qsizetype at = 0; at < slow.size(); at += 1024) {
        view.advance(50000);
        const QByteArray piece = slow.mid(at, 1024);
        const qsizetype before = gBuffer.size();
        peer.send(piece);
        ASSERT_TRUE(
            waitUntil([&] { return gBuffer.size() == before + piece.size() || messages.size() == 1; }));
    }
    EXPECT_EQ(peer.nextLine(), "RETR 2");
    EXPECT_EQ(messages.size(), 1);
    // Just short of a kilobyte, in pieces: the minute runs from the RETR.
    const QByteArray trickle = "+OK\r\n" + QByteArray(1018, 'y');
    for (int piece = 0; piece < 3; ++piece) {
        peer.send(trickle.mid(341 * piece, 341));
        ASSERT_TRUE(waitUntil([&] { return gBuffer.size() == 341 * (piece + 1); }));
        view.advance(piece < 2 ? 25000 : 9999);
    }
    EXPECT_TRUE(dialogue.running());
    view.advance(1);
    EXPECT_FALSE(dialogue.running());
    EXPECT_EQ(view.status, "Error: Connection Time Out");
    EXPECT_TRUE(peer.clientGone());
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(MailFetchTest, AServerThatNeverAnswersTimesOutAMinuteAfterTheStart)
{
    dialogue.initializePOP();
    ASSERT_TRUE(peer.waitConnected());
    view.advance(60000);
    EXPECT_FALSE(dialogue.running());
    EXPECT_EQ(view.status, "Error: Connection Time Out");
    EXPECT_FALSE(view.wheelShown);
    EXPECT_TRUE(view.getMailEnabled);
    EXPECT_TRUE(peer.clientGone());
}

// The size a POP3 server lists for the message of a RETR reply, as real servers count it: the message's
// bytes, its CR LF line ends as two bytes each, without the status line, the end line and the dots the
// server doubled at the start of lines.
qsizetype listedSize(const QByteArray &reply)
{
    const QByteArray wire = reply.sliced(reply.indexOf("\r\n") + 2).chopped(3);
    return wire.size() - QByteArray("\r\n" + wire).count("\r\n.");
}

// A mailbox served by the scripted peer: each command the client sends is answered from the messages,
// until the client logs off or the peer hangs up when the client sends hangUpAt. Each command is shown to
// onCommand first, which ends the serving by returning false. LIST gives each message's size as listed
// says. The lines the client sent after STAT, in order.
QByteArrayList serve(ScriptedMailPeer &peer, const QList<QByteArray> &mailbox,
                     const QByteArray &hangUpAt = {},
                     const std::function<bool(const QByteArray &)> &onCommand = {},
                     const std::function<qsizetype(const QByteArray &)> &listed = listedSize)
{
    if (!peer.waitConnected())
        return {"(no connection)"};
    peer.send("+OK ready\r\n");
    QByteArrayList sent;
    bool counted = false;
    for (;;) {
        const QByteArray line = peer.nextLine();
        if (counted)
            sent << line;
        if (line == "(nothing)" || (onCommand && !onCommand(line)))
            break;
        if (line == hangUpAt) {
            peer.hangUp();
            break;
        }
        const int number = line.mid(5).toInt();
        if (line == "STAT") {
            peer.send("+OK " + QByteArray::number(mailbox.size()) + " 0\r\n");
            counted = true;
        } else if (line == "LIST") {
            QByteArray listing = "+OK\r\n";
            for (qsizetype i = 0; i < mailbox.size(); ++i)
                listing += QByteArray::number(i + 1) + ' ' + QByteArray::number(listed(mailbox[i])) + "\r\n";
            peer.send(listing + ".\r\n");
        } else if (line.startsWith("RETR ") && number >= 1 && number <= mailbox.size()) {
            peer.send(mailbox[number - 1]);
        } else if (line == "QUIT") {
            peer.send("+OK bye\r\n");
            break;
        } else {
            peer.send("+OK\r\n");
        }
    }
    return sent;
}

const QByteArray kJam = "+OK 120 octets\r\nMessage-ID: <jam.1@example.org>\r\nSubject: Printer jam:PC-7\r\n"
                        "\r\nPaper stuck.\r\n.\r\n";
const QByteArray kScreen =
    "+OK 60 octets\r\nFrom: ops@example.org\r\nSubject: Screen:PC-9\r\n\r\nIt flickers.\r\n.\r\n";
const QByteArray kTabbed = "+OK\r\nMessage-ID: <jam.2@example.org>\r\nSubject:\tPrinter jam:PC-7\r\n\r\n"
                           "Tray\t2.\r\n.\r\n";
// UTF-8 headers after a status line in Latin-1, and the same message after a plain one.
const QByteArray kOfficeLatin1 =
    "+OK Nachricht f\xFCr Sie\r\nSubject: Drucker f\xC3\xBCr B\xC3\xBCro:PC-7\r\n"
    "\r\nToner.\r\n.\r\n";
const QByteArray kOffice = "+OK\r\nSubject: Drucker f\xC3\xBCr B\xC3\xBCro:PC-7\r\n\r\nToner.\r\n.\r\n";
// A text that begins with a byte-order mark.
const QByteArray kMarked = "+OK\r\nSubject: Printer jam:PC-7\r\n\r\n\xEF\xBB\xBFPaper stuck.\r\n.\r\n";
// Over a limit of 300 bytes.
const QByteArray kBig = "+OK\r\nSubject: Big:PC-1\r\n\r\n" + QByteArray(400, 'x') + "\r\n.\r\n";

// The map counts as changed from the moment a request is stored, and at no other moment of a fetch: a save
// made while the fetch runs is followed by a change when the next request comes, and a fetch that stores
// nothing (an empty mailbox, a request the map holds, a fetch stopped or failed before storing) leaves a
// saved map saved.
TEST_F(MailFetchTest, TheMapIsMarkedChangedExactlyWhenARequestIsStored)
{
    enum class End { loggedOff, stopped, failed };
    const struct {
        const char *name;
        QList<QByteArray> inMap;
        QList<QByteArray> mailbox;
        QByteArray endAt; // the command at which the fetch is stopped or the server drops it
        End end;
        QByteArrayList changedAt; // the commands at which the map was found changed since the last one
    } cases[] = {
        {"two stored", {}, {kJam, kScreen}, {}, End::loggedOff, {"RETR 2", "DELE 1"}},
        {"empty mailbox", {}, {}, {}, End::loggedOff, {}},
        {"only a request the map holds", {kJam}, {kJam}, {}, End::loggedOff, {}},
        {"stopped before storing", {}, {kJam}, "RETR 1", End::stopped, {}},
        {"stopped after one was stored", {}, {kJam, kScreen}, "RETR 2", End::stopped, {"RETR 2"}},
        {"failed before storing", {}, {kJam}, "RETR 1", End::failed, {}},
        {"failed after one was stored", {}, {kJam, kScreen}, "RETR 2", End::failed, {"RETR 2"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMailPeer fresh(kPassword);
        reset(fresh.port());
        for (const QByteArray &reply : c.inMap)
            saveMail(QByteArrayView(reply));
        // The map as it stands is saved.
        globalCode::gDocumentChanged = false;
        dialogue.getMailAction();
        EXPECT_FALSE(globalCode::gDocumentChanged);
        QByteArrayList changedAt;
        const auto look = [&](const QByteArray &command) {
            if (globalCode::gDocumentChanged)
                changedAt << command;
            globalCode::gDocumentChanged = false; // saved again
            if (command == c.endAt && c.end == End::stopped) {
                MailDialogue::stopRunning();
                return false;
            }
            return true;
        };
        serve(fresh, c.mailbox, c.end == End::failed ? c.endAt : QByteArray(), look);
        ASSERT_TRUE(ended());
        EXPECT_EQ(changedAt, c.changedAt);
        EXPECT_FALSE(globalCode::gDocumentChanged);
    }
}

// A message over the limit stays on the server and the fetch goes on past it; a request the map holds
// already (the same headers and text, whatever its Message-ID says) is deleted, not stored again,
// whether it came from an earlier fetch that was cut off before logging off or from the same mailbox.
TEST_F(MailFetchTest, OversizeMessagesStayAndKnownRequestsAreDeletedWithoutBeingStoredAgain)
{
    const struct {
        const char *name;
        QList<QByteArray> inMap; // stored before the fetch
        QList<QByteArray> mailbox;
        QByteArray cutOffAt; // a fetch before, of the same mailbox, that the server drops at this command
        QByteArrayList sent; // after STAT
        QString end;
        QStringList subjects;  // of the map's requests afterwards
        bool reopened = false; // the map saved and read again before the fetch
    } cases[] = {
        {"oversize in the middle",
         {},
         {kJam, kBig, kScreen},
         {},
         {"LIST", "RETR 1", "RETR 3", "DELE 1", "DELE 3", "QUIT"},
         "You have 2 new messages. 1 message larger than 50 MB stays on the server.",
         {"Printer jam:PC-7", "Screen:PC-9"}},
        {"oversize first and last",
         {},
         {kBig, kScreen, kBig},
         {},
         {"LIST", "RETR 2", "DELE 2", "QUIT"},
         "You have 1 new message. 2 messages larger than 50 MB stay on the server.",
         {"Screen:PC-9"}},
        {"only oversize",
         {},
         {kBig},
         {},
         {"LIST", "QUIT"},
         "No new messages. 1 message larger than 50 MB stays on the server.",
         {}},
        {"dropped before QUIT",
         {},
         {kJam, kScreen},
         "QUIT",
         {"LIST", "RETR 1", "RETR 2", "DELE 1", "DELE 2", "QUIT"},
         "No new messages.",
         {"Printer jam:PC-7", "Screen:PC-9"}},
        {"dropped among the deletions",
         {},
         {kJam, kScreen},
         "DELE 2",
         {"LIST", "RETR 1", "RETR 2", "DELE 1", "DELE 2", "QUIT"},
         "No new messages.",
         {"Printer jam:PC-7", "Screen:PC-9"}},
        {"dropped among the retrievals",
         {},
         {kJam, kScreen},
         "RETR 2",
         {"LIST", "RETR 1", "RETR 2", "DELE 1", "DELE 2", "QUIT"},
         "You have 1 new message.",
         {"Printer jam:PC-7", "Screen:PC-9"}},
        // The headers and the text decide, with or without a Message-ID; the server's status line does not.
        {"same Message-ID, headers and text",
         {kJam},
         {QByteArray(kJam).replace("+OK 120 octets", "+OK"), kScreen},
         {},
         {"LIST", "RETR 1", "RETR 2", "DELE 1", "DELE 2", "QUIT"},
         "You have 1 new message.",
         {"Printer jam:PC-7", "Screen:PC-9"}},
        {"same Message-ID, other text",
         {kJam},
         {QByteArray(kJam).replace("stuck", "still stuck")},
         {},
         {"LIST", "RETR 1", "DELE 1", "QUIT"},
         "You have 1 new message.",
         {"Printer jam:PC-7", "Printer jam:PC-7"}},
        {"same Message-ID, other headers",
         {kJam},
         {QByteArray(kJam).replace("PC-7", "PC-8")},
         {},
         {"LIST", "RETR 1", "DELE 1", "QUIT"},
         "You have 1 new message.",
         {"Printer jam:PC-7", "Printer jam:PC-8"}},
        {"one Message-ID on every message of the mailbox",
         {},
         {kJam, QByteArray(kScreen).replace("From: ops@example.org", "Message-ID: <jam.1@example.org>")},
         {},
         {"LIST", "RETR 1", "RETR 2", "DELE 1", "DELE 2", "QUIT"},
         "You have 2 new messages.",
         {"Printer jam:PC-7", "Screen:PC-9"}},
        {"other Message-ID",
         {kJam},
         {QByteArray(kJam).replace("jam.1@", "jam.2@")},
         {},
         {"LIST", "RETR 1", "DELE 1", "QUIT"},
         "You have 1 new message.",
         {"Printer jam:PC-7", "Printer jam:PC-7"}},
        // What is compared is the request as the map keeps it, also after the map was saved and read again.
        {"a request with TABs, after a save and a reopen",
         {kTabbed},
         {kTabbed},
         {},
         {"LIST", "RETR 1", "DELE 1", "QUIT"},
         "No new messages.",
         {"Printer jam:PC-7"},
         true},
        // The message decides, read from its own bytes: the status line the server put before it does not
        // change how its headers read.
        {"the same message after a status line in Latin-1",
         {kOfficeLatin1},
         {kOffice},
         {},
         {"LIST", "RETR 1", "DELE 1", "QUIT"},
         "No new messages.",
         {"Drucker f\u00FCr B\u00FCro:PC-7"}},
        {"a text beginning with a byte-order mark, after a save and a reopen",
         {kMarked},
         {kMarked},
         {},
         {"LIST", "RETR 1", "DELE 1", "QUIT"},
         "No new messages.",
         {"Printer jam:PC-7"},
         true},
        {"no Message-ID, same headers and text",
         {kScreen},
         {QByteArray(kScreen).replace("+OK 60 octets", "+OK message follows")},
         {},
         {"LIST", "RETR 1", "DELE 1", "QUIT"},
         "No new messages.",
         {"Screen:PC-9"}},
        {"no Message-ID, other text",
         {kScreen},
         {QByteArray(kScreen).replace("flickers", "flickers again")},
         {},
         {"LIST", "RETR 1", "DELE 1", "QUIT"},
         "You have 1 new message.",
         {"Screen:PC-9", "Screen:PC-9"}},
        {"no Message-ID, other headers",
         {kScreen},
         {QByteArray(kScreen).replace("ops@", "desk@")},
         {},
         {"LIST", "RETR 1", "DELE 1", "QUIT"},
         "You have 1 new message.",
         {"Screen:PC-9", "Screen:PC-9"}},
        {"one message twice in the mailbox",
         {},
         {kScreen, kScreen, kJam, kJam},
         {},
         {"LIST", "RETR 1", "RETR 2", "RETR 3", "RETR 4", "DELE 1", "DELE 2", "DELE 3", "DELE 4", "QUIT"},
         "You have 2 new messages.",
         {"Screen:PC-9", "Printer jam:PC-7"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        reset(peer.port());
        dialogue.maxReplyBytes = 300;
        for (const QByteArray &reply : c.inMap)
            saveMail(QByteArrayView(reply));
        if (c.reopened) {
            MapDocument document;
            document.items = {std::make_shared<itemTemplate>()}; // a map's requests follow its items
            document.messages = messages;
            messages = MapReader::read(MapWriter::write(document, "key"), "key").messages;
            ASSERT_EQ(messages.size(), c.inMap.size());
        }
        if (!c.cutOffAt.isEmpty()) {
            ScriptedMailPeer before(kPassword);
            dialogue.pop3Port = before.port();
            dialogue.initializePOP();
            serve(before, c.mailbox, c.cutOffAt);
            ASSERT_TRUE(ended());
            EXPECT_TRUE(view.status.startsWith("Internal Error: ")) << view.status.toStdString();
        }
        ScriptedMailPeer fresh(kPassword);
        dialogue.pop3Port = fresh.port();
        dialogue.initializePOP();
        EXPECT_EQ(serve(fresh, c.mailbox), c.sent);
        ASSERT_TRUE(ended());
        EXPECT_EQ(view.status, c.end);
        QStringList subjects;
        for (const MessageRef &message : std::as_const(messages))
            subjects << getHeaderField(message->headers, u"Subject");
        EXPECT_EQ(subjects, c.subjects);
    }
}

// A message is measured as servers list it: the dots the server doubled at the start of its lines do not
// count, nor does a line end count more than one byte, so every message listed within the limit is taken.
// One that comes larger than the limit all the same is read past, unheld: it stays on the server, is
// counted with those listed too large, and the fetch goes on with the next. Only a reply that runs past
// the fetch's bytes ends the fetch, and a reply that hardly grows ends its stage as silence does.
TEST_F(MailFetchTest, NoMessageJamsTheMailboxAndNoServerHoldsTheFetchWithoutEnd)
{
    // Each message within a limit of 2,000 bytes, each made to come over the bound as the wire counts it.
    QByteArray dots = "+OK\r\nSubject: Dots:PC-1\r\n\r\n";
    for (int i = 0; i < 650; ++i)
        dots += "..\r\n"; // the line "."
    dots += ".\r\n";
    QByteArray shortLines = "+OK\r\nSubject: Lines:PC-2\r\n\r\n";
    for (int i = 0; i < 900; ++i)
        shortLines += "x\r\n";
    shortLines += ".\r\n";
    const QByteArray larger = "+OK\r\nSubject: Scan:PC-3\r\n\r\n" + QByteArray(5000, 'x') + "\r\n.\r\n";
    const auto asServersDo = [](const QByteArray &reply) { return listedSize(reply); };
    const auto lineEndAsOneByte = [](const QByteArray &reply) {
        return listedSize(reply) - reply.count("\r\n") + 2; // neither the status line's nor the end line's
    };
    const auto hundredBytes = [](const QByteArray &) { return qsizetype(100); };
    enum class Second { asListed, withoutEnd, trickling };
    const struct {
        const char *name;
        QList<QByteArray> mailbox;
        std::function<qsizetype(const QByteArray &)> listed;
        Second second; // how the server answers RETR 2
        QByteArrayList sent;
        QString end;
        QStringList subjects; // of the requests stored
    } cases[] = {
        {"lines that begin with a dot, listed within the limit",
         {dots, kScreen},
         asServersDo,
         Second::asListed,
         {"LIST", "RETR 1", "RETR 2", "DELE 1", "DELE 2", "QUIT"},
         "You have 2 new messages.",
         {"Dots:PC-1", "Screen:PC-9"}},
        {"a line end listed as one byte",
         {shortLines, kScreen},
         lineEndAsOneByte,
         Second::asListed,
         {"LIST", "RETR 1", "RETR 2", "DELE 1", "DELE 2", "QUIT"},
         "You have 2 new messages.",
         {"Lines:PC-2", "Screen:PC-9"}},
        {"listed small and sent over the limit, then one that is fetched",
         {larger, kScreen},
         hundredBytes,
         Second::asListed,
         {"LIST", "RETR 1", "RETR 2", "DELE 2", "QUIT"},
         "You have 1 new message. 1 message larger than 50 MB stays on the server.",
         {"Screen:PC-9"}},
        {"a reply without end",
         {kScreen, larger},
         hundredBytes,
         Second::withoutEnd,
         {"LIST", "RETR 1", "RETR 2", "(nothing)"},
         "Error: The mail server sent message 2 larger than 200 MB; it stays on the server, and nothing was "
         "deleted there.",
         {"Screen:PC-9"}},
        {"a reply that trickles",
         {kScreen, kJam},
         asServersDo,
         Second::trickling,
         {"LIST", "RETR 1", "RETR 2", "(nothing)"},
         "Error: Connection Time Out",
         {"Screen:PC-9"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMailPeer fresh(kPassword);
        reset(fresh.port());
        dialogue.maxReplyBytes = 2000;
        dialogue.maxFetchBytes = 20000;
        qsizetype mostHeld = 0;
        const auto answerSecond = [&](const QByteArray &command) {
            if (command != "RETR 2" || c.second == Second::asListed)
                return true;
            fresh.send("+OK\r\n");
            for (int i = 0; i < 1000 && dialogue.running(); ++i) {
                if (c.second == Second::withoutEnd) {
                    // Lines without end, as a server that never stops would send them.
                    fresh.send(QByteArray(98, 'x') + "\r\n");
                    waitUntil([] { return false; }, 1);
                } else {
                    // A byte every 25 seconds.
                    const qsizetype before = gBuffer.size();
                    fresh.send("x");
                    waitUntil([&] { return gBuffer.size() > before; });
                    view.advance(25000);
                }
                mostHeld = std::max(mostHeld, gBuffer.capacity());
            }
            return false;
        };
        dialogue.initializePOP();
        QByteArrayList sent = serve(fresh, c.mailbox, {}, answerSecond, c.listed);
        ASSERT_TRUE(ended());
        if (c.second != Second::asListed)
            sent << fresh.nextLine(200); // nothing more: no DELE, no QUIT
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(view.status, c.end);
        QStringList subjects;
        for (const MessageRef &message : std::as_const(messages))
            subjects << getHeaderField(message->headers, u"Subject");
        EXPECT_EQ(subjects, c.subjects);
        // A message read past is never held, whatever the server sends.
        EXPECT_LE(mostHeld, dialogue.retrWireBound() + 1);
        EXPECT_TRUE(fresh.clientGone());
    }
}

// A request the user deletes while a fetch runs is no longer in the map, even while something still holds
// it: the same message fetched after that is stored, not deleted on the server and lost.
TEST_F(MailFetchTest, ARequestDeletedDuringTheFetchIsStoredWhenItComesAgain)
{
    saveMail(QByteArrayView(kScreen));
    dialogue.initializePOP();
    logIn();
    peer.send("+OK 2 9\r\n");
    EXPECT_EQ(peer.nextLine(), "LIST");
    peer.send("+OK\r\n.\r\n");
    EXPECT_EQ(peer.nextLine(), "RETR 1");
    peer.send(kScreen);
    EXPECT_EQ(peer.nextLine(), "RETR 2");
    EXPECT_EQ(messages.size(), 1);
    const MessageRef held = messages.takeFirst();
    peer.send(kScreen);
    for (const char *expected : {"DELE 1", "DELE 2"}) {
        EXPECT_EQ(peer.nextLine(), expected);
        peer.send("+OK\r\n");
    }
    EXPECT_EQ(peer.nextLine(), "QUIT");
    peer.send("+OK\r\n");
    ASSERT_TRUE(ended());
    EXPECT_EQ(view.status, "You have 1 new message.");
    EXPECT_EQ(messages.size(), 1);
}

// A server that announces more messages than one fetch takes: the first 1,000 are retrieved, only those
// are deleted, and the fetch logs off saying that more wait.
TEST_F(MailFetchTest, AFetchTakesAtMostAThousandMessagesAndDeletesOnlyThose)
{
    EXPECT_EQ(dialogue.maxMessages, 1000);
    dialogue.initializePOP();
    logIn();
    peer.send("+OK 2147483647 4294967295\r\n");
    EXPECT_EQ(peer.nextLine(), "LIST");
    peer.send("+OK\r\n.\r\n");
    for (int i = 1; i <= 1000; ++i) {
        ASSERT_EQ(peer.nextLine(), "RETR " + QByteArray::number(i));
        peer.send("+OK\r\nSubject: Request " + QByteArray::number(i) + ":PC-1\r\n\r\nx\r\n.\r\n");
    }
    EXPECT_EQ(view.statuses[5], "Getting mail message: 1 of 1000");
    for (int i = 1; i <= 1000; ++i) {
        ASSERT_EQ(peer.nextLine(), "DELE " + QByteArray::number(i));
        // Every message deleted is in the document.
        ASSERT_EQ(messages.size(), 1000);
        peer.send("+OK\r\n");
    }
    EXPECT_EQ(peer.nextLine(), "QUIT");
    peer.send("+OK bye\r\n");
    ASSERT_TRUE(ended());
    EXPECT_EQ(view.status, "You have 1000 new messages; more wait on the server.");
    EXPECT_TRUE(view.statuses.contains("Deleting mail message: 1000 of 1000"));
    EXPECT_TRUE(peer.staysQuiet());
    ASSERT_EQ(messages.size(), 1000);
    EXPECT_EQ(getHeaderField(messages.last()->headers, u"Subject"), "Request 1000:PC-1");
}

// The bytes a fetch takes are bound too (200 MB in the program; a few hundred bytes here): the message
// that would take it over the bound stays on the server, with those after it, and is not deleted. Its
// listed size tells before it is retrieved; a server that lists no sizes has it retrieved, and dropped.
TEST_F(MailFetchTest, AFetchTakesAtMostItsBytesAndLeavesTheRestForTheNextFetch)
{
    EXPECT_EQ(dialogue.maxFetchBytes, 200 * 1024 * 1024);
    // Five requests of one size, each for another item.
    const auto request = [](int item) {
        return QByteArray(kMessage1).replace("PC-7", "PC-" + QByteArray::number(item));
    };
    const qsizetype size = kMessage1.size();
    const auto listing = [&](bool listed, int count) {
        QByteArray lines = "+OK\r\n";
        for (int i = 1; listed && i <= count; ++i)
            lines += QByteArray::number(i) + ' ' + QByteArray::number(size - 20) + "\r\n";
        return lines + ".\r\n";
    };
    for (const bool listed : {true, false}) {
        SCOPED_TRACE(listed);
        ScriptedMailPeer first(kPassword);
        reset(first.port());
        dialogue.maxFetchBytes = 3 * size; // the third message just fits
        dialogue.initializePOP();
        ASSERT_TRUE(first.waitConnected());
        for (const char *expected : {"USER vuz", "PASS (the password)", "STAT", "LIST"}) {
            first.send(QByteArray(expected) == "LIST" ? "+OK 5 900\r\n" : "+OK\r\n");
            EXPECT_EQ(first.nextLine(), expected);
        }
        first.send(listing(listed, 5));
        for (int i = 1; i <= (listed ? 3 : 4); ++i) {
            EXPECT_EQ(first.nextLine(), "RETR " + QByteArray::number(i));
            first.send(request(i));
        }
        for (const char *expected : {"DELE 1", "DELE 2", "DELE 3"}) {
            EXPECT_EQ(first.nextLine(), expected);
            first.send("+OK\r\n");
        }
        EXPECT_EQ(first.nextLine(), "QUIT");
        first.send("+OK\r\n");
        ASSERT_TRUE(ended());
        EXPECT_EQ(view.status, "You have 3 new messages; more wait on the server.");
        EXPECT_TRUE(view.statuses.contains("Deleting mail message: 3 of 3"));
        EXPECT_EQ(messages.size(), 3);
        EXPECT_EQ(gFetchedBytes, 3 * size);

        // The next fetch takes the next ones, its bytes counted afresh.
        ScriptedMailPeer next(kPassword);
        dialogue.pop3Port = next.port();
        dialogue.initializePOP();
        ASSERT_TRUE(next.waitConnected());
        for (const char *expected : {"USER vuz", "PASS (the password)", "STAT", "LIST"}) {
            next.send(QByteArray(expected) == "LIST" ? "+OK 2 900\r\n" : "+OK\r\n");
            EXPECT_EQ(next.nextLine(), expected);
        }
        next.send(listing(listed, 2));
        for (int i = 1; i <= 2; ++i) {
            EXPECT_EQ(next.nextLine(), "RETR " + QByteArray::number(i));
            next.send(request(3 + i));
        }
        for (const char *expected : {"DELE 1", "DELE 2"}) {
            EXPECT_EQ(next.nextLine(), expected);
            next.send("+OK\r\n");
        }
        EXPECT_EQ(next.nextLine(), "QUIT");
        next.send("+OK\r\n");
        ASSERT_TRUE(ended());
        EXPECT_EQ(view.status, "You have 2 new messages.");
        EXPECT_EQ(messages.size(), 5);
    }
}

TEST_F(MailFetchTest, AFloodWithoutALineEndEndsTheFetch)
{
    EXPECT_EQ(dialogue.maxReplyBytes, 50 * 1024 * 1024);
    dialogue.maxReplyBytes = 1000;
    dialogue.initializePOP();
    ASSERT_TRUE(peer.waitConnected());
    for (int i = 0; i < 20 && dialogue.running(); ++i) {
        peer.send("+" + QByteArray(99, 'x'));
        waitUntil([&] { return !dialogue.running() || gBuffer.size() >= 100 * (i + 1); }, 2000);
    }
    EXPECT_FALSE(dialogue.running());
    EXPECT_EQ(view.status, "Error: The mail server sent a reply larger than 50 MB.");
}

TEST_F(MailFetchTest, SocketErrorsEndTheFetchWithTheirCodeAndTheSocketsReason)
{
    // Connection lost in mid-dialogue.
    dialogue.initializePOP();
    ASSERT_TRUE(peer.waitConnected());
    peer.send("+OK\r\n");
    EXPECT_EQ(peer.nextLine(), "USER vuz");
    peer.hangUp();
    ASSERT_TRUE(ended());
    EXPECT_EQ(view.status, "Internal Error: " + QString::number(QAbstractSocket::RemoteHostClosedError) +
                               " (The remote host closed the connection)");

    // Nothing listens on the port.
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        closedPort = probe.serverPort();
    }
    dialogue.pop3Port = closedPort;
    dialogue.initializePOP();
    ASSERT_TRUE(ended());
    EXPECT_EQ(view.status, "Internal Error: " + QString::number(QAbstractSocket::ConnectionRefusedError) +
                               " (Connection refused)");
    EXPECT_FALSE(view.wheelShown);
    EXPECT_EQ(view.displayed, QStringList({"", ""}));
}

TEST_F(MailFetchTest, AStageNoStepKnowsEndsTheDialogue)
{
    dialogue.initializePOP();
    ASSERT_TRUE(peer.waitConnected());
    gStage = QStringLiteral("TOP");
    peer.send("+OK\r\n");
    ASSERT_TRUE(ended());
    EXPECT_EQ(view.status, "There was an error in the mail process (at TOP).");
}

TEST_F(MailFetchTest, AnAccountValueThatWouldSplitACommandIsRefusedBeforeConnecting)
{
    const struct {
        QString *field;
        QString value;
    } cases[] = {
        {&gServer, QStringLiteral("127.0.0.1\r\n")}, {&gLogin, QStringLiteral("vuz\r\nDELE 1")},
        {&gPassword, QStringLiteral("pw\nDELE 1")},  {&gPassword, QStringLiteral("pw") + QChar(0)},
        {&gLogin, QStringLiteral("vuz\rx")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        const QString kept = *c.field;
        *c.field = c.value;
        globalCode::gDocumentChanged = false;
        dialogue.getMailAction();
        EXPECT_FALSE(dialogue.running());
        EXPECT_FALSE(globalCode::gDocumentChanged);
        EXPECT_EQ(view.status, "The mail account holds a line break or a null character.");
        EXPECT_TRUE(view.statusShown);
        EXPECT_FALSE(view.wheelShown);
        *c.field = kept;
    }
    EXPECT_FALSE(waitUntil([this] { return peer.connections() > 0; }, 200));
}

// One socket, one dialogue: while a fetch runs neither a second fetch nor a reply starts, and both
// buttons stay off.
TEST_F(MailFetchTest, ASecondDialogueCannotStartWhileOneRuns)
{
    dialogue.initializePOP();
    ASSERT_TRUE(peer.waitConnected());
    peer.send("+OK\r\n");
    EXPECT_EQ(peer.nextLine(), "USER vuz");
    toUser = QStringLiteral("vud@example.org");
    globalCode::gDocumentChanged = false;
    dialogue.getMailAction();
    EXPECT_FALSE(globalCode::gDocumentChanged);
    EXPECT_FALSE(dialogue.initializeSMTP());
    EXPECT_FALSE(dialogue.initializePOP());
    EXPECT_EQ(gStage, "USER");
    EXPECT_TRUE(gUsingPop);
    EXPECT_FALSE(view.getMailEnabled || view.completeEnabled);
    EXPECT_EQ(peer.connections(), 1);
    peer.send("+OK\r\n");
    EXPECT_EQ(peer.nextLine(), "PASS (the password)");
}

} // namespace

namespace
{

// Silence at any stage ends the fetch a minute after the last byte, with what was fetched kept.
TEST_F(MailFetchTest, SilenceAtAnyStageEndsTheFetchAfterAMinute)
{
    const QList<QByteArray> script = {"+OK hi\r\n",   "USER vuz", "+OK\r\n",     "PASS (the password)",
                                      "+OK\r\n",      "STAT",     "+OK 1 9\r\n", "LIST",
                                      "+OK\r\n.\r\n", "RETR 1",   kMessage1,     "DELE 1",
                                      "+OK\r\n",      "QUIT"};
    for (qsizetype silent = 0; silent <= script.size(); silent += 2) {
        SCOPED_TRACE(silent);
        ScriptedMailPeer fresh(kPassword);
        reset(fresh.port());
        dialogue.initializePOP();
        ASSERT_TRUE(fresh.waitConnected());
        for (qsizetype i = 0; i < silent; i += 2) {
            fresh.send(script[i]);
            ASSERT_EQ(fresh.nextLine(), script[i + 1]);
        }
        view.advance(59999);
        EXPECT_TRUE(dialogue.running());
        view.advance(1);
        EXPECT_FALSE(dialogue.running());
        EXPECT_EQ(view.status, "Error: Connection Time Out");
        EXPECT_TRUE(fresh.clientGone());
        EXPECT_EQ(messages.size(), silent > 10 ? 1 : 0);
    }
}

// Stopped at any stage, a fetch sends nothing more and drops the connection. Before QUIT nothing is
// deleted on the server, which deletes only at a log-off it agreed to; what was retrieved stays in the map.
TEST_F(MailFetchTest, AStoppedFetchSendsNothingMoreAndLeavesTheServersMessagesUnlessItLoggedOff)
{
    const QList<QByteArray> script = {"+OK hi\r\n",   "USER vuz", "+OK\r\n",     "PASS (the password)",
                                      "+OK\r\n",      "STAT",     "+OK 2 9\r\n", "LIST",
                                      "+OK\r\n.\r\n", "RETR 1",   kMessage1,     "RETR 2",
                                      kMessage2,      "DELE 1",   "+OK\r\n",     "DELE 2",
                                      "+OK\r\n",      "QUIT"};
    const QString stopped = QStringLiteral("Get Mail was stopped; nothing was deleted on the server.");
    for (qsizetype stopAt = 0; stopAt <= script.size(); stopAt += 2) {
        SCOPED_TRACE(stopAt);
        ScriptedMailPeer fresh(kPassword);
        reset(fresh.port());
        dialogue.getMailAction();
        ASSERT_TRUE(fresh.waitConnected());
        for (qsizetype i = 0; i < stopAt; i += 2) {
            fresh.send(script[i]);
            ASSERT_EQ(fresh.nextLine(), script[i + 1]);
        }
        // While it runs, files handed over wait for it as for an open question.
        EXPECT_EQ(ModalQuestions::instance().open(), 1);

        MailDialogue::stopRunning();
        EXPECT_FALSE(dialogue.running());
        EXPECT_EQ(ModalQuestions::instance().open(), 0);
        EXPECT_TRUE(fresh.clientGone());
        EXPECT_TRUE(fresh.staysQuiet());
        // Only the log-off's answer was missing: every message is in the map and the count is told.
        EXPECT_EQ(view.status,
                  stopAt == script.size() ? QStringLiteral("You have 2 new messages.") : stopped);
        EXPECT_EQ(messages.size(), stopAt >= 14 ? 2 : stopAt >= 12 ? 1 : 0);
        EXPECT_TRUE(view.getMailEnabled && view.statusShown);
        EXPECT_FALSE(view.wheelShown || view.deadline);
        // A stopped fetch leaves nothing running to stop, and the next one starts afresh.
        MailDialogue::stopRunning();
        EXPECT_EQ(view.status,
                  stopAt == script.size() ? QStringLiteral("You have 2 new messages.") : stopped);
    }
}

} // namespace
