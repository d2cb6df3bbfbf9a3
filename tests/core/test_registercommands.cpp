// The register's commands: the dialog's commit in its three modes with older versions re-pointed, the
// assignment of single licences and seats, and deletion with its older versions.

#include "inventory/registercommands.h"
#include "inventory/registerindex.h"
#include "inventory/registerrows.h"
#include "inventory/softwareregister.h"
#include "registerfixture.h"
#include "strings/localization.h"

#include <gtest/gtest.h>

namespace
{

using namespace registerCommands;
using Outcome = Assignment::Outcome;

// Seat numbers start at 1, so seat 1 is row index 0 of the rows built from an empty index.
QStringList seatRow(const softwareTemplate &entry, int seat)
{
    return registerRows::seatRows(entry, RegisterIndex({}, {}))[seat - 1].cells;
}

// Only the first five fields vary between tests; the four support fields get fixed values so tests
// can check where they end up.
DialogFields fields(const QString &title, const QString &version, const QString &serial, const QString &count,
                    bool unlimited = false)
{
    DialogFields made;
    made.title = title;
    made.version = version;
    made.serialnumber = serial;
    made.count = count;
    made.unlimited = unlimited;
    made.manufacturer = "Acme";
    made.supportNum = "555";
    made.supportURL = "acme.example";
    made.notes = "n";
    return made;
}

TEST(RegisterCommands, TheTitleTellsTheMode)
{
    EXPECT_EQ(modeOfTitle(localization::kWndTitle06()), Mode::add);
    EXPECT_EQ(modeOfTitle(localization::kWndTitle09()), Mode::edit);
    EXPECT_EQ(modeOfTitle(localization::kWndTitle12()), Mode::upgrade);
    // A title that matches none of the three window titles falls back to add mode.
    EXPECT_EQ(modeOfTitle("Anything"), Mode::add);
}

TEST(RegisterCommands, AddAppendsAPlainEntryWithFreeSeats)
{
    const struct {
        const char *count;
        bool unlimited;
        int licenses;
        QString user;
    } adds[] = {
        {"3", false, 3, seatSlots({"", "", ""})},
        {"0", false, 1, ""},
        {"", false, 1, ""},
        {"-2", false, 1, ""},
        {"word", false, 1, ""},
        {"2.5", false, 2, seatSlots({"", ""})},
        {"", true, 0, ""},
        {"9999", false, 9999, softwareRegister::emptySlots(9999)},
    };
    for (const auto &a : adds) {
        SCOPED_TRACE(a.count);
        // An unrelated entry is already present, so the added one must land after it, at index 1.
        QList<SoftwareRef> entries{softwareEntry("Other", "1", "O", 1, "")};
        // The title's outer blanks and tab are trimmed, making "Ledger".
        ASSERT_EQ(commit(entries, Mode::add, fields("  Ledger \t", "2.0", "A1", a.count, a.unlimited), {}),
                  CommitResult::committed);
        ASSERT_EQ(entries.size(), 2);
        const softwareTemplate &added = *entries[1];
        EXPECT_EQ(added.title, "Ledger");
        // A newly added entry is neither current nor older, so its upgrade field is empty.
        EXPECT_EQ(QStringList({added.version, added.serialnumber, added.upgrade}),
                  QStringList({"2.0", "A1", ""}));
        EXPECT_EQ(added.licenses, a.licenses);
        EXPECT_EQ(added.user, a.user);
        EXPECT_EQ(QStringList({added.manufacturer, added.supportNum, added.supportURL, added.notes}),
                  QStringList({"Acme", "555", "acme.example", "n"}));
    }
}

TEST(RegisterCommands, EveryFieldIsStoredOnOneLineWithOneBlankForEachLineEnd)
{
    QList<SoftwareRef> entries;
    // Every line end, "\r\n" or a lone "\r" or "\n", and every tab becomes one blank:
    // "acme.\r\n\r\nexample" holds two line ends and so becomes "acme.  example".
    DialogFields typed = fields("Big\r\nBook", "2\t0", "A\r1", "1");
    typed.manufacturer = "Acme\r\nInc";
    typed.supportNum = "555\n0";
    typed.supportURL = "acme.\r\n\r\nexample";
    typed.notes = "line\r\nnext\tcell";
    ASSERT_EQ(commit(entries, Mode::add, typed, {}), CommitResult::committed);
    ASSERT_EQ(entries.size(), 1);
    const softwareTemplate &added = *entries[0];
    EXPECT_EQ(QStringList({added.title, added.version, added.serialnumber}),
              QStringList({"Big Book", "2 0", "A 1"}));
    EXPECT_EQ(QStringList({added.manufacturer, added.supportNum, added.supportURL, added.notes}),
              QStringList({"Acme Inc", "555 0", "acme.  example", "line next cell"}));
}

TEST(RegisterCommands, ACountAboveTheMostSeatsIsRefusedInAddAndEdit)
{
    QList<SoftwareRef> entries{softwareEntry("Ledger", "2.0", "A1", 1, "")};
    // Both 10000 and a count far above the int range are refused in add and in edit.
    for (const char *count : {"10000", "99999999999"}) {
        EXPECT_EQ(commit(entries, Mode::add, fields("New", "", "", count), {}), CommitResult::countTooLarge);
        EXPECT_EQ(commit(entries, Mode::edit, fields("Ledger", "2.0", "A1", count), rowOf(*entries[0])),
                  CommitResult::countTooLarge);
    }
    // A refused commit leaves the list and the edited entry as they were.
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0]->licenses, 1);
}

