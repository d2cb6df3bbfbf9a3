// The Map menu's editing commands in the real window.

#include "app/ui/finderfileinterface.h"
#include "app/ui/menu.h"
#include "document/savedreference.h"
#include "editingwndfixture.h"
#include "widgets/listbox.h"
#include "widgets/pagepanel.h"
#include "widgets/tabpanel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <functional>

namespace
{

using namespace globalCode;

// Adds nothing to EditingWindowTest, so every test here works on its window w, the map's three
// items, the globals and the ui calls that fixture records.
class EditingMenuTest : public EditingWindowTest
{
};

TEST_F(EditingMenuTest, TheEightCommandsHaveTheirCaptionsShortcutsAndEnabling)
{
    App()->Event_Open();
    // Each action is paired with the caption and shortcut it must show. An empty shortcut string
    // makes an empty QKeySequence, so Reorder Items and Node Grouping are checked to have no
    // shortcut.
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
    // Enabling is worked out from the map as it stands, and with items on it all eight actions are
    // expected to be on.
    Menu::instance()->enableMenuItems();
    for (const auto &c : commands) {
        // ASSERT rather than EXPECT: a null action ends the test before text() is called on it.
        ASSERT_TRUE(c.item) << c.caption;
        EXPECT_EQ(c.item->text(), c.caption);
        EXPECT_EQ(c.item->shortcut(), QKeySequence(QString::fromLatin1(c.shortcut))) << c.caption;
        EXPECT_TRUE(c.item->isEnabled()) << c.caption;
    }
    // Reordering needs items to list.
    items.clear();
    // Enabling is worked out again once the list is empty, and only Reorder Items is checked to go
    // off.
    Menu::instance()->enableMenuItems();
    EXPECT_FALSE(w->siteReorderItems()->isEnabled());
}

TEST_F(EditingMenuTest, TheSwitchesTurnTheirFlagAndMarkTogetherAndLeaveTheMapUnchanged)
{
    // Each switch is paired with the global flag it turns, so the flag and the action's check mark
    // can be compared after every trigger.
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
        // Each flag is expected to start false: the first trigger makes it true and the second
        // false again, with the mark matching each time.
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
    // Neither the flags nor the triggers mark the map changed or reach any desktop service.
    EXPECT_FALSE(gDocumentChanged);
    EXPECT_TRUE(ui.calls.isEmpty());
}

TEST_F(EditingMenuTest, AddDeleteAndDuplicateWorkWhileItemsAreLocked)
{
    // Locking the items must not stop the three commands. With item 1 highlighted, the added item
    // is appended as index 3 at (290, 140) and becomes the highlighted one.
    gItemsLocked = true;
    gHilitedItem = 1;
    EXPECT_FALSE(w->_SiteAddItem_Action());
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(QPoint(items.last()->itemXLoc, items.last()->itemYLoc), QPoint(290, 140));
    EXPECT_EQ(gHilitedItem, 3);

    // The queued answer picks the dialog's action button, "Delete". The recorded call joins the
    // message, the detail and the button captions with '|'.
    ui.msgDialogAnswers = {MsgDialogButton::action};
    EXPECT_FALSE(w->_SiteDeleteItem_Action());
    EXPECT_EQ(ui.calls.last(),
              "showMsgDialog:Are you sure you want to delete this item?|This action cannot be "
              "undone.|Delete|-|cancel");
    // The highlighted added item is deleted, which leaves three items with the highlight on index
    // 0.
    EXPECT_EQ(items.size(), 3);
    EXPECT_EQ(gHilitedItem, 0);

    // Item 0, titled "PC-12", is copied, and the copy is appended with " copy" after its title.
    EXPECT_FALSE(w->_SiteDuplicateItem_Action());
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items.last()->itemTitle, "PC-12 copy");
}

TEST_F(EditingMenuTest, ADuplicateIsOnTheMapAtOnceWhicheverPanelPageShows)
{
    // Panel page 3 is shown first, so the redraw is checked with a page other than the first one
    // up.
    w->controlsPanel()->setValue(3);
    gHilitedItem = 2; // C at (250, 250): the copy goes to (290, 290)
    // (306, 306) falls inside where the copy will be drawn, so a changed pixel right after the
    // call proves the offscreen map was redrawn without a turn of the event loop.
    const QRgb before = gOffscreenGraphics->pixel(306, 306);
    w->_SiteDuplicateItem_Action();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(QPoint(items.last()->itemXLoc, items.last()->itemYLoc), QPoint(290, 290));
    EXPECT_NE(gOffscreenGraphics->pixel(306, 306), before);
    // The copy gets an ID of its own, not C's.
    EXPECT_NE(items.last()->itemID, c->itemID);
}

