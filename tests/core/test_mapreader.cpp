#include "document/mapreader.h"
#include "document/mapwriter.h"
#include "document/protectedline.h"
#include "mailaccountprinter.h"
#include "mapfixture.h"

#include <gtest/gtest.h>

namespace
{

MapDocument readReadable(const QString &readable)
{
    return MapReader::read(mapfixture::expand(readable), globalCode::cipherKey());
}

// A map in the layout of a given version: "" stands for the file without a version line ("1.0").
QString mapOfVersion(const QString &versionLine, bool unitLines, bool newLayout)
{
    QStringList lines;
    if (!versionLine.isEmpty())
        lines << versionLine;
    lines << "PAGE WIDTH-"
          << "700"
          << "page height-"
          << "500"
          << "grid size-"
          << "0.5"
          << "document font-"
          << "Helvetica"
          << "get email-"
          << "TRUE";
    if (unitLines)
        lines << "unit"
              << "cm";
    lines << "P:pop server-"
          << "P:pop.example.org"
          << "P:email login-"
          << "P:help"
          << "P:email password-"
          << "P:s3cret"
          << "P:smtp server-"
          << "P:smtp.example.org"
          << "P:reply address-"
          << "P:it@example.org";
    if (newLayout)
        lines << "True"
              << "false"
              << "TRUE"
              << "yes"
              << ""
              << "True"
              << "true"
              << "P:floor.png";
    lines << "workstation types-"
          << "P:Mac"
          << "display types-"
          << "P:"
          << "network types-"
          << "P:Fibre"
          << "default item type-"
          << "printer";
    // Office 2.0 was upgraded to Office 3.0; old files name the successor by title and serial only.
    lines << (newLayout ? "P:Office\t2.0\tOF-1\t\tOffice3.0OF-2\t5\tAcme\t555\twww\tnotes"
                        : "P:Office\t2.0\tOF-1\t\tOfficeOF-2\t5\tAcme\t555\twww\tnotes")
          << "P:Office\t3.0\tOF-2\t\tmaster";
    lines << "Items-";
    for (int id : {1, 2}) {
        lines << QStringLiteral("P:%1").arg(id) << "P:PC"
              << "P:workstation"
              << "P:"
              << "P:default"
              << ""
              << "P:10"
              << "P:20"
              << "P:"
              << "P:Other"
              << "P:"
              << "P:"
              << "P:"
              << "P:"
              << "P:"
              << "P:"
              << "P:"
              << "P:"
              << "P:Other"
              << "P:"
              << "P:10.0.0.1"
              << "P:D1"
              << "P:"
              << "P:"
              << "P:Other";
        if (newLayout)
            lines << "P:00:11:22:33:44:55";
        lines << "P:acct"
              << "P:pw"
              << "P:alias"
              << "P:Scanner";
        lines << (id == 1 ? "-----" : "---messages---");
    }
    return lines.join(u'\n') + u'\n';
}

struct VersionCase {
    const char *versionLine;
    const char *expectedVersion;
    bool unitLines;
    bool newLayout; // 1.3 and later: flags, background, MAC, ten software fields
    double grid;
};

TEST(MapReader, ReadsTheLayoutOfEveryVersion)
{
    const VersionCase cases[] = {
        {"", "1.0", false, false, 36},       {"1.2", "1.2", true, false, 36},
        {"1.10", "1.10", true, false, 36},   {"1.4", "1.4", true, true, 36},
        {"1.5", "1.5", true, true, 0.5},     {"1.5.2", "1.5.2", true, true, 0.5},
        {"2.0b3", "2.0b3", true, true, 0.5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expectedVersion);
        const MapDocument map = readReadable(mapOfVersion(c.versionLine, c.unitLines, c.newLayout));
        EXPECT_EQ(map.version, c.expectedVersion);
        EXPECT_EQ(map.pageWidth, 700);
        EXPECT_EQ(map.pageHeight, 500);
        EXPECT_DOUBLE_EQ(map.gridSize, c.grid);
        EXPECT_EQ(map.font, "Helvetica");
        EXPECT_EQ(map.unit, c.unitLines ? "cm" : "inches");
        EXPECT_EQ(map.account, (mailMethods::MailAccount{true, "pop.example.org", "help", "s3cret",
                                                         "smtp.example.org", "it@example.org"}));
        EXPECT_EQ(map.viewFlags.has_value(), c.newLayout);
        if (c.newLayout) {
            const std::array<bool, 7> flags{true, false, true, false, false, true, true};
            EXPECT_EQ(*map.viewFlags, flags);
            EXPECT_EQ(map.background, "floor.png");
        }
        EXPECT_EQ(map.workstationTypes, "Mac");
        EXPECT_EQ(map.networkTypes, "Fibre");
        EXPECT_EQ(map.defaultItem, "printer");

        ASSERT_EQ(map.software.size(), 2);
        const softwareTemplate &old = *map.software[0];
        EXPECT_EQ(old.upgrade, "Office3.0OF-2"); // old references are rewritten to keys
        EXPECT_EQ(old.licenses, c.newLayout ? 5 : 1);
        EXPECT_EQ(old.manufacturer, c.newLayout ? "Acme" : "");
        EXPECT_EQ(old.notes, c.newLayout ? "notes" : "");
        EXPECT_EQ(map.software[1]->licenses, c.newLayout ? 0 : 1); // a missing sixth field is unlimited

        ASSERT_EQ(map.items.size(), 2);
        for (const ItemRef &item : map.items) {
            EXPECT_EQ(item->MAC, c.newLayout ? "00:11:22:33:44:55" : "");
            EXPECT_EQ(item->itemInterface, "Other");
            EXPECT_EQ(item->account, "acct");
            EXPECT_EQ(item->devices, "Scanner");
            EXPECT_TRUE(item->itemParent.isEmpty());
        }
        EXPECT_TRUE(map.messages.isEmpty());
    }
}

// A map is told by its first line alone, whatever line end follows it and whatever comes after.
TEST(MapReader, KnowsAMapVersionByTheFirstLine)
{
    for (const char *map : {"page width-\n", "Page Width-\r", "1.0\n", "1.2\r\npage width-\r\n", "1.10",
                            "2.0b3\n", "1.5.2\n", "12.0\n", " 2.0\t\n",
                            "\xEF\xBB\xBF"
                            "2.0\n"})
        EXPECT_TRUE(MapReader::knowsVersion(map)) << map;
    for (const char *other :
         {"", "\n2.0\n", "0.9\n", "1.\n", ".5\n", "2.0 beta\n", "v2.0\n", "2,0\n", "page width\n",
          "page width- x\n", "12 workstations\n", "2.0b3c\n", "\x89PNG\r\n\x1a\n"})
        EXPECT_FALSE(MapReader::knowsVersion(other)) << other;
}

TEST(MapReader, RewritesOldUpgradeReferencesOfEveryEntry)
{
    // Version 1.2: references by title and serial number; the last entry's reference is rewritten too.
    QString readable = mapOfVersion("1.2", true, false);
    readable.replace("P:Office\t3.0\tOF-2\t\tmaster",
                     "P:Office\t3.0\tOF-2\t\tofficeof-1\nP:Other\t1\tX\t\tNoSuchOne");
    const MapDocument map = readReadable(readable);
    ASSERT_EQ(map.software.size(), 3);
    EXPECT_EQ(map.software[0]->upgrade, "Office3.0OF-2");
    EXPECT_EQ(map.software[1]->upgrade, "Office2.0OF-1");
    EXPECT_EQ(map.software[2]->upgrade, "NoSuchOne");

    // In the current layout references are keys already and stay as they are.
    const MapDocument current =
        readReadable(mapOfVersion("2.0", true, true).replace("Office3.0OF-2", "OfficeOF-2"));
    EXPECT_EQ(current.software[0]->upgrade, "OfficeOF-2");
}

TEST(MapReader, UpgradeReferencesNameTheFirstEntryOfTheirName)
{
    // A long register of version 1.2: every entry was upgraded to the next, named in other letter case,
    // the last to the first; a later entry repeats the second one's name. Each reference must become the
    // key of the first entry of its name.
    constexpr int count = 20000;
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        const int next = (i + 1) % count;
        lines << QStringLiteral("P:App%1\\tv%1\\tS%1\\t\\tAPP%2s%2").arg(i).arg(next);
    }
    lines << "P:App1\\tdup\\tS1\\t\\t";
    QString readable = mapOfVersion("1.2", true, false);
    readable.replace(
        "P:Office\t2.0\tOF-1\t\tOfficeOF-2\t5\tAcme\t555\twww\tnotes\nP:Office\t3.0\tOF-2\t\tmaster\n",
        lines.join(u'\n') + u'\n');
    const MapDocument map = readReadable(readable);
    ASSERT_EQ(map.software.size(), count + 1);
    for (int i = 0; i < count; ++i) {
        const int next = (i + 1) % count;
        ASSERT_EQ(map.software[i]->upgrade, QStringLiteral("App%1v%1S%1").arg(next)) << i;
    }
    EXPECT_EQ(map.software[count]->upgrade, "");
}

