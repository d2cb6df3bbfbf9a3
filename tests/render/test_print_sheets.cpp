// The item sheets of the map printout on a recording surface: rows, values and their cuts, the word wrap
// of notes, devices and software, the frames and where the next sheet begins.

#include "document/globalcode.h"
#include "document/itemtemplate.h"
#include "document/typeentry.h"
#include "inventory/registerindex.h"
#include "printing/itemsheet.h"
#include "printing/textcutter.h"
#include "printing/wholepoints.h"
#include "properties/panelrules.h"
#include "qtprinters.h"
#include "recordingsurface.h"

#include <gtest/gtest.h>

using namespace printing;

namespace
{

// The sheet's place as the cases below read it: the frame's top stands at 365 and the 540-point
// surface gives a frame ending at x 539, so the label rows start at 410 and the value columns are
// cut against 540.
const SheetPlace kPlace{365, 380, 540};
using Software = QList<std::shared_ptr<softwareTemplate>>;

// A register as a printout hands it to the sheets, with its index made from it.
struct Register {
    // Members are built in declaration order, so entries is filled before index is made from it;
    // the index reads that list, and swapping the two members would hand it an unbuilt list.
    explicit Register(const Software &listed = {})
        : entries(listed), index(entries, {}, RegisterIndex::Assignments::indexed)
    {
    }
    // Lets a test pass a temporary Register wherever a SheetRegister is taken; the temporary lives
    // until the end of the full call, so entries and index stay valid while the sheet prints.
    operator SheetRegister() const { return {entries, index}; }
    Software entries;
    RegisterIndex index;
};

// Builds one register entry; licenses defaults to 1, a single licence whose user field must be the
// item ID text, while the cases below pass 0 for a site licence and counts above 1 for seat lists
// joined by the field separator.
std::shared_ptr<softwareTemplate> entry(const QString &title, const QString &version, const QString &serial,
                                        const QString &user, int licenses = 1)
{
    auto made = std::make_shared<softwareTemplate>();
    made->title = title;
    made->version = version;
    made->serialnumber = serial;
    made->user = user;
    made->licenses = licenses;
    return made;
}

// Every case works on the shared document, so the fixture clears it before and after each test;
// otherwise items or software from one test would show up in the next one's sheet.
class SheetTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        globalCode::resetDocument();
        // trimString measures against this picture, so its 8-point size matches the value text the
        // sheet draws.
        cutter.setTextSize(8);
    }
    void TearDown() override { globalCode::resetDocument(); }

    // The sheet body as the header leaves the surface: 13 points, bold, black.
    int body(const itemTemplate &item, const SheetPlace &place = kPlace, const Software &software = {})
    {
        // The surface starts at 13 points bold, so the checks below prove that printSheetBody sets
        // its own size, weight and ink instead of inheriting whatever the header left.
        surface.setTextSize(13);
        surface.setBold(true);
        // Register(software) converts to the SheetRegister the call takes and lives until the call
        // returns; y is where the next sheet begins.
        const int y = printSheetBody(surface, item, place, Register(software), &cutter);
        EXPECT_EQ(surface.textSize(), 8);
        EXPECT_FALSE(surface.bold());
        EXPECT_EQ(surface.ink(), QColor(Qt::black));
        return y;
    }

    RecordingSurface surface;
    // Kept apart from the drawing surface, so measuring for cuts never adds calls to
    // surface.calls.
    RecordingSurface cutter; // the measuring picture: 8 points plain
};

} // namespace

