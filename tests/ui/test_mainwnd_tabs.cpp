// Switching the main window's tabs as the user sees it: the map view shows on the layout tab only, the
// focus goes to the side panel's page, the tab entered is set up, and leaving the messages tab marks the
// items with open requests.

#include "mainwndfixture.h"

#include "widgets/bevelbutton.h"
#include "widgets/canvas.h"
#include "widgets/listbox.h"
#include "widgets/statuslabel.h"
#include "widgets/tabpanel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>

namespace
{

// Builds an item with only a title, the field that request subjects are matched against.
ItemRef item(const QString &title)
{
    auto made = std::make_shared<itemTemplate>();
    made->itemTitle = title;
    return made;
}

// The header lines are separated by carriage returns, and only the subject names an item. A
// non-empty completed date marks the request as done, so its item stays unmarked.
MessageRef message(const QString &subject, const QString &completed = QString())
{
    auto made = std::make_shared<messageTemplate>();
    made->headers = "From: someone\rSubject: " + subject + "\rDate: today";
    made->completedDate = completed;
    return made;
}

} // namespace

TEST_F(MainWndTest, TheMapViewShowsOnTheLayoutTabOnly)
{
    mainWnd &w = *mainWnd::instance();
    // The sequence comes back to tabs 3 and 0, so showing and hiding are each checked again after
    // a switch; gPrevTab follows every switch.
    for (int tab : {1, 2, 3, 4, 0, 3, 0}) {
        w.infoTabs()->setValue(tab);
        EXPECT_EQ(w.gPrevTab, tab);
        EXPECT_EQ(w.infoTabs()->page(tab)->isVisible(), true);
        // The canvas and both scroll bars are hidden on every tab but 0.
        for (QWidget *view : std::initializer_list<QWidget *>{w.drawingCanvas(), w.horizontalScrollBar(),
                                                              w.verticalScrollBar()})
            EXPECT_EQ(view->isHidden(), tab != 0) << tab;
    }
}

TEST_F(MainWndTest, EnteringTheLayoutTabFocusesThePageThatIsDown)
{
    mainWnd &w = *mainWnd::instance();
    const struct {
        BevelButton *down;
        QWidget *focused;
    } pages[] = {{w.networkBBtn(), w.dropNumberEF()},
                 {w.devicesBBtn(), w.devicesLst()},
                 {w.softwareBBtn(), w.softwareLst()},
                 {w.propertiesBBtn(), w.itemNameEF()}};
    for (const auto &page : pages) {
        // Only the page's own button is held down. Going to tab 1 and back to 0 enters the layout
        // tab afresh, so the focus is chosen from that button: network gives the drop number
        // field, devices the devices list, software the software list, and properties the item
        // name field.
        for (BevelButton *button : {w.propertiesBBtn(), w.softwareBBtn(), w.devicesBBtn(), w.networkBBtn()})
            button->setDown(button == page.down);
        w.infoTabs()->setValue(1);
        w.infoTabs()->setValue(0);
        EXPECT_EQ(w.focusWidget(), page.focused) << page.down->objectName().toStdString();
    }
}

TEST_F(MainWndTest, LeavingTheMessagesTabMarksTheItemsWithOpenRequests)
{
    mainWnd &w = *mainWnd::instance();
    // The last item's title is empty, which the subject without a colon is expected to match.
    globalCode::items = {item("root"), item("PC1"), item("PC2"), item("Printer"), item("")};
    mailMethods::messages = {message("Help:PC1:screen"), message("Help:PC1:again"), message("Help: PC2:disk"),
                             message("Help:Printer:jam", "2024-05-01"), message("no colon at all")};
    // Marks left from before, some of them stale.
    globalCode::items[0]->messages = true;
    // The printer's only request is completed, so leaving the messages tab must clear this mark.
    // Root's mark is stale because no request names "root".
    globalCode::items[3]->messages = true;

    // Entering the tab changes no mark; the marks follow the requests when it is left.
    w.infoTabs()->setValue(4);
    EXPECT_TRUE(globalCode::items[0]->messages);
    EXPECT_FALSE(globalCode::items[1]->messages);

    // Leaving tab 4 for tab 2 is what recomputes the marks from the message list.
    w.infoTabs()->setValue(2);
    // PC1 has two open requests and is marked once; " PC2" is not "PC2"; the printer's request is
    // completed; a subject without a colon names the empty title.
    const bool expected[] = {false, true, false, false, true};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(globalCode::items[i]->messages, expected[i]) << i;

    // Leaving another tab leaves the marks alone.
    globalCode::items[0]->messages = true;
    w.infoTabs()->setValue(0);
    EXPECT_TRUE(globalCode::items[0]->messages);
}