TEST(MapReader, ItemRecordFields)
{
    QString readable = mapOfVersion("2.0", true, true);
    // The first item: non-printing in capitals, connections with empty parts, notes with TAB.
    readable.replace(
        "P:1\nP:PC\nP:workstation\nP:\nP:default\n\nP:10\nP:20\nP:\nP:Other\nP:\n",
        "P:1\nP:PC\nP:workstation\nP:\nP:default\nNON-PRINTING\nP:10.9\nP:-20\nP:12,,34,\nP:Other\n"
        "P:a\\tb ^^&&$&&^^ c\n");
    const MapDocument map = readReadable(readable);
    ASSERT_EQ(map.items.size(), 2);
    const itemTemplate &item = *map.items[0];
    EXPECT_TRUE(item.nonPrinting);
    EXPECT_EQ(item.itemXLoc, 10);
    EXPECT_EQ(item.itemYLoc, -20);
    EXPECT_EQ(item.itemParent, (QList<int>{12, 34}));
    EXPECT_EQ(item.workstationNotes, "a\rb ^^&&$&&^^ c");
    EXPECT_FALSE(map.items[1]->nonPrinting);

    const struct {
        const char *line;
        QList<int> ids;
    } connections[] = {
        {"P:,", {}}, {"P:", {}}, {"P:7,7", {7, 7}}, {"P:x,5", {0, 5}}, {"P:99999999999", {2147483647}}};
    for (const auto &c : connections) {
        QString variant = mapOfVersion("2.0", true, true);
        variant.replace("P:10\nP:20\nP:\n", QStringLiteral("P:10\nP:20\n%1\n").arg(QLatin1String(c.line)));
        EXPECT_EQ(readReadable(variant).items[0]->itemParent, c.ids) << c.line;
    }
}

