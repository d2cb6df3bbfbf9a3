#pragma once

#include "document/globalcode.h"
#include "document/softwaretemplate.h"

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
