// Fetched messages cut into requests, folded headers, the address a reply goes to, and the reply as it
// goes on the wire.

#include "document/randomsource.h"
#include "mailbox/mailmethods.h"
#include "qtprinters.h"
#include "scopedtranslator.h"
#include "scriptedmailpeer.h"

#include <QDateTime>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace
{

using namespace mailMethods;

class MailParsingTest : public ::testing::Test
{
  protected:
    void SetUp() override { resetMailbox(); }
    void TearDown() override
    {
        resetMailbox();
        globalCode::setRandomSource(nullptr);
    }
};

TEST_F(MailParsingTest, ARetrReplyIsCutIntoHeaderBlockAndBody)
{
    const struct {
        const char *reply;
        const char *headers;
        const char *contents;
    } cases[] = {
        {"+OK\r\nFrom: Vuz\r\nSubject: Printer jam:PC-7\r\n\r\nPaper stuck.\r\n.\r\n",
         "+OK\rFrom: Vuz\rSubject: Printer jam:PC-7", "Paper stuck."},
        {"+OK\r\nFrom: Vuz\r\n\r\na\r\nb\r\n.\r\n", "+OK\rFrom: Vuz", "a\rb"},
        {"+OK\r\nFrom: Vuz\r\n\r\n.\r\n", "+OK\rFrom: Vuz", ""},
        // Dot-stuffing undone on every line after the status line.
        {"+OK\r\nFrom: Vuz\r\n\r\n..x\r\n...\r\n..\r\n.\r\n", "+OK\rFrom: Vuz", ".x\r..\r."},
        // No blank line: all headers, no body.
        {"+OK\r\nFrom: Vuz\r\nSubject: s:PC-1\r\n.\r\n", "+OK\rFrom: Vuz\rSubject: s:PC-1", ""},
        {"+OK\r\n.\r\n", "+OK", ""},
        // Folded lines joined; bare CR and LF kept; an empty line inside the body kept.
        {"+OK\r\nSubject: a\r\n\tb\r\nX: 1\r\n   2\r\n\r\nx\ry\nz\r\n\r\nend\r\n.\r\n",
         "+OK\rSubject: a b\rX: 1   2", "x\ry\nz\r\rend"},
        // Only the first blank line ends the headers.
        {"+OK\r\nA: 1\r\n\r\nB: 2\r\n\r\nc\r\n.\r\n", "+OK\rA: 1", "B: 2\r\rc"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reply);
        messages.clear();
        saveMail(QString::fromUtf8(c.reply));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0]->headers, QString::fromUtf8(c.headers));
        EXPECT_EQ(messages[0]->contents, QString::fromUtf8(c.contents));
        EXPECT_TRUE(messages[0]->newMessage);
        EXPECT_TRUE(messages[0]->completedDate.isEmpty() && messages[0]->completedBy.isEmpty());
    }
}

TEST_F(MailParsingTest, EachSavedMessageIsANewRecordWithARandomId)
{
    double next = 0.25;
    globalCode::setRandomSource([&] { return std::exchange(next, 0.5); });
    saveMail(QStringLiteral("+OK\r\nA: 1\r\n\r\nx\r\n.\r\n"));
    saveMail(QStringLiteral("+OK\r\nA: 1\r\n\r\nx\r\n.\r\n"));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0]->id, "250000000");
    EXPECT_EQ(messages[1]->id, "500000000");
    EXPECT_EQ(messages[0]->headers, messages[1]->headers);
}

TEST_F(MailParsingTest, FoldedHeadersReadBackAsOneValue)
{
    const struct {
        const char *block;
        const char *unfolded;
        const char *subject;
    } cases[] = {
        {"Subject: Printer\r\n\tjam:PC-7", "Subject: Printer jam:PC-7", "Printer jam:PC-7"},
        {"Subject: Printer\r\n   jam:PC-7", "Subject: Printer   jam:PC-7", "Printer   jam:PC-7"},
        {"From: a\r\nSubject: x", "From: a\rSubject: x", "x"},
        {"Subject:\r\n\tlate", "Subject: late", "late"},
        {"Subject: x\r\n\r\n\tnot folded", "Subject: x\r not folded", "x"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.block);
        const QString unfolded = unfold(QString::fromUtf8(c.block));
        EXPECT_EQ(unfolded, QString::fromUtf8(c.unfolded));
        EXPECT_EQ(getHeaderField(unfolded, u"subject"), QString::fromUtf8(c.subject));
    }
}

