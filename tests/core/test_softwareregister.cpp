// The software register's model: keys, current entries and older versions, seat seatSlots, counts, row
// lookups, and the rows of the register list and the "Assigned To" popup.

#include "document/textrules.h"
#include "inventory/registerindex.h"
#include "inventory/registerrows.h"
#include "inventory/softwareregister.h"
#include "registerfixture.h"

#include <gtest/gtest.h>

namespace
{

using namespace softwareRegister;

// Each case builds one entry whose upgrade field varies. isListed says whether the entry is shown
// as a current entry. isOlderVersionOf says whether the entry sits on a given row key's upgrade
// path. Empty, "master" and "Master" upgrade fields are listed. An upgrade field naming another
// key is not listed. It matches that key regardless of case ("Ledger3.0B2" against "ledger3.0b2"),
// but only as a whole: "Ledger3.0" is only a prefix and fails.
TEST(SoftwareRegister, CurrentEntriesAndOlderVersions)
{
    const struct {
        const char *upgrade;
        const char *rowKey;
        bool listed;
        bool olderOfRow;
    } cases[] = {
        {"", "", true, false},             // an empty row key never takes a current entry along
        {"master", "master", true, false}, // nor does a row key that reads "master"
        {"Master", "", true, false},
        {"Ledger3.0B2", "ledger3.0b2", false, true},
        {"Ledger3.0B2", "Ledger3.0", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.upgrade);
        const SoftwareRef entry = softwareEntry("Ledger", "2.0", "A1", 1, "", c.upgrade);
        EXPECT_EQ(isListed(*entry), c.listed);
        EXPECT_EQ(isOlderVersionOf(*entry, QString::fromUtf8(c.rowKey)), c.olderOfRow);
    }
    // The key is title, version and serial number run together with nothing between them: "Ledger"
    // + "7.2" + "AB-12".
    EXPECT_EQ(entryKey(*softwareEntry("Ledger", "7.2", "AB-12", 1, "")), "Ledger7.2AB-12");
}

// Zero and one seat both give an empty user field, since a single seat is held as a plain user
// rather than as slots. slot counts from 1: slot 2 of ("", "417", "") is "417". A slot past the
// last one, such as 5 of two, reads as empty.
TEST(SoftwareRegister, SeatSlotsAndCounts)
{
    EXPECT_EQ(emptySlots(0), "");
    EXPECT_EQ(emptySlots(1), "");
    EXPECT_EQ(emptySlots(3), seatSlots({"", "", ""}));
    EXPECT_EQ(slot(seatSlots({"", "417", ""}), 2), "417");
    EXPECT_EQ(slot(seatSlots({"417", ""}), 1), "417");
    EXPECT_EQ(slot(seatSlots({"417", ""}), 5), "");

    // Growing pads with empty slots and shrinking cuts from the end. A count of 1 collapses to the
    // bare user "11" with no separator, and 0 leaves nothing. A plain user field counts as one
    // slot and is padded like any other.
    const QString held = seatSlots({"11", "22", "33"});
    const struct {
        QString user;
        int count;
        QString resized;
    } resizes[] = {
        {held, 5, seatSlots({"11", "22", "33", "", ""})},
        {held, 2, seatSlots({"11", "22"})},
        {held, 1, "11"},
        {held, 0, ""},
        {"11", 3, seatSlots({"11", "", ""})},
        {"", 2, seatSlots({"", ""})},
    };
    for (const auto &r : resizes)
        EXPECT_EQ(resizedSlots(r.user, r.count), r.resized) << r.count;

    // A count below 1 or an unreadable text counts as 1 ("0", "", "-2", "0.5", "word"). A fraction
    // is cut, so "2.5" gives 2. Commas and spaces between digit groups are read as grouping
    // ("1,000" gives 1000, "2 500 seats" gives 2500), while "12,5" gives 12.
    const struct {
        const char *text;
        int count;
    } counts[] = {{"3", 3},    {"3 seats", 3}, {"0", 1},   {"", 1},         {"-2", 1},
                  {"0.5", 1},  {"word", 1},    {"2.5", 2}, {"1,000", 1000}, {"2 500 seats", 2500},
                  {"12,5", 12}};
    for (const auto &c : counts)
        EXPECT_EQ(licenceCount(QString::fromUtf8(c.text)), c.count) << c.text;
}

// The result is the index of the first matching entry, or the entry count when none matches: 0 for
// the empty list, 5 below. The row's title cell is trimmed and compared regardless of case, so "
// Ledger " finds entry 0. The version cell is not trimmed, so "2.0 " fails. An entry title with a
// leading blank is never reached, and a seat row's serial such as "Z (2)" finds nothing.
TEST(SoftwareRegister, ARowFindsTheFirstEntryWithItsTitleVersionAndSerial)
{
    EXPECT_EQ(findSelectedSoftwareItem({}, {"Ledger", "1", "A"}), 0);
    const QList<SoftwareRef> entries{
        softwareEntry("ledger", "2.0", "A1", 1, ""),        // 0: found first, in any case
        softwareEntry("Ledger", "2.0", "A1", 1, ""),        // 1
        softwareEntry(" Spaced", "1", "S", 1, ""),          // 2: never found from its row
        softwareEntry("AB", "C", "X", 1, ""),               // 3
        softwareEntry("Seats", "1", "Z", 3, emptySlots(3)), // 4
    };
    const struct {
        QStringList cells;
        int found;
    } rows[] = {
        {{"Ledger", "2.0", "A1"}, 0},
        {{"  Ledger ", "2.0", "A1"}, 0},
        {{"Ledger", "2.0 ", "A1"}, 5},
        {{" Spaced", "1", "S"}, 5},
        // The fields are compared one by one, not joined.
        {{"A", "BC", "X"}, 5},
        {{"   Seats", "1", "Z (2)"}, 5},
    };
    for (const auto &r : rows)
        EXPECT_EQ(findSelectedSoftwareItem(entries, r.cells), r.found) << r.cells.join('|').toStdString();

    // entryOfJoinedText compares against the joined key regardless of case: "abcx" finds
    // "AB"+"C"+"X" at 3. "ABC" is only part of a key, so it gives the entry count, 5.
    const RegisterIndex index(entries, {});
    EXPECT_EQ(index.entryOfJoinedText("abcx"), 3);
    EXPECT_EQ(index.entryOfJoinedText("ABC"), 5);
}

// entryRows gives one row for each listed entry, so the older version drops out and 5 rows remain
// of 6. Each row has eleven cells: cell 3 is the assigned item's title found by id, cell 4 the
// upgrade field, cell 5 empty, cell 6 the count or "Unlimited", and cells 7 to 10 the entry's
// info. A multi-seat entry is a folder whose badge is its seat count. An unassigned unlimited
// entry gets badge 0 and "Unlimited" as its user. The unknown id 99 shows no user.
TEST(SoftwareRegister, EntryRowsShowCurrentEntriesWithTheirCellsAndBadges)
{
    const QList<ItemRef> items{registerItem(11, "Server"), registerItem(22, "Desk"),
                               registerItem(11, "Twin")};
    const QList<SoftwareRef> entries{
        fullEntry("Ledger", "2.0", "A1", 1, "11"),
        fullEntry("Ledger", "1.0", "A0", 1, "22", "Ledger2.0A1"), // an older version: no row
        fullEntry("Site", "5", "S5", 0, ""),
        fullEntry("Seats", "1", "Z", 3, seatSlots({"", "22", ""}), "master"),
        fullEntry("Gone", "1", "G", 1, "99"), // its item was deleted
        fullEntry("Odd", "1", "O", 0, "22"),  // unlimited, yet assigned: shown like a single licence
    };
    const RegisterIndex index(entries, items);
    const QList<RegisterRow> rows = registerRows::entryRows(entries, index);
    // The four info fields fullEntry fills in; every row must carry them unchanged in cells 7 to
    // 10.
    const QString info[] = {"Acme", "555-0100", "https://acme.example/help", "Keep the key"};
    const struct {
        QStringList shown; // cells 0 to 4 and 6
        bool folder;
        int badge;
        registerRows::Kind kind;
    } expected[] = {
        {{"Ledger", "2.0", "A1", "Server", "", "1"}, false, -1, registerRows::Kind::single},
        {{"Site", "5", "S5", "Unlimited", "", "Unlimited"}, false, 0, registerRows::Kind::unlimited},
        {{"Seats", "1", "Z", "", "master", "3"}, true, 3, registerRows::Kind::folder},
        {{"Gone", "1", "G", "", "", "1"}, false, -1, registerRows::Kind::single},
        {{"Odd", "1", "O", "Desk", "", "Unlimited"}, false, -1, registerRows::Kind::unlimited},
    };
    ASSERT_EQ(rows.size(), std::size(expected));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QStringList &c = rows[i].cells;
        SCOPED_TRACE(c[0].toStdString());
        ASSERT_EQ(c.size(), 11);
        EXPECT_EQ(QStringList({c[0], c[1], c[2], c[3], c[4], c[6]}), expected[i].shown);
        EXPECT_EQ(c[5], "");
        EXPECT_EQ(QStringList(c.begin() + 7, c.end()), QStringList(std::begin(info), std::end(info)));
        EXPECT_EQ(rows[i].folder, expected[i].folder);
        EXPECT_EQ(rows[i].badge, expected[i].badge);
        EXPECT_EQ(registerRows::kindOf(c), expected[i].kind);
    }
}

