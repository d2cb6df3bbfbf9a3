// The fetch from a real POP3 server and the reply through a real SMTP server, both on loopback, started
// by start.sh. A test that finds no server fails.

#include "document/globalcode.h"
#include "document/mapfile.h"
#include "mailbox/maildialogue.h"
#include "mailbox/mailmethods.h"
#include "mailbox/requestcompletion.h"
#include "qtprinters.h"
#include "realpeers.h"
#include "recordingview.h"
#include "scriptedmailpeer.h"
#include "scriptedmailview.h"

#include <QDir>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimeZone>
#include <algorithm>
#include <gtest/gtest.h>

namespace
{

using namespace mailMethods;

class RealPeersTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        peers = realPeers();
        ASSERT_FALSE(peers.isEmpty())
            << "no mail servers: run start.sh and set VANTOR_MAIL_PEERS to its env file";
        globalCode::resetDocument();
        resetMailbox();
        view.dialogue = &dialogue;
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] { dialogue.dataAvailable(); });
        QObject::connect(&socket, &QTcpSocket::errorOccurred, [this] { dialogue.socketError(); });
        gServer = gSMTP = QStringLiteral("127.0.0.1");
        gLogin = peers.value("VANTOR_POP3_USER");
        gPassword = peers.value("VANTOR_POP3_PASSWORD");
        dialogue.pop3Port = peers.value("VANTOR_POP3_PORT").toUShort();
        dialogue.smtpPort = peers.value("VANTOR_SMTP_PORT").toUShort();
        maildir.setPath(peers.value("VANTOR_POP3_MAILDIR"));
    }
    void TearDown() override
    {
        socket.abort();
        globalCode::resetDocument();
        resetMailbox();
    }

    // Puts a message into the mailbox as a mail delivery would.
    void deliver(const QString &name, const QByteArray &message)
    {
        QFile file(maildir.filePath("new/" + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(message);
    }
    int messagesOnServer() const
    {
        return int(QDir(maildir.filePath("new")).entryList(QDir::Files).size() +
                   QDir(maildir.filePath("cur")).entryList(QDir::Files).size());
    }
    bool ended()
    {
        return waitUntil([this] { return !dialogue.running(); }, 30000);
    }

    QHash<QString, QString> peers;
    QDir maildir;
    QTcpSocket socket;
    ScriptedMailView view;
    MailDialogue dialogue{view, socket};
};

TEST_F(RealPeersTest, AFetchBringsTheMailboxIntoTheDocumentAndEmptiesIt)
{
    deliver("1.jam", "From: Vud Odu <vud@example.org>\r\nSubject: Printer jam:PC-7\r\n"
                     "Date: Mon, 2 Apr 2007 10:20:30 +0200\r\n\r\n.dot line\r\nPaper stuck.\r\n");
    deliver("2.screen",
            "From: ops@example.org\r\nSubject: Screen\r\n\tflickers:PC-9\r\n\r\nIt flickers.\r\n");
    deliver("3.done", "From: ops@example.org\r\nSubject: Old:PC-1\r\n\r\n");
    globalCode::items.clear();
    for (const char *title : {"root", "PC-7", "PC-9", "PC-10"}) {
        auto item = std::make_shared<itemTemplate>();
        item->itemTitle = QString::fromUtf8(title);
        globalCode::items << item;
    }

    dialogue.getMailAction();
    ASSERT_TRUE(ended());
    EXPECT_EQ(view.status, "You have 3 new messages.");
    EXPECT_TRUE(globalCode::gDocumentChanged);
    EXPECT_EQ(messagesOnServer(), 0);

    ASSERT_EQ(messages.size(), 3);
    QHash<QString, MessageRef> bySubject;
    for (const MessageRef &message : messages) {
        EXPECT_TRUE(message->headers.startsWith(u"+OK"));
        EXPECT_TRUE(message->newMessage);
        bySubject.insert(getHeaderField(message->headers, u"Subject"), message);
    }
    ASSERT_TRUE(bySubject.contains("Printer jam:PC-7") && bySubject.contains("Screen flickers:PC-9"));
    EXPECT_EQ(getHeaderField(bySubject["Printer jam:PC-7"]->headers, u"From"), "Vud Odu <vud@example.org>");
    EXPECT_EQ(bySubject["Printer jam:PC-7"]->contents, ".dot line\rPaper stuck.");
    EXPECT_EQ(bySubject["Screen flickers:PC-9"]->contents, "It flickers.");
    EXPECT_EQ(bySubject["Old:PC-1"]->contents, "");

    bySubject["Screen flickers:PC-9"]->completedDate = QStringLiteral("04/03/2007");
    globalCode::updateMessageFlags();
    EXPECT_TRUE(globalCode::items[1]->messages);
    EXPECT_FALSE(globalCode::items[2]->messages); // its request is completed
    EXPECT_FALSE(globalCode::items[3]->messages);

    // Fetching the empty mailbox again brings nothing.
    dialogue.getMailAction();
    ASSERT_TRUE(ended());
    EXPECT_EQ(view.status, "No new messages.");
    EXPECT_EQ(messages.size(), 3);
}

// A real server numbers and deletes as the fetch expects when a fetch takes only part of the mailbox, and
// messages in ISO-8859-1 and UTF-8 keep their characters.
TEST_F(RealPeersTest, AFetchBoundToTwoMessagesLeavesTheThirdForTheNextAndKeepsTheCharacters)
{
    deliver("1.latin1", "From: vud@example.org\r\nSubject: Gr\xFC\xDF"
                        "e:PC-7\r\n"
                        "Content-Type: text/plain; charset=ISO-8859-1\r\n\r\nGr\xFC\xDF"
                        "e aus K\xF6ln.\r\n");
    deliver("2.utf8", "From: vud@example.org\r\nSubject: K\xC3\xB6ln:PC-8\r\n"
                      "Content-Type: text/plain; charset=UTF-8\r\n\r\nK\xC3\xB6ln \xE2\x82\xAC\r\n");
    deliver("3.plain", "From: vud@example.org\r\nSubject: Plain:PC-9\r\n\r\nx\r\n");
    dialogue.maxMessages = 2;
    dialogue.getMailAction();
    ASSERT_TRUE(ended());
    EXPECT_EQ(view.status, "You have 2 new messages; more wait on the server.");
    EXPECT_EQ(messages.size(), 2);
    EXPECT_EQ(messagesOnServer(), 1);

    dialogue.getMailAction();
    ASSERT_TRUE(ended());
    EXPECT_EQ(view.status, "You have 1 new message.");
    EXPECT_EQ(messagesOnServer(), 0);
    QHash<QString, QString> contents;
    for (const MessageRef &message : messages)
        contents.insert(getHeaderField(message->headers, u"Subject"), message->contents);
    EXPECT_EQ(contents, (QHash<QString, QString>{{u"Gr\u00FC\u00DF"
                                                  "e:PC-7"_qs,
                                                  u"Gr\u00FC\u00DF"
                                                  "e aus K\u00F6ln."_qs},
                                                 {u"K\u00F6ln:PC-8"_qs, u"K\u00F6ln \u20AC"_qs},
                                                 {"Plain:PC-9", "x"}}));
}

// A real server goes on past a message listed over the limit, which stays there unretrieved; a fetch cut
// off among its deletions leaves the server's mailbox as it was, and the next fetch deletes what the map
// holds already without storing it again.
TEST_F(RealPeersTest, AnOversizeMessageStaysAndAFetchCutOffBeforeLoggingOffStoresNothingTwice)
{
    deliver("1.jam", "From: vud@example.org\r\nSubject: Printer jam:PC-7\r\n\r\nPaper stuck.\r\n");
    deliver("2.big", "From: vud@example.org\r\nSubject: Big:PC-8\r\n\r\n" + QByteArray(4000, 'x') + "\r\n");
    deliver("3.screen", "From: ops@example.org\r\nSubject: Screen:PC-9\r\n\r\nIt flickers.\r\n");
    dialogue.maxReplyBytes = 2000;

    // The connection is lost as the second DELE goes out: the server never hears QUIT. The server numbers
    // the messages in an order of its own.
    const auto deletions = [this](qsizetype from) {
        return std::count_if(view.statuses.cbegin() + from, view.statuses.cend(), [](const QString &status) {
            return status.startsWith(u"Deleting mail message:");
        });
    };
    view.onStatus = [&](const QString &) {
        if (deletions(0) == 2)
            socket.abort();
    };
    dialogue.getMailAction();
    ASSERT_TRUE(waitUntil([&] { return deletions(0) == 2; }));
    view.onStatus = nullptr;
    view.advance(60000);
    ASSERT_FALSE(dialogue.running());
    EXPECT_EQ(view.status, "Error: Connection Time Out");
    EXPECT_EQ(messages.size(), 2);
    EXPECT_EQ(messagesOnServer(), 3);

    const qsizetype before = view.statuses.size();
    dialogue.getMailAction();
    ASSERT_TRUE(ended());
    EXPECT_EQ(view.status, "No new messages. 1 message larger than 50 MB stays on the server.");
    EXPECT_EQ(deletions(before), 2);
    // The large one was asked for by neither fetch.
    EXPECT_EQ(
        std::count_if(view.statuses.cbegin(), view.statuses.cend(),
                      [](const QString &status) { return status.startsWith(u"Getting mail message:"); }),
        4);
    QStringList subjects;
    for (const MessageRef &message : std::as_const(messages))
        subjects << getHeaderField(message->headers, u"Subject");
    subjects.sort();
    EXPECT_EQ(subjects, QStringList({"Printer jam:PC-7", "Screen:PC-9"}));
    EXPECT_EQ(messagesOnServer(), 1);
    for (const char *folder : {"new", "cur"}) {
        QDir sub(maildir.filePath(folder));
        for (const QString &name : sub.entryList(QDir::Files))
            sub.remove(name);
    }
}

// A real server's messages that share one Message-ID (a device that sends every message with the same
// one) are each a request of their own; only a copy the same in headers and text is stored once. Each is
// deleted on the server.
TEST_F(RealPeersTest, MessagesSharingAMessageIdAreStoredEachUnlessTheyAreTheSame)
{
    const QByteArray first = "From: ups@example.org\r\nMessage-ID: <alert@ups.example.org>\r\n"
                             "Subject: Battery low:UPS-1\r\n\r\nOn battery since 10:02.\r\n";
    const QByteArray second = "From: ups@example.org\r\nMessage-ID: <alert@ups.example.org>\r\n"
                              "Subject: Battery low:UPS-1\r\n\r\nOn battery since 11:40.\r\n";
    // The map holds one more from the same device, fetched before.
    saveMail(QByteArrayView("+OK\r\nFrom: ups@example.org\r\nMessage-ID: <alert@ups.example.org>\r\n"
                            "Subject: Fan failure:UPS-1\r\n\r\nFan 2 stopped.\r\n.\r\n"));
    deliver("1.first", first);
    deliver("2.second", second);
    deliver("3.again", first);

    dialogue.getMailAction();
    ASSERT_TRUE(ended());
    EXPECT_EQ(view.status, "You have 2 new messages.");
    EXPECT_EQ(messagesOnServer(), 0);
    QStringList texts;
    for (const MessageRef &message : std::as_const(messages))
        texts << message->contents;
    texts.sort();
    EXPECT_EQ(texts, QStringList({"Fan 2 stopped.", "On battery since 10:02.", "On battery since 11:40."}));
}

// A real server's message listed over the limit is not asked for at all: it stays there, and the fetch
// takes the others.
TEST_F(RealPeersTest, AMessageListedOverTheLimitIsNotRetrievedAndStaysOnTheServer)
{
    deliver("1.big", "From: vud@example.org\r\nSubject: Scan:PC-8\r\n\r\n" + QByteArray(4000, 'x') + "\r\n");
    deliver("2.jam", "From: vud@example.org\r\nSubject: Printer jam:PC-7\r\n\r\nPaper stuck.\r\n");
    dialogue.maxReplyBytes = 2000;
    dialogue.getMailAction();
    ASSERT_TRUE(ended());
    EXPECT_EQ(view.status, "You have 1 new message. 1 message larger than 50 MB stays on the server.");
    // The server numbers the messages in an order of its own: one of the two was retrieved.
    EXPECT_EQ(view.statuses.filter(QStringLiteral("Getting mail message:")).size(), 1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0]->contents, "Paper stuck.");
    EXPECT_EQ(messagesOnServer(), 1);
    for (const char *folder : {"new", "cur"}) {
        QDir sub(maildir.filePath(folder));
        for (const QString &name : sub.entryList(QDir::Files))
            sub.remove(name);
    }
}

