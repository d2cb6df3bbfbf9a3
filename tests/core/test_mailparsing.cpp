// Fetched messages cut into requests, folded headers, the address a reply goes to, and the reply as it
// goes on the wire.

#include "document/randomsource.h"
#include "mailbox/mailmethods.h"
#include "mailbox/messagelist.h"
#include "mailbox/requestcompletion.h"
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

// The bytes of a fetched message are read in the charset its Content-Type names, else as UTF-8 when they
// are valid UTF-8, else as Latin-1: the header block and the body each keep every character that came,
// and no byte becomes a replacement mark.
TEST_F(MailParsingTest, AFetchedMessageIsReadInItsCharsetAndKeepsEveryByte)
{
    const QString grusse = QStringLiteral("Gr\u00FC\u00DFe aus K\u00F6ln.");
    const struct {
        const char *name;
        QByteArray headers; // after the status line, each ended by CR LF
        QByteArray body;
        QString subject;
        QString contents;
        QByteArray status = "+OK"; // the server's, before the message
        QString statusRead = "+OK";
    } cases[] = {
        {"ISO-8859-1 named",
         "Content-Type: text/plain; charset=ISO-8859-1\r\nSubject: Gr\xFC\xDF"
         "e:PC-7\r\n",
         "Gr\xFC\xDF"
         "e aus K\xF6ln.\r\n",
         u"Gr\u00FC\u00DF"
         "e:PC-7"_qs,
         grusse},
        // Named, the charset wins over bytes that would also read as UTF-8.
        {"ISO-8859-1 named, UTF-8-looking bytes", "Content-Type: text/plain; charset=iso-8859-1\r\n",
         "\xC3\xBC\r\n", "", u"\u00C3\u00BC"_qs},
        {"windows-1252 named",
         "Subject: \x93Jam\x94:PC-7\r\nContent-Type: text/plain; charset=windows-1252\r\n",
         "\x80 5 \x96 K\xF6ln\r\n", u"\u201CJam\u201D:PC-7"_qs, u"\u20AC 5 \u2013 K\u00F6ln"_qs},
        {"UTF-8 named",
         "Content-Type: text/plain; charset=UTF-8\r\nSubject: Gr\xC3\xBC\xC3\x9F"
         "e\r\n",
         "Gr\xC3\xBC\xC3\x9F"
         "e aus K\xC3\xB6ln.\r\n",
         u"Gr\u00FC\u00DF"
         "e"_qs,
         grusse},
        {"none named, valid UTF-8", "Subject: K\xC3\xB6ln \xE2\x82\xAC\r\n", "\xF0\x9F\x96\xA8 jam\r\n",
         u"K\u00F6ln \u20AC"_qs, u"\U0001F5A8 jam"_qs},
        {"none named, invalid UTF-8: Latin-1",
         "Subject: Gr\xFC\xDF"
         "e\r\n",
         "Gr\xFC\xDF"
         "e aus K\xF6ln.\r\n",
         u"Gr\u00FC\u00DF"
         "e"_qs,
         grusse},
        // A UTF-8 sequence cut at the end is no UTF-8.
        {"none named, cut UTF-8: Latin-1", "", "K\xC3\r\n", "", u"K\u00C3"_qs},
        {"UTF-8 named, invalid bytes: Latin-1", "Content-Type: text/plain; charset=utf-8\r\n",
         "Gr\xFC\xDF"
         "e aus K\xF6ln.\r\n",
         "", grusse},
        {"unknown name, Latin-1 bytes", "Content-Type: text/plain; charset=x-vantor-unknown\r\n",
         "K\xF6ln\r\n", "", u"K\u00F6ln"_qs},
        {"unknown name, UTF-8 bytes", "Content-Type: text/plain; charset=x-vantor-unknown\r\n",
         "K\xC3\xB6ln\r\n", "", u"K\u00F6ln"_qs},
        // A charset whose ASCII is not ASCII cannot be the charset of lines ended by CR LF bytes.
        {"UTF-16 named: not taken", "Content-Type: text/plain; charset=UTF-16\r\n", "K\xF6ln\r\n", "",
         u"K\u00F6ln"_qs},
        {"quoted parameter", "Content-Type: text/plain; charset=\"windows-1252\"; format=flowed\r\n",
         "\x80\r\n", "", u"\u20AC"_qs},
        {"case of name, parameter and value", "CONTENT-TYPE: TEXT/PLAIN; CHARSET=WINDOWS-1252\r\n",
         "\x80\r\n", "", u"\u20AC"_qs},
        {"folded, among other parameters, with a comment",
         "content-type: text/plain; format=flowed;\r\n\tCharset = windows-1252 (Western); delsp=yes\r\n",
         "\x80\r\n", "", u"\u20AC"_qs},
        // Bytes that are all ASCII still read in the charset named: this one gives escape sequences a
        // meaning.
        {"ISO-2022-JP named, seven-bit bytes", "Content-Type: text/plain; charset=ISO-2022-JP\r\n",
         "\x1b$B$3$s$K$A$O\x1b(B\r\n", "", u"\u3053\u3093\u306B\u3061\u306F"_qs},
        // A parameter that only ends in "charset" is another parameter.
        {"other parameter", "Content-Type: text/plain; x-charset=windows-1252\r\n", "\x80\r\n", "",
         u"\u0080"_qs},
        // Encoded words stay as they were sent, as every header does; the raw bytes around them are read in
        // the charset.
        {"encoded word kept",
         "Content-Type: text/plain; charset=ISO-8859-1\r\n"
         "Subject: =?ISO-8859-1?Q?Gr=FC=DFe?= \xFC:PC-7\r\n",
         "x\r\n", u"=?ISO-8859-1?Q?Gr=FC=DFe?= \u00FC:PC-7"_qs, u"x"_qs},
        // The status line is the server's: its bytes decide nothing of the message's, nor the message's of
        // it, and it stays the block's one first line.
        {"a Latin-1 status line before UTF-8 headers", "Subject: Drucker f\xC3\xBCr B\xC3\xBCro:PC-7\r\n",
         "B\xC3\xBCro\r\n", u"Drucker f\u00FCr B\u00FCro:PC-7"_qs, u"B\u00FCro"_qs,
         "+OK Nachricht f\xFCr Sie", u"+OK Nachricht f\u00FCr Sie"_qs},
        {"a UTF-8 status line before Latin-1 headers", "Subject: B\xFCro:PC-7\r\n", "x\r\n",
         u"B\u00FCro:PC-7"_qs, "x", "+OK f\xC3\xBCr Sie", u"+OK f\u00FCr Sie"_qs},
        {"a status line naming a charset", "Subject: B\xC3\xBCro:PC-7\r\n", "x\r\n", u"B\u00FCro:PC-7"_qs,
         "x", "+OK Content-Type: text/plain; charset=ISO-8859-1",
         "+OK Content-Type: text/plain; charset=ISO-8859-1"},
        {"a status line with a CR", "Subject: Jam:PC-7\r\n", "x\r\n", "Jam:PC-7", "x", "+OK 9\rSubject: x",
         "+OK 9 Subject: x"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        saveMail(QByteArrayView(c.status + "\r\n" + c.headers + "\r\n" + c.body + ".\r\n"));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0]->headers.section(u'\r', 0, 0), c.statusRead);
        EXPECT_EQ(getHeaderField(messages[0]->headers, u"Subject"), c.subject);
        EXPECT_EQ(messages[0]->contents, c.contents);
        EXPECT_FALSE(messages[0]->headers.contains(QChar::ReplacementCharacter));
        EXPECT_FALSE(messages[0]->contents.contains(QChar::ReplacementCharacter));
    }
}

