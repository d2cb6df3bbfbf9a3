/*
 * Tests the editor for the map's type name lists. A TypeNameList holds the rows. The list kind
 * follows from the dialog title. done, rename and deleteSelected write back to the map's globals,
 * its items and the type popup, seen through the recording view and UI. The fixture makes three
 * items: a printer whose model is "mac", and workstations with models "Mac" and "PC". The "Mac"
 * workstation also has the interface "Mac". One old workstation entry is stored.
 */
#include "documentfixture.h"
#include "settings/typenamelist.h"
#include "strings/localization.h"

namespace
{

using namespace typeEditor;
using namespace globalCode;

class TypeEditorTest : public DocumentTest
{
  protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            auto item = std::make_shared<itemTemplate>();
            item->itemType = i == 0 ? "printer" : "workstation";
            items << item;
        }
        items[0]->workstationModel = "mac";
        items[1]->workstationModel = "Mac";
        items[1]->itemInterface = "Mac";
        items[2]->workstationModel = "PC";
        gWorkstationTypes = {"Old<(*&^&*)>global"};
    }
    TypeNameList names;
};

TEST_F(TypeEditorTest, TheTitleTellsTheListKind)
{
    // Titles are matched without regard to case, and the adding and renaming titles are built from
    // the kind.
    EXPECT_EQ(kindOfTitle(u"edit network list"), ListKind::network);
    EXPECT_EQ(kindOfTitle(u"Edit Display List"), ListKind::display);
    EXPECT_EQ(kindOfTitle(u"Edit Workstation List"), ListKind::workstation);
    EXPECT_EQ(addingTitle(ListKind::network), "Add Network Type");
    EXPECT_EQ(renamingTitle(ListKind::display), "Edit Display Type");
}

TEST_F(TypeEditorTest, DoneMakesTheSortedNamesTheMapsListAndItsPopup)
{
    names.add("Zeta");
    names.add("alpha");
    names.add("Zeta"); // twice gives two rows
    names.add("Bad\tname<(*&^&*)>");
    names.done(ListKind::workstation);
    // Names are sorted without regard to case and duplicates are kept. A tab and the separator
    // text are removed from each name, so "Bad\tname"+separator becomes "Badname".
    EXPECT_EQ(gWorkstationTypes, QStringList({"alpha", "Badname", "Zeta", "Zeta"}));
    EXPECT_EQ(view.calls, QStringList({"saveProperties", "fillTypePopup:workstation:alpha|Badname|Zeta|Zeta",
                                       "updateProperties"}));
    EXPECT_TRUE(gDocumentChanged);
    EXPECT_FALSE(gSelectingItem);
}

TEST_F(TypeEditorTest, DoneWithNoNamesLeavesTheListButMarksTheMapChanged)
{
    // With no rows the stored list is kept and no popup is filled, yet saveProperties,
    // updateProperties and the change flag still happen.
    names.done(ListKind::workstation);
    EXPECT_EQ(gWorkstationTypes, QStringList({"Old<(*&^&*)>global"}));
    EXPECT_EQ(view.calls, QStringList({"saveProperties", "updateProperties"}));
    EXPECT_TRUE(gDocumentChanged);
}

TEST_F(TypeEditorTest, RenamingRenamesTheItemsFieldOfTheListKindInAnyCase)
{
    names.add("MAC");
    names.add("PC");
    names.select(0);
    // Every item whose model matches the old row's name, in any case, is renamed, even the printer
    // with "mac". The rename does not mark the map changed.
    names.rename(ListKind::workstation, "Macintosh");
    EXPECT_EQ(names.rows(), QStringList({"Macintosh", "PC"}));
    EXPECT_EQ(items[0]->workstationModel, "Macintosh");
    EXPECT_EQ(items[1]->workstationModel, "Macintosh");
    EXPECT_EQ(items[1]->itemInterface, "Mac"); // another list's field stays
    EXPECT_EQ(items[2]->workstationModel, "PC");
    EXPECT_FALSE(gDocumentChanged);
    // After a rename no row stays selected, so this second rename changes nothing.
    names.rename(ListKind::workstation, "Nothing selected");
    EXPECT_EQ(names.rows(), QStringList({"Macintosh", "PC"}));
}

TEST_F(TypeEditorTest, ANameInUseIsDeletedOnlyAfterTheQuestion)
{
    names.add("Mac");
    names.add("Unused");
    names.select(1);
    EXPECT_TRUE(names.deleteSelected(ListKind::workstation)); // no item uses it: no question
    EXPECT_TRUE(ui.calls.isEmpty());
    EXPECT_FALSE(gDocumentChanged);

    names.select(0);
    // A name in use asks first. Without a queued answer the question is declined, the row stays,
    // and the call returns false.
    EXPECT_FALSE(names.deleteSelected(ListKind::workstation));
    EXPECT_EQ(ui.calls.last(), "showMsgDialog:" + localization::kDialogMsg29() + "|" +
                                   localization::kDialogMsg32() + "|Delete|-|cancel");
    EXPECT_EQ(names.rows(), QStringList({"Mac"}));
    names.select(0);
    ui.msgDialogAnswers = {MsgDialogButton::action};
    // For the network kind the question opens with dialog text 30. The "Delete" answer removes the
    // row and marks the map changed.
    EXPECT_TRUE(names.deleteSelected(ListKind::network));
    EXPECT_EQ(ui.calls.last().section('|', 0, 0), "showMsgDialog:" + localization::kDialogMsg30());
    EXPECT_TRUE(names.rows().isEmpty());
    EXPECT_TRUE(gDocumentChanged);
}

} // namespace
