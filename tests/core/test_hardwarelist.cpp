// The hardware list's rules without a window: the columns each group shows, the cells, the address sort's
// two forms, and where an in-place edit is stored.

#include "document/loadedflags.h"
#include "document/typeentry.h"
#include "documentfixture.h"
#include "inventory/addresssort.h"
#include "inventory/hardwarecolumns.h"
#include "inventory/hardwareedit.h"
#include "scopedtranslator.h"

#include <algorithm>

namespace
{

using namespace globalCode;
using hardwareColumns::Column;
using hardwareColumns::Groups;
using T = itemTemplate;
using Field = QString T::*;

// Turns columns into names for comparison. The key column has no field and shows as key, a field
// absent from the table shows as ?, and a star marks a column that cannot be edited. Member
// pointers are matched one by one against the table, so a new field must be added there or it
// reads as ?.
QStringList fieldsOf(const QList<Column> &columns)
{
    static const std::pair<Field, const char *> names[] = {
        {&T::itemTitle, "itemTitle"},
        {&T::itemType, "itemType"},
        {&T::workstationModel, "workstationModel"},
        {&T::system, "system"},
        {&T::workstationNotes, "workstationNotes"},
        {&T::systemSerialNumber, "systemSerialNumber"},
        {&T::ram, "ram"},
        {&T::vram, "vram"},
        {&T::storage, "storage"},
        {&T::freeStorage, "freeStorage"},
        {&T::display, "display"},
        {&T::displayModel, "displayModel"},
        {&T::displaySerialNumber, "displaySerialNumber"},
        {&T::dropNumber, "dropNumber"},
        {&T::ipAddress, "ipAddress"},
        {&T::itemInterface, "itemInterface"},
        {&T::machineName, "machineName"},
        {&T::ownerName, "ownerName"},
        {&T::MAC, "MAC"},
        {&T::account, "account"},
        {&T::password, "password"},
        {&T::aliases, "aliases"},
    };
    QStringList out;
    for (const Column &column : columns) {
        QString name = column.field ? QStringLiteral("?") : QStringLiteral("key");
        for (const auto &[field, fieldName] : names)
            if (column.field == field)
                name = QString::fromLatin1(fieldName);
        out << name + (column.editable ? "" : "*");
    }
    return out;
}

// Builds a Groups with all five switches set explicitly. Groups() alone shows the system columns,
// as the start state case proves.
Groups groups(bool system, bool memory, bool video, bool network, bool email)
{
    Groups shown;
    shown.system = system;
    shown.memory = memory;
    shown.video = video;
    shown.network = network;
    shown.email = email;
    return shown;
}

TEST(HardwareColumns, EachGroupAddsItsColumnsInTheFixedOrder)
{
    // A field marked * never opens for editing.
    const struct {
        const char *name;
        Groups shown;
        QStringList headings;
        QStringList fields;
    } cases[] = {
        {"start state",
         Groups(),
         {"", "Item", "Type", "Model", "System", "Notes", "Serial Number"},
         {"key*", "itemTitle", "itemType*", "workstationModel*", "system", "workstationNotes",
          "systemSerialNumber"}},
        {"none", groups(false, false, false, false, false), {"", "Item"}, {"key*", "itemTitle"}},
        {"network and email",
         groups(false, false, false, true, true),
         {"", "Item", "Drop", "IP Address", "Interface", "Machine/Domain Name", "Owner Name/Login",
          "MAC Address", "Email Account", "Password", "Mail Aliases"},
         {"key*", "itemTitle", "dropNumber", "ipAddress", "itemInterface*", "machineName", "ownerName", "MAC",
          "account", "password", "aliases"}},
        {"all",
         groups(true, true, true, true, true),
         {"",
          "Item",
          "Type",
          "Model",
          "System",
          "Notes",
          "Serial Number",
          "RAM",
          "VRAM",
          "Storage",
          "Used Storage",
          "Display",
          "Model",
          "Serial Number",
          "Drop",
          "IP Address",
          "Interface",
          "Machine/Domain Name",
          "Owner Name/Login",
          "MAC Address",
          "Email Account",
          "Password",
          "Mail Aliases"},
         {"key*",
          "itemTitle",
          "itemType*",
          "workstationModel*",
          "system",
          "workstationNotes",
          "systemSerialNumber",
          "ram",
          "vram",
          "storage",
          "freeStorage",
          "display*",
          "displayModel*",
          "displaySerialNumber",
          "dropNumber",
          "ipAddress",
          "itemInterface*",
          "machineName",
          "ownerName",
          "MAC",
          "account",
          "password",
          "aliases"}},
    };
    // Headings and fields are both compared as ordered lists, so a column moved within its group,
    // or a group moved, fails the case.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<Column> columns = hardwareColumns::columnsFor(c.shown);
        EXPECT_EQ(hardwareColumns::headings(columns), c.headings);
        EXPECT_EQ(fieldsOf(columns), c.fields);
    }
}