TEST(RegisterCommands, EditResizesTheSeatsAndRepointsOlderVersions)
{
    const QString held = seatSlots({"11", "22", "33"});
    const struct {
        const char *count;
        bool unlimited;
        QString user;
    } edits[] = {
        {"5", false, seatSlots({"11", "22", "33", "", ""})},
        {"2", false, seatSlots({"11", "22"})},
        {"1", false, "11"},
        {"", true, ""},
    };
    for (const auto &e : edits) {
        SCOPED_TRACE(e.count);
        // The first entry is an older version whose upgrade names the current entry by title,
        // version and serial joined ("Ledger" + "2.0" + "A1").
        QList<SoftwareRef> entries{softwareEntry("Ledger", "1.0", "A0", 3, "", "Ledger2.0A1"),
                                   softwareEntry("Ledger", "2.0", "A1", 3, held, "master"),
                                   softwareEntry("Other", "1", "O", 1, "", "")};
        const QStringList row = rowOf(*entries[1]);
        // The edit changes the version from 2.0 to 2.1, so the joined key of the current entry
        // changes.
        ASSERT_EQ(commit(entries, Mode::edit, fields(" Ledger ", "2.1", "A1", e.count, e.unlimited), row),
                  CommitResult::committed);
        EXPECT_EQ(entries.size(), 3);
        EXPECT_EQ(entries[1]->user, e.user);
        EXPECT_EQ(entries[1]->licenses, e.unlimited ? 0 : QString(e.count).toInt());
        EXPECT_EQ(QStringList({entries[1]->title, entries[1]->version, entries[1]->upgrade}),
                  QStringList({"Ledger", "2.1", "master"}));
        EXPECT_EQ(entries[1]->notes, "n");
        // The older version is re-pointed at the new key "Ledger2.1A1", while the unrelated
        // entry's empty upgrade is left alone.
        EXPECT_EQ(entries[0]->upgrade, "Ledger2.1A1");
        EXPECT_EQ(entries[2]->upgrade, "");
    }
    // A single licence to seats, and unlimited to seats.
    QList<SoftwareRef> entries{softwareEntry("One", "1", "1", 1, "11"),
                               softwareEntry("All", "1", "1", 0, "")};
    // A single licence held by "11" becomes three seats with "11" in the first; an unlimited entry
    // becomes two empty seats.
    commit(entries, Mode::edit, fields("One", "1", "1", "3"), rowOf(*entries[0]));
    commit(entries, Mode::edit, fields("All", "1", "1", "2"), rowOf(*entries[1]));
    EXPECT_EQ(entries[0]->user, seatSlots({"11", "", ""}));
    EXPECT_EQ(entries[1]->user, seatSlots({"", ""}));
}

