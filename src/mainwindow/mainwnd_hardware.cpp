// The Hardware tab: the list of every item's inventory record, its column groups, its sorts and its
// in-place editing. The rules are the inventory's; these handlers only pass the window's events on.

#include "mainwindow/mainwnd.h"

#include "document/globalcode.h"
#include "inventory/ui/hardwaretable.h"
#include "widgets/listbox.h"

#include <QCheckBox>

void mainWnd::hardwareLst_Open()
{
    hardwareTable_ = std::make_shared<HardwareTable>(*hardwareLst_);
    // The key column is never seen, so it can never be widened.
    hardwareLst_->setColumnResizable(0, false);
}

void mainWnd::loadHardwareList()
{
    hardwareColumns::Groups groups;
    groups.system = systemChk_->isChecked();
    groups.memory = memoryChk_->isChecked();
    groups.video = videoChk_->isChecked();
    groups.network = networkChk_->isChecked();
    groups.email = emailChk_->isChecked();
    hardwareTable_->fill(globalCode::items, groups);
}

void mainWnd::systemChk_Action()
{
    loadHardwareList();
}

void mainWnd::memoryChk_Action()
{
    loadHardwareList();
}

void mainWnd::videoChk_Action()
{
    loadHardwareList();
}

void mainWnd::networkChk_Action()
{
    loadHardwareList();
}

void mainWnd::emailChk_Action()
{
    loadHardwareList();
}

bool mainWnd::hardwareLst_HeaderPressed(int column)
{
    return hardwareTable_->headerPressed(column);
}

bool mainWnd::hardwareLst_CellClick(int row, int column, int, int)
{
    hardwareTable_->cellClicked(row, column);
    return false;
}

void mainWnd::hardwareLst_CellLostFocus(int row, int column)
{
    // An editor can lose the focus while the window is taken down.
    if (hardwareTable_)
        hardwareTable_->cellEdited(row, column, globalCode::items, *this);
}
