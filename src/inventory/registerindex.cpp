#include "inventory/registerindex.h"

#include "document/typeentry.h"
#include "inventory/softwareregister.h"

#include <QStringTokenizer>
#include <algorithm>
#include <iterator>

namespace
{

// Title, version and serial number kept apart, so that "AB"+"C" and "A"+"BC" stay different.
QString fieldsKey(const QString &title, const QString &version, const QString &serial)
{
    return title.toCaseFolded() + QChar(0) + version.toCaseFolded() + QChar(0) + serial.toCaseFolded();
}

// Lists entry i under every ID text its seats hold, once for each text; a free seat names nobody.
// Entries come in register order, so an entry already listed under a text is the last one there.
void addAssignments(QHash<QString, QList<int>> &byId, const softwareTemplate &entry, int i)
{
    const auto add = [&byId, i](const QString &id) {
        QList<int> &listed = byId[id];
        if (listed.isEmpty() || listed.last() != i)
            listed.append(i);
    };
    // A user field without a separator is its own key, shared, not copied.
    if (!entry.user.contains(vantor::kFieldSeparator)) {
        if (!entry.user.isEmpty())
            add(entry.user);
        return;
    }
    for (QStringView seat : qTokenize(entry.user, vantor::kFieldSeparator))
        if (!seat.isEmpty())
            add(seat.toString());
}

} // namespace

RegisterIndex::RegisterIndex(const QList<SoftwareRef> &entries, const QList<ItemRef> &items,
                             Assignments assignments)
    : count_(int(entries.size())), assignmentsIndexed_(assignments == Assignments::indexed)
{
    byFields_.reserve(entries.size());
    byJoined_.reserve(entries.size());
    for (int i = 0; i < count_; ++i) {
        if (!entries[i])
            continue;
        const softwareTemplate &entry = *entries[i];
        // The first entry in register order must win where several match.
        const QString joined = softwareRegister::entryKey(entry).toCaseFolded();
        if (!byJoined_.contains(joined))
            byJoined_.insert(joined, i);
        if (!softwareRegister::isListed(entry))
            byUpgrade_[entry.upgrade.toCaseFolded()].append(i);
        if (assignmentsIndexed_) {
            addAssignments(byId_, entry, i);
            if (entry.licenses == 0)
                unlimited_.append(i);
        }
    }
    // Filled from the back, so the first entry of equal fields is the one that stands.
    for (int i = count_ - 1; i >= 0; --i) {
        if (!entries[i])
            continue;
        const softwareTemplate &entry = *entries[i];
        byFields_.insert(fieldsKey(entry.title, entry.version, entry.serialnumber), i);
    }
    firstTitle_.reserve(items.size());
    lastTitle_.reserve(items.size());
    for (const ItemRef &item : items) {
        const QString id = softwareRegister::idText(item->itemID);
        if (!firstTitle_.contains(id))
            firstTitle_.insert(id, item->itemTitle);
        lastTitle_.insert(id, item->itemTitle);
    }
}

int RegisterIndex::entryOfRow(const QStringList &cells) const
{
    const QString title = softwareRegister::trimmedTitle(cells.value(0));
    return byFields_.value(fieldsKey(title, cells.value(1), cells.value(2)), count_);
}

int RegisterIndex::entryOfJoinedText(const QString &text) const
{
    return byJoined_.value(text.toCaseFolded(), count_);
}

QList<int> RegisterIndex::olderVersions(const QString &rowKey) const
{
    return byUpgrade_.value(rowKey.toCaseFolded());
}

QList<int> RegisterIndex::entriesOfId(const QString &idText) const
{
    Q_ASSERT(assignmentsIndexed_);
    const QList<int> held = byId_.value(idText);
    if (unlimited_.isEmpty())
        return held;
    // Both lists are in register order: merge them, an entry in both taken once.
    QList<int> merged;
    merged.reserve(held.size() + unlimited_.size());
    std::set_union(held.begin(), held.end(), unlimited_.begin(), unlimited_.end(),
                   std::back_inserter(merged));
    return merged;
}

QString RegisterIndex::firstTitle(const QString &idText) const
{
    return firstTitle_.value(idText);
}

QString RegisterIndex::lastTitle(const QString &idText) const
{
    return lastTitle_.value(idText);
}
