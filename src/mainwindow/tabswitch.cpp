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
        view.setMessagesButtonEnabled(mailMethods::getMailAllowed());
        view.clearMessageStatus();
        view.displayMessages();
        break;
    default:
        break;
    }
    previousTab = newTab;
}

} // namespace tabSwitch
