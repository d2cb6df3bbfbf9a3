#pragma once

#include "document/globalcode.h"
#include "mailbox/mailmethods.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// Everything a map file holds, as plain values: what the reader gets out of a file before any of it
// reaches the document, and what the writer puts into one.
struct MapDocument {
    // The map's version text; "1.0" for a file without a version line. The writer always writes the
    // application's own.
    QString version;

    double pageWidth = 0;  // points
    double pageHeight = 0; // points
    double gridSize = 0;   // points, already converted from inches for old files
    QString font;
    QString unit;

    mailMethods::MailAccount account;

    // The seven view and editing flags in file order (node grouping, grid, snap to grid, snap to
    // items, drop numbers, links, background picture); files older than 1.3 have none.
    std::optional<std::array<bool, 7>> viewFlags;
    // The background picture's saved reference, empty for none; files older than 1.3 have none.
    std::optional<QString> background;

    // The plain text of the three type list lines: the map's own entries joined by TAB.
    QString workstationTypes;
    QString displayTypes;
    QString networkTypes;

    QString defaultItem;

    QList<SoftwareRef> software;
    QList<ItemRef> items;
    QList<MessageRef> messages;
};