TEST(HardwareColumns, OnlyThePasswordIsMaskedAndOnlyTheAddressSortsAsAnAddress)
{
    // Checked over every column of every group, so no other column may mask its text or sort by
    // address.
    for (const Column &column : hardwareColumns::columnsFor(groups(true, true, true, true, true))) {
        EXPECT_EQ(column.masked, column.field == &T::password);
        EXPECT_EQ(column.addressSort, column.field == &T::ipAddress);
    }
}

TEST(HardwareColumns, CellsShowTheFieldsExactlyAsStoredButTheKind)
{
    T item;
    item.itemID = 4711;
    // The type is stored with odd capitals and the title with spaces, to show that only the type
    // cell is rewritten.
    item.itemType = "WorkStation";
    item.itemTitle = "  Front desk ";
    item.workstationNotes = "first" + vantor::kLineBreakMarker + "second";
    item.ipAddress = "010.001.002.003";
    item.password = "s3cr\u00e9t";
    // With the system, network and email groups, cells 0 to 6 are key and system columns. Drop is
    // cell 7, the address cell 8, and the password, after five more network and account cells,
    // cell 14.
    const QList<Column> columns = hardwareColumns::columnsFor(groups(true, false, false, true, true));
    QStringList cells;
    for (const Column &column : columns)
        cells << hardwareColumns::cellText(item, column);
    EXPECT_EQ(cells[0], "4711");
    EXPECT_EQ(cells[1], "  Front desk ");
    EXPECT_EQ(cells[2], "Workstation");
    // Showing the normalized kind does not write it back into the item.
    EXPECT_EQ(item.itemType, "WorkStation");
    EXPECT_EQ(cells[5], "first" + vantor::kLineBreakMarker + "second");
    EXPECT_EQ(cells.indexOf("010.001.002.003"), 8);
    // cellText returns the password text itself even though its column is masked.
    EXPECT_EQ(cells.indexOf("s3cr\u00e9t"), 14);
    item.itemID = -3;
    // The row key is the identifier as decimal text, sign included.
    EXPECT_EQ(hardwareColumns::rowKey(item), "-3");
}

TEST(HardwareColumns, TheTypeCellShowsEachKindByItsOneName)
{
    // Index 2 is the Type column, right after key and Item.
    const Column type = hardwareColumns::columnsFor(groups(true, false, false, false, false)).at(2);
    const struct {
        QString stored, shown;
    } cases[] = {
        {"workstation", "Workstation"},
        {"Workstation", "Workstation"},
        {"WORKSTATION", "Workstation"},
        {"network device", "Network Device"},
        {"Network DEVICE", "Network Device"},
        {"printer", "Printer"},
        {"Printer", "Printer"},
        {"other", "Other"},
        {"link", "Link"},
        {"LINK", "Link"},
        // Texts that name no kind show as they are.
        {"scanner", "scanner"},
        {" workstation", " workstation"},
        {"", ""},
    };
    // Letter case is ignored when matching a kind, but surrounding spaces are not, and empty text
    // passes through unchanged.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        T item;
        item.itemType = c.stored;
        EXPECT_EQ(hardwareColumns::cellText(item, type), c.shown);
    }

    // The name is the interface text of the language in use.
    const ScopedTranslator french([](const QString &key) {
        return key == "localization.kMainLayoutPop01" ? QStringLiteral("Poste de travail") : QString();
    });
    T item;
    item.itemType = "workstation";
    EXPECT_EQ(hardwareColumns::cellText(item, type), "Poste de travail");
}