// A real server lists a message without the dots it doubles on the wire: one listed just under the limit
// whose lines begin with dots is stored and deleted like any other, and so is the message behind it.
TEST_F(RealPeersTest, AMessageListedJustUnderTheLimitWithLinesBeginningWithADotIsStoredAndDeleted)
{
    constexpr qsizetype kListed = 52428700; // 100 bytes under 50 MB
    QByteArray scan = "From: scan@example.org\r\nSubject: Scan:PC-8\r\n\r\n";
    scan.reserve(kListed);
    for (int i = 0; i < 2000; ++i)
        scan += ".dot line\r\n";
    const QByteArray line = QByteArray(998, 'x') + "\r\n";
    while (scan.size() + line.size() <= kListed)
        scan += line;
    scan += QByteArray(kListed - scan.size() - 2, 'y') + "\r\n";
    ASSERT_EQ(scan.size(), kListed);
    deliver("1.scan", scan);
    // The server numbers the messages it holds before the next one comes: the large one is message 1.
    {
        QTcpSocket session;
        session.connectToHost(QStringLiteral("127.0.0.1"), dialogue.pop3Port);
        QByteArray said;
        for (const QByteArray &command :
             {QByteArray(), "USER " + gLogin.toUtf8(), "PASS " + gPassword.toUtf8(), QByteArray("QUIT")}) {
            if (!command.isEmpty())
                session.write(command + "\r\n");
            ASSERT_TRUE(waitUntil([&] {
                said += session.readAll();
                return said.endsWith("\r\n");
            }));
            ASSERT_TRUE(said.startsWith("+OK")) << said.toStdString();
            said.clear();
        }
    }
    deliver("2.jam", "From: vud@example.org\r\nSubject: Printer jam:PC-7\r\n\r\nPaper stuck.\r\n");

    dialogue.getMailAction();
    ASSERT_TRUE(waitUntil([this] { return !dialogue.running(); }, 120000));
    EXPECT_EQ(view.status, "You have 2 new messages.");
    EXPECT_TRUE(view.statuses.contains("Deleting mail message: 2 of 2"));
    EXPECT_EQ(messagesOnServer(), 0);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(getHeaderField(messages[0]->headers, u"Subject"), "Scan:PC-8");
    EXPECT_TRUE(messages[0]->contents.startsWith(u".dot line\r.dot line\r"));
    // The message as it was, its line ends made CR: its size less one byte for each line end.
    EXPECT_EQ(messages[0]->contents.size(), kListed - scan.indexOf("\r\n\r\n") - 4 - scan.count("\r\n") + 2);
    EXPECT_EQ(messages[1]->contents, "Paper stuck.");
}

