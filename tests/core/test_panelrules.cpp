// The properties panel's rules that need no window: kinds and their pages, buttons and layouts, the
// notes and devices texts both ways, icon positions, link targets and the software page's rows.

#include "document/savedreference.h"
#include "document/typeentry.h"
#include "documentfixture.h"
#include "properties/panelrules.h"
#include "softwareentry.h"

#include <QDir>
#include <QFile>

namespace
{

using namespace panelRules;

class PanelRulesTest : public DocumentTest
{
};

TEST_F(PanelRulesTest, EveryKindTextHasItsRowButtonsPagesAndLayout)
{
    using B = PageButtons;
    const struct {
        const char *itemType;
        Kind kind;
        int row;
        std::optional<PageButtons> buttons;
        Layout layout;
    } kinds[] = {
        {"workstation", Kind::workstation, 0, B{true, true, true}, Layout::workstation},
        {"Workstation", Kind::workstation, 0, B{true, true, true}, Layout::workstation},
        {"network device", Kind::networkDevice, 1, B{false, false, true}, Layout::device},
        {"Network Device", Kind::networkDevice, 1, B{false, false, true}, Layout::device},
        {"printer", Kind::printer, 2, B{false, false, true}, Layout::device},
        {"other", Kind::other, 3, B{true, true, true}, Layout::device},
        {"LINK", Kind::link, 5, B{false, false, false}, Layout::link},
        {"router", Kind::none, -1, std::nullopt, Layout::link},
        {"", Kind::none, -1, std::nullopt, Layout::link},
    };
    for (const auto &k : kinds) {
        SCOPED_TRACE(k.itemType);
        EXPECT_EQ(kindOf(k.itemType), k.kind);
        EXPECT_EQ(kindRow(k.kind), k.row);
        EXPECT_EQ(pageButtonsOf(k.kind), k.buttons);
        EXPECT_EQ(layoutOf(k.kind), k.layout);
        EXPECT_FALSE(kindLacksPage(k.kind, Page::properties));
        // A page lacks exactly where its button is disabled; a kind of none of the keys lacks none.
        EXPECT_EQ(kindLacksPage(k.kind, Page::software), k.buttons && !k.buttons->software);
        EXPECT_EQ(kindLacksPage(k.kind, Page::devices), k.buttons && !k.buttons->devices);
        EXPECT_EQ(kindLacksPage(k.kind, Page::network), k.buttons && !k.buttons->network);
    }
    EXPECT_EQ(iconsOf(Kind::printer), &globalCode::itemIconsPrinter);
    EXPECT_EQ(iconsOf(Kind::link), &globalCode::itemIconsLink);
    EXPECT_EQ(iconsOf(Kind::none), nullptr);
}

TEST_F(PanelRulesTest, KindPopupTextsNameTheKindsWhoseKeysTheRecordStores)
{
    const struct {
        const char *text;
        Kind kind;
        const char *key;
    } rows[] = {{"Workstation", Kind::workstation, "workstation"},
                {"Network Device", Kind::networkDevice, "network device"},
                {"printer", Kind::printer, "printer"},
                {"OTHER", Kind::other, "other"},
                {"Link", Kind::link, "link"},
                {"-", Kind::none, ""},
                {"Router", Kind::none, ""}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(kindOfPopupText(row.text), row.kind);
        EXPECT_EQ(kindKey(row.kind), row.key);
    }
}

TEST_F(PanelRulesTest, NotesTurnMarkersIntoLineEndsAndBack)
{
    const QString marker = vantor::kLineBreakMarker;
    EXPECT_EQ(notesForField("first" + marker + "second"), "first\nsecond");
    // Only the whole marker, blanks included, stands for a line end.
    EXPECT_EQ(notesForField("a^^&&$&&^^b"), "a^^&&$&&^^b");

    EXPECT_EQ(notesForRecord("a\n\nb"), "a" + marker + marker + "b");
    EXPECT_EQ(notesForRecord("a\n\nb"), "a ^^&&$&&^^  ^^&&$&&^^ b");
    EXPECT_EQ(notesForRecord("a\r\nb\rc\nd"), "a" + marker + "b" + marker + "c" + marker + "d");
    EXPECT_EQ(notesForRecord("plain"), "plain");
    for (const QString &stored : {QString("one" + marker + "two" + marker + marker + "three"), QString("x")})
        EXPECT_EQ(notesForRecord(notesForField(stored)), stored);
}

// Text entering the notes area shows there as the record keeps it, so that the record's notes, which a save
// and a reopen show, read as the area showed them.
TEST_F(PanelRulesTest, NotesEnterTheAreaAsTheRecordKeepsThem)
{
    const QString halfPair(QChar(0xD83D)); // half of a surrogate pair: it has no UTF-8
    for (const QString &entered : {QString("Port\t12\nCable\tblue"), "Caf\u00e9 " + halfPair + "!"}) {
        SCOPED_TRACE(entered.toStdString());
        const QString shown = notesEntering(entered);
        EXPECT_EQ(notesForField(notesForRecord(shown)), shown);
    }
}

TEST_F(PanelRulesTest, DevicesAreRowsBetweenTabs)
{
    EXPECT_EQ(deviceRows("Scanner\tZip drive"), QStringList({"Scanner", "Zip drive"}));
    EXPECT_EQ(deviceRows("A\t\tB"), QStringList({"A", "", "B"}));
    EXPECT_TRUE(deviceRows("").isEmpty());
    EXPECT_EQ(devicesText({"A", "B"}), "A\tB");
    EXPECT_EQ(devicesText({"A"}), "A");
    EXPECT_EQ(devicesText({}), "");
    // A list whose only row is empty is stored as no device at all.
    EXPECT_TRUE(deviceRows(devicesText({""})).isEmpty());
}

IconRef icon(const QString &name)
{
    auto made = std::make_shared<itemIconTemplate>();
    made->iconName = name;
    return made;
}

TEST_F(PanelRulesTest, AnIconStandsAtTheFirstPositionOfItsNameWithoutRegardToCase)
{
    QList<IconRef> icons{icon("default")};
    for (int i = 2; i <= 9; ++i)
        icons << icon(QStringLiteral("icon%1").arg(i));
    EXPECT_EQ(findIcon(icons, "icon4").position, 4);
    EXPECT_EQ(findIcon(icons, "icon4").count, 9);
    EXPECT_EQ(findIcon(icons, "DEFAULT").position, 1);
    EXPECT_EQ(findIcon(icons, "missing").position, 0);
    icons[5] = icon("icon4");
    EXPECT_EQ(findIcon(icons, "ICON4").position, 4);
    // A library not loaded yet holds an empty slot, which names nothing.
    EXPECT_EQ(findIcon(QList<IconRef>{nullptr}, "default").position, 0);
    EXPECT_EQ(findIcon(QList<IconRef>{nullptr}, "default").count, 1);
    EXPECT_EQ(iconPositionText(4, 9), "4 of 9");
}

TEST_F(PanelRulesTest, ALinkResolvesWhenItsFolderIsThereAndNothingButAFileStandsInItsPlace)
{
    const QString map = path("office.vnt");
    EXPECT_EQ(linkTarget(vantor::savedReference(map)), QDir::cleanPath(map));
    QFile file(map);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(linkTarget(vantor::savedReference(map)), QDir::cleanPath(map));

    EXPECT_TRUE(linkTarget(vantor::savedReference(path("gone/office.vnt"))).isEmpty());
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.vnt"));
    EXPECT_TRUE(linkTarget(vantor::savedReference(path("folder.vnt"))).isEmpty());
    EXPECT_TRUE(linkTarget("").isEmpty());
}

TEST_F(PanelRulesTest, TheSoftwarePageListsEveryUseOfTheCurrentVersions)
{
    const QString sep = vantor::kFieldSeparator;
    const QList<SoftwareRef> entries{
        softwareEntry("Writer", "2.1", "W-1", 1, "42"),
        softwareEntry("Writer", "2.1", "W-2", 1, ""),
        softwareEntry("Site Tool", "", "", 0, "999"),
        softwareEntry("Seats", "5", "S-5", 5, "7" + sep + "42" + sep + sep + "42" + sep),
        softwareEntry("Old", "1", "O-1", 1, "42", "Seats"),
        softwareEntry("Chain", "3", "C-3", 1, "42", "Master"),
    };
    EXPECT_EQ(softwareRows(entries, 42),
              QStringList({"Writer (version 2.1)", "Site Tool (version ?)", "Seats (version 5)",
                           "Seats (version 5)", "Chain (version 3)"}));
    // Every item uses the unlimited entry, whatever its users say.
    EXPECT_EQ(softwareRows(entries, 5), QStringList({"Site Tool (version ?)"}));

    EXPECT_EQ(serialRow(entries, "Writer (version 2.1)", 42), "     W-1");
    EXPECT_EQ(serialRow(entries, "Site Tool (version ?)", 5), "     ?");
    EXPECT_EQ(serialRow(entries, "Seats (version 5)", 42), "     S-5");
    EXPECT_EQ(serialRow(entries, "Old (version 1)", 42), std::nullopt);
    EXPECT_EQ(serialRow(entries, "Gone (version 1)", 42), std::nullopt);
}

TEST_F(PanelRulesTest, AFolderRowShowsTheSerialNumberOfAnEntryTheItemUses)
{
    // Item 12's row is the second entry's: the first, held by item 123, is not its own.
    const QList<SoftwareRef> entries{softwareEntry("Writer", "2", "FIRST", 1, "123"),
                                     softwareEntry("Writer", "2", "SECOND", 1, "12"),
                                     softwareEntry("Writer", "9", "NINE", 1, "12")};
    EXPECT_EQ(softwareRows(entries, 12), QStringList({"Writer (version 2)", "Writer (version 9)"}));
    EXPECT_EQ(serialRow(entries, "Writer (version 2)", 12), "     SECOND");
    // An empty version's row is that entry's, not one of a known version.
    EXPECT_EQ(serialRow(entries, "Writer (version ?)", 12), std::nullopt);
}

} // namespace