TEST_F(SheetTest, AnEmptyWorkstationPrintsTwentyLabelsItsKindTheThreeBlocksAndTheFrame)
{
    itemTemplate item;
    item.itemType = "workstation";
    // The frame spans 365 to 541, and 545 is returned as the next sheet's top. Label rows step 10
    // points from 410 in columns at 5, 215 and 395, and the three blocks stand 15 points apart
    // from 505.
    EXPECT_EQ(body(item), 545);
    EXPECT_EQ(surface.calls, QStringList({
                                 "text 5,410 8b Item Type: ",
                                 "text 5,420 8b Workstation Model: ",
                                 "text 5,430 8b Workstation SN: ",
                                 "text 5,440 8b Display Size: ",
                                 "text 5,450 8b Display Model: ",
                                 "text 5,460 8b Display SN: ",
                                 "text 215,410 8b System: ",
                                 "text 215,420 8b RAM: ",
                                 "text 215,430 8b VRAM: ",
                                 "text 215,440 8b Storage: ",
                                 "text 215,450 8b Storage Allowance: ",
                                 "text 395,410 8b Drop Number: ",
                                 "text 395,420 8b IP Address: ",
                                 "text 395,430 8b Interface Type: ",
                                 "text 395,440 8b MAC Address: ",
                                 "text 395,450 8b Owner Name/Login: ",
                                 "text 395,460 8b Machine Name: ",
                                 "text 395,470 8b Email Account: ",
                                 "text 395,480 8b Password: ",
                                 "text 395,490 8b Email Aliases: ",
                                 "text 65,410 8 workstation",
                                 "text 5,505 8b Notes: ",
                                 "text 5,520 8b Devices: ",
                                 "text 5,535 8b Software: ",
                                 "frame 0,365,539,176@150,150,150",
                             }));
}

TEST_F(SheetTest, FullSheetValuesFollowTheirLabelsAndAreCutToTheirColumns)
{
    itemTemplate item;
    // Values print as given: the kind keeps its capital W on the sheet.
    item.itemType = "Workstation";
    // Value x 105, cut once it reaches 200; its "..." then ends a blank before the middle column.
    item.workstationModel = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // systemSerialNumber is the value of the "Workstation SN: " row, drawn at 90 just after that
    // label.
    item.systemSerialNumber = "SN1";
    item.system = "OS";
    item.ram = "1024";
    item.password = "secret";
    item.aliases = "abcdefghijklmnopqrst"; // value x 470 on a 540-point surface: cut, "..." ending by 540
    body(item);
    for (const char *line : {"text 65,410 8 Workstation", "text 105,420 8 ABCDEFGHIJKLMNOPQRSTUVW...",
                             "text 90,430 8 SN1", "text 255,410 8 OS", "text 240,420 8 1024",
                             "text 445,480 8 secret", "text 470,490 8 abcdefghijklmn..."})
        EXPECT_TRUE(surface.calls.contains(QString::fromLatin1(line)))
            << line << "\n"
            << surface.calls.join('\n').toStdString();

    // The right column's cut follows the surface's width: ten points more room, three letters more.
    RecordingSurface wider(550, 720);
    // The second surface starts in the same 13-point bold state that body sets up, so only the
    // width differs between the two runs.
    wider.setTextSize(13);
    wider.setBold(true);
    printSheetBody(wider, item, kPlace, Register(), &cutter);
    EXPECT_TRUE(wider.calls.contains("text 470,490 8 abcdefghijklmnopq..."));
    // Without a measuring picture the cut rows print nothing; the kind is never cut.
    RecordingSurface unmeasured;
    unmeasured.setTextSize(13);
    unmeasured.setBold(true);
    // With a null cutter trimString returns an empty string, so every cut value draws nothing,
    // while the kind, which is never cut, still prints.
    printSheetBody(unmeasured, item, kPlace, Register(), nullptr);
    EXPECT_TRUE(unmeasured.calls.contains("text 65,410 8 Workstation"));
    EXPECT_FALSE(unmeasured.calls.contains("text 90,430 8 SN1"));
}

