// A mail dialogue and the map it runs for: every command that closes or replaces the map while a fetch
// runs, and a map handed over by a later start, against a scripted POP3 server on loopback.

#include "app/ui/finderfileinterface.h"
#include "document/filecommands.h"
#include "document/mapreader.h"
#include "document/mapwriter.h"
#include "document/newmap.h"
#include "document/protectedline.h"
#include "document/savedreference.h"
#include "editingwndfixture.h"
#include "mailbox/maildialogue.h"
#include "scriptedmailpeer.h"
#include "settings/ui/mapsettingswnd.h"
#include "widgets/bevelbutton.h"
#include "widgets/listbox.h"
#include "widgets/statuslabel.h"
#include "widgets/tabpanel.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace
{

using namespace globalCode;

const QByteArray kFirst =
    "+OK\r\nFrom: Vud <vud@example.org>\r\nSubject: Printer jam:PC-7\r\n\r\nStuck.\r\n.\r\n";
const QByteArray kSecond = "+OK\r\nFrom: Ada <ada@example.org>\r\nSubject: Screen:PC-9\r\n\r\nDark.\r\n.\r\n";

// The fetched requests among those given, by their subjects.
QStringList fetchedSubjects(const QList<MessageRef> &requests)
{
    QStringList subjects;
    for (const MessageRef &request : requests) {
        const QString subject = mailMethods::getHeaderField(request->headers, u"Subject");
        if (subject == u"Printer jam:PC-7" || subject == u"Screen:PC-9")
            subjects << subject;
    }
    return subjects;
}

// Map A, read from its file, with the Messages tab shown and a mail account on the scripted server; B, a
// map of its own, which A's item at (100, 100) links to.
class MailMapChangeTest : public EditingWindowTest
{
  protected:
    void SetUp() override
    {
        EditingWindowTest::SetUp();
        mapA = gSaveLocation;
        mapB = testDataCopy(QStringLiteral("seed-1.4.vnt"));
        a->itemType = QStringLiteral("link");
        a->itemLink = vantor::savedReference(mapB);
        mailMethods::gAccount = {true, "127.0.0.1", "vuz", "pw", "127.0.0.1", "it@example.org"};
        peer = std::make_unique<ScriptedMailPeer>(QStringLiteral("pw"));
        w->mailDialogue()->pop3Port = peer->port();
        w->infoTabs()->setValue(4);
    }
    void TearDown() override
    {
        gAppOpened = false;
        EditingWindowTest::TearDown();
    }

    // Get Mail, with the mailbox holding two requests: the first is in the map and the second is asked for.
    void fetchTheFirstOfTwo()
    {
        w->messagesBtn()->click();
        ASSERT_TRUE(peer->waitConnected());
        for (const auto &[reply, command] : {std::pair<QByteArray, QByteArray>{"+OK ready\r\n", "USER vuz"},
                                             {"+OK\r\n", "PASS (the password)"},
                                             {"+OK\r\n", "STAT"},
                                             {"+OK 2 160\r\n", "LIST"},
                                             {"+OK\r\n1 80\r\n2 80\r\n.\r\n", "RETR 1"},
                                             {kFirst, "RETR 2"}}) {
            peer->send(reply);
            ASSERT_EQ(peer->nextLine(), command);
        }
        ASSERT_EQ(fetchedSubjects(mailMethods::messages), QStringList{"Printer jam:PC-7"});
    }

    // The server goes on as the user looks at a question: the second request, then its agreement to every
    // DELE and to QUIT. What the client sent meanwhile.
    QList<QByteArray> serverGoesOn()
    {
        peer->send(kSecond);
        QList<QByteArray> sent;
        for (QByteArray line = peer->nextLine(300); line != "(nothing)"; line = peer->nextLine(300)) {
            sent << line;
            peer->send("+OK\r\n");
        }
        return sent;
    }

    enum class Command { fileNew, fileOpen, fileClose, quit, linkDoubleClick };
    // The command as the user gives it; the user answers the new-map dialog and the file chooser.
    void run(Command command)
    {
        switch (command) {
        case Command::fileNew:
            w->_FileNew_Action();
            if (ui.calls.endsWith("showNewDocumentWnd"))
                makeNewMap("8", "8", NewMapOrigin::newMapDialog); // the dialog's OK
            break;
        case Command::fileOpen:
            ui.fileAnswers = {mapB};
            w->_FileOpen_Action();
            break;
        case Command::fileClose:
            w->_FileClose_Action();
            break;
        case Command::quit:
            App()->quitApplication();
            break;
        case Command::linkDoubleClick:
            w->infoTabs()->setValue(0);
            QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(110, 110));
            now += 50;
            QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(110, 110));
            QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(110, 110));
            break;
        }
    }

    // The map file with fetching switched off in it, as a map whose mailbox nobody set up.
    static void noFetching(const QString &path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        MapDocument document = MapReader::read(file.readAll(), cipherKey());
        document.account = {};
        file.resize(0);
        file.write(MapWriter::write(document, cipherKey()));
    }

    // Map Settings' OK with fetching switched on or off, the rest of the map's settings as they are.
    static void applyFetching(bool on)
    {
        mapSettingsWnd *d = mapSettingsWnd::instance();
        d->getMailChk()->setChecked(on);
        d->okBtn()->click();
        flushDeletes();
    }

    // A completion reply that the scripted server takes to its end.
    void replyGoesThrough()
    {
        mailMethods::toUser = QStringLiteral("vud@example.org");
        mailMethods::fromUser = mailMethods::gReplyAddress;
        mailMethods::smtpSubject = QStringLiteral("RE: Printer jam");
        mailMethods::smtpContents = QStringLiteral("Done.");
        w->mailDialogue()->smtpPort = peer->port();
        ASSERT_TRUE(w->mailDialogue()->initializeSMTP());
        ASSERT_TRUE(peer->waitConnected());
        for (const auto &[reply, command] : {std::pair<QByteArray, QByteArray>{"220 hi\r\n", "HELO it"},
                                             {"250 ok\r\n", "MAIL FROM:<it@example.org>"},
                                             {"250 ok\r\n", "RCPT TO:<vud@example.org>"},
                                             {"250 ok\r\n", "DATA"}}) {
            peer->send(reply);
            ASSERT_EQ(peer->nextLine(), command);
        }
        peer->send("354 go on\r\n");
        ASSERT_NE(peer->nextMessage(), "(nothing)");
        peer->send("250 queued\r\n");
        ASSERT_EQ(peer->nextLine(), "QUIT");
        peer->send("221 bye\r\n");
        ASSERT_TRUE(QTest::qWaitFor([] { return !mailMethods::gDialogueRunning; }, 5000));
    }

    std::unique_ptr<ScriptedMailPeer> peer;
    QString mapA, mapB;
};

