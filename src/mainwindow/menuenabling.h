#pragma once

#include <QString>
#include <QStringList>

// The main window's part of every enabling pass, worked out from the document state without a window:
// which map commands are on offer, and the caption of the Print item for the tab shown.
namespace menuEnabling
{

struct DocumentState {
    bool ready = false;         // a map is ready: the start-up is over and a map was made or read
    bool hasFile = false;       // the map has a document file
    bool hasItems = false;      // the map holds at least one item
    bool hasBackground = false; // a background picture is set
    int tab = 0;                // the main window's tab shown, 0 Layout to 4 Messages
};

struct Pass {
    QStringList enable;   // items to enable
    QStringList disable;  // items to disable once the others are enabled
    QString printCaption; // the Print item's new caption; null leaves it as it was
};

// The document state as the globals hold it, with the tab the window shows.
DocumentState currentState(int tab);

// What the main window enables and disables in a pass. While no map is ready every command that reads
// the map is disabled, the auto-enabled ones included.
Pass mainWindowPass(const DocumentState &state);

// True for the commands that read or change the map; they act only on a ready map.
bool readsMap(const QString &itemName);

} // namespace menuEnabling
