// The properties panel's software, devices and network pages: filling them from the selected item, the
// software list's serial numbers shown on expanding a row, and the devices list's buttons and dialog.

#include "mainwindow/mainwnd.h"

#include "document/globalcode.h"
#include "properties/panelrules.h"
#include "properties/ui/devicewnd.h"
#include "strings/localization.h"
#include "widgets/bevelbutton.h"
#include "widgets/listbox.h"
#include "widgets/pagepanel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

using panelRules::Page;

namespace
{

void setFieldText(QLineEdit *field, const QString &text)
{
    const QSignalBlocker blocker(field);
    field->setText(text);
}

} // namespace

void mainWnd::softwareLst_Open()
{
    // The list shows no heading row; its one column is named all the same.
    softwareLst_->headerItem()->setText(0, localization::kMainLayoutStatic27());
}

void mainWnd::fillSoftwarePage(const itemTemplate &item)
{
    showControls(QStringLiteral("software"));
    softwareLst_->clear();
    for (const QString &text : panelRules::softwareRows(globalCode::softwareList, item.itemID)) {
        auto *row = new QTreeWidgetItem(QStringList{text});
        row->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        softwareLst_->addTopLevelItem(row);
    }
    controlsPanel_->setValue(int(Page::software));
}

// The serial number stands in a row of its own inside the folder row.
void mainWnd::softwareLst_ExpandRow(int row)
{
    const ItemRef item = panelRules::selectedItem();
    QTreeWidgetItem *folder = softwareLst_->itemAtRow(row);
    if (!item || !folder || folder->parent() || folder->childCount() > 0)
        return;
    const std::optional<QString> serial =
        panelRules::serialRow(globalCode::softwareList, folder->text(0), item->itemID);
    if (serial)
        folder->addChild(new QTreeWidgetItem(QStringList{*serial}));
}

void mainWnd::softwareLst_CollapseRow(int row)
{
    if (QTreeWidgetItem *folder = softwareLst_->itemAtRow(row); folder && !folder->parent())
        qDeleteAll(folder->takeChildren());
}

void mainWnd::fillDevicesPage(const itemTemplate &item)
{
    showControls(QStringLiteral("devices"));
    globalCode::gDevicePropertiesLoaded = true;
    {
        const QSignalBlocker blocker(devicesLst_);
        devicesLst_->clear();
        for (const QString &device : panelRules::deviceRows(item.devices))
            devicesLst_->addTopLevelItem(new QTreeWidgetItem(QStringList{device}));
    }
    // The refilled list has no row selected.
    deleteDeviceBtn_->setEnabled(false);
    controlsPanel_->setValue(int(Page::devices));
}

void mainWnd::fillNetworkPage(const itemTemplate &item)
{
    showControls(QStringLiteral("network"));
    globalCode::gNetworkPropertiesLoaded = true;
    setFieldText(ipAddressEF_, item.ipAddress);
    setFieldText(dropNumberEF_, item.dropNumber);
    setFieldText(ownerNameEF_, item.ownerName);
    setFieldText(machineNameEF_, item.machineName);
    selectRowByValue(interfaceTypePop_, item.itemInterface, true);
    setFieldText(MACAddressEF_, item.MAC);
    setFieldText(emailNameEF_, item.account);
    setFieldText(passwordEF_, item.password);
    setFieldText(aliasesEF_, item.aliases);
    pingStatusFld_->setText(localization::kMainActions02());
    controlsPanel_->setValue(int(Page::network));
}

void mainWnd::devicesLst_Change()
{
    deleteDeviceBtn_->setEnabled(!devicesLst_->selectedItems().isEmpty());
}

// The list is the item's devices while it is selected: every change here reaches the item at the next
// write-back, and marks the map changed at once.
void mainWnd::addDeviceBtn_Action()
{
    deviceWnd::instance()->setDeviceList(this);
    globalCode::ui().showDeviceWnd();
}

// The dialog rewrites the row that was double-clicked: it needs one. It is shown modally and the handler
// returns at once.
void mainWnd::devicesLst_DoubleClick()
{
    const QList<QTreeWidgetItem *> selected = devicesLst_->selectedItems();
    if (selected.isEmpty())
        return;
    globalCode::gEditing = true;
    deviceWnd *dialog = deviceWnd::instance();
    dialog->setDeviceList(this);
    dialog->setWindowTitle(localization::kWndTitle02());
    dialog->deviceEF()->setText(selected.first()->text(0));
    dialog->show();
}

bool mainWnd::rewriteSelectedDevice(const QString &description)
{
    const QList<QTreeWidgetItem *> selected = devicesLst_->selectedItems();
    if (selected.isEmpty())
        return false;
    selected.first()->setText(0, description);
    panelFieldEdited();
    return true;
}

void mainWnd::addDevice(const QString &description)
{
    devicesLst_->addTopLevelItem(new QTreeWidgetItem(QStringList{description}));
    panelFieldEdited();
}

void mainWnd::sortDevices()
{
    devicesLst_->setSortedColumn(0);
    devicesLst_->sortItems(0, Qt::AscendingOrder);
    panelFieldEdited();
}

void mainWnd::deleteDeviceBtn_Action()
{
    const QList<QTreeWidgetItem *> selected = devicesLst_->selectedItems();
    if (selected.isEmpty())
        return;
    delete selected.first();
    devicesLst_->clearSelection();
    devicesLst_->setCurrentItem(nullptr);
    devicesLst_Change();
    panelFieldEdited();
}