TEST_F(SheetTest, TheKindDecidesBetweenTheFullAndTheShortSheet)
{
    // full is true where the left block shows "Workstation Model:" at 420 and false where the
    // short sheet's "Serial Number:" takes that row.
    const struct {
        const char *kind;
        bool full;
    } cases[] = {{"workstation", true}, {"OTHER", true},           {"Other", true},
                 {"printer", false},    {"network device", false}, {"router", false}};
    // The shown cases give the full sheet to "workstation" and to "Other" in either case, and the
    // short sheet to printer, network device and router; the kind is printed exactly as given.
    for (const auto &c : cases) {
        surface.calls.clear();
        itemTemplate item;
        item.itemType = c.kind;
        body(item);
        EXPECT_EQ(surface.calls.contains("text 5,420 8b Workstation Model: "), c.full) << c.kind;
        EXPECT_EQ(surface.calls.contains("text 5,420 8b Serial Number: "), !c.full) << c.kind;
        EXPECT_TRUE(surface.calls.contains(QStringLiteral("text 65,410 8 ") + c.kind)) << c.kind;
    }
}

// Each text keeps characters while they fit and then gets "..."; "abc" at width 5 or -20 keeps
// none yet still gets "...", and "abcde" at 25 stays whole because only its last character passes
// the limit.
TEST_F(SheetTest, TheTextCutterTestsBeforeEachCharacter)
{
    const struct {
        const char *text;
        int width;
        const char *cut;
    } cases[] = {
        {"", 100, ""},
        {"abc", 5, "..."},
        {"abc", -20, "..."},
        {"abcde", 25, "abcde"}, // only the last character passes the limit: whole
        {"abcdef", 25, "abcde..."},
        {"ab", 1000, "ab"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(trimString(QString::fromUtf8(c.text), c.width, &cutter), QString::fromUtf8(c.cut))
            << c.text << " " << c.width;
    // Without a measuring picture the result is a null string, not the text.
    EXPECT_EQ(trimString("abc", 100, nullptr), QString());
    // A character outside the basic plane is one character.
    EXPECT_EQ(trimString(QString::fromUtf8("\U0001F600\U0001F600\U0001F600"), 17, &cutter),
              QString::fromUtf8("\U0001F600\U0001F600..."));
}

// Each extra wrapped row of notes moves Devices, Software, the frame's height and the returned y
// down by 10 points, as labels, twoRows and threeRows show.
TEST_F(SheetTest, NotesDevicesAndSoftwareWrapWordByWordBelowTheRows)
{
    const QStringList labels = {"text 5,505 8b Notes: ", "text 5,520 8b Devices: ",
                                "text 5,535 8b Software: ", "frame 0,365,539,176@150,150,150"};
    // Labels and frame when the notes take two rows.
    const QStringList twoRows = {"text 5,505 8b Notes: ", "text 5,530 8b Devices: ",
                                 "text 5,545 8b Software: ", "frame 0,365,539,186@150,150,150"};
    const QStringList threeRows = {"text 5,505 8b Notes: ", "text 5,540 8b Devices: ",
                                   "text 5,555 8b Software: ", "frame 0,365,539,196@150,150,150"};
    const struct {
        const char *name;
        QString notes, devices;
        Software software;
        // Only the plain 8-point texts, told apart by " 8 " in the call.
        QStringList texts; // the blocks' texts, labels and frame left out
        // Bold labels ("8b") and the frame, which move when the notes take more rows.
        QStringList frame; // the labels and frame
        int next;
    } cases[] = {
        {"words", "one two", "", {}, {"text 55,505 8 one", "text 71,505 8 two"}, labels, 545},
        {"line end", "one ^^&&$&&^^ two", "", {}, {"text 55,505 8 one", "text 55,515 8 two"}, twoRows, 555},
        {"trailing line end", "one ^^&&$&&^^ ", "", {}, {"text 55,505 8 one"}, twoRows, 555},
        {"nearest point",
         "p q r s",
         "",
         {},
         {"text 55,505 8 p", "text 66,505 8 q", "text 74,505 8 r", "text 84,505 8 s"},
         labels,
         545},
        {"older line ends",
         "one\rtwo\r\nthree",
         "",
         {},
         {"text 55,505 8 one", "text 55,515 8 two", "text 55,525 8 three"},
         threeRows,
         565},
        {"glued marker", "one^^&&$&&^^", "", {}, {"text 55,505 8 one^^&&$&&^^"}, labels, 545},
        {"two blanks", "a  b", "", {}, {"text 55,505 8 a", "text 67,505 8 b"}, labels, 545},
        {"leading blank", " a", "", {}, {"text 59,505 8 a"}, labels, 545},
        {"ends at the limit", "EXACT", "", {}, {"text 55,505 8 EXACT"}, labels, 545},
        {"would end beyond", "a EXACT", "", {}, {"text 55,505 8 a", "text 55,515 8 EXACT"}, twoRows, 555},
        // A word one point wider than a line starts the next line and is broken between its characters
        // at the limit; its end goes on below.
        {"one point beyond", "OVER", "", {}, {"text 55,515 8 OVE", "text 55,525 8 R"}, threeRows, 565},
        {"devices",
         "",
         "Mouse\tLaser Printer",
         {},
         {"text 55,520 8 Mouse,", "text 83,520 8 Laser", "text 107,520 8 Printer"},
         labels,
         545},
        {"marker in devices",
         "",
         "a ^^&&$&&^^ b",
         {},
         {"text 55,520 8 a", "text 63,520 8 ^^&&$&&^^", "text 103,520 8 b"},
         labels,
         545},
        {"software",
         "",
         "",
         {entry("Editor", "2.0", "A1", "17"), entry("Other", "1", "X", "18"), entry("Mail", "4", "B2", "17")},
         {"text 55,535 8 Editor", "text 83,535 8 2.0", "text 99,535 8 (A1),", "text 123,535 8 Mail",
          "text 143,535 8 4", "text 151,535 8 (B2)"},
         labels,
         545},
    };
    for (const auto &c : cases) {
        surface.calls.clear();
        // Right ends 530 and 531 from the column at 55; a fraction of a point goes to the nearest one.
        surface.widths = {{"EXACT", 475}, {"OVER", 476}, {"p ", 10.6}, {"r ", 10.4}};
        itemTemplate item;
        // The ID that the software entries' user fields are matched against.
        item.itemID = 17;
        item.workstationNotes = c.notes;
        item.devices = c.devices;
        // Set to 8 points bold, so the check after the call proves printSheetBlocks turns bold off
        // itself.
        surface.setTextSize(8);
        surface.setBold(true);
        EXPECT_EQ(printSheetBlocks(surface, item, kPlace, Register(c.software)), c.next) << c.name;
        QStringList texts, frame;
        for (const QString &call : surface.calls)
            (call.contains(" 8 ") ? texts : frame) << call;
        EXPECT_EQ(texts, c.texts) << c.name;
        EXPECT_EQ(frame, c.frame) << c.name;
        EXPECT_FALSE(surface.bold());
    }
}

TEST_F(SheetTest, TheSoftwareLineListsWhatTheItemsSoftwarePageLists)
{
    // seats is "5", "17" and an empty seat: with three licences item 17 holds one of the three.
    const QString &sep = vantor::kFieldSeparator;
    const QString seats = "5" + sep + "17" + sep;
    const auto editor3 = entry("Editor", "3", "E3", "17", 1);
    // An older Editor whose upgrade key is "editor3e3", which names Editor 3 with serial E3 in
    // lower case; the shown cases treat such an entry as replaced and never list it, whatever its
    // user is.
    const auto older = [&](const QString &user) {
        auto made = entry("Editor", "2", "E2", user);
        made->upgrade = "editor3e3"; // keys compare without regard to case
        return made;
    };
    // Sets an upgrade key on an entry; "master" or "Master" marks the newest version, which stays
    // listed.
    const auto upgraded = [](std::shared_ptr<softwareTemplate> made, const QString &upgrade) {
        made->upgrade = upgrade;
        return made;
    };
    // listed: the register positions that both the page and the sheet list, in their order.
    const struct {
        const char *name;
        Software software;
        QList<int> listed;
        // The item ID each case is checked under, 17 unless a case gives one.
        int id = 17;
    } cases[] = {
        {"empty register", {}, {}},
        {"none assigned", {entry("Editor", "2", "A", "5"), entry("Tool", "1", "T", "")}, {}},
        {"single licences in register order",
         {entry("Editor", "2.0", "A1", "17"), entry("Mail", "4", "B2", "17")},
         {0, 1}},
        {"one of the seats", {entry("Suite", "9", "S", seats, 3)}, {0}},
        {"two seats of one entry", {entry("Suite", "9", "S", "17" + sep + "17", 2)}, {0, 0}},
        {"no seat of the item", {entry("Suite", "9", "S", "5" + sep + "170", 2)}, {}},
        {"seat beside other text", {entry("A", "1", "a", "x" + sep + "17", 2)}, {0}},
        {"a single licence holds one user, not slots", {entry("A", "1", "a", "x" + sep + "17", 1)}, {}},
        // A site licence serves every item, whoever its user field names.
        {"unlimited", {entry("Free", "1", "F", "", 0), entry("Site", "1", "S", "5", 0)}, {0, 1}},
        // An upgrade leaves the older version holding the same seats; only the newest is the item's.
        {"upgraded seats",
         {upgraded(entry("Office Suite", "2021", "O21", seats, 5), "Office Suite2024O24"),
          entry("Mail", "4", "M", "17"), upgraded(entry("Office Suite", "2024", "O24", seats, 5), "master")},
         {1, 2}},
        {"upgrade chain", {older("17"), editor3, older("5"), older("17")}, {1}},
        {"newest named Master", {upgraded(entry("Tool", "2", "T", "17"), "Master")}, {0}},
        {"empty version", {entry("Tool", "", "C3", "17")}, {0}},
        {"another number", {entry("Tool", "1", "C3", "170")}, {}},
        // A user matches only when it is the ID text exactly, character for character.
        {"not trimmed",
         {entry("A", "1", "a", " 17"), entry("B", "1", "b", "17 "), entry("C", "1", "c", "\t17")},
         {}},
        {"no number reading",
         {entry("A", "1", "a", "017"), entry("B", "1", "b", "+17"), entry("C", "1", "c", "17.0")},
         {}},
        {"glued to a separator's part",
         {entry("A", "1", "a", "17<(*&^&*)", 2), entry("B", "1", "b", "*)>17", 2)},
         {}},
        {"one entry twice in the register", {editor3, entry("Mail", "4", "M", "17"), editor3}, {0, 1, 2}},
        {"a count below one is a single licence",
         {entry("Neg", "1", "N", "17", -3), entry("Few", "1", "F", sep + sep + "17", 2)},
         {0, 1}},
        {"free seats", {entry("Free", "1", "F", sep, 2), entry("Empty", "1", "E", "")}, {}},
        {"no entry", {nullptr, entry("Mail", "4", "M", "17"), nullptr}, {1}},
        {"item 0 and a free seat",
         {entry("Free", "1", "F", sep + sep, 3), entry("Zero", "1", "Z", "0")},
         {1},
         0},
        {"negative identifier", {entry("A", "1", "a", "17"), entry("B", "1", "b", "-17")}, {1}, -17},
        {"largest identifier", {entry("A", "1", "a", "2147483647")}, {0}, 2147483647},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        itemTemplate item;
        item.itemID = c.id;
        QStringList sheet, page;
        // Builds both expected lists from the same positions: the sheet's "title version (serial)"
        // and the page's own row text, so the printed line and the software page can't drift
        // apart.
        for (int i : c.listed) {
            const softwareTemplate &listed = *c.software.at(i);
            sheet << listed.title + ' ' + listed.version + " (" + listed.serialnumber + ')';
            page << panelRules::softwareFolderText(listed);
        }
        // The sheet joins its entries with ", " in register order, and an entry listed twice in
        // the register appears twice.
        EXPECT_EQ(sheetSoftwareText(item, Register(c.software)).toStdString(),
                  sheet.join(", ").toStdString());
        // The software page, given the same register and ID, must list the same entries in the
        // same order.
        EXPECT_EQ(panelRules::softwareRows(c.software, c.id), page);
    }
    // The texts themselves: title, version and serial number, an empty version leaving two blanks.
    itemTemplate item;
    item.itemID = 17;
    // An empty version still keeps both blanks around it: "Tool  (C3)".
    EXPECT_EQ(sheetSoftwareText(
                  item, Register({entry("Editor", "2.0", "A1", "17"), entry("Tool", "", "C3", "17")})),
              "Editor 2.0 (A1), Tool  (C3)");
}

TEST_F(SheetTest, TheShortSheetPrintsKindSerialNotesAndTheNetworkColumn)
{
    itemTemplate item;
    item.itemType = "printer";
    // The frame spans 365 to 481 and 485 is returned; the network column lists Machine Name before
    // Owner Name/Login, unlike the full sheet.
    EXPECT_EQ(body(item), 485);
    EXPECT_EQ(surface.calls, QStringList({
                                 "text 5,410 8b Item Type: ",
                                 "text 395,410 8b Drop Number: ",
                                 "text 395,420 8b IP Address: ",
                                 "text 395,430 8b Interface Type: ",
                                 "text 395,440 8b MAC Address: ",
                                 "text 395,450 8b Machine Name: ",
                                 "text 395,460 8b Owner Name/Login: ",
                                 "text 395,470 8b Password: ",
                                 "text 65,410 8 printer",
                                 "text 5,420 8b Serial Number: ",
                                 "text 5,430 8b Notes: ",
                                 "frame 0,365,539,116@150,150,150",
                             }));

    surface.calls.clear();
    item.dropNumber = "D1";
    item.machineName = "host";
    item.password = "pw";
    // The short sheet never cuts the serial: it prints whole at 85 even where it runs into the
    // network column.
    item.systemSerialNumber = "A-very-long-serial-number-that-runs-into-the-network-column";
    body(item);
    for (const char *line : {"text 460,410 8 D1", "text 465,450 8 host", "text 445,470 8 pw",
                             "text 85,420 8 A-very-long-serial-number-that-runs-into-the-network-column"})
        EXPECT_TRUE(surface.calls.contains(QString::fromLatin1(line))) << line;
}

TEST_F(SheetTest, ShortSheetNotesWrapAtThreeHundredSeventyFiveAndSetTheFrameAndAdvance)
{
    const struct {
        const char *name;
        QString notes;
        QStringList texts;
        QString frame;
        int next;
    } cases[] = {
        {"empty", "", {}, "frame 0,365,539,116@150,150,150", 485},
        {"line end",
         "a ^^&&$&&^^ b",
         {"text 45,430 8 a", "text 45,440 8 b"},
         "frame 0,365,539,116@150,150,150",
         495},
        {"two line ends",
         "a ^^&&$&&^^ ^^&&$&&^^ b",
         {"text 45,430 8 a", "text 45,450 8 b"},
         "frame 0,365,539,116@150,150,150",
         505},
        {"seven lines",
         "a ^^&&$&&^^ b ^^&&$&&^^ c ^^&&$&&^^ d ^^&&$&&^^ e ^^&&$&&^^ f ^^&&$&&^^ g",
         {"text 45,430 8 a", "text 45,440 8 b", "text 45,450 8 c", "text 45,460 8 d", "text 45,470 8 e",
          "text 45,480 8 f", "text 45,490 8 g"},
         "frame 0,365,539,126@150,150,150",
         545},
        {"ends at 375", "EXACT", {"text 45,430 8 EXACT"}, "frame 0,365,539,116@150,150,150", 485},
        {"would end beyond",
         "a EXACT",
         {"text 45,430 8 a", "text 45,440 8 EXACT"},
         "frame 0,365,539,116@150,150,150",
         495},
        // Wider than the room left of the network column: broken at 375, not drawn into the column.
        {"one point beyond",
         "OVER",
         {"text 45,440 8 OVE", "text 45,450 8 R"},
         "frame 0,365,539,116@150,150,150",
         505},
        {"older line end",
         "a\rb",
         {"text 45,430 8 a", "text 45,440 8 b"},
         "frame 0,365,539,116@150,150,150",
         495},
        {"words", "ab cd", {"text 45,430 8 ab", "text 57,430 8 cd"}, "frame 0,365,539,116@150,150,150", 485},
    };
    for (const auto &c : cases) {
        surface.calls.clear();
        // EXACT at 330 from column 45 ends on 375; OVER at 331 ends one point beyond it.
        surface.widths = {{"EXACT", 330}, {"OVER", 331}};
        itemTemplate item;
        // A kind that gets the short sheet, so the notes wrap against 375 instead of 530.
        item.itemType = "network device";
        item.workstationNotes = c.notes;
        EXPECT_EQ(body(item), c.next) << c.name;
        QStringList texts;
        for (const QString &call : surface.calls)
            if (call.contains(" 8 ") && call != "text 65,410 8 network device")
                texts << call;
        EXPECT_EQ(texts, c.texts) << c.name;
        // The frame is the last call; it stays at 116 for up to three rows and grows to 126 once
        // the seventh row stands at 490.
        EXPECT_EQ(surface.calls.last(), c.frame) << c.name;
    }
}

TEST_F(SheetTest, AWordWiderThanItsLineIsBrokenAtTheLimitAndLosesNoCharacter)
{
    const QString url = "https://support.example.com/knowledgebase/articles/networking/printers/"
                        "0123456789abcdefghij/setup-guide.html";
    // Accents written as a letter and a combining mark, and a character outside the basic plane: each is
    // one character and is never split.
    const QString marks = QString::fromUtf8("Cafe\u0301-\U0001F5A8-").repeated(12);
    const QString serial = "SERIAL-" + QString("0123456789").repeated(12);
    const struct {
        const char *name;
        QString kind, notes, devices;
        int rightLimit;
    } cases[] = {
        {"a full sheet's notes", "workstation", "See " + url + " first", "", 530},
        {"a first word", "workstation", url, "", 530},
        {"combined characters", "workstation", marks, "", 530},
        {"devices", "workstation", "", "Mouse\t" + serial, 530},
        {"a short sheet's notes", "printer", "Toner " + serial + " ok", "", 375},
    };
    // Every case runs twice, once with the surface's fixed widths and once with widths taken from
    // the named font, so the break holds under either way of measuring.
    for (bool fontMeasures : {false, true}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (fontMeasures ? ", DejaVu Sans" : ", fixed measures"));
            surface.calls.clear();
            surface.fontMeasures = fontMeasures;
            surface.setFontName("DejaVu Sans");
            itemTemplate item;
            item.itemType = c.kind;
            item.workstationNotes = c.notes;
            item.devices = c.devices;
            body(item);

            // The texts of the blocks, as drawn (every plain text but the kind): every one ends within
            // the limit.
            surface.setTextSize(8);
            surface.setBold(false);
            QString drawn;
            for (const QString &call : surface.calls) {
                // The text after "text x,y 8 ": the fourth field on, so blanks inside a piece
                // survive.
                const QString text = call.section(' ', 3);
                // Skips frames, bold labels and the kind, which is the only plain text outside the
                // blocks.
                if (!call.startsWith("text ") || call.section(' ', 2, 2) != "8" || text == c.kind)
                    continue;
                const int x = call.section(' ', 1, 1).section(',', 0, 0).toInt();
                // Each piece, at its drawn x plus its width in whole points, must end within 530
                // on a full sheet or 375 on a short one.
                EXPECT_LE(x + printing::whole(surface.textWidth(text)), c.rightLimit) << call.toStdString();
                // A piece never begins with a combining mark or ends on the first half of a
                // surrogate pair, so a broken word never splits one character.
                EXPECT_FALSE(text.front().category() == QChar::Mark_NonSpacing) << call.toStdString();
                EXPECT_FALSE(text.back().isHighSurrogate()) << call.toStdString();
                drawn += text;
            }
            // Nothing is lost: the parts put together give the text back, without its blanks.
            QString expected = c.notes + c.devices;
            // Tabs become ", " as on the sheet, and blanks are removed because wrapping drops them
            // between pieces, so joining the drawn pieces must give this text back.
            expected.replace('\t', ", ").remove(' ');
            EXPECT_EQ(drawn.toStdString(), expected.toStdString());
        }
    }
}