TEST_F(RealPeersTest, AWrongPasswordEndsTheFetchWithTheServersWordsAndKeepsTheMailbox)
{
    deliver("1.kept", "Subject: Kept:PC-1\r\n\r\nx\r\n");
    gPassword += QStringLiteral("-wrong");
    dialogue.initializePOP();
    ASSERT_TRUE(ended());
    EXPECT_TRUE(view.status.startsWith("The mail server reported an error: -ERR"))
        << view.status.toStdString();
    EXPECT_FALSE(view.status.contains(gPassword));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(messagesOnServer(), 1);
    QDir(maildir.filePath("new")).remove("1.kept");
}

TEST_F(RealPeersTest, AReplyReachesTheServerAsComposed)
{
    const QDir received(peers.value("VANTOR_SMTP_DIR"));
    const qsizetype before = received.entryList({"*.eml"}, QDir::Files).size();
    fromUser = QStringLiteral("help@example.org");
    toUser = QStringLiteral("vud@example.org");
    smtpSubject = QStringLiteral("RE: Printer jam");
    smtpContents = QStringLiteral("Done.\r\n\r\nOriginal Request:\r\n================================\r\n"
                                  ".dot line\rPaper stuck.");
    dialogue.now = [] { return QDateTime(QDate(2010, 1, 5), QTime(9, 3, 7), QTimeZone(3600)); };

    ASSERT_TRUE(dialogue.initializeSMTP());
    ASSERT_TRUE(ended());
    EXPECT_EQ(view.status, "Message sent.");

    const QString name = QString::number(before + 1);
    ASSERT_TRUE(waitUntil([&] { return received.exists(name + ".eml"); }));
    QFile envelope(received.filePath(name + ".env"));
    ASSERT_TRUE(envelope.open(QIODevice::ReadOnly));
    EXPECT_EQ(envelope.readAll(), "help@example.org\nvud@example.org\n");
    QFile message(received.filePath(name + ".eml"));
    ASSERT_TRUE(message.open(QIODevice::ReadOnly));
    QByteArray bytes = message.readAll();
    static const QRegularExpression id(QStringLiteral("Message-ID: <[0-9a-f]+\\.[0-9]+@example\\.org>\r\n"));
    const QRegularExpressionMatch found = id.match(QString::fromUtf8(bytes));
    ASSERT_TRUE(found.hasMatch());
    bytes.remove(found.capturedStart(), found.capturedLength());
    EXPECT_EQ(bytes, "From: help@example.org\r\nTo: vud@example.org\r\nSubject: RE: Printer jam\r\n"
                     "Date: Tue, 5 Jan 2010 09:03:07 +0100\r\n\r\n"
                     "Done.\r\n\r\nOriginal Request:\r\n================================\r\n"
                     ".dot line\r\nPaper stuck.\r\n");
}

