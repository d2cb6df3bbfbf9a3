#pragma once

#include <QString>

// What a tab switch asks of the main window and of the subsystems that fill the tabs. The window
// implements it; tests record the calls.
class TabSwitchView
{
  public:
    virtual ~TabSwitchView() = default;

    virtual void showArrowCursor() = 0;
    // Writes the properties panel back into the selected item, or fills it from it.
    virtual void saveProperties() = 0;
    virtual void updateProperties() = 0;
    // Shows or hides the map canvas with its two scroll bars.
    virtual void showMapView(bool shown) = 0;
    // Gives the keyboard focus to the first field of the side panel's page that is down.
    virtual void focusPanelPage() = 0;
    virtual void loadHardwareList() = 0;
    // Refills the software tab's users popup, then selects its first row as the program, not the user.
    virtual void updateSoftwareUsers() = 0;
    virtual void selectFirstUser() = 0;
    virtual void loadSoftwareList() = 0;
    virtual void drawStats() = 0;
    virtual void setMessagesButtonEnabled(bool enabled) = 0;
    virtual void clearMessageStatus() = 0;
    // Lists the requests anew, as the Messages tab's Filter text selects them.
    virtual void displayMessages() = 0;
};

namespace tabSwitch
{

enum Tab { layoutTab = 0, hardwareTab = 1, softwareTab = 2, statisticsTab = 3, messagesTab = 4 };

// The change of the main window's tab from previousTab to newTab: the panel is written back, the items'
// open-request marks are worked out again when the messages tab is left, the map shows on the layout tab
// only, and the tab entered is rebuilt from the document. previousTab becomes newTab.
void infoTabsChange(TabSwitchView &view, int &previousTab, int newTab);

} // namespace tabSwitch
