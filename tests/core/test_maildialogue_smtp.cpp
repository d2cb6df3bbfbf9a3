// The reply against a scripted SMTP server: every stage, wrong codes, multi-line replies, the message as
// it goes on the wire, the time-out and refused addresses.

#include "mailfixture.h"
#include "recordingview.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace
{

using namespace mailMethods;

// Each test starts from the same reply: the base fixture's SetUp runs first, then compose fills
// the sender, recipient, subject and contents and fixes the dialogue's clock.
class MailReplyTest : public MailDialogueTest
{
  protected:
    void SetUp() override
    {
        MailDialogueTest::SetUp();
        // compose runs after the base SetUp, so the reply fields it sets are the ones every test
        // begins with.
        compose();
    }
    void compose()
    {
        fromUser = QStringLiteral("help@example.org");
        toUser = QStringLiteral("vud@example.org");
        smtpSubject = QStringLiteral("RE: Printer jam");
        // The contents hold a line that begins with "." and a bare CR. The first test expects them
        // on the wire as "..paper" and as a CR LF, while smtpContents itself stays as it was.
        smtpContents = QStringLiteral("Done.\r\n\r\nOriginal Request:\r\n.paper\rstuck");
        // The clock is fixed at 2 April 2007 10:20:30 with an offset of 7200 seconds. The Date
        // header reads "Mon, 2 Apr 2007 10:20:30 +0200" from it.
        dialogue.now = [] { return QDateTime(QDate(2007, 4, 2), QTime(10, 20, 30), QTimeZone(7200)); };
    }
    // A reply that goes well, as pairs of what the server says and what the reply answers.
    static inline const QList<QByteArray> goodReply = {"220 ready\r\n",  "HELO help",
                                                       "250 hi\r\n",     "MAIL FROM:<help@example.org>",
                                                       "250 ok\r\n",     "RCPT TO:<vud@example.org>",
                                                       "250 ok\r\n",     "DATA",
                                                       "354 go\r\n",     "(message)",
                                                       "250 queued\r\n", "QUIT"};
    // Starts a fresh reply against the given server and plays the first stages of goodReply with it.
    // False when the reply could not start.
    bool replyUpToStage(ScriptedMailPeer &server, qsizetype stages)
    {
        // compose is called again after reset, so every replay starts with the same reply fields
        // and clock.
        reset(server.port());
        compose();
        // The request name given here is the one the stopped-reply message box quotes.
        if (!dialogue.initializeSMTP(QStringLiteral("Printer jam")) || !server.waitConnected())
            return false;
        for (qsizetype i = 0; i < 2 * stages; i += 2) {
            server.send(goodReply[i]);
            // "(message)" stands for the DATA body. It is read whole and only checked for the CR
            // LF . CR LF that ends it.
            if (goodReply[i + 1] == "(message)")
                EXPECT_TRUE(server.nextMessage().endsWith("\r\n.\r\n"));
            else
                EXPECT_EQ(server.nextLine(), goodReply[i + 1]);
        }
        // True means only that the replay ran. Expectation failures inside the loop are recorded,
        // but they do not stop it.
        return true;
    }
};

TEST_F(MailReplyTest, AReplyGoesThroughEveryStageAndIsSent)
{
    const QString storedContents = smtpContents;
    ASSERT_TRUE(dialogue.initializeSMTP());
    // While the reply runs, both buttons are disabled and the wheel shows.
    EXPECT_FALSE(view.getMailEnabled || view.completeEnabled);
    EXPECT_TRUE(view.wheelShown);
    ASSERT_TRUE(peer.waitConnected());
    peer.send("220 mail.example.org ESMTP\r\n");
    EXPECT_EQ(peer.nextLine(), "HELO help");
    peer.send("250 hello\r\n");
    EXPECT_EQ(peer.nextLine(), "MAIL FROM:<help@example.org>");
    peer.send("250 ok\r\n");
    EXPECT_EQ(peer.nextLine(), "RCPT TO:<vud@example.org>");
    peer.send("250 ok\r\n");
    EXPECT_EQ(peer.nextLine(), "DATA");
    peer.send("354 go ahead\r\n");
    const QByteArray message = peer.nextMessage();
    EXPECT_EQ(view.status, "Sending message...");
    // The stage has moved on as soon as the body is out, before the server answers it.
    EXPECT_EQ(gStage, "CONFIRM");
    // The Message-ID changes from run to run. It is matched against a pattern and cut out, and the
    // rest of the message is then compared byte for byte.
    const QRegularExpression id(QStringLiteral("^Message-ID: <[0-9a-f]+\\.[0-9]+@example\\.org>\r\n$"));
    const qsizetype idStart = message.indexOf("Message-ID: ");
    // idEnd lies just past the CR LF that ends the Message-ID line. So left(idStart) + mid(idEnd)
    // is the message without that one line.
    const qsizetype idEnd = message.indexOf("\r\n", idStart) + 2;
    EXPECT_TRUE(id.match(QString::fromUtf8(message.mid(idStart, idEnd - idStart))).hasMatch());
    EXPECT_EQ(message.left(idStart) + message.mid(idEnd),
              "From: help@example.org\r\nTo: vud@example.org\r\nSubject: RE: Printer jam\r\n"
              "Date: Mon, 2 Apr 2007 10:20:30 +0200\r\n\r\n"
              "Done.\r\n\r\nOriginal Request:\r\n..paper\r\nstuck\r\n.\r\n");
    peer.send("250 queued\r\n");
    EXPECT_EQ(peer.nextLine(), "QUIT");
    peer.send("221 bye\r\n");
    ASSERT_TRUE(ended());
    EXPECT_EQ(view.statuses, QStringList({"Contacting server...", "Contacting server...",
                                          "Sending identity name...", "Sending recipient name...",
                                          "Sending message...", "Logging off...", "Message sent."}));
    EXPECT_TRUE(view.getMailEnabled);
    EXPECT_FALSE(view.completeEnabled || view.wheelShown);
    EXPECT_EQ(view.displayed, QStringList({""}));
    // Dot-stuffing and CR LF endings appear only in the bytes sent; the stored contents are
    // unchanged.
    EXPECT_EQ(smtpContents, storedContents);
    EXPECT_TRUE(peer.clientGone());
}

// The HELO argument is what comes before the first "@". A sender with no "@" is sent whole, and
// one that starts with "@" or is empty gives "HELO " with nothing after it.
TEST_F(MailReplyTest, TheHeloArgumentIsTheSendersNameBeforeItsAt)
{
    const struct {
        QString from;
        QByteArray helo;
    } cases[] = {
        {"help@example.org", "HELO help"},
        {"helpdesk", "HELO helpdesk"},
        {"@example.org", "HELO "},
        {"", "HELO "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.from.toStdString());
        // Each case gets its own peer, so nothing left from the case before can be read as this
        // one's line.
        ScriptedMailPeer fresh;
        reset(fresh.port());
        compose();
        fromUser = c.from;
        ASSERT_TRUE(dialogue.initializeSMTP());
        ASSERT_TRUE(fresh.waitConnected());
        fresh.send("220 ready\r\n");
        EXPECT_EQ(fresh.nextLine(), c.helo);
        // Aborting the client's socket ends this case's connection before the next reset.
        socket.abort();
    }
}

// A code other than the stage expects ends the reply with the whole reply; nothing more is sent.
TEST_F(MailReplyTest, AnUnexpectedCodeAtAnyStageEndsTheReply)
{
    // Refusal i takes the place of goodReply's i-th server line. At stage 4, "250 not 354" answers
    // DATA: a success code still ends the reply when it is not the one the stage expects.
    const QByteArray refusals[] = {"554 go away\r\n",      "501 bad name\r\n", "550 no sender\r\n",
                                   "550 no such user\r\n", "250 not 354\r\n",  "554 rejected\r\n"};
    // Stages 0 to 5 run from the greeting to the answer to the message.
    for (qsizetype stage = 0; stage < 6; ++stage) {
        SCOPED_TRACE(stage);
        ScriptedMailPeer fresh;
        ASSERT_TRUE(replyUpToStage(fresh, stage));
        fresh.send(refusals[stage]);
        ASSERT_TRUE(ended());
        EXPECT_EQ(view.status, "The mail server reported an error: " + QString::fromUtf8(refusals[stage]));
        EXPECT_TRUE(fresh.staysQuiet());
    }
}

// A greeting of 220 passes whether a space, a hyphen or the line end follows it. "2200", a code
// that does not lead the line, and 421 each end the reply, and the status quotes the greeting
// whole.
TEST_F(MailReplyTest, ReplyCodesAreReadFromTheFirstLinesLeadingDigits)
{
    const struct {
        QByteArray greeting;
        bool passes;
    } cases[] = {
        {"220 ok\r\n", true},   {"220-first of two\r\n", true}, {"220\r\n", true},
        {"2200 ok\r\n", false}, {"OK 220\r\n", false},          {"421 busy\r\n", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.greeting.toStdString());
        ScriptedMailPeer fresh;
        reset(fresh.port());
        compose();
        ASSERT_TRUE(dialogue.initializeSMTP());
        ASSERT_TRUE(fresh.waitConnected());
        fresh.send(c.greeting);
        if (c.passes) {
            EXPECT_EQ(fresh.nextLine(), "HELO help");
            socket.abort();
        } else {
            ASSERT_TRUE(ended());
            EXPECT_EQ(view.status, "The mail server reported an error: " + QString::fromUtf8(c.greeting));
        }
    }
}

// A multi-line reply is judged at its first line; its further lines, whether they come with it or after
// the next command went out, are dropped and never judged as the next reply.
TEST_F(MailReplyTest, TheRestOfAMultiLineReplyIsDropped)
{
    ASSERT_TRUE(dialogue.initializeSMTP());
    ASSERT_TRUE(peer.waitConnected());
    peer.send("220-mail.example.org\r\n");
    EXPECT_EQ(peer.nextLine(), "HELO help");
    // The last line of the greeting's multi-line reply arrives cut in two after HELO went out. The
    // wait shows that the part without a line end is held in gBuffer.
    peer.send("220-no spam\r\n220 ");
    ASSERT_TRUE(waitUntil([] { return gBuffer == "220 "; }));
    // This send completes the leftover greeting line and adds the real HELO answer. Only "250 hi"
    // is judged, so MAIL FROM follows.
    peer.send("welcome\r\n250 hi\r\n");
    EXPECT_EQ(peer.nextLine(), "MAIL FROM:<help@example.org>");
    peer.send("250-ok\r\n250 SIZE 100\r\n");
    EXPECT_EQ(peer.nextLine(), "RCPT TO:<vud@example.org>");
    peer.send("250 ok\r\n");
    EXPECT_EQ(peer.nextLine(), "DATA");
    // The dialogue still runs, waiting for the 354 that DATA needs.
    EXPECT_TRUE(dialogue.running());
}

TEST_F(MailReplyTest, AnyAnswerToQuitEndsTheReplyAsSent)
{
    ASSERT_TRUE(dialogue.initializeSMTP());
    ASSERT_TRUE(peer.waitConnected());
    for (const char *reply : {"220 a\r\n", "250 b\r\n", "250 c\r\n", "250 d\r\n", "354 e\r\n"}) {
        peer.send(reply);
        // Each read takes the command that the reply just played calls for. These commands are not
        // checked here.
        peer.nextLine();
    }
    peer.nextMessage();
    peer.send("250 queued\r\n");
    EXPECT_EQ(peer.nextLine(), "QUIT");
    // A lone "5", with no line end and no full code, still ends the reply as sent once QUIT is
    // out.
    peer.send("5");
    ASSERT_TRUE(ended());
    EXPECT_EQ(view.status, "Message sent.");
}

TEST_F(MailReplyTest, AServerSilentAfterTheMessageTimesOut)
{
    ASSERT_TRUE(dialogue.initializeSMTP());
    ASSERT_TRUE(peer.waitConnected());
    for (const char *reply : {"220 a\r\n", "250 b\r\n", "250 c\r\n", "250 d\r\n", "354 e\r\n"}) {
        peer.send(reply);
        peer.nextLine();
    }
    peer.nextMessage();
    // advance moves the view's clock in milliseconds. At 59999 the reply still runs, and the next
    // millisecond reaches the one-minute time-out.
    view.advance(59999);
    EXPECT_TRUE(dialogue.running());
    view.advance(1);
    EXPECT_EQ(view.status, "Error: Connection Time Out");
    EXPECT_TRUE(peer.clientGone());
}

TEST_F(MailReplyTest, AddressesAndAccountValuesThatWouldSplitACommandAreRefused)
{
    const QString kAccount = QStringLiteral("The mail account holds a line break or a null character.");
    const QString kRecipient =
        QStringLiteral("The reply was not sent: its recipient is not one mail address.");
    const struct {
        QString *field;
        QString value;
        QString status;
    } cases[] = {
        {&toUser, "vud@example.org\r\nRCPT TO:<x@y.org>", kRecipient},
        {&toUser, "vud@example.org, x@y.org", kRecipient},
        {&toUser, "a@b@example.org", kRecipient},
        {&toUser, "Vud Odu", kRecipient},
        {&toUser, "", kRecipient},
        {&toUser, "<vud@example.org>", kRecipient},
        {&toUser, "vud@example.org" + QString(QChar(0)), kRecipient},
        {&toUser, QString(250, u'v') + "@x.org", kRecipient},
        {&fromUser, "help@example.org\r\nRCPT TO:<x@y.org>", kAccount},
        {&fromUser, "help@example.org\n", kAccount},
        {&gSMTP, "127.0.0.1\r", kAccount},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        compose();
        // gSMTP is set again every time because the last case changes it.
        gSMTP = QStringLiteral("127.0.0.1");
        *c.field = c.value;
        EXPECT_FALSE(dialogue.initializeSMTP());
        EXPECT_FALSE(dialogue.running());
        EXPECT_EQ(view.status, c.status);
        EXPECT_TRUE(view.statusShown);
    }
    // After all the refusals, nothing reached the peer within 200 ms: a refused reply never
    // connects.
    EXPECT_FALSE(waitUntil([this] { return peer.connections() > 0; }, 200));
    compose();
    gSMTP = QStringLiteral("127.0.0.1");
    // 248 letters plus "@x.org" make 254 characters, the longest recipient accepted. 250 letters
    // plus "@x.org" make 256, which was refused above.
    toUser = QString(248, u'v') + "@x.org"; // 254 characters
    EXPECT_TRUE(dialogue.initializeSMTP());
}

} // namespace