TEST_F(RealPeersTest, ACompletedRequestsReplyReachesItsSender)
{
    const QDir received(peers.value("VANTOR_SMTP_DIR"));
    const qsizetype before = received.entryList({"*.eml"}, QDir::Files).size();
    deliver("1.jam", "From: Vud Odu <vud@example.org>\r\nSubject: Printer jam:PC-7\r\n"
                     "Date: Mon, 2 Apr 2007 10:20:30 +0200\r\n\r\nPaper stuck.\r\n.dot\r\n");
    dialogue.getMailAction();
    ASSERT_TRUE(ended());
    ASSERT_EQ(messages.size(), 1);

    RecordingUi ui;
    ui.singleInputAnswers = {"Ann"};
    globalCode::setUiServices(&ui);
    gReplyAddress = QStringLiteral("help@example.org");
    dialogue.now = [] { return QDateTime(QDate(2010, 1, 5), QTime(9, 3, 7), QTimeZone(3600)); };
    completeMessageAction(CompletionTarget{messages[0]->id, "04/02/2007", "Printer jam"}, dialogue, view);
    globalCode::setUiServices(nullptr);
    ASSERT_TRUE(ended());
    EXPECT_EQ(view.status, "Message sent.");
    EXPECT_EQ(messages[0]->completedDate, "01/05/2010");

    const QString name = QString::number(before + 1);
    ASSERT_TRUE(waitUntil([&] { return received.exists(name + ".eml"); }));
    QFile envelope(received.filePath(name + ".env"));
    ASSERT_TRUE(envelope.open(QIODevice::ReadOnly));
    EXPECT_EQ(envelope.readAll(), "help@example.org\nvud@example.org\n");
    QFile message(received.filePath(name + ".eml"));
    ASSERT_TRUE(message.open(QIODevice::ReadOnly));
    const QByteArray bytes = message.readAll();
    const qsizetype body = bytes.indexOf("\r\n\r\n");
    ASSERT_GT(body, 0);
    EXPECT_TRUE(bytes.left(body).contains("\r\nSubject: RE: Printer jam\r\n"));
    EXPECT_EQ(bytes.mid(body + 4),
              "The requested item, sent on 04/02/2007, has been completed today (01/05/2010) by Ann.\r\n"
              "\r\nOriginal Request:\r\n================================\r\nPaper stuck.\r\n.dot\r\n");
}

} // namespace