// The Subject cell, the text and the reply's quoted request of a Latin-1 message show what was sent.
TEST_F(MailParsingTest, ALatin1RequestShowsAndIsQuotedWithItsCharacters)
{
    gReplyAddress = QStringLiteral("help@example.org");
    saveMail(QByteArrayView("+OK\r\nFrom: Vud <vud@example.org>\r\nSubject: Gr\xFC\xDF"
                            "e:PC-7\r\n"
                            "Content-Type: text/plain; charset=ISO-8859-1\r\n\r\nGr\xFC\xDF"
                            "e aus K\xF6ln.\r\n.\r\n"));
    ASSERT_EQ(messages.size(), 1);
    MessageList list;
    const QList<MessageList::Row> rows = list.rows(messages, QString());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].cells[MessageList::subjectColumn], u"  Gr\u00FC\u00DF"
                                                         "e"_qs);
    EXPECT_EQ(messages[0]->contents, u"Gr\u00FC\u00DF"
                                     "e aus K\u00F6ln."_qs);

    ASSERT_TRUE(
        stampAndCompose({messages[0]->id, "04/02/2007", rows[0].cells[MessageList::subjectColumn].trimmed()},
                        QStringLiteral("Ann"), QDate(2010, 1, 5)));
    EXPECT_TRUE(smtpContents.endsWith(u"\r\nGr\u00FC\u00DF"
                                      "e aus K\u00F6ln."_qs))
        << smtpContents.toStdString();
    const QByteArray wire = replyMessage(fromUser, toUser, smtpSubject, smtpContents,
                                         QDateTime(QDate(2010, 1, 5), QTime(9, 0), QTimeZone::utc()),
                                         QStringLiteral("<1@example.org>"));
    EXPECT_TRUE(wire.contains("\r\nGr\xC3\xBC\xC3\x9F"
                              "e aus K\xC3\xB6ln.\r\n.\r\n"))
        << wire.toStdString();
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
