#pragma once

#include "document/globalcode.h"
#include "document/softwaretemplate.h"

#include <QStringList>

// A software register entry with the fields the properties panel reads.
inline SoftwareRef softwareEntry(const QString &title, const QString &version, const QString &serial,
                                 int licenses, const QString &user, const QString &upgrade = QString())
{
    auto made = std::make_shared<softwareTemplate>();
    made->title = title;
    made->version = version;
    made->serialnumber = serial;
    made->licenses = licenses;
    made->user = user;
    made->upgrade = upgrade;
    return made;
}

// The cells of an entry's row, as the register list shows them.
inline QStringList rowOf(const softwareTemplate &entry)
{
    QStringList cells(11, QString());
    cells[0] = entry.title;
    cells[1] = entry.version;
    cells[2] = entry.serialnumber;
    cells[6] = entry.licenses == 0 ? QStringLiteral("Unlimited") : QString::number(entry.licenses);
    return cells;
}
