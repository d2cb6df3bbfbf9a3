// The Map menu's item commands run by their keys while another tab than the layout tab is in front: they
// act on the map, the keyboard stays on the tab the user sees, and Delete Item shows what it deletes.

#include "editingwndfixture.h"
#include "widgets/listbox.h"
#include "widgets/tabpanel.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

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

} // namespace