// seatRows makes one row for each seat. Three blanks go before the title, so " Seats" becomes four
// blanks then "Seats", and the serial gets " (k)" counting from 1. Cell 3 is the title for that
// slot's id: id 22, held by Desk and then Desk2, shows Desk2. Cell 4 keeps the upgrade field and
// cells 5 to 10 are empty. lookupText undoes the indent and the seat suffix, giving "Seats1Z".
TEST(SoftwareRegister, SeatRowsNameTheirSeatAndTheLastItemHoldingIt)
{
    const QList<ItemRef> items{registerItem(11, "Server"), registerItem(22, "Desk"),
                               registerItem(22, "Desk2")};
    const SoftwareRef entry = fullEntry(" Seats", "1", "Z", 3, seatSlots({"11", "", "22"}), "master");
    const QList<RegisterRow> seats = registerRows::seatRows(*entry, RegisterIndex({entry}, items));
    ASSERT_EQ(seats.size(), 3);
    const QStringList expected[] = {{"    Seats", "1", "Z (1)", "Server", "master"},
                                    {"    Seats", "1", "Z (2)", "", "master"},
                                    {"    Seats", "1", "Z (3)", "Desk2", "master"}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(seats[k].cells.mid(0, 5), expected[k]);
        EXPECT_EQ(seats[k].cells.mid(5), QStringList(6, QString()));
        EXPECT_EQ(registerRows::kindOf(seats[k].cells), registerRows::Kind::seat);
        EXPECT_EQ(registerRows::seatNumber(seats[k].cells), k + 1);
        EXPECT_EQ(registerRows::lookupText(seats[k].cells), "Seats1Z");
        EXPECT_FALSE(seats[k].folder);
        EXPECT_EQ(seats[k].badge, -1);
    }
    // A map file may give a user field with fewer seatSlots than seats: the missing seats are free.
    entry->user = "11";
    // With user "11" read as a single slot, seat 1 keeps Server and seats 2 and 3 show no user.
    EXPECT_EQ(registerRows::seatRows(*entry, RegisterIndex({entry}, items))[2].cells[3], "");
}

