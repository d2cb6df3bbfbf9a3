#pragma once

#include <QString>

// One help request fetched from the map's mailbox.
struct messageTemplate {
    QString headers;       // header lines separated by CR, continuation lines joined
    QString contents;      // body, lines separated by CR
    QString completedDate; // "" while open, else MM/DD/YYYY
    bool newMessage = false;
    QString id; // key in the message list, compared as text
    QString completedBy;
};
