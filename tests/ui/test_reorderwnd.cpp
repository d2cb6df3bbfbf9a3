// The reorder dialog.

#include "app/ui/desktopservices.h"
#include "editingwndfixture.h"
#include "editor/ui/reorderwnd.h"

#include <QListWidget>
#include <QPushButton>

namespace
{

using namespace globalCode;

// Fixture for the reorder dialog tests, built on the editing-window fixture that supplies the
// items a, b and c and the globals the dialog reads and writes.
class ReorderWndTest : public EditingWindowTest
{
  protected:
    // A test can leave the singleton dialog open, and a later test would otherwise get that same
    // dialog back. Clicking Done closes it, and flushDeletes then runs the pending deletions
    // before the base fixture tears the document down.
    void TearDown() override
    {
        if (reorderWnd::isOpen())
            reorderWnd::instance()->PushButton1()->click();
        flushDeletes();
        EditingWindowTest::TearDown();
    }
    // Reads the list's row texts from top to bottom, so a test can compare the whole order in one
    // expectation.
    static QStringList rows(reorderWnd *dialog)
    {
        QStringList texts;
        for (int row = 0; row < dialog->reorderListbox()->count(); ++row)
            texts << dialog->reorderListbox()->item(row)->text();
        return texts;
    }
};

// Opening the dialog through the desktop services shows it at once as an application-modal window.
// It has no close button, its first row is selected, and Done is the default button. The rows
// follow the map's drawing order.
TEST_F(ReorderWndTest, TheDialogListsTheTitlesInDrawingOrderAndIsShownWithoutWaiting)
{
    DesktopServices desktop;
    desktop.showReorderWnd();
    ASSERT_TRUE(reorderWnd::isOpen());
    reorderWnd *dialog = reorderWnd::instance();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(dialog->windowTitle(), "Reorder Items");
    EXPECT_EQ(dialog->size(), QSize(260, 298));
    EXPECT_FALSE(dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(rows(dialog), (QStringList{"PC-12", "B", "C"}));
    EXPECT_EQ(dialog->reorderListbox()->currentRow(), 0);
    EXPECT_EQ(dialog->moveUpBtn()->text(), "Up");
    EXPECT_EQ(dialog->moveDownBtn()->text(), "Down");
    EXPECT_EQ(dialog->PushButton1()->text(), "Done");
    EXPECT_TRUE(dialog->PushButton1()->isDefault());
}

// Up on the first row and Down on the last row change nothing. For example, with row 2 ("C")
// selected, Up moves it to row 1 and then to row 0. Three Downs then move it to rows 1 and 2, and
// the third Down changes nothing. With no row selected, Up does nothing. Until Done, only the list
// changes.
TEST_F(ReorderWndTest, UpAndDownMoveTheSelectedRowWhereThereIsRoom)
{
    reorderWnd *dialog = reorderWnd::instance();
    dialog->moveUpBtn()->click(); // the first row
    EXPECT_EQ(rows(dialog), (QStringList{"PC-12", "B", "C"}));
    dialog->reorderListbox()->setCurrentRow(2);
    dialog->moveUpBtn()->click();
    EXPECT_EQ(rows(dialog), (QStringList{"PC-12", "C", "B"}));
    EXPECT_EQ(dialog->reorderListbox()->currentRow(), 1);
    dialog->moveUpBtn()->click();
    EXPECT_EQ(rows(dialog), (QStringList{"C", "PC-12", "B"}));
    dialog->moveDownBtn()->click();
    dialog->moveDownBtn()->click();
    dialog->moveDownBtn()->click(); // the last row
    EXPECT_EQ(rows(dialog), (QStringList{"PC-12", "B", "C"}));
    EXPECT_EQ(dialog->reorderListbox()->currentRow(), 2);
    dialog->reorderListbox()->clearSelection();
    dialog->moveUpBtn()->click();
    EXPECT_EQ(rows(dialog), (QStringList{"PC-12", "B", "C"}));
    // The map is not touched before Done.
    EXPECT_EQ(items, (QList<ItemRef>{a, b, c}));
}

TEST_F(ReorderWndTest, DoneAppliesTheOrderSelectsTheNewRootAndCloses)
{
    // Setting the highlight to item 1 first makes the reset to 0 after Done observable.
    gHilitedItem = 1;
    reorderWnd *dialog = reorderWnd::instance();
    dialog->show();
    dialog->reorderListbox()->setCurrentRow(2);
    // Moving row 2 up twice gives C, PC-12, B, which Done writes to the map as c, a, b.
    dialog->moveUpBtn()->click();
    dialog->moveUpBtn()->click();
    dialog->PushButton1()->click();
    EXPECT_FALSE(reorderWnd::isOpen());
    EXPECT_EQ(items, (QList<ItemRef>{c, a, b}));
    EXPECT_EQ(gHilitedItem, 0);
    EXPECT_TRUE(gDocumentChanged);
    // C, now the root item, is drawn over the others and refused by the delete commands.
    w->_SiteDeleteItem_Action();
    EXPECT_EQ(ui.calls.last(), "messageBox:You cannot delete the root object.");
}

// Neither Escape nor a close request dismisses the dialog. close() returns false, the same
// instance stays up, and the map and its changed flag stay as they were. Only Done leaves the
// dialog.
TEST_F(ReorderWndTest, EscapeAndTheCloseControlLeaveTheDialogOpen)
{
    reorderWnd *dialog = reorderWnd::instance();
    dialog->show();
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_TRUE(reorderWnd::isOpen());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->close());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(reorderWnd::instance(), dialog);
    EXPECT_EQ(items, (QList<ItemRef>{a, b, c}));
    EXPECT_FALSE(gDocumentChanged);
}

} // namespace
