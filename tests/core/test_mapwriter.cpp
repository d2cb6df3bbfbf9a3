/*
 * Builds a small map in the document globals, writes it with MapWriter::write, and checks the
 * bytes against the map file. The first test compares the whole output with the expanded small-map
 * fixture. The other tests change single globals and records, then check lines by index, reading
 * protected lines back through decryptLine. makeSmallMap must run first, since both the writer and
 * writtenLines read the globals it sets.
 */
#include "document/mapfile.h"
#include "document/mapwriter.h"
#include "document/protectedline.h"
#include "documentfixture.h"
#include "mapfixture.h"

namespace
{

class MapWriterTest : public DocumentTest
{
  protected:
    // The map of the small fixture: one item, one software entry, one own network type.
    void makeSmallMap()
    {
        using namespace globalCode;
        gCurPageWidth = 612;
        gCurPageHeight = 792;
        gGridSize = 36;
        gUseFont = "Arial";
        ggUnit = "inches";
        gViewDrops = gViewLinks = true;
        gDefaultItem = "workstation";
        gWorkstationTypes << "iMac<(*&^&*)>global"; // application-wide: never in a map file
        gNetworkTypes << "Fibre<(*&^&*)><(*&^&*)>255,128,0<(*&^&*)>3"
                      << "Ethernet<(*&^&*)>GLOBAL<(*&^&*)>0,0,0<(*&^&*)>2";
        auto software = std::make_shared<softwareTemplate>();
        software->title = "Word Processor";
        software->version = "3.1";
        software->serialnumber = "WP-1001";
        software->user = "417";
        softwareList << software;
        auto item = std::make_shared<itemTemplate>();
        item->itemParent.clear();
        item->itemID = 417;
        item->itemTitle = "Front Desk";
        item->itemType = "workstation";
        item->itemIcon = "default";
        item->itemXLoc = 100;
        item->itemYLoc = 120;
        item->workstationModel = item->displayModel = item->itemInterface = "Other";
        item->ipAddress = "0.0.0.0";
        items << item;
    }

    // The output ends with a line end, so splitting on '\n' leaves one empty last piece. Once that
    // piece is dropped, lines[i] is the file's line i counting from zero.
    QList<QByteArray> writtenLines() const
    {
        QList<QByteArray> lines =
            MapWriter::write(globalCode::captureDocument(), globalCode::cipherKey()).split('\n');
        lines.removeLast(); // after the last line end
        return lines;
    }
};

TEST_F(MapWriterTest, WritesTheSmallMapLineForLine)
{
    makeSmallMap();
    const QByteArray expected = mapfixture::expand(mapfixture::load("small-map.txt"));
    // Stops here if the fixture did not load, so an empty expectation is never compared.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(MapWriter::write(globalCode::captureDocument(), globalCode::cipherKey()), expected);
}

TEST_F(MapWriterTest, FlagsComeFromTheDocumentAndOptionalLinesFollowTheirValues)
{
    makeSmallMap();
    using namespace globalCode;
    gNodeGrouping = gGridSnapActive = gViewBackgroundImage = true;
    gViewDrops = false;
    gBackgroundImage = path("floor plan.png");
    // These values show that numbers are written as plain decimals, neither rounded nor in
    // exponent form: "1000000" and "0.5".
    gCurPageWidth = 1000000;
    gGridSize = 0.5;

    const auto lines = writtenLines();
    EXPECT_EQ(lines[2], "1000000");
    EXPECT_EQ(lines[6], "0.5");
    // Seven flag lines start at index 23 and are written as capitalised True/False. Message
    // records use lower-case "true" instead (see the message test).
    const QList<QByteArray> flags = lines.mid(23, 7);
    EXPECT_EQ(flags, (QList<QByteArray>{"True", "False", "True", "False", "False", "True", "True"}));
    // The background is stored relative to the application and is protected.
    ASSERT_FALSE(lines[30].isEmpty());
    EXPECT_TRUE(decryptLine(QString::fromLatin1(lines[30])).endsWith("floor plan.png"));
}

TEST_F(MapWriterTest, ItemAndMessageRecords)
{
    makeSmallMap();
    using namespace globalCode;
    // The repeated 34 is kept: the parents line reads back as "12,34,34".
    items[0]->itemParent = {12, 34, 34};
    items[0]->workstationNotes = "line one\rline two" + QStringLiteral(" ^^&&$&&^^ ") + "three";
    items[0]->nonPrinting = true;
    auto second = std::make_shared<itemTemplate>();
    second->itemParent.clear();
    second->itemID = -40; // written as it stands
    items << second;
    auto message = std::make_shared<messageTemplate>();
    message->id = "77";
    message->newMessage = true;
    message->headers = "From: a\rSubject: Jam:Front Desk";
    message->contents = "Paper\rstuck";
    mailMethods::messages << message;
    gUseFont = "Bad\nFont"; // a plain value never breaks its line

    const auto lines = writtenLines();
    const qsizetype items_ = lines.indexOf("items-");
    ASSERT_GT(items_, 0);
    // The newline in the font name comes out as a blank, so every later index stays where it was.
    EXPECT_EQ(lines[8], "Bad Font");
    const auto text = [&](qsizetype i) { return decryptLine(QString::fromLatin1(lines[i])); };
    EXPECT_EQ(lines[items_ + 6], "non-printing");
    EXPECT_EQ(text(items_ + 9), "12,34,34");
    EXPECT_EQ(text(items_ + 11), "line one\tline two ^^&&$&&^^ three");
    // Item records are 31 lines apart: the first item's id is at +1, so the second item's id is at
    // +32. Each field sits at the same offset in both records: non-printing at +6 and +37, parents
    // at +9 and +40.
    EXPECT_EQ(lines[items_ + 31], "-----"); // another item follows
    EXPECT_EQ(text(items_ + 32), "-40");
    EXPECT_EQ(text(items_ + 40), "");  // no connections
    EXPECT_EQ(lines[items_ + 37], ""); // prints
    // The second item's record would end at +62, but that line holds the messages header and no
    // "-----".
    EXPECT_EQ(lines[items_ + 62], "---messages---");
    const qsizetype m = items_ + 63;
    // A message record is seven lines: id, new flag, headers, contents, two more lines, then
    // "-----". The file ends on that separator.
    ASSERT_EQ(lines.size(), m + 7);
    EXPECT_EQ(text(m), "77");
    EXPECT_EQ(lines[m + 1], "true");
    EXPECT_EQ(text(m + 2), "From: a\tSubject: Jam:Front Desk");
    EXPECT_EQ(text(m + 3), "Paper\tstuck");
    EXPECT_EQ(lines[m + 6], "-----");
}

} // namespace
