/*
 * Drives tabSwitch::infoTabsChange through a view that records each request as a word. It checks
 * the order of calls for moves between the five tabs, which globals decide the messages button,
 * and when the items' message marks are worked out from mailMethods::messages. The switch takes
 * the previous tab by reference and leaves it set to the tab entered.
 */
#include "documentfixture.h"
#include "mainwindow/tabswitch.h"

#include <QStringList>

namespace
{

// Records what a tab switch asks of the window, in order.
class RecordingTabs final : public TabSwitchView
{
  public:
    QStringList calls;
    void showArrowCursor() override { calls << "arrow"; }
    void saveProperties() override { calls << "saveProperties"; }
    void updateProperties() override { calls << "updateProperties"; }
    void showMapView(bool shown) override { calls << (shown ? "showMap" : "hideMap"); }
    void focusPanelPage() override { calls << "focusPanel"; }
    void loadHardwareList() override { calls << "loadHardwareList"; }
    void updateSoftwareUsers() override { calls << "updateSoftwareUsers"; }
    void selectFirstUser() override { calls << "selectFirstUser"; }
    void loadSoftwareList() override { calls << "loadSoftwareList"; }
    void drawStats() override { calls << "drawStats"; }
    void setMessagesButtonEnabled(bool enabled) override
    {
        calls << (enabled ? "enableMessagesButton" : "disableMessagesButton");
    }
    void clearMessageStatus() override { calls << "clearMessageStatus"; }
    void displayMessages() override { calls << "displayMessages"; }
};

// An item with only its title set; the title is what a message subject names.
ItemRef titled(const QString &title)
{
    auto item = std::make_shared<itemTemplate>();
    item->itemTitle = title;
    return item;
}

} // namespace

using TabSwitchTest = DocumentTest;

// Every switch starts with the arrow cursor and saving the panel. Tab 0 then refills the panel,
// shows the map and focuses it, while every other tab hides the map before its own set-up. A
// switch from 4 to 4 still runs all of it.
TEST_F(TabSwitchTest, EachSwitchWritesThePanelBackThenSetsUpTheTabEntered)
{
    const struct {
        int from, to;
        bool getMessages;
        QStringList calls;
    } cases[] = {
        {0, 1, false, {"arrow", "saveProperties", "hideMap", "loadHardwareList"}},
        {1, 0, false, {"arrow", "saveProperties", "updateProperties", "showMap", "focusPanel"}},
        {0,
         2,
         false,
         {"arrow", "saveProperties", "hideMap", "updateSoftwareUsers", "selectFirstUser",
          "loadSoftwareList"}},
        {2, 3, false, {"arrow", "saveProperties", "hideMap", "drawStats"}},
        {3,
         4,
         false,
         {"arrow", "saveProperties", "hideMap", "disableMessagesButton", "clearMessageStatus",
          "displayMessages"}},
        {0,
         4,
         true,
         {"arrow", "saveProperties", "hideMap", "enableMessagesButton", "clearMessageStatus",
          "displayMessages"}},
        {4,
         4,
         false,
         {"arrow", "saveProperties", "hideMap", "disableMessagesButton", "clearMessageStatus",
          "displayMessages"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 -> %2").arg(c.from).arg(c.to).toStdString());
        // The messages button follows this global, so each case sets it before the switch.
        mailMethods::gGetMessages = c.getMessages;
        RecordingTabs tabs;
        int previous = c.from;
        tabSwitch::infoTabsChange(tabs, previous, c.to);
        EXPECT_EQ(tabs.calls, c.calls);
        EXPECT_EQ(previous, c.to);
    }
}

TEST_F(TabSwitchTest, ToStatisticsAndBackWritesThePanelTwiceAndFillsItOnce)
{
    RecordingTabs tabs;
    int previous = 0;
    tabSwitch::infoTabsChange(tabs, previous, 3);
    tabSwitch::infoTabsChange(tabs, previous, 0);
    EXPECT_EQ(tabs.calls.count("saveProperties"), 2);
    EXPECT_EQ(tabs.calls.count("updateProperties"), 1);
    // The panel is filled before the map shows, and the focus goes to it last.
    EXPECT_LT(tabs.calls.indexOf("updateProperties"), tabs.calls.indexOf("showMap"));
    EXPECT_EQ(tabs.calls.last(), QStringLiteral("focusPanel"));
}

// Entering the messages tab leaves the stale mark on root. Leaving it clears that mark and marks
// PC1, the item named in the subject Help:PC1:slow.
TEST_F(TabSwitchTest, OnlyLeavingTheMessagesTabWorksTheMarksOut)
{
    globalCode::items = {titled("root"), titled("PC1")};
    auto request = std::make_shared<messageTemplate>();
    request->headers = QStringLiteral("Subject: Help:PC1:slow");
    mailMethods::messages = {request};
    globalCode::items[0]->messages = true; // stale

    RecordingTabs tabs;
    int previous = 3;
    tabSwitch::infoTabsChange(tabs, previous, 4);
    EXPECT_TRUE(globalCode::items[0]->messages);
    EXPECT_FALSE(globalCode::items[1]->messages);

    tabSwitch::infoTabsChange(tabs, previous, 1);
    EXPECT_FALSE(globalCode::items[0]->messages);
    EXPECT_TRUE(globalCode::items[1]->messages);
}

// While a mail dialogue runs, the button is disabled even with get-mail on.
TEST_F(TabSwitchTest, ShowingTheMessagesTabDuringAMailDialogueLeavesGetMailOff)
{
    mailMethods::gGetMessages = true;
    mailMethods::gDialogueRunning = true;
    RecordingTabs tabs;
    int previous = 0;
    tabSwitch::infoTabsChange(tabs, previous, 4);
    EXPECT_TRUE(tabs.calls.contains("disableMessagesButton"));
    EXPECT_TRUE(tabs.calls.contains("clearMessageStatus"));
    // Reset so the running dialogue does not carry into later tests.
    mailMethods::gDialogueRunning = false;
}