// Ctrl+A in a text field of the panel or in a cell editor of the hardware list selects the text there and
// adds nothing; with the map's keys, it adds an item.
TEST_F(EditingMenuTest, CtrlASelectsTheFocusedFieldsTextAndAddsAnItemOnlyFromTheMap)
{
    // Key clicks reach focus and shortcuts only in an active window.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));

    QLineEdit *title = w->itemNameEF();
    title->setFocus();
    title->deselect();
    QTest::keyClick(title, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(title->selectedText(), "PC-12");
    EXPECT_EQ(items.size(), 3);

    // Tab 1 is the hardware list. Column 0 holds item IDs, and the row whose ID reads "22" is the
    // one whose title cell reads "B".
    w->infoTabs()->setValue(1);
    ListBox *list = w->hardwareLst();
    int row = 0;
    while (row < list->topLevelItemCount() && list->cellText(row, 0) != "22")
        ++row;
    const int titleColumn = 1;
    ASSERT_EQ(list->headerItem()->text(titleColumn), "Item");
    w->hardwareLst_CellClick(row, titleColumn, 0, 0);
    // The QPointer turns null if the key's handling deletes the editor, so the ASSERT below fails
    // instead of touching a freed widget.
    const QPointer<QLineEdit> cell = qobject_cast<QLineEdit *>(list->cellEditor(row, titleColumn));
    ASSERT_TRUE(cell);
    cell->setFocus();
    cell->deselect();
    QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
    // Runs whatever the key queued before the item count and the editor are checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(items.size(), 3);
    ASSERT_TRUE(cell);
    EXPECT_EQ(list->cellEditor(row, titleColumn), cell.data()); // still open
    EXPECT_EQ(cell->selectedText(), "B");
    // Escape closes the editor before the tab changes.
    QTest::keyClick(cell, Qt::Key_Escape);
    QCoreApplication::processEvents();

    w->infoTabs()->setValue(0);
    // A click on B selects it and moves the keyboard to the map, so Ctrl+A sent to the window
    // reaches Add Item and makes the new item, index 3, the highlighted one.
    QTest::mouseClick(w->drawingCanvas(), Qt::LeftButton, {}, QPoint(260, 110)); // B; the map takes the keys
    ASSERT_EQ(gHilitedItem, 1);
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(gHilitedItem, 3);
}

// Ctrl+A selects the whole text of the field the keyboard is in, a read-only one too, which Ctrl+C then
// copies; no item is added.
TEST_F(EditingMenuTest, CtrlASelectsAllOfTheFocusedTextReadOnlyTextToo)
{
    // The link only needs a path, and the temporary folder supplies one; the file itself is never
    // made.
    QTemporaryDir folder;
    c->itemType = QStringLiteral("link");
    c->itemLink = vantor::savedReference(folder.filePath("branch office.vnt"));
    auto request = std::make_shared<messageTemplate>();
    // Header and content lines are separated by CR. Below, the contents field is expected to show
    // them as "\n".
    request->headers = QStringLiteral("+OK\rFrom: ops@example.org\rSubject: Screen:B");
    request->contents = QStringLiteral("It flickers.\rSince Monday.");
    mailMethods::messages = {request};
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));

    // The text a field shows, and the part of it selected, with its line ends as the clipboard takes them.
    const auto textOf = [](QWidget *field) {
        // A field of either kind gives its whole text, so any of the three fields can be compared
        // the same way.
        if (auto *line = qobject_cast<QLineEdit *>(field))
            return line->text();
        return qobject_cast<QPlainTextEdit *>(field)->toPlainText();
    };
    const auto selectionOf = [](QWidget *field) {
        if (auto *line = qobject_cast<QLineEdit *>(field))
            return line->selectedText();
        // QTextCursor reports paragraph breaks as U+2029. Swapping them for '\n' lets a full
        // selection equal toPlainText(), which uses '\n'.
        return qobject_cast<QPlainTextEdit *>(field)->textCursor().selectedText().replace(
            QChar::ParagraphSeparator, u'\n');
    };
    const struct {
        const char *name;
        std::function<QWidget *()> show; // shows the field with its text and gives it the keyboard
    } fields[] = {
        {"link field",
         [&] {
             w->infoTabs()->setValue(0);
             // Clicking C shows C's link in the link field.
             click(QPoint(260, 260)); // C
             w->linkEF()->setFocus();
             return w->linkEF();
         }},
        {"filter field",
         [&] {
             w->infoTabs()->setValue(4);
             w->filterEF()->setFocus();
             // Typing "Scr" leaves three characters, enough for the length check below, and the
             // request's subject "Screen:B" contains them.
             QTest::keyClicks(w->filterEF(), QStringLiteral("Scr"));
             return w->filterEF();
         }},
        {"request's text",
         [&] {
             w->infoTabs()->setValue(4);
             // The filter is cleared and the first message chosen, so its contents show. The click
             // puts the cursor in the contents without selecting anything.
             w->filterEF()->clear();
             w->messagesLst()->setCurrentItem(w->messagesLst()->topLevelItem(0));
             QTest::mouseClick(w->messageContentsEF()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
             return w->messageContentsEF();
         }},
    };
    for (const auto &f : fields) {
        QWidget *field = f.show();
        ASSERT_TRUE(field->isVisible()) << f.name;
        ASSERT_EQ(QApplication::focusWidget(), field) << f.name;
        const QString text = textOf(field);
        // More than two characters, so a selection of part of the text can be told apart from a
        // selection of all of it.
        ASSERT_GT(text.size(), 2) << f.name;
        // Nothing is fully selected before Ctrl+A, so a full selection afterwards must come from
        // the key.
        ASSERT_NE(selectionOf(field), text) << f.name;
        const qsizetype before = items.size();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(selectionOf(field), text) << f.name;
        EXPECT_EQ(items.size(), before) << f.name;
        // Clearing the clipboard first ensures the text compared is the copy made by this field's
        // Ctrl+C.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), text) << f.name;
    }
    // The CR line ends of the request show as "\n", and reading it leaves the map unchanged.
    EXPECT_EQ(textOf(w->messageContentsEF()), "It flickers.\nSince Monday.");
    EXPECT_FALSE(gDocumentChanged);

    // With the map's keys, Ctrl+A adds an item.
    w->infoTabs()->setValue(0);
    click(QPoint(260, 110)); // B
    ASSERT_EQ(gHilitedItem, 1);
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(gHilitedItem, 3);
}

TEST_F(EditingMenuTest, ReorderItemsShowsTheDialog)
{
    // The command only asks the desktop services for the reorder window and makes no other call.
    EXPECT_FALSE(w->_siteReorderItems_Action());
    EXPECT_EQ(ui.calls, QStringList{"showReorderWnd"});
}

} // namespace