TEST_F(MainWndTest, EnteringTheMessagesTabClearsTheStatusAndEnablesFetchingOnlyWhenOn)
{
    mainWnd &w = *mainWnd::instance();
    // A status is set beforehand so that its clearing on entry can be seen.
    w.messageStatusFld()->setText(QStringLiteral("Error: Connection Time Out"));
    mailMethods::gGetMessages = false;
    w.infoTabs()->setValue(4);
    EXPECT_FALSE(w.messagesBtn()->isEnabled());
    EXPECT_TRUE(w.messageStatusFld()->text().isEmpty());

    // Fetching off disables a button left on.
    w.infoTabs()->setValue(0);
    w.messagesBtn()->setEnabled(true);
    w.infoTabs()->setValue(4);
    EXPECT_FALSE(w.messagesBtn()->isEnabled());

    w.infoTabs()->setValue(0);
    w.messagesBtn()->setEnabled(false);
    mailMethods::gGetMessages = true;
    // The button follows gGetMessages at each entry to the tab, whatever state it was left in.
    w.infoTabs()->setValue(4);
    EXPECT_TRUE(w.messagesBtn()->isEnabled());
}

TEST_F(MainWndTest, EnteringTheSoftwareTabRefillsTheUsersAndSelectsTheFirstAsTheProgram)
{
    mainWnd &w = *mainWnd::instance();
    globalCode::items = {item("PC2"), item("PC1")};
    // Rows and a selection are left over, to show that entry rebuilds the list and does not append
    // to it.
    w.usersPop()->addItems({"no one", "Gone", "PC2"});
    w.usersPop()->setCurrentIndex(2);
    QSignalSpy changes(w.usersPop(), &QComboBox::currentIndexChanged);
    w.infoTabs()->setValue(2);
    // The rebuilt list is "no one", a "-" row, then the item titles sorted, so PC1 comes before
    // PC2 even though the items list PC2 first.
    EXPECT_EQ(rows(w.usersPop()), QStringList({"no one", "-", "PC1", "PC2"}));
    EXPECT_EQ(w.usersPop()->currentIndex(), 0);
    // The first row is selected without emitting currentIndexChanged, so no user change is
    // reported for the rebuild.
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(w.gUserSelecting);
}

TEST_F(MainWndTest, EnteringTheSoftwareTabRebuildsTheRegisterList)
{
    mainWnd &w = *mainWnd::instance();
    auto entry = std::make_shared<softwareTemplate>();
    entry->title = QStringLiteral("Ledger");
    globalCode::softwareList = {entry};
    w.infoTabs()->setValue(2);
    ASSERT_EQ(w.softwareMasterLst()->topLevelItemCount(), 1);
    EXPECT_EQ(w.softwareMasterLst()->topLevelItem(0)->text(0), QStringLiteral("Ledger"));
    w.infoTabs()->setValue(0);
    // The entry is shared with the list, so renaming it shows up only because re-entering tab 2
    // rebuilds the register list.
    entry->title = QStringLiteral("Books");
    w.infoTabs()->setValue(2);
    EXPECT_EQ(w.softwareMasterLst()->topLevelItem(0)->text(0), QStringLiteral("Books"));
}

TEST_F(MainWndTest, WindowsCommandsOnlySetTheTab)
{
    mainWnd &w = *mainWnd::instance();
    globalCode::items = {item("root")};
    const struct {
        // A pointer to a member function, so each command is called on the same window w. Each
        // must return false and set both the tab and gPrevTab.
        bool (mainWnd::*command)();
        int tab;
    } commands[] = {{&mainWnd::_SiteShowHardware_Action, 1},
                    {&mainWnd::_SiteShowSoftware_Action, 2},
                    {&mainWnd::_WindowsStat_Action, 3},
                    {&mainWnd::_WindowsMessages_Action, 4},
                    {&mainWnd::_showLayoutMI_Action, 0}};
    for (const auto &command : commands) {
        EXPECT_FALSE((w.*command.command)());
        EXPECT_EQ(w.infoTabs()->value(), command.tab);
        EXPECT_EQ(w.gPrevTab, command.tab);
    }
}
