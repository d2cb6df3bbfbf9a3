/*
 * Builds the rows of the software register list from the entries and reads them back. Each listed
 * entry gets one row, and an entry with two or more seats gets seat rows, which show under its
 * folder row. The list's sorts are replayed to recover its order, the printout's lines are
 * assembled, and each command's entry key and seat number are taken from a row's cells.
 * Assigned-to titles come from a RegisterIndex built beforehand: entry rows use the first item
 * holding the ID, seat rows the last.
 */
#include "inventory/registerrows.h"

#include "document/textrules.h"
#include "document/typeentry.h"
#include "inventory/registerindex.h"
#include "inventory/softwareregister.h"

#include <algorithm>

namespace registerRows
{

namespace
{

// Matches the RegisterRow layout; cell 5 is never set.
constexpr int kCells = 11;

// Seat rows indent the title by these blanks, and lookupText strips leading blanks to undo that.
const QString kSeatIndent = QStringLiteral("   ");
const QString kSeatOpen = QStringLiteral(" (");

} // namespace

Kind kindOf(const QStringList &cells)
{
    // value() gives an empty text for a row with fewer than seven cells, so such a row counts as a
    // seat.
    const QString licences = cells.value(6);
    if (licences.isEmpty())
        return Kind::seat;
    if (licences == kUnlimited)
        return Kind::unlimited;
    // For example, "3" is a folder and "1" is single; 0 never appears here because entryRow writes
    // Unlimited for it.
    return vantor::numericValue(licences) > 1 ? Kind::folder : Kind::single;
}

RegisterRow entryRow(const softwareTemplate &entry, const RegisterIndex &index)
{
    RegisterRow row;
    row.cells = QStringList(kCells, QString());
    row.cells[0] = entry.title;
    // For a single or unlimited entry, cell 3 shows the first item's title when the user field is
    // set. An unassigned unlimited entry shows Unlimited with badge 0, and an unassigned single
    // entry keeps an empty cell and badge -1.
    if (entry.licenses < 2) {
        if (!entry.user.isEmpty()) {
            row.cells[3] = index.firstTitle(entry.user);
        } else if (entry.licenses == 0) {
            row.cells[3] = kUnlimited;
            row.badge = 0;
        }
    } else {
        row.folder = true;
        // For example, five seats give badge 5 and an empty cell 3.
        row.badge = entry.licenses;
    }
    row.cells[1] = entry.version;
    row.cells[2] = entry.serialnumber;
    row.cells[4] = entry.upgrade;
    // Cell 6 is the cell that kindOf reads back.
    row.cells[6] = entry.licenses == 0 ? kUnlimited : QString::number(entry.licenses);
    row.cells[7] = entry.manufacturer;
    row.cells[8] = entry.supportNum;
    row.cells[9] = entry.supportURL;
    row.cells[10] = entry.notes;
    return row;
}

QList<RegisterRow> entryRows(const QList<SoftwareRef> &entries, const RegisterIndex &index)
{
    QList<RegisterRow> rows;
    rows.reserve(entries.size());
    for (const SoftwareRef &ref : entries) {
        if (softwareRegister::isListed(*ref))
            rows.append(entryRow(*ref, index));
    }
    return rows;
}

QList<RegisterRow> seatRows(const softwareTemplate &entry, const RegisterIndex &index)
{
    // Capped at kMaxSeats; below two seats the entry has no seat rows.
    const int seats = std::min(entry.licenses, softwareRegister::kMaxSeats);
    QList<RegisterRow> rows;
    if (seats < 2)
        return rows;
    rows.reserve(seats);
    const QStringList seatSlots = entry.user.split(vantor::kFieldSeparator);
    const QString title = kSeatIndent + entry.title;
    for (int k = 1; k <= seats; ++k) {
        RegisterRow row;
        row.cells = QStringList(kCells, QString());
        row.cells[0] = title;
        row.cells[1] = entry.version;
        // For example, serial X1 at seat 2 becomes "X1 (2)".
        row.cells[2] = entry.serialnumber + kSeatOpen + QString::number(k) + u')';
        // Seats past the end of the user field's slots leave cell 3 empty.
        if (k <= seatSlots.size() && !seatSlots[k - 1].isEmpty())
            row.cells[3] = index.lastTitle(seatSlots[k - 1]);
        row.cells[4] = entry.upgrade;
        rows.append(std::move(row));
    }
    return rows;
}

void ListSorts::add(int column, Qt::SortOrder order)
{
    // An earlier sort by the same column is dropped: with [title ascending], adding column 2
    // descending and then column 0 descending gives [2 descending, 0 descending].
    sorts_.removeIf([column](const ListSort &sort) { return sort.column == column; });
    sorts_.append(ListSort{column, order});
}

bool cellBefore(const QString &cell, const QString &other)
{
    return cell.localeAwareCompare(other) < 0;
}

QList<RegisterRow> listedRows(const QList<SoftwareRef> &entries, const RegisterIndex &index,
                              const QList<ListSort> &sorts)
{
    QList<RegisterRow> rows = entryRows(entries, index);
    for (const ListSort &sort : sorts) {
        if (sort.column < 0 || sort.column >= kCells)
            continue;
        // A stable sort lets each later sort decide the order, while the earlier ones settle ties,
        // just as the list's successive sorts did.
        std::stable_sort(rows.begin(), rows.end(), [&sort](const RegisterRow &a, const RegisterRow &b) {
            const QString &left = a.cells[sort.column], &right = b.cells[sort.column];
            return sort.order == Qt::AscendingOrder ? cellBefore(left, right) : cellBefore(right, left);
        });
    }
    return rows;
}

QList<QStringList> printedRows(const QList<ListRow> &rows, const QList<SoftwareRef> &entries,
                               const RegisterIndex &index)
{
    QList<QStringList> printed;
    printed.reserve(rows.size());
    for (const ListRow &row : rows) {
        // A row with a badge and nothing inside that is not a folder (an unassigned unlimited
        // entry) matches none of these branches and is left out.
        if (!row.badge) {
            printed.append(row.cells);
        } else if (!row.inside.isEmpty()) {
            printed += row.inside;
        } else if (kindOf(row.cells) == Kind::folder) {
            // When the cells match no entry, entryOfRow returns the count, which fails the check
            // below.
            const int entry = index.entryOfRow(row.cells);
            if (entry < entries.size() && entries[entry]) {
                for (RegisterRow &seat : seatRows(*entries[entry], index))
                    printed.append(std::move(seat.cells));
            }
        }
    }
    return printed;
}

QStringList userTitles(const QList<ItemRef> &items)
{
    QStringList titles;
    titles.reserve(items.size());
    for (const ItemRef &item : items)
        titles.append(item->itemTitle);
    std::stable_sort(titles.begin(), titles.end(), [](const QString &a, const QString &b) {
        // Folded comparison comes first and exact order breaks ties: "ABC" and "abc" are equal
        // when folded, and then "ABC" comes first.
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return titles;
}

QString rowKey(const QStringList &cells)
{
    return cells.value(0) + cells.value(1) + cells.value(2);
}

QString lookupText(const QStringList &cells)
{
    QString title = cells.value(0);
    qsizetype start = 0;
    // Only leading spaces are removed; trailing ones stay.
    while (start < title.size() && title[start] == u' ')
        ++start;
    const QString serial = cells.value(2);
    const qsizetype open = serial.indexOf(kSeatOpen);
    // For example, "   Office", "2019" and "X1 (3)" give "Office2019X1".
    return title.mid(start) + cells.value(1) + (open < 0 ? serial : serial.left(open));
}

int seatNumber(const QStringList &cells)
{
    const QString serial = cells.value(2);
    const qsizetype open = serial.indexOf(kSeatOpen);
    if (open < 0)
        return 0;
    const qsizetype from = open + kSeatOpen.size();
    const qsizetype close = serial.indexOf(u')', from);
    // With no closing parenthesis the number runs to the end; "X1 (12)" reads "12".
    return vantor::wholeValue(QStringView(serial).mid(from, close < 0 ? -1 : close - from));
}

} // namespace registerRows
