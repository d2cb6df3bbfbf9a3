// The Map menu's editing commands in the real window.

#include "app/ui/finderfileinterface.h"
#include "app/ui/menu.h"
#include "editingwndfixture.h"
#include "mainwindow/pagepanel.h"

#include <QAction>

namespace
{

using namespace globalCode;

class EditingMenuTest : public EditingWindowTest
{
};

TEST_F(EditingMenuTest, TheEightCommandsHaveTheirCaptionsShortcutsAndEnabling)
{
    App()->Event_Open();
    const struct {
        QAction *item;
        const char *caption, *shortcut;
    } commands[] = {
        {w->SiteAddItem(), "Add Item", "Ctrl+A"},
        {w->SiteDeleteItem(), "Delete Item", "Ctrl+-"},
        {w->SiteDuplicateItem(), "Duplicate Item", "Ctrl+D"},
        {w->SiteLockItems(), "Lock Items", "Ctrl+L"},
        {w->siteReorderItems(), "Reorder Items...", ""},
        {w->MapNodeGrouping(), "Node Grouping", ""},
        {w->MapSnaptoGrid(), "Snap To Grid", "Ctrl+'"},
        {w->MapSnapToItems(), "Snap To Items", "Ctrl+/"},
    };
    Menu::instance()->enableMenuItems();
    for (const auto &c : commands) {
        ASSERT_TRUE(c.item) << c.caption;
        EXPECT_EQ(c.item->text(), c.caption);
        EXPECT_EQ(c.item->shortcut(), QKeySequence(QString::fromLatin1(c.shortcut))) << c.caption;
        EXPECT_TRUE(c.item->isEnabled()) << c.caption;
    }
    // Reordering needs items to list.
    items.clear();
    Menu::instance()->enableMenuItems();
    EXPECT_FALSE(w->siteReorderItems()->isEnabled());
}

TEST_F(EditingMenuTest, TheSwitchesTurnTheirFlagAndMarkTogetherAndLeaveTheMapUnchanged)
{
    const struct {
        QAction *item;
        bool *flag;
    } switches[] = {
        {w->MapNodeGrouping(), &gNodeGrouping},
        {w->MapSnaptoGrid(), &gGridSnapActive},
        {w->MapSnapToItems(), &gSnapActive},
        {w->SiteLockItems(), &gItemsLocked},
    };
    Menu::instance()->enableMenuItems();
    for (const auto &s : switches) {
        const QString name = s.item->objectName();
        for (bool expected : {true, false}) {
            s.item->trigger();
            EXPECT_EQ(*s.flag, expected) << name.toStdString();
            EXPECT_EQ(s.item->isChecked(), expected) << name.toStdString();
        }
        // Called directly too, the mark follows the flag.
        w->menuAction(name);
        Menu::instance()->enableMenuItems();
        EXPECT_TRUE(*s.flag && s.item->isChecked()) << name.toStdString();
    }
    EXPECT_FALSE(gDocumentChanged);
    EXPECT_TRUE(ui.calls.isEmpty());
}

TEST_F(EditingMenuTest, AddDeleteAndDuplicateWorkWhileItemsAreLocked)
{
    gItemsLocked = true;
    gHilitedItem = 1;
    EXPECT_FALSE(w->_SiteAddItem_Action());
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(QPoint(items.last()->itemXLoc, items.last()->itemYLoc), QPoint(290, 140));
    EXPECT_EQ(gHilitedItem, 3);

    ui.msgDialogAnswers = {MsgDialogButton::action};
    EXPECT_FALSE(w->_SiteDeleteItem_Action());
    EXPECT_EQ(ui.calls.last(),
              "showMsgDialog:Are you sure you want to delete this item?|This action cannot be "
              "undone.|Delete|-|cancel");
    EXPECT_EQ(items.size(), 3);
    EXPECT_EQ(gHilitedItem, 0);

    EXPECT_FALSE(w->_SiteDuplicateItem_Action());
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items.last()->itemTitle, "PC-12 copy");
}

TEST_F(EditingMenuTest, ADuplicateIsOnTheMapAtOnceWhicheverPanelPageShows)
{
    w->controlsPanel()->setValue(3);
    gHilitedItem = 2; // C at (250, 250): the copy goes to (290, 290)
    const QRgb before = gOffscreenGraphics->pixel(306, 306);
    w->_SiteDuplicateItem_Action();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(QPoint(items.last()->itemXLoc, items.last()->itemYLoc), QPoint(290, 290));
    EXPECT_NE(gOffscreenGraphics->pixel(306, 306), before);
    EXPECT_NE(items.last()->itemID, c->itemID);
}

TEST_F(EditingMenuTest, ReorderItemsShowsTheDialog)
{
    EXPECT_FALSE(w->_siteReorderItems_Action());
    EXPECT_EQ(ui.calls, QStringList{"showReorderWnd"});
}

} // namespace