TEST(AddressSort, BothFormsReadFourFieldsByTheirLeadingNumbers)
{
    const struct {
        QString text, padded, plain;
    } cases[] = {
        {"192.168.3.10", "192.168.003.010", "192.168.3.10"},
        {"", "000.000.000.000", "0.0.0.0"},
        {"fileserver.example.org", "000.000.000.000", "0.0.0.0"},
        {"10.1", "010.001.000.000", "10.1.0.0"},
        {"010.001.002.003.77", "010.001.002.003", "10.1.2.3"},
        {"12abc.5x.  7.", "012.005.007.000", "12.5.7.0"},
        {"1000.2.3.4", "1000.002.003.004", "1000.2.3.4"},
        {"99999999999.1.1.1", "2147483647.001.001.001", "2147483647.1.1.1"},
        {"-4.1.1.1", "-004.001.001.001", "-4.1.1.1"},
    };
    // Up to four dot-separated fields are each read by their leading digits, and missing or
    // non-numeric fields count as 0. A fifth field or more is ignored. The padded form pads each
    // field to three digits: 1000 keeps four, a minus sign stays ahead of the zeros, and an
    // overflowing number saturates at the int maximum. Reading the padded form again gives the
    // plain form.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(addressSort::paddedAddress(c.text), c.padded);
        EXPECT_EQ(addressSort::plainAddress(c.text), c.plain);
        EXPECT_EQ(addressSort::plainAddress(c.padded), c.plain);
    }
}

TEST(AddressSort, PaddedTextOrderIsTheNumericOrderOfTheOctets)
{
    QStringList addresses{"10.0.20.1", "10.0.3.1", "9.255.255.255", "", "host", "10.0.3.0"};
    // Padding makes text order numeric, so 9.x sorts before 10.x. The stable sort keeps "" before
    // "host", since both pad to the same text.
    std::stable_sort(addresses.begin(), addresses.end(), [](const QString &a, const QString &b) {
        return addressSort::paddedAddress(a) < addressSort::paddedAddress(b);
    });
    EXPECT_EQ(addresses, QStringList({"", "host", "9.255.255.255", "10.0.3.0", "10.0.3.1", "10.0.20.1"}));
}

class HardwareEditTest : public DocumentTest
{
  protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        // Identifiers 7, 8 and 7 give a duplicate identity, used to show that an edit reaches only
        // the first match. Titles are PC0 to PC2, numbered by the list size.
        for (int id : {7, 8, 7}) {
            auto item = std::make_shared<itemTemplate>();
            item->itemID = id;
            item->itemTitle = QStringLiteral("PC%1").arg(items.size());
            item->ipAddress = "";
            items << item;
        }
        gHilitedItem = 1;
    }

    // Finds a field's column among all groups. An unlisted field yields a default Column.
    static Column column(Field field)
    {
        for (const Column &each : hardwareColumns::columnsFor(groups(true, true, true, true, true)))
            if (each.field == field)
                return each;
        return Column();
    }

    // Passes the row key, the field's column, the text the editor opened with and the typed text,
    // against the fixture's items and view.
    hardwareEdit::Outcome store(const QString &key, Field field, const QString &opened, const QString &typed)
    {
        return hardwareEdit::store(items, key, column(field), opened, typed, view);
    }
};

