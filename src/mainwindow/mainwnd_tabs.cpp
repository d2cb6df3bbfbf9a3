// Switching the main window's tabs, by a click on a tab or by the Windows menu.

#include "mainwindow/mainwnd.h"

#include "document/globalcode.h"
#include "inventory/ui/hardwaretable.h"
#include "mainwindow/tabswitch.h"
#include "widgets/bevelbutton.h"
#include "widgets/canvas.h"
#include "widgets/listbox.h"
#include "widgets/statuslabel.h"
#include "widgets/tabpanel.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>

namespace
{

// The window as the tab switch sees it.
class WindowTabs final : public TabSwitchView
{
  public:
    explicit WindowTabs(mainWnd &window) : window_(window) {}

    void showArrowCursor() override
    {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        window_.drawingCanvas()->unsetCursor();
    }
    void saveProperties() override { window_.saveProperties(); }
    void updateProperties() override { window_.updateProperties(); }
    void showMapView(bool shown) override
    {
        window_.drawingCanvas()->setVisible(shown);
        window_.horizontalScrollBar()->setVisible(shown);
        window_.verticalScrollBar()->setVisible(shown);
    }
    void focusPanelPage() override
    {
        if (window_.propertiesBBtn()->isDown())
            window_.itemNameEF()->setFocus();
        else if (window_.softwareBBtn()->isDown())
            window_.softwareLst()->setFocus();
        else if (window_.devicesBBtn()->isDown())
            window_.devicesLst()->setFocus();
        else
            window_.dropNumberEF()->setFocus();
    }
    void loadHardwareList() override { window_.loadHardwareList(); }
    void updateSoftwareUsers() override { window_.updateSoftwareUsers(); }
    void selectFirstUser() override
    {
        window_.gUserSelecting = false;
        {
            const QSignalBlocker blocker(window_.usersPop());
            window_.usersPop()->setCurrentIndex(0);
        }
        window_.gUserSelecting = true;
    }
    void loadSoftwareList() override { window_.loadSoftwareList(); }
    void drawStats() override { window_.drawStats(); }
    void setMessagesButtonEnabled(bool enabled) override { window_.setMessagesButtonEnabled(enabled); }
    void clearMessageStatus() override { window_.messageStatusFld()->clear(); }
    void displayMessages() override { window_.displayMessages(); }

  private:
    mainWnd &window_;
};

} // namespace

// The tabs' lists are views rebuilt when their tab is shown; a row of an item that is gone is the exception:
// it goes at once, from a list shown or hidden, so that it is never seen or edited again.
void mainWnd::itemsRemoved()
{
    if (hardwareTable_)
        hardwareTable_->keepRowsOf(globalCode::items);
    updateSoftwareUsers();
    gUserSelecting = false;
    showAssignedUser(selectedSoftwareRow());
    gUserSelecting = true;
}

void mainWnd::infoTabs_Change()
{
    WindowTabs view(*this);
    tabSwitch::infoTabsChange(view, gPrevTab, infoTabs_->value());
}

void mainWnd::showLayoutTab()
{
    infoTabs_->setValue(tabSwitch::layoutTab);
}

bool mainWnd::_showLayoutMI_Action()
{
    infoTabs_->setValue(tabSwitch::layoutTab);
    return false;
}

bool mainWnd::_SiteShowHardware_Action()
{
    infoTabs_->setValue(tabSwitch::hardwareTab);
    return false;
}

bool mainWnd::_SiteShowSoftware_Action()
{
    infoTabs_->setValue(tabSwitch::softwareTab);
    return false;
}

bool mainWnd::_WindowsStat_Action()
{
    infoTabs_->setValue(tabSwitch::statisticsTab);
    return false;
}

bool mainWnd::_WindowsMessages_Action()
{
    infoTabs_->setValue(tabSwitch::messagesTab);
    return false;
}
