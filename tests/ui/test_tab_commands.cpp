// The Map menu's item commands run by their keys while another tab than the layout tab is in front: they
// act on the map, the keyboard stays on the tab the user sees, and Delete Item shows what it deletes.

#include "document/mapindex.h"
#include "editingwndfixture.h"
#include "widgets/listbox.h"
#include "widgets/tabpanel.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>

namespace
{

using namespace globalCode;

class TabCommandsTest : public EditingWindowTest
{
  protected:
    void SetUp() override
    {
        EditingWindowTest::SetUp();
        auto request = std::make_shared<messageTemplate>();
        request->id = QStringLiteral("1");
        request->headers = QStringLiteral("+OK\rFrom: ops@example.org\rSubject: Screen:B");
        request->contents = QStringLiteral("It flickers.");
        mailMethods::messages = {request};
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }

    // Every item's title, in order, for a message.
    static std::string titles()
    {
        QStringList all;
        for (const ItemRef &item : std::as_const(items))
            all << item->itemTitle;
        return all.join(u'|').toStdString();
    }

    // The control of a tab that the keyboard is put in.
    struct TabControl {
        int tab;
        const char *name;
        QWidget *(*control)(::mainWnd &);
    };
    static QWidget *hardwareList(::mainWnd &window) { return window.hardwareLst(); }
    static QWidget *chartPopup(::mainWnd &window) { return window.chartPop(); }
    static QWidget *requestList(::mainWnd &window) { return window.messagesLst(); }
    static QWidget *registerList(::mainWnd &window) { return window.softwareMasterLst(); }
    static QWidget *mapKeys(::mainWnd &window) { return &window; }
};

// Letters typed or pasted after Add Item or Duplicate Item go where the keyboard was, on the tab shown, and
// rename no item through the layout tab's title field.
TEST_F(TabCommandsTest, ItemCommandsFromAnotherTabLeaveTheKeyboardOnThatTab)
{
    const TabControl controls[] = {
        {1, "hardware list", &hardwareList},
        {3, "chart popup", &chartPopup},
        {4, "request list", &requestList},
    };
    const struct {
        Qt::Key key;
        const char *command;
    } commands[] = {{Qt::Key_A, "Add Item"}, {Qt::Key_D, "Duplicate Item"}};

    QGuiApplication::clipboard()->setText(QStringLiteral("PASTEXY"));
    for (const TabControl &on : controls) {
        for (const auto &command : commands) {
            const std::string what = std::string(command.command) + " on the " + on.name;
            w->infoTabs()->setValue(on.tab);
            QWidget *control = on.control(*w);
            control->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), control) << what;

            const qsizetype before = items.size();
            QTest::keyClick(control, command.key, Qt::ControlModifier);
            ASSERT_EQ(items.size(), before + 1) << what;
            EXPECT_EQ(gHilitedItem, before) << what;
            EXPECT_EQ(w->infoTabs()->value(), on.tab) << what;
            QWidget *focus = QApplication::focusWidget();
            EXPECT_TRUE(!focus || focus->isVisible())
                << what << ": " << (focus ? focus->objectName() : QString()).toStdString();
            EXPECT_EQ(focus, control) << what;

            const std::string named = titles();
            QWidget *typedInto = focus ? focus : w;
            QTest::keyClicks(typedInto, QStringLiteral("abc"));
            QTest::keyClick(typedInto, Qt::Key_V, Qt::ControlModifier);
            w->saveProperties();
            EXPECT_EQ(titles(), named) << what;
        }
    }

    // Shown again, the layout tab gives the keyboard to its title field, which shows the last item's title.
    w->infoTabs()->setValue(0);
    EXPECT_EQ(QApplication::focusWidget(), w->itemNameEF());
    EXPECT_EQ(w->itemNameEF()->text(), items.last()->itemTitle);
}

