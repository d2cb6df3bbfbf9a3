#pragma once

#include <QList>
#include <QString>

// One item of the map with its inventory record and its connections. A plain record: every
// field is public, nothing is checked or normalised here; the writers keep the values in range.
struct itemTemplate {
    QString itemType;         // "workstation", "network device", "printer", "other" or "link", any case
    QString itemTitle;        // label drawn above the icon
    QList<int> itemParent{0}; // itemIDs this item is connected to; creators remove the initial 0
    QString workstationModel; // name of a workstation type entry, or "Other"
    QString workstationNotes; // line ends stored as the line-break marker (or CR)
    QString ram;
    QString vram;
    QString storage;     // megabytes, as text
    QString freeStorage; // anticipated usage in megabytes, as text
    QString display;     // "Other" or a size such as 17"
    QString ipAddress;   // dotted decimal
    QString ownerName;
    QString machineName;
    QString password; // the item user's mail password; stored protected
    QString aliases;
    int itemID = 0; // identity; never negative
    QString dropNumber;
    QString account;
    QString displaySerialNumber;
    QString systemSerialNumber;
    QString displayModel; // name of a display type entry, or "Other"
    QString itemIcon;     // iconName in the icon list of the item's kind
    QString itemLink;     // link items: the linked map's file reference
    int itemXLoc = 0;     // page position of the 32 by 32 icon's top-left corner
    int itemYLoc = 0;
    bool nonPrinting = false;
    QString devices;           // attached devices joined by TAB
    QString itemInterface;     // name of a network type entry, or "Other"
    QString system;            // operating system and version
    bool messages = false;     // open-request mark; computed, never stored
    bool hideChildren = false; // declared only: never set, read or stored
    QString MAC;

    bool operator==(const itemTemplate &) const = default;
};