TEST(RegisterCommands, AnEntryWithAnEmptyKeyNeverTakesCurrentEntriesAlong)
{
    // The row of an entry with no title, version or serial number has the empty key, as every current
    // entry's upgrade field is empty.
    QList<SoftwareRef> entries{softwareEntry("", "", "", 1, ""), softwareEntry("Ledger", "2", "A", 1, ""),
                               softwareEntry("Made", "3", "B", 1, "", "master")};
    const QStringList emptyRow = rowOf(*entries[0]);
    // Editing the entry with the empty key must not re-point the entries whose upgrade field is
    // empty, even though that field equals the old key.
    ASSERT_EQ(commit(entries, Mode::edit, fields("Named", "", "", "1"), emptyRow), CommitResult::committed);
    EXPECT_EQ(entries[1]->upgrade, "");
    EXPECT_EQ(entries[2]->upgrade, "master");

    entries[0]->title.clear();
    // Upgrading the untitled entry marks it as older, pointing at the new key "Next" + "1" + "".
    ASSERT_EQ(commit(entries, Mode::upgrade, fields("Next", "1", "", "1"), emptyRow),
              CommitResult::committed);
    EXPECT_EQ(entries[0]->upgrade, "Next1");
    EXPECT_EQ(entries[1]->upgrade, "");
    EXPECT_EQ(entries[2]->upgrade, "master");

    entries[0]->upgrade.clear();
    // Deleting the untitled entry removes only that entry, 4 entries down to 3, and leaves the
    // entries with an empty upgrade field.
    ASSERT_TRUE(deleteEntry(entries, emptyRow));
    EXPECT_EQ(entries.size(), 3);
    // A row that reads "master" likewise.
    QList<SoftwareRef> masters{softwareEntry("master", "", "", 1, ""),
                               softwareEntry("Made", "3", "B", 1, "", "master")};
    // Deleting the entry titled "master" does not take along the entry whose upgrade field reads
    // "master".
    ASSERT_TRUE(deleteEntry(masters, rowOf(*masters[0])));
    ASSERT_EQ(masters.size(), 1);
}

