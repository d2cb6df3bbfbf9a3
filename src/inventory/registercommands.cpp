/*
 * Carries out the register commands on the shared list of software entries: commit turns the
 * dialog's fields into a new entry, an edited one, or an upgrade that leaves the old entry behind
 * as an older version, while assign and deleteEntry act on the entry that the selected row's cells
 * lead to. Entries are tied together through their upgrade field, which holds the key (title,
 * version and serial number joined) of the entry they were upgraded to, so repointing and deletion
 * both search by that key taken from the row's cells.
 */
#include "inventory/registercommands.h"

#include "document/textrules.h"
#include "document/typeentry.h"
#include "inventory/registerindex.h"
#include "inventory/registerrows.h"
#include "inventory/softwareregister.h"
#include "strings/localization.h"

namespace registerCommands
{

namespace
{

// An entry is stored one field per line: every field is kept to one line.
using vantor::oneLine;

// Older versions that named oldKey now name newKey, walked from the back as the register always is.
void repoint(QList<SoftwareRef> &entries, const QString &oldKey, const QString &newKey)
{
    // Every entry that matches is repointed, not only the first.
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        if (softwareRegister::isOlderVersionOf(*entries[i], oldKey))
            entries[i]->upgrade = newKey;
    }
}

// The first item titled title; null for none.
ItemRef itemTitled(const QList<ItemRef> &items, const QString &title)
{
    // Titles are compared through sameText, and the first matching item in map order wins over
    // later ones with the same title.
    for (const ItemRef &item : items) {
        if (vantor::sameText(item->itemTitle, title))
            return item;
    }
    return nullptr;
}

} // namespace

// Titles are compared exactly with the interface texts; any other title, the empty one included,
// means Add.
Mode modeOfTitle(const QString &windowTitle)
{
    if (windowTitle == localization::kWndTitle09())
        return Mode::edit;
    if (windowTitle == localization::kWndTitle12())
        return Mode::upgrade;
    return Mode::add;
}

CommitResult commit(QList<SoftwareRef> &entries, Mode mode, const DialogFields &fields,
                    const QStringList &selectedRow)
{
    // Only the title is trimmed; the version and serial number are just kept to one line.
    const QString title = softwareRegister::trimmedTitle(oneLine(fields.title));
    const QString version = oneLine(fields.version);
    const QString serial = oneLine(fields.serialnumber);
    const int count = softwareRegister::licenceCount(fields.count);
    // Unlimited stores 0 whatever was typed: with Unlimited ticked and a count of 500, licenses is
    // 0 and the check below passes.
    const int licenses = fields.unlimited ? 0 : count;
    // The upgrade takes the old entry's count, which the user does not see; only a count typed in Add or
    // Edit is held to the maximum.
    if (mode != Mode::upgrade && licenses > softwareRegister::kMaxSeats)
        return CommitResult::countTooLarge;
    // Joined with no separator, in the same way registerRows::rowKey joins a row's cells, so the
    // new row's key equals the key that the older versions are given.
    const QString newKey = title + version + serial;

    if (mode == Mode::add) {
        auto entry = std::make_shared<softwareTemplate>();
        entry->title = title;
        entry->version = version;
        entry->serialnumber = serial;
        entry->licenses = licenses;
        entry->user = softwareRegister::emptySlots(licenses);
        entry->manufacturer = oneLine(fields.manufacturer);
        entry->supportNum = oneLine(fields.supportNum);
        entry->supportURL = oneLine(fields.supportURL);
        entry->notes = oneLine(fields.notes);
        entries.append(entry);
        return CommitResult::committed;
    }

    // An index at or past the end means the row matched no entry.
    const int index = softwareRegister::findSelectedSoftwareItem(entries, selectedRow);
    if (index >= entries.size())
        return CommitResult::noEntry;
    // Taken from the row's cells, so it is still the entry's key from before this edit, which is
    // the key its older versions hold.
    const QString rowKey = registerRows::rowKey(selectedRow);
    softwareTemplate &entry = *entries[index];

    if (mode == Mode::edit) {
        entry.title = title;
        entry.version = version;
        entry.serialnumber = serial;
        entry.licenses = licenses;
        // The user field is fitted to the new count through resizedSlots.
        entry.user = softwareRegister::resizedSlots(entry.user, licenses);
        repoint(entries, rowKey, newKey);
        entry.manufacturer = oneLine(fields.manufacturer);
        entry.supportNum = oneLine(fields.supportNum);
        entry.supportURL = oneLine(fields.supportURL);
        entry.notes = oneLine(fields.notes);
        return CommitResult::committed;
    }

    // Upgrade: the entry stays as an older version of the new one, and its own older versions now name
    // the new one too, so every chain is one step long.
    const QString user = entry.user;
    entry.upgrade = newKey;
    repoint(entries, rowKey, newKey);
    auto upgraded = std::make_shared<softwareTemplate>();
    upgraded->title = title;
    upgraded->version = version;
    upgraded->serialnumber = serial;
    // Unlike Add, which leaves the field empty, the new entry's upgrade field holds "master".
    upgraded->upgrade = QStringLiteral("master");
    upgraded->user = user;
    upgraded->licenses = licenses;
    // Manufacturer, support and notes are not set on the upgraded entry.
    entries.append(upgraded);
    return CommitResult::committed;
}

