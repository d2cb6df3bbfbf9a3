#pragma once

#include <QStringList>

// The three type lists as the map's popups show them.
namespace globalCode
{

// The names of a type list's entries, in list order.
QStringList typeNames(const QStringList &list);

// Refills the network, workstation and display type popups of the properties panel from the type lists:
// "Other", a separator, then every entry's name in list order; no row is selected until the panel is
// filled.
void reloadItemPops();

// Drops the map's own entries (empty scope) from the three type lists, keeping the application-wide ones
// in the lists' usual order.
void dropOwnTypeEntries();

} // namespace globalCode
