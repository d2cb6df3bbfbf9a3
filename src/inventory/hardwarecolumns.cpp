/*
 * Defines the hardware list's columns. Each group maps to a fixed list of columns, each with a
 * heading function, a member pointer to the item text it shows, and whether it is editable.
 * columnsFor always starts with the key and item columns, then appends the chosen groups in a
 * fixed order. headings and cellText then read those Column values.
 */
#include "inventory/hardwarecolumns.h"

#include "properties/panelrules.h"
#include "strings/localization.h"

namespace hardwareColumns
{

namespace
{

using namespace localization;
using T = itemTemplate;

// The masked, address-sort and kind-name flags follow from the field alone, so a field shows the
// same way whichever group lists it.
Column column(Group group, QString (*heading)(), QString T::*field, bool editable)
{
    Column made;
    made.group = group;
    made.heading = heading;
    made.field = field;
    made.editable = editable;
    made.masked = field == &T::password;
    made.addressSort = field == &T::ipAddress;
    made.kindName = field == &T::itemType;
    return made;
}

} // namespace

QList<Column> groupColumns(Group group)
{
    switch (group) {
    case Group::key:
        // The key column is a default Column: headings gives it an empty text for a null heading,
        // and cellText shows the item's ID for a null field.
        return {Column()};
    case Group::item:
        return {column(group, kMainHardwareColumn01, &T::itemTitle, true)};
    case Group::system:
        return {column(group, kMainHardwareColumn02, &T::itemType, false),
                column(group, kMainHardwareColumn03, &T::workstationModel, false),
                column(group, kMainHardwareColumn04, &T::system, true),
                column(group, kMainHardwareColumn05, &T::workstationNotes, true),
                column(group, kMainHardwareColumn06, &T::systemSerialNumber, true)};
    case Group::memory:
        return {column(group, kMainHardwareColumn07, &T::ram, true),
                column(group, kMainHardwareColumn08, &T::vram, true),
                column(group, kMainHardwareColumn09, &T::storage, true),
                column(group, kMainHardwareColumn10, &T::freeStorage, true)};
    case Group::video:
        return {column(group, kMainHardwareColumn11, &T::display, false),
                column(group, kMainHardwareColumn12, &T::displayModel, false),
                column(group, kMainHardwareColumn13, &T::displaySerialNumber, true)};
    case Group::network:
        // The MAC address came last to the group, and its heading is numbered after the Email group's.
        return {column(group, kMainHardwareColumn14, &T::dropNumber, true),
                column(group, kMainHardwareColumn15, &T::ipAddress, true),
                column(group, kMainHardwareColumn16, &T::itemInterface, false),
                column(group, kMainHardwareColumn17, &T::machineName, true),
                column(group, kMainHardwareColumn18, &T::ownerName, true),
                column(group, kMainHardwareColumn22, &T::MAC, true)};
    case Group::email:
        return {column(group, kMainHardwareColumn19, &T::account, true),
                column(group, kMainHardwareColumn20, &T::password, true),
                column(group, kMainHardwareColumn21, &T::aliases, true)};
    }
    // Reached only for a value outside the enumerators, which yields no columns.
    return {};
}

QList<Column> columnsFor(const Groups &groups)
{
    // With system and network chosen, this gives key, item, five system and six network columns:
    // 13 in all, in that order whatever order Groups declares them in.
    QList<Column> columns = groupColumns(Group::key) + groupColumns(Group::item);
    const std::pair<bool, Group> shown[] = {{groups.system, Group::system},
                                            {groups.memory, Group::memory},
                                            {groups.video, Group::video},
                                            {groups.network, Group::network},
                                            {groups.email, Group::email}};
    for (const auto &[on, group] : shown)
        if (on)
            columns += groupColumns(group);
    return columns;
}

QStringList headings(const QList<Column> &columns)
{
    QStringList texts;
    texts.reserve(columns.size());
    for (const Column &each : columns)
        texts << (each.heading ? each.heading() : QString());
    return texts;
}

QString rowKey(const itemTemplate &item)
{
    // The ID as decimal text, for example 42 gives "42".
    return QString::number(item.itemID);
}

QString cellText(const itemTemplate &item, const Column &column)
{
    if (!column.field)
        return rowKey(item);
    const QString &stored = item.*column.field;
    if (column.kindName) {
        // The type column shows the kind's name when the stored text names a known kind, and the
        // stored text as it is otherwise.
        const panelRules::Kind kind = panelRules::kindOf(stored);
        if (kind != panelRules::Kind::none)
            return panelRules::kindName(kind);
    }
    return stored;
}

} // namespace hardwareColumns
