/*
 * Works out the Statistics tab's totals and breakdown rows from the item and software lists,
 * skipping null references. MergedRows gathers name and count pairs, merging names that differ
 * only in case, then writes the counts as text and sorts by name. devicesBreakdown merges nothing
 * and uses only the shared sort.
 */
#include "statistics/statstotals.h"

#include "document/textrules.h"
#include "inventory/softwareregister.h"
#include "statistics/chartnumbers.h"

#include <QHash>
#include <algorithm>

namespace statsTotals
{

namespace
{

// Rows that merge by cell 0 without regard to case, found by hash rather than by a scan of the rows.
class MergedRows
{
  public:
    void add(const QString &name, qint64 count)
    {
        // The case-folded name keys a hash of row indexes, so the first spelling seen names the
        // row and rows keep their order of first appearance until sorted.
        const QString key = name.toCaseFolded();
        const auto found = index_.constFind(key);
        if (found == index_.constEnd()) {
            index_.insert(key, rows_.size());
            rows_.append({name, count});
        } else {
            // Counts add up in 64 bits and are clamped to the int range only when written out in
            // sorted.
            rows_[*found].count += count;
        }
    }

    Rows sorted() const
    {
        Rows rows;
        rows.reserve(rows_.size());
        for (const Row &row : rows_)
            rows.append({row.name, QString::number(chartNumbers::wholeNumber(double(row.count)))});
        return sortedRows(std::move(rows));
    }

    static Rows sortedRows(Rows rows)
    {
        // The sort is stable, so rows whose names compare equal without regard to case keep the
        // order they came in.
        std::stable_sort(rows.begin(), rows.end(), [](const QStringList &a, const QStringList &b) {
            return QString::compare(a[0], b[0], Qt::CaseInsensitive) < 0;
        });
        return rows;
    }

  private:
    struct Row {
        QString name;
        qint64 count;
    };
    QList<Row> rows_;
    QHash<QString, qsizetype> index_;
};

int addedWhole(int total, const QString &text)
{
    // The sum is taken in double and clamped back to a whole int, so a fraction in one item's text
    // is dropped before the next item adds.
    return chartNumbers::wholeNumber(double(total) + vantor::figureValue(text));
}

} // namespace

bool isSystem(const itemTemplate &item)
{
    return vantor::sameText(item.itemType, u"workstation") || vantor::sameText(item.itemType, u"other");
}

Totals totals(const QList<ItemRef> &items)
{
    Totals totals;
    for (const ItemRef &item : items) {
        if (!item)
            continue;
        if (isSystem(*item))
            ++totals.systems;
        totals.capacity = addedWhole(totals.capacity, item->storage);
        totals.usage = addedWhole(totals.usage, item->freeStorage);
    }
    return totals;
}

QString storageText(int megabytes)
{
    // The pattern has no required digit, so 0 shows only " MB", and 1500 shows "1,500 MB".
    return chartNumbers::format(megabytes, QStringLiteral("#,###,###")) + QStringLiteral(" MB");
}

Rows systemsBreakdown(const QList<ItemRef> &items)
{
    MergedRows rows;
    for (const ItemRef &item : items)
        if (item && isSystem(*item))
            rows.add(item->workstationModel, 1);
    return rows.sorted();
}

Rows softwareBreakdown(const QList<SoftwareRef> &entries, int systems)
{
    MergedRows rows;
    for (const SoftwareRef &entry : entries)
        if (entry && softwareRegister::isListed(*entry))
            rows.add(entry->title, entry->licenses == 0 ? systems : entry->licenses);
    return rows.sorted();
}

Rows devicesBreakdown(const QList<ItemRef> &items)
{
    Rows rows;
    for (const ItemRef &item : items) {
        if (!item || item->devices.isEmpty())
            continue;
        // split keeps empty fields, so "a\t\tb" gives three rows, one of them with an empty cell
        // 0.
        for (const QString &device : item->devices.split(u'\t'))
            rows.append({device, item->itemTitle});
    }
    return MergedRows::sortedRows(std::move(rows));
}

} // namespace statsTotals
