// The type popups of the panel: their rows, the refill from the type lists, the separator rows that give
// way to each popup's own previous row, and the handlers of the user's choices.

#include "panelfixture.h"

namespace
{

using namespace globalCode;

TEST_F(PanelTest, TypePopupsListOtherASeparatorAndTheTypeNames)
{
    EXPECT_EQ(rows(w->workstationPop()), QStringList({"Other", "-", "Dell", "iMac"}));
    EXPECT_EQ(rows(w->displayPop()), QStringList({"Other", "-", "Studio"}));
    EXPECT_EQ(rows(w->interfaceTypePop()), QStringList({"Other", "-", "Ethernet", "Fibre"}));
    EXPECT_EQ(rows(w->displaySizePop()),
              QStringList({"Other", "15\"", "17\"", "19\"", "21\"", "24\"", "30\""}));

    // Names in list order, as they stand: empty names and twins included; an empty list leaves two rows.
    gWorkstationTypes = {"Zed<(*&^&*)>global", "<(*&^&*)>global", "Zed<(*&^&*)>global"};
    gDisplayTypes.clear();
    gNetworkTypes = {"Token Ring"};
    reloadItemPops();
    EXPECT_EQ(rows(w->workstationPop()), QStringList({"Other", "-", "Zed", "", "Zed"}));
    EXPECT_EQ(rows(w->displayPop()), QStringList({"Other", "-"}));
    EXPECT_EQ(rows(w->interfaceTypePop()), QStringList({"Other", "-", "Token Ring"}));
    // No row is selected until the panel is filled.
    for (QComboBox *popup : {w->workstationPop(), w->displayPop(), w->interfaceTypePop()})
        EXPECT_EQ(popup->currentIndex(), -1);
    // The display sizes never change.
    EXPECT_EQ(w->displaySizePop()->count(), 7);
}

TEST_F(PanelTest, AChosenSeparatorGivesWayToThatPopupsOwnPreviousRow)
{
    select(ws);
    w->networkBBtn()->click();
    w->propertiesBBtn()->click();
    // The mouse goes down on the workstation popup at row 3, and on the interface popup at row 0.
    w->workstationPop()->setCurrentIndex(3);
    w->workstationPop_MouseDown(5, 5);
    w->interfaceTypePop_MouseDown(5, 5);
    gDocumentChanged = false;
    w->interfaceTypePop()->setCurrentIndex(1);
    EXPECT_EQ(w->interfaceTypePop()->currentIndex(), 0);
    w->workstationPop()->setCurrentIndex(1);
    EXPECT_EQ(w->workstationPop()->currentIndex(), 3);
    EXPECT_FALSE(gDocumentChanged);
    EXPECT_TRUE(item(ws)->itemInterface.isEmpty());

    // A row remembered beyond the rows the popup holds now is held to its last row.
    w->displayPop()->setCurrentIndex(2);
    w->displayPop_MouseDown(5, 5);
    gDisplayTypes.clear();
    reloadItemPops();
    w->displayPop()->setCurrentIndex(1);
    EXPECT_EQ(w->displayPop()->currentIndex(), 0);
    EXPECT_EQ(w->displayPop()->count(), 2);
}

TEST_F(PanelTest, TheUsersChoiceMarksTheMapChangedAndTheInterfaceReachesTheItemAtOnce)
{
    select(ws);
    w->networkBBtn()->click();
    const struct {
        QComboBox *popup;
        int row;
    } choices[] = {
        {w->workstationPop(), 2}, {w->displayPop(), 2}, {w->displaySizePop(), 3}, {w->interfaceTypePop(), 3}};
    for (const auto &c : choices) {
        gDocumentChanged = false;
        c.popup->setCurrentIndex(c.row);
        EXPECT_TRUE(gDocumentChanged) << c.popup->objectName().toStdString();
    }
    EXPECT_EQ(item(ws)->itemInterface, "Fibre");
    EXPECT_TRUE(item(ws)->workstationModel.isEmpty()); // until the write-back

    // While the program selects an item, a change writes nothing and marks nothing; the revert still
    // happens.
    gSelectingItem = true;
    gDocumentChanged = false;
    w->interfaceTypePop()->setCurrentIndex(2);
    w->workstationPop()->setCurrentIndex(1);
    gSelectingItem = false;
    EXPECT_EQ(item(ws)->itemInterface, "Fibre");
    EXPECT_FALSE(gDocumentChanged);
    EXPECT_EQ(w->workstationPop()->currentIndex(), 2);
}

} // namespace