const QString kPrompt =
    "showMsgDialog:This map has been modified. Would you like to save the changes?||Save|Don't Save|cancel";

TEST_F(MailMapChangeTest, ACommandThatClosesOrReplacesTheMapStopsTheFetchFirstSoTheServerKeepsTheRequests)
{
    const struct {
        Command command;
        MsgDialogButton answer;
    } cases[] = {
        {Command::fileNew, MsgDialogButton::alternate},
        {Command::fileOpen, MsgDialogButton::alternate},
        {Command::fileClose, MsgDialogButton::alternate},
        {Command::quit, MsgDialogButton::alternate},
        {Command::linkDoubleClick, MsgDialogButton::alternate},
        {Command::fileClose, MsgDialogButton::cancel},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.command));
        SCOPED_TRACE(int(c.answer));
        TearDown();
        SetUp();
        fetchTheFirstOfTwo();
        QList<QByteArray> sentUnderThePrompt;
        ui.calls.clear();
        ui.msgDialogAnswers = {c.answer};
        ui.whileMsgDialogOpen = [&] { sentUnderThePrompt = serverGoesOn(); };

        run(c.command);

        ASSERT_FALSE(ui.calls.isEmpty());
        EXPECT_EQ(ui.calls.first(), kPrompt);
        // No DELE, no QUIT: the server still holds both requests.
        EXPECT_EQ(sentUnderThePrompt, QList<QByteArray>());
        EXPECT_TRUE(peer->clientGone());
        EXPECT_FALSE(mailMethods::gDialogueRunning);
        const bool replaced = c.command == Command::fileNew || c.command == Command::fileOpen ||
                              c.command == Command::linkDoubleClick;
        if (replaced) {
            EXPECT_NE(gSaveLocation, mapA);
            EXPECT_EQ(fetchedSubjects(mailMethods::messages), QStringList());
        }
        if (c.answer == MsgDialogButton::cancel) {
            // The map stays, with the request it had fetched, and Get Mail may start again.
            ASSERT_EQ(mainWnd::openInstance(), w);
            EXPECT_EQ(fetchedSubjects(mailMethods::messages), QStringList{"Printer jam:PC-7"});
            EXPECT_EQ(w->messageStatusFld()->text(),
                      "Get Mail was stopped; nothing was deleted on the server.");
            EXPECT_TRUE(w->messagesBtn()->isEnabled());
        }
    }
}

