#pragma once

#include "document/globalcode.h"
#include "document/typeentry.h"
#include "softwareentry.h"

#include <QStringList>
#include <memory>

// Register test material: items by identifier and title, seat seatSlots written as lists, and entries with
// every field the register list shows.
inline ItemRef registerItem(int id, const QString &title)
{
    auto made = std::make_shared<itemTemplate>();
    made->itemID = id;
    made->itemTitle = title;
    return made;
}

inline QString seatSlots(const QStringList &ids)
{
    return ids.join(vantor::kFieldSeparator);
}

inline QStringList slotList(const QString &user)
{
    return user.split(vantor::kFieldSeparator);
}

inline SoftwareRef fullEntry(const QString &title, const QString &version, const QString &serial,
                             int licenses, const QString &user, const QString &upgrade = QString())
{
    SoftwareRef made = softwareEntry(title, version, serial, licenses, user, upgrade);
    made->manufacturer = "Acme";
    made->supportNum = "555-0100";
    made->supportURL = "https://acme.example/help";
    made->notes = "Keep the key";
    return made;
}