// 50000 licences would make 50000 seat rows; seatRows stops at kMaxSeats.
TEST(SoftwareRegister, AFolderNeverOpensIntoMoreThanTheMostSeats)
{
    const SoftwareRef huge = softwareEntry("Huge", "1", "H", 50000, "");
    EXPECT_EQ(registerRows::seatRows(*huge, RegisterIndex({huge}, {})).size(), kMaxSeats);
}

// Titles come back sorted with duplicates kept, so the two "PC" items both appear.
TEST(SoftwareRegister, TheUsersPopupListsEveryTitleInOrder)
{
    EXPECT_TRUE(registerRows::userTitles({}).isEmpty());
    EXPECT_EQ(registerRows::userTitles({registerItem(1, "root"), registerItem(2, "PC"),
                                        registerItem(3, "Desk"), registerItem(4, "PC")}),
              QStringList({"Desk", "PC", "PC", "root"}));
}

} // namespace

// listedRows applies the sorts in turn, each a stable sort on one column. The last sort decides
// first and earlier ones break its ties. In the third case, after title then user descending,
// sorting by version ascending puts the 1s (Odd, Beta, Zed) before Alpha's 2 and Site's 5. Column
// 11 lies past the eleven cells, so sorting on it leaves the title order unchanged.
TEST(SoftwareRegister, ListedRowsFollowTheListsSorts)
{
    const QList<ItemRef> items{registerItem(11, "Server"), registerItem(22, "Desk")};
    // Titles and cells that order alike in every locale: how the desktop's locale orders text is
    // checked against the toolkit's own list by the widget tests, which run under such a locale.
    const QList<SoftwareRef> entries{
        softwareEntry("Beta", "1", "B", 1, "22"),
        softwareEntry("Site", "5", "S5", 0, ""),
        softwareEntry("Alpha", "2", "A", 2, seatSlots({"", "11"})),
        softwareEntry("Alpha", "1", "A0", 1, "11", "Alpha2A"), // an older version: no row
        softwareEntry("Odd", "1", "O", 0, "11"),
        softwareEntry("Zed", "1", "Z", 1, ""),
    };
    const RegisterIndex index(entries, items);
    using registerRows::ListSort;
    // Each listed row is reduced to its first four cells, title to user, joined by '|'.
    const auto listed = [&](const QList<ListSort> &sorts) {
        QStringList lines;
        for (const RegisterRow &row : registerRows::listedRows(entries, index, sorts))
            lines << row.cells.mid(0, 4).join('|');
        return lines;
    };
    const ListSort byTitle{0, Qt::AscendingOrder};
    const struct {
        QList<ListSort> sorts;
        QStringList lines;
    } cases[] = {
        {{byTitle}, {"Alpha|2|A|", "Beta|1|B|Desk", "Odd|1|O|Server", "Site|5|S5|Unlimited", "Zed|1|Z|"}},
        {{byTitle, {11, Qt::DescendingOrder}},
         {"Alpha|2|A|", "Beta|1|B|Desk", "Odd|1|O|Server", "Site|5|S5|Unlimited", "Zed|1|Z|"}},
        {{{0, Qt::DescendingOrder}},
         {"Zed|1|Z|", "Site|5|S5|Unlimited", "Odd|1|O|Server", "Beta|1|B|Desk", "Alpha|2|A|"}},
        // Rows of equal cells keep the order the sorts before gave them; an empty cell goes first.
        {{byTitle, {3, Qt::DescendingOrder}},
         {"Site|5|S5|Unlimited", "Odd|1|O|Server", "Beta|1|B|Desk", "Alpha|2|A|", "Zed|1|Z|"}},
        {{byTitle, {3, Qt::AscendingOrder}},
         {"Alpha|2|A|", "Zed|1|Z|", "Beta|1|B|Desk", "Odd|1|O|Server", "Site|5|S5|Unlimited"}},
        {{byTitle, {3, Qt::DescendingOrder}, {1, Qt::AscendingOrder}},
         {"Odd|1|O|Server", "Beta|1|B|Desk", "Zed|1|Z|", "Alpha|2|A|", "Site|5|S5|Unlimited"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(listed(c.sorts), c.lines) << c.sorts.size();

    // A later sort by a column takes the place of the earlier one.
    registerRows::ListSorts sorts;
    // A fresh ListSorts starts with the ascending title sort alone.
    EXPECT_EQ(sorts.sorts(), QList<ListSort>({byTitle}));
    sorts.add(3, Qt::AscendingOrder);
    sorts.add(1, Qt::AscendingOrder);
    // Column 3 leaves its place between the title and column 1 and goes to the end, becoming the
    // deciding sort.
    sorts.add(3, Qt::DescendingOrder);
    EXPECT_EQ(sorts.sorts(), QList<ListSort>({byTitle, {1, Qt::AscendingOrder}, {3, Qt::DescendingOrder}}));
    // The title sort is dropped from the front and column 0 appended last, so the list stays at
    // one sort per column.
    sorts.add(0, Qt::DescendingOrder);
    EXPECT_EQ(sorts.sorts(),
              QList<ListSort>({{1, Qt::AscendingOrder}, {3, Qt::DescendingOrder}, {0, Qt::DescendingOrder}}));
}

// printedRows replaces each folder row with seat rows. A closed folder, with nothing inside, gets
// its entry's seat rows from seat 1. An open folder prints the rows it holds as they stand. A
// plain row prints as itself. The folder's entry is found from its cells, so a row whose cells
// match no entry prints nothing.
TEST(SoftwareRegister, PrintedRowsAreTheListsRowsWithEachFolderInPlaceOfItsSeats)
{
    const QList<ItemRef> items{registerItem(11, "Server"), registerItem(22, "Desk")};
    const QList<SoftwareRef> entries{
        softwareEntry("Beta", "1", "B", 1, "22"),
        softwareEntry("Site", "5", "S5", 0, ""),
        softwareEntry("Alpha", "2", "A", 2, seatSlots({"", "11"})),
        softwareEntry("Gone", "1", "G", 3, ""),
    };
    const RegisterIndex index(entries, items);
    const auto cells = [&](int entry) { return registerRows::entryRow(*entries[entry], index).cells; };
    const auto row = [](const QStringList &cells, bool badge, const QList<QStringList> &inside = {}) {
        return registerRows::ListRow{cells, badge, inside};
    };
    // Renaming the title makes the folder's cells find no entry.
    QStringList gone = cells(3);
    gone[0] = "Renamed";
    // Seat 2's user is changed to "Shown"; seeing it printed proves an open folder's rows are
    // printed as given rather than rebuilt.
    QStringList seat2 = registerRows::seatRows(*entries[2], index)[1].cells;
    seat2[3] = "Shown";
    const QList<registerRows::ListRow> rows{
        row(cells(2), true), // a closed folder: the seats of its entry, seat 1 first
        row(cells(1), true), // nobody's unlimited licence: left out
        row(cells(0), false),
        // An open folder: its seat rows as the list shows them, in the list's order and with its texts.
        row(cells(2), true, {seat2, registerRows::seatRows(*entries[2], index)[0].cells}),
        row(gone, true), // a folder whose entry is no longer there: nothing
    };
    QStringList lines;
    for (const QStringList &printed : registerRows::printedRows(rows, entries, index)) {
        ASSERT_EQ(printed.size(), 11);
        lines << printed.mid(0, 5).join('|');
    }
    // Alpha's slots are ("", "11"), so seat 1 has no user and seat 2 shows Server. The open folder
    // prints seat 2 before seat 1, as it was given.
    EXPECT_EQ(lines, QStringList({"   Alpha|2|A (1)||", "   Alpha|2|A (2)|Server|", "Beta|1|B|Desk|",
                                  "   Alpha|2|A (2)|Shown|", "   Alpha|2|A (1)||"}));
    // No list rows give no printed rows, whatever the entries.
    EXPECT_TRUE(registerRows::printedRows({}, entries, index).isEmpty());
}