TEST_F(MailMapChangeTest, AMapHandedOverDuringAFetchWaitsForItsEndAndTheRequestsAreSavedWithTheirOwnMap)
{
    gAppOpened = true;
    fetchTheFirstOfTwo();
    ui.msgDialogAnswers = {MsgDialogButton::action};
    App()->Event_OpenDocument(mapB);
    QTest::qWait(50);
    EXPECT_EQ(gSaveLocation, mapA);
    EXPECT_TRUE(ui.calls.isEmpty());

    // The fetch goes on to its end in A.
    peer->send(kSecond);
    for (const char *command : {"DELE 1", "DELE 2", "QUIT"}) {
        EXPECT_EQ(peer->nextLine(), command);
        peer->send("+OK\r\n");
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return gSaveLocation == mapB; }, 5000));

    // A was asked about with both requests in it, and saved with them; B has neither.
    EXPECT_EQ(ui.calls, QStringList{kPrompt});
    QFile saved(mapA);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(fetchedSubjects(MapReader::read(saved.readAll(), cipherKey()).messages),
              (QStringList{"Printer jam:PC-7", "Screen:PC-9"}));
    EXPECT_EQ(fetchedSubjects(mailMethods::messages), QStringList());
}

// One rule sets the get-mail button on every road that can change it: on exactly when the open map's
// fetching is on and no mail dialogue runs.
TEST_F(MailMapChangeTest, GetMailIsOnExactlyWhenTheMapFetchesAndNoDialogueRuns)
{
    const struct {
        const char *road;
        std::function<void()> go;
        bool on;
    } roads[] = {
        {"a fetch ends", [this] { fetchTheFirstOfTwo(), serverGoesOn(); }, true},
        {"a fetch ends after fetching was switched off",
         [this] {
             fetchTheFirstOfTwo();
             applyFetching(false);
             serverGoesOn();
         },
         false},
        {"a fetch fails after fetching was switched off",
         [this] {
             fetchTheFirstOfTwo();
             applyFetching(false);
             peer->send("-ERR gone\r\n");
             ASSERT_TRUE(QTest::qWaitFor([] { return !mailMethods::gDialogueRunning; }, 5000));
         },
         false},
        {"Map Settings' OK while a fetch runs",
         [this] {
             fetchTheFirstOfTwo();
             applyFetching(true);
         },
         false},
        {"a reply ends on a map that does not fetch",
         [this] {
             applyFetching(false);
             replyGoesThrough();
         },
         false},
        {"a reply ends on a map that fetches", [this] { replyGoesThrough(); }, true},
        {"a map that does not fetch read into the window",
         [this] {
             noFetching(mapB);
             w->messagesBtn()->setEnabled(true);
             gDocumentChanged = false;
             run(Command::linkDoubleClick);
             ASSERT_EQ(gSaveLocation, mapB);
             w->infoTabs()->setValue(4);
         },
         false},
        {"a map that fetches read into the window",
         [this] {
             const QString fetching = mapA + QStringLiteral(".fetching.vnt");
             gSaveLocation = fetching;
             ASSERT_TRUE(saveFile());
             w->messagesBtn()->setEnabled(false);
             ASSERT_TRUE(openRoutine(fetching));
             w->infoTabs()->setValue(4);
         },
         true},
        {"a map handed over after a fetch",
         [this] {
             noFetching(mapB);
             gAppOpened = true;
             fetchTheFirstOfTwo();
             ui.msgDialogAnswers = {MsgDialogButton::alternate};
             App()->Event_OpenDocument(mapB);
             QTest::qWait(50);
             serverGoesOn();
             ASSERT_TRUE(QTest::qWaitFor([this] { return gSaveLocation == mapB; }, 5000));
             w->infoTabs()->setValue(4);
         },
         false},
        {"a new map",
         [this] {
             gDocumentChanged = false;
             run(Command::fileNew);
             w = mainWnd::openInstance();
             w->infoTabs()->setValue(4);
         },
         false},
        {"the Messages tab shown on a map that does not fetch",
         [this] {
             mailMethods::gGetMessages = false;
             w->messagesBtn()->setEnabled(true);
             w->infoTabs()->setValue(0);
             w->infoTabs()->setValue(4);
         },
         false},
    };
    for (const auto &r : roads) {
        SCOPED_TRACE(r.road);
        TearDown();
        SetUp();
        r.go();
        ASSERT_TRUE(w = mainWnd::openInstance());
        EXPECT_EQ(w->messagesBtn()->isEnabled(), r.on);
        EXPECT_EQ(w->messagesBtn()->isEnabled(), mailMethods::getMailAllowed());
    }
}