namespace
{

TEST_F(MailReplyTest, SilenceAtAnyStageEndsTheReplyAfterAMinute)
{
    // silent runs from 0 to 6, and 6 means the server falls silent after QUIT.
    for (qsizetype silent = 0; silent <= goodReply.size() / 2; ++silent) {
        SCOPED_TRACE(silent);
        ScriptedMailPeer fresh;
        ASSERT_TRUE(replyUpToStage(fresh, silent));
        view.advance(59999);
        EXPECT_TRUE(dialogue.running());
        view.advance(1);
        EXPECT_EQ(view.status, "Error: Connection Time Out");
        EXPECT_TRUE(fresh.clientGone());
    }
}

// Stopped at any stage, a reply sends nothing more. Until the server has taken the message the status
// cannot say it was sent, and a message that stays until it is read names the request: the stop comes as
// the map is closed or replaced, and the status goes with it.
TEST_F(MailReplyTest, AStoppedReplySendsNothingMoreAndSaysWhetherTheServerTookTheMessage)
{
    // The recording UI is installed so that message boxes are recorded. It is removed again at the
    // end so later tests do not see it.
    RecordingUi ui;
    globalCode::setUiServices(&ui);
    for (qsizetype stopAt = 0; stopAt <= goodReply.size() / 2; ++stopAt) {
        SCOPED_TRACE(stopAt);
        ScriptedMailPeer fresh;
        ASSERT_TRUE(replyUpToStage(fresh, stopAt));
        ui.calls.clear();
        // stopRunning is static, and it stops whatever reply is running.
        MailDialogue::stopRunning();
        // Stop point 6 comes after the server's "250 queued", so the message was taken: there is
        // no box, and the status says it was sent. Any earlier stop shows one box that quotes the
        // request name given to initializeSMTP and the recipient.
        EXPECT_EQ(ui.calls,
                  stopAt == goodReply.size() / 2
                      ? QStringList()
                      : QStringList{"messageBox:The reply to the request \"Printer jam\" from "
                                    "vud@example.org was stopped before the mail server took it; it "
                                    "may not have been sent. The request stays marked completed."});
        EXPECT_FALSE(dialogue.running());
        EXPECT_TRUE(fresh.clientGone());
        EXPECT_TRUE(fresh.staysQuiet());
        EXPECT_EQ(view.status, stopAt == goodReply.size() / 2
                                   ? "Message sent."
                                   : "The reply was stopped; it may not have been sent.");
        // Neither the wheel nor a pending time-out deadline is left after a stop.
        EXPECT_FALSE(view.wheelShown || view.deadline);
    }
    globalCode::setUiServices(nullptr);
}

} // namespace
