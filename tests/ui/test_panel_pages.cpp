// The software, devices and network pages of the panel as the window fills them.

#include "panelfixture.h"

#include "document/typeentry.h"
#include "softwareentry.h"
#include "widgets/listbox.h"

namespace
{

using namespace globalCode;

// Collects each row's first-column text, asking itemAtRow for rows 0, 1, 2… until it returns null,
// so the child rows of an expanded folder appear among the top-level ones.
QStringList listRows(ListBox *list)
{
    QStringList texts;
    for (int row = 0; list->itemAtRow(row); ++row)
        texts << list->itemAtRow(row)->text(0);
    return texts;
}

TEST_F(PanelTest, TheSoftwarePageListsTheEntriesTheItemUsesAndShowsTheirSerialsOnExpanding)
{
    const QString sep = vantor::kFieldSeparator;
    // The expected rows show Seats twice, once for each "101" in its separated field, and no row
    // for Old Writer or Elsewhere.
    softwareList = {softwareEntry("Writer", "2.1", "W-1", 1, "101"),
                    softwareEntry("Site Tool", "", "", 0, ""),
                    softwareEntry("Seats", "5", "S-5", 5, "7" + sep + "101" + sep + sep + "101" + sep),
                    softwareEntry("Old Writer", "1", "O-1", 1, "101", "Writer"),
                    softwareEntry("Chain", "3", "C-3", 1, "101", "master"),
                    softwareEntry("Elsewhere", "1", "E-1", 1, "555")};
    select(ws);
    w->softwareBBtn()->click();
    EXPECT_EQ(w->controlsPanel()->value(), 1);
    EXPECT_TRUE(gGeneralPropertiesLoaded); // as the properties page left it: the software page sets no flag
    EXPECT_FALSE(gDevicePropertiesLoaded || gNetworkPropertiesLoaded);
    ListBox *list = w->softwareLst();
    EXPECT_EQ(listRows(list), QStringList({"Writer (version 2.1)", "Site Tool (version ?)",
                                           "Seats (version 5)", "Seats (version 5)", "Chain (version 3)"}));

    // Site Tool has an empty serial, so its one child row shows "?" behind the five-blank indent.
    list->expandItem(list->topLevelItem(1));
    EXPECT_EQ(listRows(list).mid(1, 3),
              QStringList({"Site Tool (version ?)", "     ?", "Seats (version 5)"}));
    list->expandItem(list->topLevelItem(0));
    EXPECT_EQ(listRows(list).mid(0, 2), QStringList({"Writer (version 2.1)", "     W-1"}));
    // Collapsing Writer removes only its own serial row; Site Tool stays expanded below it.
    list->setRowOpen(list->topLevelItem(0), false);
    EXPECT_EQ(listRows(list).mid(0, 3),
              QStringList({"Writer (version 2.1)", "Site Tool (version ?)", "     ?"}));
    // Every filling starts from collapsed rows.
    w->softwareBBtn()->click();
    // Filling the page again rebuilds the five rows, none open.
    EXPECT_EQ(listRows(list).size(), 5);
    EXPECT_FALSE(list->isRowOpen(list->topLevelItem(0)));
    // A folder whose entry left the register since gets no serial row, and takes nothing away when it
    // collapses.
    softwareList.removeFirst();
    // Writer is gone from softwareList, so expanding its folder adds no serial row and the count
    // stays 5.
    list->expandItem(list->topLevelItem(0));
    EXPECT_EQ(listRows(list).size(), 5);
    list->setRowOpen(list->topLevelItem(0), false);
    EXPECT_EQ(listRows(list).size(), 5);

    // An item of a kind without the page shows the properties page.
    select(printer);
    // The page switches to 0 because a printer has no software page.
    EXPECT_EQ(w->controlsPanel()->value(), 0);
}

TEST_F(PanelTest, TheDevicesPageListsTheStoredDevicesInTheirOrder)
{
    // Devices are stored TAB-separated; the empty field between two TABs stays an empty row, in
    // order.
    item(ws)->devices = "Zip drive\tScanner\t\tBarcode reader";
    item(other)->devices = "";
    select(ws);
    w->devicesBBtn()->click();
    EXPECT_EQ(w->controlsPanel()->value(), 2);
    EXPECT_TRUE(gDevicePropertiesLoaded);
    EXPECT_EQ(listRows(w->devicesLst()), QStringList({"Zip drive", "Scanner", "", "Barcode reader"}));
    w->devicesLst()->topLevelItem(1)->setSelected(true);
    EXPECT_TRUE(w->deleteDeviceBtn()->isEnabled());

    select(other);
    // The other item's empty devices string fills no rows, so Delete has nothing to act on.
    EXPECT_EQ(w->devicesLst()->topLevelItemCount(), 0);
    EXPECT_FALSE(w->deleteDeviceBtn()->isEnabled());
    w->saveProperties();
    EXPECT_EQ(item(other)->devices, "");
}

TEST_F(PanelTest, TheNetworkPageShowsTheRecordAndTheInterfaceRowByName)
{
    itemTemplate &record = *item(printer);
    record.ipAddress = "10.0.0.20";
    record.dropNumber = "D7";
    record.ownerName = "Ops";
    record.machineName = "laser-1";
    record.itemInterface = "fibre";
    record.MAC = "aa:bb";
    record.account = "print@example.org";
    record.password = "pw";
    record.aliases = "lp@example.org";
    select(ws);
    w->networkBBtn()->click();
    // Selecting the printer replaces this text, so the ping status of one item never shows for the
    // next.
    w->pingStatusFld()->setText("Last ping:  1.00 ms");
    select(printer);
    // The page chosen for the workstation, 3, stays shown when the printer is selected.
    EXPECT_EQ(w->controlsPanel()->value(), 3);
    EXPECT_TRUE(gNetworkPropertiesLoaded);
    // Only the network page was filled for the printer, so a write-back cannot carry the
    // workstation's properties fields into it.
    EXPECT_FALSE(gGeneralPropertiesLoaded);
    EXPECT_EQ(w->ipAddressEF()->text(), "10.0.0.20");
    EXPECT_EQ(w->dropNumberEF()->text(), "D7");
    EXPECT_EQ(w->ownerNameEF()->text(), "Ops");
    EXPECT_EQ(w->machineNameEF()->text(), "laser-1");
    // The stored "fibre" selects the "Fibre" row although the letter case differs.
    EXPECT_EQ(w->interfaceTypePop()->currentText(), "Fibre");
    EXPECT_EQ(w->MACAddressEF()->text(), "aa:bb");
    EXPECT_EQ(w->emailNameEF()->text(), "print@example.org");
    EXPECT_EQ(w->passwordEF()->text(), "pw");
    EXPECT_EQ(w->aliasesEF()->text(), "lp@example.org");
    EXPECT_EQ(w->pingStatusFld()->text(), "No ping active.");

    // A name the network list does not hold follows a separator; an empty one shows "Other".
    item(net)->itemInterface = "Token Ring";
    select(net);
    // The name is not in the network types, so a second separator and the name are appended, which
    // puts it at row 5.
    EXPECT_EQ(rows(w->interfaceTypePop()),
              QStringList({"Other", "-", "Ethernet", "Fibre", "-", "Token Ring"}));
    EXPECT_EQ(w->interfaceTypePop()->currentIndex(), 5);
    item(other)->itemInterface.clear();
    select(other);
    // An empty interface selects row 0, "Other".
    EXPECT_EQ(w->interfaceTypePop()->currentIndex(), 0);
    w->saveProperties();
    // Viewing the net item left its unlisted interface name as stored.
    EXPECT_EQ(item(net)->itemInterface, "Token Ring");
}

} // namespace
