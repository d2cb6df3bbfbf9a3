/*
 * Checks that the map index stays in step with the items through each kind of edit, and that
 * finding a line through the index matches scanning every item. The fixture builds a six-item map
 * and queries the whole page, so the index already exists before any edit. Each edit case resets
 * the fixture, runs one edit, and compares the kept index with one built afresh by agrees. The
 * second test adds many random connections and compares both forms of lineAt at random points.
 */
#include "document/globalcode.h"
#include "document/itemlifecycle.h"
#include "document/mapindex.h"
#include "editingfixture.h"
#include "editor/canvasinput.h"
#include "editor/duplicateitem.h"
#include "editor/itemorder.h"
#include "editor/keyboardediting.h"
#include "editor/maphittest.h"
#include "inventory/hardwareedit.h"
#include "settings/pageshrink.h"

#include <QRandomGenerator>
#include <functional>

namespace
{

using namespace globalCode;

// A map spread over several cells of the index, with long and short lines, titles and drop numbers, whose
// index has been asked a question (and so built) before the edit.
class MapIndexTest : public EditingTest
{
  protected:
    void SetUp() override
    {
        EditingTest::SetUp();
        gCurPageWidth = 2000;
        gCurPageHeight = 1500;
        addItem(1, 600, 400, "Root");
        addItem(2, 100, 100, "Reception desk", {1});
        addItem(3, 1800, 1300, "Server room", {1, 2});
        addItem(4, 620, 430, "Printer", {1});
        addItem(5, 1200, 200, QString("A rather long title ").repeated(8), {3, 4});
        // Item 6 names item 5 twice, so duplicate connections are part of every case.
        addItem(6, 40, 1400, "Store", {5, 5});
        items.at(2)->dropNumber = "D-17";
        items.at(4)->dropNumber = "1234567890";
        gViewLinks = gViewDrops = true;
        view.canvas = {QSize(977, 647), QSize(700, 600), true};
        // Asking for every item on the page builds the index now, so each edit must update an
        // existing index rather than have one built from the edited items.
        mapIndex().itemsMeeting(QRect(0, 0, 2000, 1500));
    }

    // The index kept up to date agrees with one built afresh from the items.
    ::testing::AssertionResult agrees()
    {
        // The fresh index is built from the items as they are after the edit, so any entry the
        // edit failed to update shows up as a mismatch.
        MapIndex fresh(&items);
        if (mapIndex().agreesWith(fresh))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the index no longer matches the items";
    }
};

TEST_F(MapIndexTest, EveryEditKeepsTheIndexInStepWithTheItems)
{
    const struct {
        const char *edit;
        std::function<void(CanvasEditState &, RecordingEditView &)> run;
    } edits[] = {
        {"drag with node grouping",
         [](CanvasEditState &state, RecordingEditView &edit) {
             gNodeGrouping = true;
             // The press at 610,410 lies between item 1 (600,400) and item 4 (620,430); ASSERT
             // ends this case if the press is refused.
             ASSERT_TRUE(mapEditing::mouseDown(state, edit, 610, 410, false, false));
             mapEditing::mouseDrag(state, edit, 500, 300);
             mapEditing::mouseDrag(state, edit, 300, 200);
             mapEditing::mouseUp(state, edit, 300, 200);
         }},
        {"arrow key",
         [](CanvasEditState &, RecordingEditView &edit) {
             gHilitedItem = 2;
             // Two hundred presses move item 2 again and again, and the index must follow each
             // step.
             for (int k = 0; k < 200; ++k)
                 mapEditing::keyDown(edit, QString(QChar(29)));
         }},
        {"line deleted",
         [](CanvasEditState &, RecordingEditView &edit) {
             // Names the connection between items 3 and 1, which SetUp created through item 3's
             // parents.
             gSelLine = "3-1";
             EXPECT_TRUE(mapEditing::keyDown(edit, QString(QChar(8))));
         }},
        {"line drawn",
         [](CanvasEditState &state, RecordingEditView &edit) {
             gHilitedItem = 5;
             state.gUsingLinkLine = true;
             // Releasing at 110,110, near item 2 at 100,100, ends a line drawn from item 5, so 2
             // becomes its last parent.
             mapEditing::mouseUp(state, edit, 110, 110);
             EXPECT_EQ(items.at(5)->itemParent.last(), 2);
         }},
        {"item added",
         [](CanvasEditState &, RecordingEditView &) {
             gHilitedItem = 1;
             newItem();
         }},
        {"item deleted", [](CanvasEditState &, RecordingEditView &) { deleteItem(2); }},
        {"item duplicated",
         [](CanvasEditState &, RecordingEditView &) {
             gHilitedItem = 4;
             duplicateSelItem();
         }},
        {"title and drop number typed in the hardware list",
         [](CanvasEditState &, RecordingEditView &) {
             using hardwareColumns::Group;
             const QString key = hardwareColumns::rowKey(*items.at(2));
             const auto store = [&](Group group, const QString &opened, const QString &typed) {
                 EXPECT_EQ(hardwareEdit::store(items, key, hardwareColumns::groupColumns(group).first(),
                                               opened, typed, mainWnd()),
                           hardwareEdit::Outcome::stored);
             };
             // The opened text must equal item 2's current title "Server room" for the store to
             // succeed.
             store(Group::item, "Server room", QString("A title far wider than the one before ").repeated(4));
             store(Group::network, "", "D-1234567890123");
         }},
        {"items reordered",
         [](CanvasEditState &, RecordingEditView &) {
             // Only five titles are listed; item 5's long title is left out.
             applyItemOrder({"Store", "Printer", "Root", "Server room", "Reception desk"});
         }},
        {"items brought inside a smaller page",
         [](CanvasEditState &, RecordingEditView &) {
             // Item 3 at 1800,1300 lies outside a 500 by 500 page, so resizeMoveItem must move it.
             gDesiredPageWidth = 500;
             gDesiredPageHeight = 500;
             resizeMoveItem();
         }},
    };
    for (const auto &e : edits) {
        SCOPED_TRACE(e.edit);
        // Resetting before each case makes every edit start from the same map with an index
        // already built.
        TearDown();
        SetUp();
        e.run(state, edit);
        EXPECT_TRUE(agrees());
    }
}

// The line under the mouse found through the index is the one the whole list gives, on a map with lines
// of every slant, duplicate identifiers and connections to no item.
TEST_F(MapIndexTest, TheLineUnderThePointIsTheOneTheWholeListGives)
{
    // A fixed seed makes every point and connection the same on each run.
    QRandomGenerator random(7);
    for (int id = 10; id < 200; ++id)
        addItem(id % 150 + 10, random.bounded(2000), random.bounded(1500), QString(),
                {int(random.bounded(10, 200)), int(random.bounded(10, 200)), 999});
    // The second offset checks that the index lookup applies the view offset just as the full scan
    // does.
    for (const QPoint offset : {QPoint(0, 0), QPoint(-700, -350)}) {
        int hits = 0;
        for (int k = 0; k < 20000; ++k) {
            // The range runs slightly past the page's top and left edges, so points outside the
            // map are tested too.
            const int x = random.bounded(-20, 1400), y = random.bounded(-20, 1200);
            const QString expected = mapHitTest::lineAt(items, offset, x, y);
            ASSERT_EQ(mapHitTest::lineAt(mapIndex(), items, offset, x, y), expected) << x << "," << y;
            hits += !expected.isEmpty();
        }
        EXPECT_GT(hits, 1000); // the points do meet lines
    }
}

} // namespace
