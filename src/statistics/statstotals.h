#pragma once

#include "document/globalcode.h"

#include <QList>
#include <QString>
#include <QStringList>

// The Statistics tab's numbers, worked out from the document's items and software register. Each
// breakdown is a list of rows of two cells, sorted by cell 0 without regard to case (rows of equal cell 0
// keep their order of appearance).
namespace statsTotals
{

using Rows = QList<QStringList>;

struct Totals {
    int systems = 0;  // workstation and other items
    int capacity = 0; // the storage fields' total in megabytes
    int usage = 0;    // the anticipated usage fields' total in megabytes
};

// Workstations and "other" items are systems; the kind is compared without regard to case.
bool isSystem(const itemTemplate &item);

// The totals. Each storage text adds its figure (grouped digits read whole, a negative figure as 0) to
// the running total, which is made a whole number again after every item, so fractions do not pile up; a
// total holds at the top of its range.
Totals totals(const QList<ItemRef> &items);

// A storage total as the tab shows it: grouped by threes and followed by " MB"; 0 shows no digits.
QString storageText(int megabytes);

// One row per model of the systems, cell 1 the number of systems of that model. Models that differ only
// in case share a row, which keeps the text of the first.
Rows systemsBreakdown(const QList<ItemRef> &items);

// One row per title of the current register entries, cell 1 the licences of that title: a count of
// licences adds itself, an unlimited (site) licence adds one per system. Empty for an empty register.
Rows softwareBreakdown(const QList<SoftwareRef> &entries, int systems);

// One row per attached device of every item (the TAB-separated fields of its devices text, empty fields
// included): cell 0 the device, cell 1 the title of the item that holds it.
Rows devicesBreakdown(const QList<ItemRef> &items);

} // namespace statsTotals