// A command that closes or replaces the map stops a completion reply before the server took its message,
// and says so in a message that stays until it is read, naming the request, before it asks whether to save:
// the status of the Messages tab would go with the map. A reply the server took is no news.
TEST_F(MailMapChangeTest, AReplyCutOffByAMapChangeIsToldInAMessageNamingTheRequest)
{
    const QString told =
        "messageBox:The reply to the request \"Printer jam\" from vud@example.org was stopped "
        "before the mail server took it; it may not have been sent. The request stays marked "
        "completed.";
    const struct {
        Command command;
        int stages; // of the reply's exchange that went through before the command
        bool tellsOfIt;
    } cases[] = {
        {Command::fileNew, 4, true},
        {Command::fileOpen, 1, true},
        {Command::fileClose, 5, true},
        {Command::quit, 0, true},
        {Command::linkDoubleClick, 4, true},
        {Command::fileClose, 6, false}, // the message was taken; only the answer to QUIT was missing
    };
    const QList<std::pair<QByteArray, QByteArray>> exchange = {{"220 hi\r\n", "HELO it"},
                                                               {"250 ok\r\n", "MAIL FROM:<it@example.org>"},
                                                               {"250 ok\r\n", "RCPT TO:<vud@example.org>"},
                                                               {"250 ok\r\n", "DATA"},
                                                               {"354 go on\r\n", "(message)"},
                                                               {"250 queued\r\n", "QUIT"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.command));
        SCOPED_TRACE(c.stages);
        TearDown();
        SetUp();
        mailMethods::messages.clear();
        mailMethods::saveMail(
            QByteArrayView("+OK\r\nFrom: Vud <vud@example.org>\r\nSubject: Printer jam:PC-7\r\n"
                           "\r\nStuck.\r\n.\r\n"));
        w->displayMessages();
        w->messagesLst()->setCurrentItem(w->messagesLst()->topLevelItem(0));
        w->mailDialogue()->smtpPort = peer->port();
        ui.singleInputAnswers = {"Ada"};
        w->completeMessageBtn()->click();
        ASSERT_TRUE(mailMethods::gDialogueRunning);
        ASSERT_TRUE(peer->waitConnected());
        for (int i = 0; i < c.stages; ++i) {
            peer->send(exchange[i].first);
            if (exchange[i].second == "(message)")
                ASSERT_NE(peer->nextMessage(), "(nothing)");
            else
                ASSERT_EQ(peer->nextLine(), exchange[i].second);
        }
        ui.calls.clear();
        ui.fileAnswers = {mapB};
        ui.msgDialogAnswers = {MsgDialogButton::alternate};

        run(c.command);

        EXPECT_FALSE(mailMethods::gDialogueRunning);
        EXPECT_TRUE(peer->clientGone());
        ASSERT_FALSE(ui.calls.isEmpty());
        if (c.tellsOfIt) {
            ASSERT_GE(ui.calls.size(), 2);
            EXPECT_EQ(ui.calls[0], told);
            EXPECT_EQ(ui.calls[1], kPrompt);
        } else {
            EXPECT_EQ(ui.calls[0], kPrompt);
            EXPECT_FALSE(ui.calls.contains(told));
        }
    }
}

} // namespace