TEST(RegisterCommands, UpgradeKeepsTheOldEntryAsAnOlderVersion)
{
    QList<SoftwareRef> entries{softwareEntry("Ledger", "1.0", "A0", 1, "", "Ledger2.0A1"),
                               fullEntry("Ledger", "2.0", "A1", 3, seatSlots({"11", "", "33"}))};
    QStringList row = rowOf(*entries[1]);
    // The dialog's title "Ledger " is trimmed, so the new key is "Ledger3.0B2".
    ASSERT_EQ(commit(entries, Mode::upgrade, fields("Ledger ", "3.0", "B2", "3"), row),
              CommitResult::committed);
    ASSERT_EQ(entries.size(), 3);
    // Both the upgraded entry and its own older version now point at the new entry.
    EXPECT_EQ(entries[0]->upgrade, "Ledger3.0B2");
    EXPECT_EQ(entries[1]->upgrade, "Ledger3.0B2");
    // The old entry keeps its seats and support details.
    EXPECT_EQ(entries[1]->user, seatSlots({"11", "", "33"}));
    EXPECT_EQ(entries[1]->manufacturer, "Acme");
    const softwareTemplate &made = *entries[2];
    EXPECT_EQ(QStringList({made.title, made.version, made.serialnumber, made.upgrade}),
              QStringList({"Ledger", "3.0", "B2", "master"}));
    EXPECT_EQ(made.licenses, 3);
    EXPECT_EQ(made.user, seatSlots({"11", "", "33"}));
    // The new entry copies the seats but takes none of the four support fields from the dialog:
    // all four are empty.
    EXPECT_EQ(QStringList({made.manufacturer, made.supportNum, made.supportURL, made.notes}), QStringList(4));

    // A second upgrade points every older version at the newest entry.
    row = rowOf(made);
    // Upgrading the newest entry again re-points all three older entries, not only the one
    // upgraded.
    ASSERT_EQ(commit(entries, Mode::upgrade, fields("Ledger", "4.0", "C3", "3"), row),
              CommitResult::committed);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(entries[i]->upgrade, "Ledger4.0C3") << i;
    EXPECT_EQ(entries[3]->upgrade, "master");

    // An unlimited entry upgrades to an unlimited one, and a count from a map file is kept.
    QList<SoftwareRef> others{softwareEntry("Site", "1", "S", 0, ""),
                              softwareEntry("Big", "1", "B", 20000, "")};
    commit(others, Mode::upgrade, fields("Site", "2", "S", "", true), rowOf(*others[0]));
    // A count of 20000, above the 9999 that add and edit refuse, is kept in upgrade mode.
    commit(others, Mode::upgrade, fields("Big", "2", "B", "20000"), rowOf(*others[1]));
    EXPECT_EQ(others[2]->licenses, 0);
    EXPECT_EQ(others[3]->licenses, 20000);
}

TEST(RegisterCommands, ARowWithoutAnEntryChangesNothing)
{
    // Only a map file gives a title with outer blanks, which its own row does not find.
    QList<SoftwareRef> entries{softwareEntry(" Spaced", "1", "S", 2, seatSlots({"", ""})),
                               softwareEntry(" Spaced", "0", "S", 1, "", " Spaced1S")};
    const QStringList row = rowOf(*entries[0]);
    // Edit, upgrade, delete and assign all report the missing entry and write nothing.
    EXPECT_EQ(commit(entries, Mode::edit, fields("Spaced", "2", "S", "5"), row), CommitResult::noEntry);
    EXPECT_EQ(commit(entries, Mode::upgrade, fields("Spaced", "2", "S", "2"), row), CommitResult::noEntry);
    EXPECT_FALSE(deleteEntry(entries, row));
    const Assignment done = assign(entries, {registerItem(5, "PC")}, row, "PC", "no one");
    EXPECT_EQ(done.outcome, Outcome::notFound);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0]->licenses, 2);
    EXPECT_EQ(entries[0]->user, seatSlots({"", ""}));
    EXPECT_EQ(entries[1]->upgrade, " Spaced1S");
    EXPECT_EQ(notFoundMessage(), "The selected software item could not be found!");
}

TEST(RegisterCommands, AssignmentRecordsTheFirstItemOfTheChosenTitle)
{
    // "Server" and "server" differ only in case; ID 7 carries the title of the no-one choice.
    const QList<ItemRef> items{registerItem(22, "Server"), registerItem(23, "server"),
                               registerItem(7, "no one")};
    const struct {
        const char *user;
        const char *chosen;
        Outcome outcome;
        const char *after;
    } singles[] = {
        {"", "Server", Outcome::single, "22"},
        {"9", "SERVER", Outcome::single, "22"},
        {"22", "no one", Outcome::single, ""},
        {"22", "No One", Outcome::single, ""}, // the item titled like the "no one" row clears too
        {"9", "Vanished", Outcome::single, "9"},
    };
    for (const auto &s : singles) {
        SCOPED_TRACE(s.chosen);
        QList<SoftwareRef> entries{softwareEntry("Ledger", "2", "A", 1, s.user)};
        const Assignment done = assign(entries, items, rowOf(*entries[0]), s.chosen, "no one");
        EXPECT_EQ(done.outcome, s.outcome);
        EXPECT_EQ(entries[0]->user, s.after);
    }
    // Joined texts decide: "AB"+"C" comes before "A"+"BC".
    QList<SoftwareRef> twins{softwareEntry("AB", "C", "X", 1, ""), softwareEntry("A", "BC", "X", 1, "")};
    assign(twins, items, rowOf(*twins[1]), "Server", "no one");
    EXPECT_EQ(twins[0]->user, "22");
    EXPECT_EQ(twins[1]->user, "");
    // A serial number holding " (" is cut there and finds nothing.
    QList<SoftwareRef> cut{softwareEntry("Ledger", "2", "A (x)", 1, "")};
    // The row's serial is cut at " (" to "A", which no longer equals the stored "A (x)".
    EXPECT_EQ(assign(cut, items, rowOf(*cut[0]), "Server", "no one").outcome, Outcome::notFound);
}