// Delete Item run from another tab first shows the layout tab with the selected item in view, then asks
// about it; Delete removes that item and every list row of it, Cancel changes nothing.
TEST_F(TabCommandsTest, DeleteItemFromAnotherTabShowsTheItemThenAsks)
{
    const struct {
        std::vector<TabControl> shown; // the tabs shown in turn, the keyboard put in the last one's control
        bool scrolledAway;             // the map is scrolled so that the selected item lies outside its view
        MsgDialogButton answer;
    } cases[] = {
        {{{1, "hardware list", &hardwareList}}, false, MsgDialogButton::action},
        {{{1, "hardware list", &hardwareList}, {4, "request list", &requestList}},
         true,
         MsgDialogButton::action},
        {{{2, "register list", &registerList}}, true, MsgDialogButton::action},
        {{{1, "hardware list", &hardwareList}}, true, MsgDialogButton::cancel},
        // On the layout tab the map does not move.
        {{{0, "map", &mapKeys}}, true, MsgDialogButton::action},
    };
    const QString question = QStringLiteral("showMsgDialog:Are you sure you want to delete this item?|This "
                                            "action cannot be undone.|Delete|-|cancel");
    // The selected item's frame and buttons lie within the map's view.
    const auto inView = [this](const itemTemplate &item) {
        const QRect area(item.itemXLoc + gPageXModifier - 24, item.itemYLoc + gPageYModifier - 3, 96, 75);
        return QRect(QPoint(), canvas->size()).contains(area);
    };
    const auto listsRowOf = [](ListBox *list, const itemTemplate &item) {
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            if (list->cellText(row, 0) == QString::number(item.itemID))
                return true;
        return false;
    };
    const auto offersUser = [this](const itemTemplate &item) {
        return w->usersPop()->findText(item.itemTitle) >= 0;
    };
    int id = 100;
    for (const auto &c : cases) {
        const std::string what = c.shown.back().name + std::string(c.scrolledAway ? ", scrolled away" : "") +
                                 (c.answer == MsgDialogButton::action ? ", Delete" : ", Cancel");
        // The item far down right on the page, selected with a click on the map.
        ++id;
        const ItemRef doomed = addItem(id, 600, 450, QStringLiteral("Doomed %1").arg(id));
        items << doomed;
        mapIndex().invalidate();
        w->infoTabs()->setValue(0);
        w->horizontalScrollBar()->setValue(w->horizontalScrollBar()->maximum());
        w->verticalScrollBar()->setValue(w->verticalScrollBar()->maximum());
        click(QPoint(610 + gPageXModifier, 460 + gPageYModifier));
        ASSERT_EQ(gHilitedItem, items.size() - 1) << what;
        if (c.scrolledAway) {
            w->horizontalScrollBar()->setValue(0);
            w->verticalScrollBar()->setValue(0);
            ASSERT_FALSE(inView(*doomed)) << what;
        }
        for (const TabControl &tab : c.shown)
            w->infoTabs()->setValue(tab.tab);
        QWidget *control = c.shown.back().control(*w);
        control->setFocus();
        const bool fromLayout = c.shown.back().tab == 0;
        ASSERT_TRUE(fromLayout || listsRowOf(w->hardwareLst(), *doomed) || offersUser(*doomed)) << what;

        gDocumentChanged = false;
        ui.calls.clear();
        ui.msgDialogAnswers = {c.answer};
        int tabAsked = -1;
        ItemRef selectedAsked;
        bool shownAsked = false;
        ui.whileMsgDialogOpen = [&] {
            tabAsked = w->infoTabs()->value();
            selectedAsked = items.value(gHilitedItem);
            shownAsked = canvas->isVisible() && inView(*doomed);
        };
        const qsizetype before = items.size();
        QTest::keyClick(control, Qt::Key_Minus, Qt::ControlModifier);
        ui.whileMsgDialogOpen = nullptr;

        ASSERT_EQ(ui.calls, QStringList{question}) << what;
        EXPECT_EQ(tabAsked, 0) << what;
        EXPECT_EQ(selectedAsked, doomed) << what;
        EXPECT_EQ(shownAsked, !(fromLayout && c.scrolledAway)) << what;
        EXPECT_EQ(w->infoTabs()->value(), 0) << what;
        if (c.answer == MsgDialogButton::action) {
            EXPECT_EQ(items.size(), before - 1) << what;
            EXPECT_FALSE(items.contains(doomed)) << what;
            EXPECT_FALSE(listsRowOf(w->hardwareLst(), *doomed)) << what;
            EXPECT_FALSE(offersUser(*doomed)) << what;
            EXPECT_TRUE(gDocumentChanged) << what;
        } else {
            EXPECT_EQ(items.size(), before) << what;
            EXPECT_EQ(items.value(gHilitedItem), doomed) << what;
            EXPECT_FALSE(gDocumentChanged) << what;
            items.removeAll(doomed); // out of the next case's way
            mapIndex().invalidate();
        }
    }
}

} // namespace
