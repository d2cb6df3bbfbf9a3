#include "mainwindow/tabswitch.h"

#include "document/mapfile.h"
#include "mailbox/mailmethods.h"

namespace tabSwitch
{

void infoTabsChange(TabSwitchView &view, int &previousTab, int newTab)
{
    view.showArrowCursor();
    view.saveProperties();
    // Requests fetched, completed or deleted on the messages tab change the marks only now, by the same
    // rule the map reader applies.
    if (previousTab == messagesTab)
        globalCode::updateMessageFlags();

    if (newTab == layoutTab) {
        view.updateProperties();
        view.showMapView(true);
        view.focusPanelPage();
    } else {
        view.showMapView(false);
    }

    switch (newTab) {
    case hardwareTab:
        view.loadHardwareList();
        break;
    case softwareTab:
        view.updateSoftwareUsers();
        view.selectFirstUser();
        view.loadSoftwareList();
        break;
    case statisticsTab:
        view.drawStats();
        break;
    case messagesTab:
        // Fetching off leaves the button as it was: the switch never disables it. While a mail dialogue
        // runs the button stays off, so that no second one can take over the socket.
        if (mailMethods::gGetMessages && !mailMethods::gDialogueRunning)
            view.enableMessagesButton();
        view.clearMessageStatus();
        view.displayMessages();
        break;
    default:
        break;
    }
    previousTab = newTab;
}

} // namespace tabSwitch
