#pragma once

#include <QString>

// One entry of the software register.
struct softwareTemplate {
    QString title;
    QString version;
    QString serialnumber;
    QString user;        // licences 1: "" or an itemID; n seats: n slots joined by the field separator
    QString upgrade;     // "" current, "master" made by an upgrade, else the key of the replacing entry
    int expandedRow = 0; // declared only: never set, read or stored
    int licenses = 1;    // 0 unlimited, 1 single, n seats
    QString manufacturer;
    QString notes;
    QString supportNum;
    QString supportURL;
};