TEST(MapReader, SeparatorsAndMessages)
{
    QString readable = mapOfVersion("2.0", true, true);
    readable.replace("-----\n", "anything\n"); // any separator but the marker: another record
    readable.replace("---messages---\n", "---Messages---\n");
    readable += "P:id-1\nTrue\nP:From: a\\tSubject: x:PC\nP:body\\tline\nP:\nP:\n-----\n";
    readable += "P:id-2\nfalse\nP:\nP:\nP:03/07/2010\nP:Pat\nnot looked at\n";
    const MapDocument map = readReadable(readable);
    EXPECT_EQ(map.items.size(), 2);
    ASSERT_EQ(map.messages.size(), 2);
    EXPECT_EQ(map.messages[0]->id, "id-1");
    EXPECT_TRUE(map.messages[0]->newMessage);
    EXPECT_EQ(map.messages[0]->headers, "From: a\rSubject: x:PC");
    EXPECT_EQ(map.messages[0]->contents, "body\rline");
    EXPECT_FALSE(map.messages[1]->newMessage);
    EXPECT_EQ(map.messages[1]->completedDate, "03/07/2010");
    EXPECT_EQ(map.messages[1]->completedBy, "Pat");
}

TEST(MapReader, FilesThatEndEarly)
{
    const QString full = mapOfVersion("2.0", true, true);
    // Cut right after "items-": one item of empty values and no messages.
    const MapDocument cut = readReadable(full.left(full.indexOf("Items-\n") + 7));
    ASSERT_EQ(cut.items.size(), 1);
    EXPECT_EQ(cut.items[0]->itemID, 0);
    EXPECT_TRUE(cut.items[0]->itemParent.isEmpty());
    EXPECT_TRUE(cut.messages.isEmpty());

    // Cut inside the second record: the first and the cut one.
    const MapDocument inside = readReadable(full.left(full.indexOf("P:2\n") + 12));
    ASSERT_EQ(inside.items.size(), 2);
    EXPECT_EQ(inside.items[1]->itemID, 2);
    EXPECT_TRUE(inside.items[1]->devices.isEmpty());

    // Cut inside a message record: the record stays, its missing lines empty.
    const MapDocument message = readReadable(full + "P:m1\ntrue\n");
    ASSERT_EQ(message.messages.size(), 1);
    EXPECT_TRUE(message.messages[0]->headers.isEmpty());

    // Nothing at all, or binary junk: a document all the same.
    EXPECT_EQ(MapReader::read(QByteArray(), "k").items.size(), 1);
    EXPECT_EQ(MapReader::read(QByteArray("\0\xff\x01\n\r\r\n", 7), "k").items.size(), 1);
}

