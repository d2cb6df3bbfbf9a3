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

TEST(MessageListTest, ACellIsOneLineByTheSharedRuleWithEveryOtherControlCharacterABlank)
{
    const QString text = QStringLiteral("a\r\nb\tc") + QChar(0x01) + u'd' + QChar(0x7F) + u'e' +
                         QChar(0x2028) + u'f' + QChar(0x85) + QStringLiteral("g\r\r\n");
    EXPECT_EQ(MessageList::oneLine(text), "a b c d e f g  ");
}

// A cell shows at most the first 1,000 characters of its text, on one line, however long the header:
// the list lays out a cell's whole text each time it paints it. The filter still searches all of it.
TEST(MessageListTest, ACellShowsAtMostAThousandCharactersOfOneLine)
{
    const QString lines = QStringLiteral("Jam\tnow\n").repeated(2000); // 16,000 characters
    const QString shown = "  " + MessageList::oneLine(lines.left(1000));
    // A character of two UTF-16 units at the cut is left out whole.
    const QString faces = QString(999, u'x') + QStringLiteral("\U0001F5A8").repeated(10);
    auto message = request("From: " + lines + "\rSubject: " + lines + ":" + faces + ":x\rDate: " + lines +
                           "\rX-Tail: findme");
    message->completedDate = lines;
    message->completedBy = faces;
    MessageList list;
    const QList<MessageList::Row> rows = list.rows({message}, QStringLiteral("FINDME"));
    ASSERT_EQ(rows.size(), 1);
    for (const int column : {MessageList::requestedOnColumn, MessageList::requestedByColumn,
                             MessageList::subjectColumn, MessageList::completedOnColumn}) {
        SCOPED_TRACE(column);
        EXPECT_EQ(rows[0].cells[column], shown);
    }
    for (const int column : {MessageList::requestedForColumn, MessageList::completedByColumn}) {
        SCOPED_TRACE(column);
        EXPECT_EQ(rows[0].cells[column], "  " + QString(999, u'x'));
    }
    // A cell of exactly 1,000 characters shows whole.
    EXPECT_EQ(cellsOf("Subject: " + QString(1000, u'y'))[MessageList::subjectColumn],
              "  " + QString(1000, u'y'));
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

// The filter finds what the case-folded block would hold, without folding a copy of it: characters that
// fold to another (the Kelvin sign to k, the long s to s), letters beyond the first plane, matches across
// the stretches the search passes over at once, at the start and at the very end.
TEST(MessageListTest, TheFilterFindsExactlyWhatTheCaseFoldedBlockHolds)
{
    const QString filler = QString(61, u'x');
    const QStringList texts = {
        u"Subject: \u212Aelvin"_qs,
        u"Subject: Ma\u017Fs"_qs,
        u"Subject: \U00010400\U00010428 desk"_qs, // a Deseret capital and small letter
        "Subject: " + filler + "PrInTeR",         // across the 64th unit
        "Printer" + filler + filler + "JAM",
        u"\u0398\u03D1\u03F4\u03B8 \u0399\u0345\u1FBE"_qs,          // theta and iota in every form
        QStringLiteral("a") + QChar(0xD800) + u'b' + QChar(0xDC00), // lone halves
        QString(),
    };
    const QStringList filters = {
        "k",
        "KELVIN",
        u"\u212A"_qs,
        "s",
        "mass",
        u"MA\u017F"_qs,
        u"\U00010428\U00010400"_qs,
        "desk",
        "printer",
        "xP",
        "rjam",
        "jam",
        "jamx",
        u"\u03B8\u03B8\u03B8\u03B8"_qs,
        u"\u03B9\u03B9\u03B9"_qs,
        "a",
        "b",
        "subject:",
        "x",
        u"\u00DF"_qs,
    };
    for (const QString &text : texts)
        for (const QString &filter : filters) {
            SCOPED_TRACE((text.left(20) + " / " + filter).toStdString());
            MessageList list;
            const bool listed = list.rows({request(text)}, filter).size() == 1;
            EXPECT_EQ(listed, text.toCaseFolded().contains(filter.toCaseFolded()));
        }
    // Both ways round: the filter's case does not matter either.
    MessageList list;
    EXPECT_EQ(list.rows({request(u"Subject: \u212Aelvin"_qs)}, "kelvin").size(), 1);
    EXPECT_EQ(list.rows({request("Subject: Kelvin")}, u"\u212Aelvin"_qs).size(), 1);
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