TEST_F(MailParsingTest, AReplyGoesToTheAddressInAngleBracketsOrToABareAddress)
{
    const struct {
        const char *from;
        const char *recipient;
        bool sendable;
    } cases[] = {
        {"Vud Odu <vud@example.org>", "vud@example.org", true},
        {"vud@example.org", "vud@example.org", true},
        {"  vud@example.org  ", "vud@example.org", true},
        {"Vud <vud@example.org", "vud@example.org", true},
        {"Vud <vud@example.org <x@y.org>", "vud@example.org ", false},
        {"", "", false},
        {"Vud Odu", "Vud Odu", false},
        {"<>", "", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.from);
        const QString recipient = replyRecipient(QString::fromUtf8(c.from));
        EXPECT_EQ(recipient, QString::fromUtf8(c.recipient));
        EXPECT_EQ(isSingleAddress(recipient), c.sendable);
    }
}

TEST_F(MailParsingTest, ARecipientIsOneAddress)
{
    const struct {
        QString address;
        bool single;
    } cases[] = {
        {"vud@example.org", true},
        {"v.u-d+x@mail.example.org", true},
        {QString(242, u'v') + "@example.org", true}, // 254 characters
        {QString(243, u'v') + "@example.org", false},
        {"vud@", false},
        {"@example.org", false},
        {"vud", false},
        {"a@b@example.org", false},
        {"vud @example.org", false},
        {"vud@example.org\r\nRCPT TO:<x@y.org>", false},
        {"vud@exa\tmple.org", false},
        {"<vud@example.org>", false},
        {"vud@example.org" + QString(QChar(0x7F)), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        EXPECT_EQ(isSingleAddress(c.address), c.single);
    }
}

TEST_F(MailParsingTest, TheReplyOnTheWireHasCrLfLineEndsDotStuffingAndItsHeaders)
{
    const QDateTime date(QDate(2010, 1, 5), QTime(9, 3, 7), QTimeZone(-5 * 3600));
    const struct {
        QString subject;
        QString contents;
        QByteArray subjectLine;
        QByteArray extraHeaders;
        QByteArray body;
    } cases[] = {
        {"RE: Printer jam", "Done.\r\n\r\nOriginal Request:\r\n.paper\rstuck\n.",
         "Subject: RE: Printer jam\r\n", "", "Done.\r\n\r\nOriginal Request:\r\n..paper\r\nstuck\r\n..\r\n"},
        {"RE: two\r\nBcc: x@y.org", ".", "Subject: RE: twoBcc: x@y.org\r\n", "", "..\r\n"},
        {"RE: x", "", "Subject: RE: x\r\n", "", "\r\n"},
        {"RE: Drucker läuft", "Grüße", "Subject: =?UTF-8?B?UkU6IERydWNrZXIgbMOkdWZ0?=\r\n",
         "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: "
         "8bit\r\n",
         "Gr\xC3\xBC\xC3\x9F"
         "e\r\n"},
        {"RE: " + QString(30, QChar(0x00E4)), "x",
         "Subject: =?UTF-8?B?UkU6IMOkw6TDpMOkw6TDpMOkw6TDpMOkw6TDpMOkw6TDpMOkw6TDpMOkw6Q=?=\r\n"
         " =?UTF-8?B?w6TDpMOkw6TDpMOkw6TDpMOkw6Q=?=\r\n",
         "", "x\r\n"},
    };
    // The header label is the protocol's, whatever the interface language says.
    ScopedTranslator german([](const QString &key) {
        return key == u"localization.kMainMessageComm15" ? QStringLiteral("Betreff: ") : QString();
    });
    for (const auto &c : cases) {
        SCOPED_TRACE(c.subject.toStdString());
        const QByteArray wire =
            replyMessage(QStringLiteral("help@example.org"), QStringLiteral("vud@example.org"), c.subject,
                         c.contents, date, QStringLiteral("<1.2@example.org>"));
        EXPECT_EQ(wire, "From: help@example.org\r\nTo: vud@example.org\r\n" + c.subjectLine +
                            "Date: Tue, 5 Jan 2010 09:03:07 -0500\r\nMessage-ID: <1.2@example.org>\r\n" +
                            c.extraHeaders + "\r\n" + c.body + ".\r\n");
    }
}

} // namespace