TEST(MapReader, HugeLinesAndNumbers)
{
    // A 100 MB line where the font should be, then a protected junk line as large as the item title.
    QByteArray data = "2.0\npage width-\n" + QByteArray(40, '9') +
                      "\npage height-\n-1e9\ngrid size-\n36\n"
                      "document font-\n";
    data += QByteArray(100 * 1024 * 1024, 'f');
    data += "\nget email-\ntrue\nitems-\nP:1\n";
    data += QByteArray(10 * 1024 * 1024, 'A');
    data += "\n";
    const MapDocument map = MapReader::read(data, globalCode::cipherKey());
    EXPECT_EQ(map.font.size(), 100 * 1024 * 1024);
    EXPECT_EQ(map.pageWidth, 1e40); // refused later, when the page picture is sized
    EXPECT_EQ(map.pageHeight, -1);
    EXPECT_EQ(map.items.size(), 1);

    // An old file's grid in inches that no double holds in points.
    const QByteArray old =
        "1.2\npage width-\n600\npage height-\n600\ngrid size-\n" + QByteArray(308, '9') + "\n";
    EXPECT_EQ(MapReader::read(old, globalCode::cipherKey()).gridSize, 0);
}

TEST(MapReader, LineEndsOfAnyKind)
{
    const QByteArray lf = mapfixture::expand(mapOfVersion("2.0", true, true));
    QByteArray crlf = lf;
    crlf.replace("\n", "\r\n");
    QByteArray cr = lf;
    cr.replace('\n', '\r');
    // The kinds in turn, line by line, so that each is found after lines ended by another; never LF
    // right after CR, which would make the two one line end.
    QByteArray mixed;
    const char *const ends[] = {"\n", "\r", "\r\n"};
    const QList<QByteArray> lines = lf.chopped(1).split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i)
        mixed += lines[i] + ends[i % std::size(ends)];
    const QByteArray key = globalCode::cipherKey();
    const QByteArray expected = MapWriter::write(MapReader::read(lf, key), key);
    for (const QByteArray &data : {crlf, cr, mixed, QByteArray("\xEF\xBB\xBF") + lf}) {
        const MapDocument map = MapReader::read(data, key);
        EXPECT_EQ(map.version, "2.0");
        EXPECT_EQ(map.items.size(), 2);
        EXPECT_EQ(map.software.size(), 2);
        EXPECT_EQ(map.items[1]->MAC, "00:11:22:33:44:55");
        EXPECT_EQ(MapWriter::write(map, key), expected); // every value as the LF file has it
    }
}

