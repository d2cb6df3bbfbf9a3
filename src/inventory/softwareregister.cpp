/*
 * Holds the register's entry rules as stateless functions over softwareTemplate fields. isListed
 * and isOlderVersionOf split current entries from replaced ones; usesOf counts an item's uses of
 * an entry, and itemSoftware gathers those uses, through a RegisterIndex when one is given. slot,
 * emptySlots and resizedSlots read and reshape a seat entry's user field, split on
 * vantor::kFieldSeparator.
 */
#include "inventory/softwareregister.h"

#include "document/textrules.h"
#include "document/typeentry.h"
#include "inventory/registerindex.h"

#include <QStringTokenizer>
#include <algorithm>

namespace softwareRegister
{

QString entryKey(const softwareTemplate &entry)
{
    // With nothing between parts, title "Ab" with version "1" and title "A" with version "b1" give
    // the same key, "Ab1".
    return entry.title + entry.version + entry.serialnumber;
}

bool isListed(const softwareTemplate &entry)
{
    return entry.upgrade.isEmpty() || vantor::sameText(entry.upgrade, u"master");
}

bool isOlderVersionOf(const softwareTemplate &entry, QStringView rowKey)
{
    // isListed is tested first, so an empty or "master" rowKey cannot match current entries.
    return !isListed(entry) && vantor::sameText(entry.upgrade, rowKey);
}

QString idText(int itemID)
{
    return QString::number(itemID);
}

int usesOf(const softwareTemplate &entry, QStringView idText)
{
    if (!isListed(entry))
        return 0;
    // Count 0 is used once whatever the field holds; count 1 or below, once when the field equals
    // the ID text.
    if (entry.licenses <= 1)
        return entry.licenses == 0 || entry.user == idText ? 1 : 0;
    int uses = 0;
    // Slots "12", "" and "12" give 2 uses for "12".
    for (QStringView seat : qTokenize(entry.user, vantor::kFieldSeparator))
        uses += seat == idText ? 1 : 0;
    return uses;
}

QList<int> itemSoftware(const QList<SoftwareRef> &entries, const QString &idText, const RegisterIndex *index)
{
    QList<int> listed;
    const auto add = [&](int i) {
        if (!entries[i])
            return;
        // One position per use, so an item holding two seats of an entry lists it twice.
        for (int uses = usesOf(*entries[i], idText); uses > 0; --uses)
            listed.append(i);
    };
    if (index) {
        for (int i : index->entriesOfId(idText))
            add(i);
    } else {
        for (int i = 0; i < entries.size(); ++i)
            add(i);
    }
    return listed;
}

QString slot(const QString &user, int k)
{
    if (k < 1)
        return QString();
    const QStringList seatSlots = user.split(vantor::kFieldSeparator);
    // k past the last slot gives an empty text, as does k below 1.
    return k <= seatSlots.size() ? seatSlots[k - 1] : QString();
}

QString emptySlots(int count)
{
    // Count 3 gives two separators, three empty slots; 0 and 1 give the empty text.
    return count < 2 ? QString() : vantor::kFieldSeparator.repeated(count - 1);
}

QString resizedSlots(const QString &user, int count)
{
    if (count <= 0)
        return QString();
    // Slots "a", "b", "c" at count 2 become "a" and "b"; at count 4 one empty slot is added.
    QStringList seatSlots = user.split(vantor::kFieldSeparator);
    if (seatSlots.size() > count)
        seatSlots.resize(count);
    while (seatSlots.size() < count)
        seatSlots.append(QString());
    return seatSlots.join(vantor::kFieldSeparator);
}

int licenceCount(QStringView text)
{
    return std::max(1, vantor::wholeFigure(text));
}

QString trimmedTitle(const QString &title)
{
    return title.trimmed();
}

int findSelectedSoftwareItem(const QList<SoftwareRef> &entries, const QStringList &rowCells)
{
    // Builds an index without assignments at each call, then looks the row up in it.
    return RegisterIndex(entries, {}).entryOfRow(rowCells);
}

} // namespace softwareRegister