QString notFoundMessage()
{
    return QStringLiteral("The selected software item could not be found!");
}

Assignment assign(QList<SoftwareRef> &entries, const QList<ItemRef> &items, const QStringList &selectedRow,
                  const QString &chosenTitle, const QString &noOne)
{
    Assignment result;
    // lookupText removes the seat indent and the seat suffix, so an entry row and any of its seat
    // rows both lead to the same entry. The index is built without items because only the
    // joined-text lookup is used.
    const int index = RegisterIndex(entries, {}).entryOfJoinedText(registerRows::lookupText(selectedRow));
    if (index >= entries.size()) {
        result.outcome = Assignment::Outcome::notFound;
        return result;
    }
    softwareTemplate &entry = *entries[index];
    const bool nobody = vantor::sameText(chosenTitle, noOne);
    // When no item has the chosen title, nothing is written, yet the outcome below still reports
    // single or seat.
    const ItemRef chosen = nobody ? nullptr : itemTitled(items, chosenTitle);

    // A single licence takes the whole user field. Unlimited entries (0) go down the seat path,
    // and since their row has no seat suffix, seatNumber gives 0 and the result stays unchanged.
    if (entry.licenses == 1) {
        if (nobody)
            entry.user.clear();
        else if (chosen)
            entry.user = softwareRegister::idText(chosen->itemID);
        result.outcome = Assignment::Outcome::single;
        result.entry = index;
        return result;
    }

    // For example, a user field of 12, empty, 7 (joined by the separator) splits into three slots,
    // and seat 2 is seatSlots[1].
    QStringList seatSlots = entry.user.split(vantor::kFieldSeparator);
    const int seat = registerRows::seatNumber(selectedRow);
    if (seat < 1 || seat > seatSlots.size())
        return result;
    if (nobody)
        seatSlots[seat - 1].clear();
    else if (chosen)
        seatSlots[seat - 1] = softwareRegister::idText(chosen->itemID);
    entry.user = seatSlots.join(vantor::kFieldSeparator);
    result.outcome = Assignment::Outcome::seat;
    result.entry = index;
    // Empty for no one, so the window clears cell 3.
    result.assignedTo = nobody ? QString() : chosenTitle;
    return result;
}

bool deleteEntry(QList<SoftwareRef> &entries, const QStringList &selectedRow)
{
    const int index = softwareRegister::findSelectedSoftwareItem(entries, selectedRow);
    if (index >= entries.size())
        return false;
    entries.removeAt(index);
    const QString rowKey = registerRows::rowKey(selectedRow);
    // The walk runs from the back so that each removal shifts only places already visited, and
    // older versions are matched by the row's key.
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        if (softwareRegister::isOlderVersionOf(*entries[i], rowKey))
            entries.removeAt(i);
    }
    return true;
}

} // namespace registerCommands