TEST(MapReader, RunsOfBlankLinesAreRecordsUntilOnlyLineEndsRemain)
{
    // Blank lines inside a part are records of empty values; the line ends after the last record are the
    // end of the file, however many. The runs are long: each must be passed once, not once per record.
    const QByteArray key = globalCode::cipherKey();
    const QByteArray map =
        mapfixture::expand(mapOfVersion("2.0", true, true) + "P:last\ntrue\nP:\nP:\nP:\nP:\n-----\n");
    const struct {
        const char *part;
        QByteArray before; // the run goes right before this line
        qsizetype recordLines;
        qsizetype records;
        qsizetype software, items, messages;
    } cases[] = {
        {"software", "Items-", 1, 200000, 200002, 2, 1},
        {"items", vantor::protectText(u"2", key), 31, 6000, 2, 6002, 1},
        {"messages", vantor::protectText(u"last", key), 7, 30000, 2, 2, 30001},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.part);
        QByteArray data = map;
        const qsizetype at = data.indexOf('\n' + c.before + '\n') + 1;
        ASSERT_GT(at, 0);
        data.insert(at, QByteArray(c.recordLines * c.records, '\n'));
        data += QByteArray(50000, '\r') + QByteArray(50000, '\n');
        const MapDocument read = MapReader::read(data, key);
        EXPECT_EQ(read.software.size(), c.software);
        ASSERT_EQ(read.items.size(), c.items);
        EXPECT_EQ(read.items.last()->itemID, 2);
        ASSERT_EQ(read.messages.size(), c.messages);
        EXPECT_EQ(read.messages.last()->id, "last");
    }
}

struct MergeCase {
    const char *name;
    QStringList list;
    QString fileLine;
    bool network;
    QStringList expected;
};

TEST(MapReader, MergesTypeListsWithApplicationWideEntries)
{
    const QString s = QStringLiteral("<(*&^&*)>");
    const MergeCase cases[] = {
        {"own entries of the map before go; the file's are completed",
         {"iMac" + s + "global", "Old" + s},
         "Zed\tAlpha",
         false,
         {"Alpha" + s, "iMac" + s + "global", "Zed" + s}},
        {"a name the application has, in any case, is dropped",
         {"iMac" + s + "global"},
         "IMAC",
         false,
         {"iMac" + s + "global"}},
        {"two own entries of one name both stay", {}, "Dup\tDup", false, {"Dup" + s, "Dup" + s}},
        {"empty names add nothing", {}, "\tA\t\t", false, {"A" + s}},
        {"a network name alone gets scope, colour and width",
         {},
         "Fibre",
         true,
         {"Fibre" + s + s + "180,180,180" + s + "2"}},
        {"two network fields keep their colour default and width",
         {},
         "Fibre<(*&^&*)>",
         true,
         {"Fibre" + s + s + "180,180,180" + s + "2"}},
        {"three network fields get the width",
         {},
         "Fibre<(*&^&*)><(*&^&*)>1,2,3",
         true,
         {"Fibre" + s + s + "1,2,3" + s + "2"}},
        {"an empty width becomes 2 and later fields go",
         {},
         "Fibre<(*&^&*)><(*&^&*)>1,2,3<(*&^&*)><(*&^&*)>x",
         true,
         {"Fibre" + s + s + "1,2,3" + s + "2"}},
        {"the application's colour wins",
         {"Ethernet" + s + "global" + s + "0,0,0" + s + "1"},
         "ethernet<(*&^&*)><(*&^&*)>9,9,9<(*&^&*)>5",
         true,
         {"Ethernet" + s + "global" + s + "0,0,0" + s + "1"}},
        {"an empty line leaves the application's entries",
         {"b" + s + "global", "A" + s + "global", "own" + s},
         "",
         false,
         {"A" + s + "global", "b" + s + "global"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MapReader::mergeTypeList(c.list, c.fileLine, c.network), c.expected) << c.name;
}

} // namespace