TEST(RegisterCommands, AssigningASeatWritesOnlyThatSlot)
{
    const QList<ItemRef> items{registerItem(11, "A"), registerItem(22, "B"), registerItem(33, "C")};
    QList<SoftwareRef> entries{softwareEntry("Seats", "1", "Z", 3, seatSlots({"11", "", "33"}))};
    // Choosing "B" writes its ID 22 into slot 2 only, and the result names the chosen title.
    Assignment done = assign(entries, items, seatRow(*entries[0], 2), "B", "no one");
    EXPECT_EQ(done.outcome, Outcome::seat);
    EXPECT_EQ(done.assignedTo, "B");
    EXPECT_EQ(entries[0]->user, seatSlots({"11", "22", "33"}));
    // Choosing the no-one title empties slot 3 and reports an empty assignee.
    done = assign(entries, items, seatRow(*entries[0], 3), "no one", "no one");
    EXPECT_EQ(done.assignedTo, "");
    EXPECT_EQ(entries[0]->user, seatSlots({"11", "22", ""}));
    // A title no item bears: the slot stays, the cell shows the choice.
    done = assign(entries, items, seatRow(*entries[0], 1), "Vanished", "no one");
    EXPECT_EQ(done.outcome, Outcome::seat);
    EXPECT_EQ(done.assignedTo, "Vanished");
    EXPECT_EQ(entries[0]->user, seatSlots({"11", "22", ""}));

    // A seat beyond the seatSlots of the user field (a map file with fewer seatSlots than seats) writes
    // nothing.
    QList<SoftwareRef> short_{softwareEntry("Seats", "1", "Z", 3, "11")};
    const QStringList third = seatRow(*short_[0], 3);
    // Seat 3 has no slot to write, so the outcome is unchanged and the field stays "11".
    EXPECT_EQ(assign(short_, items, third, "B", "no one").outcome, Outcome::unchanged);
    EXPECT_EQ(short_[0]->user, "11");
}

TEST(RegisterCommands, DeletionTakesTheOlderVersionsAlong)
{
    // The first older version points at "ledger3a" in lower case and is still taken along, so the
    // key compare ignores case.
    QList<SoftwareRef> entries{softwareEntry("Ledger", "1", "A", 1, "", "ledger3a"),
                               softwareEntry("Other", "1", "O", 1, ""),
                               softwareEntry("Ledger", "2", "A", 1, "", "Ledger3A"),
                               softwareEntry("Ledger", "3", "A", 1, "", "master")};
    // Deleting the current Ledger entry removes it and both older versions, leaving only "Other".
    ASSERT_TRUE(deleteEntry(entries, rowOf(*entries[3])));
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0]->title, "Other");
    // Deleting the last entry leaves an empty list.
    ASSERT_TRUE(deleteEntry(entries, rowOf(*entries[0])));
    EXPECT_TRUE(entries.isEmpty());
}

} // namespace
