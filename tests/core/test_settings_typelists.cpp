#include "settings/typelistseditor.h"

#include <gtest/gtest.h>

namespace
{

using namespace mapSettings;

const QString sep = QStringLiteral("<(*&^&*)>");

QString entry(const QStringList &fields)
{
    return fields.join(sep);
}

class TypeListsTest : public ::testing::Test
{
  protected:
    TypeListsEditor editor{{entry({"Ethernet", "global", "0,0,255", "3"}), entry({"", "", "", ""}),
                            entry({"Token Ring", "", "180,180,180", "1"})},
                           {entry({"Mac", ""}), entry({"PC", "global"})},
                           {}};
};

TEST_F(TypeListsTest, ShowingAKindLoadsTheEntriesWithANameAndSelectsNone)
{
    editor.show(TypeKind::networks);
    ASSERT_EQ(editor.rows().size(), 2);
    EXPECT_EQ(editor.rows()[0], (TypeRow{"Ethernet", "global", "0,0,255", "3"}));
    EXPECT_EQ(editor.rows()[1].name, "Token Ring");
    EXPECT_EQ(editor.selected(), -1);
    editor.show(TypeKind::displays);
    EXPECT_TRUE(editor.rows().isEmpty());
    editor.show(TypeKind::workstations);
    EXPECT_EQ(editor.rows()[1], (TypeRow{"PC", "global", "", ""}));
}

TEST_F(TypeListsTest, AnAddedNetworkRowIsWrittenBackWithWidthTwoAndNoColour)
{
    editor.show(TypeKind::networks);
    const int row = editor.addRow();
    EXPECT_EQ(editor.selected(), row); // the new row is selected: scope, colour and width act on it
    editor.setName(row, "Wireless");
    editor.saveCurList();
    EXPECT_EQ(editor.list(TypeKind::networks).last(), entry({"Wireless", "", "", "2"}));
    // The empty entry loaded before showed no row, so the writing back dropped it.
    EXPECT_EQ(editor.list(TypeKind::networks).size(), 3);
    // A row left without a name is written too; the next loading leaves it out.
    editor.addRow();
    editor.saveCurList();
    EXPECT_EQ(editor.list(TypeKind::networks).last(), entry({"", "", "", "2"}));
    editor.show(TypeKind::workstations);
    editor.show(TypeKind::networks);
    EXPECT_EQ(editor.rows().size(), 3);
}

TEST_F(TypeListsTest, ScopeColourAndWidthEditTheSelectedRowOnly)
{
    editor.show(TypeKind::networks);
    editor.setGlobal(true); // nothing selected: nothing changes
    editor.setWidthRow(4);
    EXPECT_EQ(editor.rows()[1], (TypeRow{"Token Ring", "", "180,180,180", "1"}));
    editor.select(1);
    editor.setGlobal(true);
    editor.setColour({255, 0, 0});
    editor.setWidthRow(4);
    editor.setWidthRow(-1); // a popup without a selection writes nothing
    EXPECT_EQ(editor.rows()[1], (TypeRow{"Token Ring", "global", "255,0,0", "5"}));
    EXPECT_EQ(editor.selectedColour().red, 255);
    editor.select(0);
    editor.setGlobal(false);
    editor.saveCurList();
    EXPECT_EQ(editor.list(TypeKind::networks),
              QStringList({entry({"Ethernet", "", "0,0,255", "3"}),
                           entry({"Token Ring", "global", "255,0,0", "5"})}));
}

TEST_F(TypeListsTest, AChangeOfKindKeepsTheEditsOfTheRowsShownWhateverMadeIt)
{
    // A change made from the keyboard comes without the pointer entering the popup first.
    editor.show(TypeKind::workstations);
    editor.setName(0, "iMac");
    editor.show(TypeKind::displays);
    EXPECT_EQ(editor.list(TypeKind::workstations).first(), entry({"iMac", ""}));
    editor.show(TypeKind::workstations);
    EXPECT_EQ(editor.rows()[0].name, "iMac");
}

TEST_F(TypeListsTest, DeletingSearchesTheListByTheRowsTextWithoutRegardToCase)
{
    TypeListsEditor twins({}, {entry({"mac", ""}), entry({"Mac", ""}), entry({"PC", ""})}, {});
    twins.show(TypeKind::workstations);
    twins.select(1);
    twins.deleteSelected();
    // The first equal entry goes: the one in lower case.
    EXPECT_EQ(twins.list(TypeKind::workstations), QStringList({entry({"Mac", ""}), entry({"PC", ""})}));
    EXPECT_EQ(twins.selected(), -1);

    // A renamed row matches no entry: nothing goes and the old name comes back.
    twins.select(1);
    twins.setName(1, "Linux");
    twins.deleteSelected();
    EXPECT_EQ(twins.rows()[1].name, "PC");
    EXPECT_EQ(twins.list(TypeKind::workstations).size(), 2);
}

TEST(TypeNames, ANameHoldsNoTabLineEndOrFieldSeparator)
{
    const struct {
        const char *typed, *stored;
    } cases[] = {
        {"Fast\tEthernet", "FastEthernet"}, {"Fast<(*&^&*)>Ethernet", "FastEthernet"},
        {"A<(*&^<(*&^&*)>&*)>B", "AB"}, // a separator that its removal would put together
        {"Line\r\nEnd", "LineEnd"},         {"Plain name", "Plain name"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cleanTypeName(QString::fromLatin1(c.typed)), QLatin1String(c.stored)) << c.typed;

    TypeListsEditor editor({}, {}, {});
    editor.show(TypeKind::networks);
    editor.setName(editor.addRow(), "Bad\tName<(*&^&*)>global");
    editor.saveCurList();
    EXPECT_EQ(vantor::typeEntryFields(editor.list(TypeKind::networks).first()),
              QStringList({"BadNameglobal", "", "", "2"}));
}

TEST(TypeNames, WidthsAndColoursAsTheirFieldsHoldThem)
{
    EXPECT_EQ(widthRow(u"2"), 1);
    EXPECT_EQ(widthRow(u"5"), 4);
    EXPECT_EQ(widthRow(u""), -1);
    EXPECT_EQ(widthRow(u"6"), -1);
    EXPECT_EQ(colourText({255, 0, 7}), "255,0,7");
    EXPECT_EQ(kindOfPopupText(u"Displays"), TypeKind::displays);
    EXPECT_EQ(kindOfPopupText(u"Workstations"), TypeKind::workstations);
    EXPECT_EQ(kindPopupRows(), QStringList({"Networks", "Workstations", "Displays"}));
}

} // namespace
