#include "editingfixture.h"
#include "editor/itemorder.h"

namespace
{

using namespace globalCode;

class ReorderTest : public EditingTest
{
};

TEST_F(ReorderTest, TheItemsTakeTheOrderOfTheTitlesAndEqualTitlesKeepTheirOrder)
{
    const ItemRef hub = addItem(1, 0, 0, "Hub");
    const ItemRef pc1 = addItem(2, 0, 0, "PC");
    const ItemRef printer = addItem(3, 0, 0, "Printer");
    const ItemRef pc2 = addItem(4, 0, 0, "pc");
    const QList<ItemRef> before = items;
    const struct {
        QStringList titles;
        QList<ItemRef> order;
    } cases[] = {
        {{"Hub", "PC", "Printer", "pc"}, {hub, pc1, printer, pc2}},
        {{"Printer", "Hub", "PC", "pc"}, {printer, hub, pc1, pc2}},
        // The user swapped the two rows of equal titles: the items keep their order all the same.
        {{"pc", "Hub", "PC", "Printer"}, {pc1, hub, pc2, printer}},
        // Rows that name no item add nothing; items no row names stay, at the end.
        {{"Printer", "Gone"}, {printer, hub, pc1, pc2}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(itemsInTitleOrder(before, c.titles), c.order) << c.titles.join(',').toStdString();
}

TEST_F(ReorderTest, DoneSelectsTheFirstItemFillsThePanelRedrawsAndMarksTheMapChanged)
{
    const ItemRef a = addItem(1, 0, 0, "A");
    const ItemRef b = addItem(2, 0, 0, "B");
    gHilitedItem = 0;
    gGeneralPropertiesLoaded = gDevicePropertiesLoaded = true;
    gLinkPath = "/maps/branch.vnt";
    applyItemOrder({"B", "A"});
    EXPECT_EQ(items, (QList<ItemRef>{b, a}));
    EXPECT_EQ(gHilitedItem, 0);
    EXPECT_FALSE(gGeneralPropertiesLoaded || gDevicePropertiesLoaded);
    EXPECT_TRUE(gLinkPath.isEmpty());
    EXPECT_FALSE(gSelectingItem);
    EXPECT_TRUE(gDocumentChanged);
    // The panel is written back before the items move, and filled again after.
    EXPECT_EQ(view.calls, (QStringList{"saveProperties", "updateProperties", "offScreenDraw"}));

    // Without a move all the same.
    view.calls.clear();
    gDocumentChanged = false;
    gHilitedItem = 1;
    applyItemOrder({"B", "A"});
    EXPECT_EQ(items, (QList<ItemRef>{b, a}));
    EXPECT_EQ(gHilitedItem, 0);
    EXPECT_TRUE(gDocumentChanged);
    EXPECT_EQ(view.calls, (QStringList{"saveProperties", "updateProperties", "offScreenDraw"}));
}

} // namespace