TEST_F(HardwareEditTest, EveryEditableColumnWritesItsOwnFieldOfTheRowsItemOnly)
{
    const QList<Column> columns = hardwareColumns::columnsFor(groups(true, true, true, true, true));
    // Each editable column in turn writes into item 8. Every field of items 8 and 7 is then
    // checked, and item 8 is restored so the next column starts from the same values.
    for (const Column &edited : columns) {
        if (!edited.editable)
            continue;
        SCOPED_TRACE(hardwareColumns::headings({edited}).value(0).toStdString());
        const itemTemplate before = *items[1];
        const itemTemplate other = *items[0];
        // The spaces around the typed text are stored as they are.
        EXPECT_EQ(hardwareEdit::store(items, "8", edited, "", " typed ", view),
                  hardwareEdit::Outcome::stored);
        for (const Column &each : columns) {
            // The key column has no field to compare.
            if (!each.field)
                continue;
            const QString expected = each.field == edited.field ? " typed " : before.*each.field;
            EXPECT_EQ((*items[1]).*each.field, expected);
            EXPECT_EQ((*items[0]).*each.field, other.*each.field);
        }
        *items[1] = before;
    }
}

TEST_F(HardwareEditTest, ATextEqualToTheOpeningTextStoresNothing)
{
    gDocumentChanged = false;
    gNetworkPropertiesLoaded = true;
    // The address sort shows an empty address as 0.0.0.0: leaving that cell as it is keeps the item's text.
    EXPECT_EQ(store("8", &T::ipAddress, "0.0.0.0", "0.0.0.0"), hardwareEdit::Outcome::unchanged);
    EXPECT_EQ(items[1]->ipAddress, "");
    EXPECT_FALSE(gDocumentChanged);
    // An unchanged edit leaves the loaded flags and the view untouched.
    EXPECT_TRUE(gNetworkPropertiesLoaded);
    EXPECT_TRUE(view.calls.isEmpty());
}

TEST_F(HardwareEditTest, AStoredEditMarksTheMapChangedAndRefillsThePanelUnderTheLoadedFlagRule)
{
    gDocumentChanged = false;
    gGeneralPropertiesLoaded = gDevicePropertiesLoaded = gNetworkPropertiesLoaded = true;
    // The row key 7 matches items 0 and 2. A stored edit clears all three loaded flags and asks
    // the view for one property update.
    EXPECT_EQ(store("7", &T::ipAddress, "0.0.0.0", "10.0.0.9"), hardwareEdit::Outcome::stored);
    // The first item of that identity, in array order.
    EXPECT_EQ(items[0]->ipAddress, "10.0.0.9");
    EXPECT_EQ(items[2]->ipAddress, "");
    EXPECT_TRUE(gDocumentChanged);
    EXPECT_FALSE(gGeneralPropertiesLoaded || gDevicePropertiesLoaded || gNetworkPropertiesLoaded);
    EXPECT_EQ(view.calls, QStringList({"updateProperties"}));
}

TEST_F(HardwareEditTest, ARowWhoseItemIsGoneTakesNoEdit)
{
    gDocumentChanged = false;
    gNetworkPropertiesLoaded = true;
    // No item has key 99, so nothing is written, flagged or redrawn.
    EXPECT_EQ(store("99", &T::itemTitle, "Old", "New"), hardwareEdit::Outcome::noItem);
    EXPECT_FALSE(gDocumentChanged);
    EXPECT_TRUE(gNetworkPropertiesLoaded);
    EXPECT_TRUE(view.calls.isEmpty());
    for (const ItemRef &item : items)
        EXPECT_NE(item->itemTitle, "New");
}

// The editor keeps what the user brings to one line; what it opened with keeps its own line ends: a note's
// line-break marks, or the CRs of an older map.
TEST_F(HardwareEditTest, AnEditIsStoredAsTheEditorHoldsIt)
{
    // Spaces, a carriage return and the line-break marker all reach the item exactly as typed.
    const QString cases[] = {
        "  padded  ",
        "Main switch\rUPS below ok",
        "notes" + vantor::kLineBreakMarker + "kept",
    };
    for (const QString &text : cases) {
        EXPECT_EQ(store("8", &T::workstationNotes, "", text), hardwareEdit::Outcome::stored);
        EXPECT_EQ(items[1]->workstationNotes, text);
    }
}

} // namespace
