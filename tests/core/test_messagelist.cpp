// The Messages tab's rows worked out from the requests: their cells and pictures, and the filter.

#include "mailbox/mailmethods.h"
#include "mailbox/messagelist.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

namespace
{

MessageRef request(const QString &headers, const QString &id = QStringLiteral("7"))
{
    auto message = std::make_shared<messageTemplate>();
    message->headers = headers;
    message->id = id;
    return message;
}

QStringList cellsOf(const QString &headers)
{
    MessageList list;
    const QList<MessageList::Row> rows = list.rows({request(headers)}, QString());
    return rows.size() == 1 ? QStringList(rows[0].cells.begin(), rows[0].cells.end()) : QStringList();
}

TEST(MessageListTest, TheCellsComeFromTheDateFromAndSubjectHeaders)
{
    const struct {
        const char *headers;
        const char *requestedOn, *requestedBy, *requestedFor, *subject;
    } cases[] = {
        {"+OK\rFrom: Vud Odu <vud@example.org>\rSubject: Printer jam:PC-7\r"
         "Date: Mon, 2 Apr 2007 10:20:30 +0200",
         "  04/02/2007", "  Vud Odu ", "  PC-7", "  Printer jam"},
        // The day as the sender wrote it, whatever zone this machine is in.
        {"Date: Sun, 31 Dec 2006 23:59:59 -1100\rFrom: ops@example.org\rSubject: Screen", "  12/31/2006",
         "  ops@example.org", "  ", "  Screen"},
        // A date that does not read as one shows as it came; fields past the second colon are dropped.
        {"Date: sometime 04/02/2007\rSubject: a:PC-1:extra\rFrom: <x@y>", "  sometime 04/02/2007", "  ",
         "  PC-1", "  a"},
        {"Subject: :PC-2", "  ", "  ", "  PC-2", "  "},
        // Nothing but the status line: two blanks alone in every header's cell.
        {"+OK 120 octets", "  ", "  ", "  ", "  "},
        // Line ends and control characters in a header show as blanks, markup as the text it is.
        {"From: Vud\x01\x7f <v@x>\rSubject: <b>Jam</b>\tnow\x1b[31m:PC\xe2\x80\xa8"
         "7",
         "  ", "  Vud   ", "  PC 7", "  <b>Jam</b> now [31m"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.headers);
        const QStringList cells = cellsOf(QString::fromUtf8(c.headers));
        ASSERT_EQ(cells.size(), MessageList::columnCount);
        EXPECT_EQ(cells[MessageList::pictureColumn], "");
        EXPECT_EQ(cells[MessageList::requestedOnColumn], QString::fromUtf8(c.requestedOn));
        EXPECT_EQ(cells[MessageList::idColumn], "7");
        EXPECT_EQ(cells[MessageList::requestedByColumn], QString::fromUtf8(c.requestedBy));
        EXPECT_EQ(cells[MessageList::requestedForColumn], QString::fromUtf8(c.requestedFor));
        EXPECT_EQ(cells[MessageList::subjectColumn], QString::fromUtf8(c.subject));
    }
}

TEST(MessageListTest, ANewRequestOpenOneAndCompletedOneShowTheirPicturesAndCompletion)
{
    auto fresh = request("Subject: a:PC-1", "1");
    fresh->newMessage = true;
    auto open = request("Subject: b:PC-1", "2");
    auto done = request("Subject: c:PC-1", "3");
    done->newMessage = true; // completed outweighs new
    done->completedDate = "01/05/2010";
    done->completedBy = "Ann\rLee";
    MessageList list;
    const QList<MessageList::Row> rows = list.rows({fresh, open, done}, QString());
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].picture, MessageList::Picture::newRequest);
    EXPECT_EQ(rows[1].picture, MessageList::Picture::none);
    EXPECT_EQ(rows[2].picture, MessageList::Picture::completed);
    const auto completion = [&](int r) {
        return QStringList{rows[r].cells[MessageList::completedOnColumn],
                           rows[r].cells[MessageList::completedByColumn]};
    };
    for (int r : {0, 1})
        EXPECT_EQ(completion(r), QStringList({"", ""}));
    EXPECT_EQ(completion(2), QStringList({"  01/05/2010", "  Ann Lee"}));
    EXPECT_EQ(rows[2].message, done);
}

TEST(MessageListTest, TheFilterSearchesTheWholeHeaderBlockWithoutRegardToCase)
{
    const QList<MessageRef> messages = {
        request("+OK\rSubject: Printer jam:PC1\rDate: Mon, 2 Apr 2007 10:20:30 +0200", "a"),
        request("+OK\rSubject: Screen:PC10", "b"),
        request("+OK\rSubject: Mouse:PC2\rX-Seen-On: pc1 desk", "c"),
        request(QString::fromUtf8("+OK\rSubject: Keyboard:PC3\rFrom: \xc3\x89MILE <s@x>"), "d"),
    };
    messages[3]->contents = QStringLiteral("PC1 is broken too"); // the body is not searched
    const struct {
        const char *filter;
        const char *listed;
    } cases[] = {
        {"", "abcd"},       {"pc1", "abc"},        // PC1, PC10 and a header that holds pc1 elsewhere
        {"PC10", "b"},      {"ok", "abcd"},        // the status line heads every fetched block
        {"04/02/2007", ""},                        // the date as the list shows it is not in the headers
        {"2 apr", "a"},     {"\xc3\xa9mile", "d"}, // beyond ASCII too
        {"broken", ""},     {"subject: m", "c"},
    };
    MessageList list;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.filter);
        QString listed;
        for (const MessageList::Row &row : list.rows(messages, QString::fromUtf8(c.filter)))
            listed += row.cells[MessageList::idColumn];
        EXPECT_EQ(listed, QString::fromUtf8(c.listed));
    }
    EXPECT_TRUE(list.rows({}, QStringLiteral("pc1")).isEmpty());
    EXPECT_TRUE(list.rows({}, QString()).isEmpty());
}

TEST(MessageListTest, EachHeaderBlockIsWorkedOutOnceUntilItChanges)
{
    QList<MessageRef> messages = {request("Subject: a:PC1", "1"), request("Subject: b:PC2", "2"),
                                  request("Subject: c:PC3", "3")};
    MessageList list;
    for (const char *filter : {"", "p", "pc", "pc1", "pc", ""})
        list.rows(messages, QString::fromUtf8(filter));
    EXPECT_EQ(list.blocksParsed(), 3);

    // A changed block, and a request put where a removed one was, are worked out anew.
    messages[1]->headers = QStringLiteral("Subject: changed:PC9");
    messages[2] = request("Subject: c:PC3", "3");
    const QList<MessageList::Row> rows = list.rows(messages, QStringLiteral("pc9"));
    EXPECT_EQ(list.blocksParsed(), 5);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].cells[MessageList::subjectColumn], "  changed");
}

} // namespace
