#pragma once

#include <QString>

// The save prompt and the main window's close handling: when the open map may be replaced or closed.
namespace globalCode
{

enum class SavePromptOutcome {
    unchanged, // the map had no unsaved changes; nothing was asked
    saved,     // written to its file
    discarded, // "Don't Save"
    abandoned, // "Save", but the file chooser was cancelled: nothing written
    failed,    // "Save", but the writing failed (the writer has told the user)
    cancelled  // Cancel
};

// Writes the panel of the open main window back, then asks whether to save a changed map through the
// shared message dialog, and saves it when told to, asking for a file first when the map has none (".vnt"
// is added to a name that lacks it). A map whose save was abandoned or failed keeps the file it had, or
// none. With no main window open there is no map to ask about: unchanged.
SavePromptOutcome savePrompt();

// True when the map may be replaced or closed after the prompt: it is saved or may be dropped. A save
// that was abandoned or failed never counts as saved, so nothing unsaved is lost.
bool mayGoOn(SavePromptOutcome outcome);

// Stops a mail dialogue that runs: the map it stores into is about to be closed or replaced. Called before
// the save prompt, so that the map asked about is the map that goes, and nothing reaches the server or the
// map while the question is open.
void stopMapDialogues();

// Where the file choosers start: the open map's folder; when the map has no file, the user's documents
// folder where it exists, else the home folder.
QString chooserStartFolder();

// File > Open: a running mail dialogue stopped, the save prompt, then a map file to read into a fresh main
// window. Stops with nothing changed when the prompt stops it or the chooser is cancelled; a file that cannot
// be read leaves the open map as it was. True when a map was read.
bool fileOpen();

// File > Save As: a file chosen under the default name, ".vnt" added when the name lacks it, becomes the
// map's file and the map is written into it; the window takes its name. Cancelling changes nothing, and a
// failed write leaves the map bound to the file it had. True when the map was written.
bool fileSaveAs();

// Follows the selected link item to the map it names: a running mail dialogue stopped, the save prompt, then
// the linked map in the same window. A link to no file does nothing, one whose file is missing does nothing,
// and one that is not a regular file is reported. True when the linked map was read.
bool loadLinkedFile();

// The main window's close handling, run before it closes; appQuitting when the close is part of quitting.
// True keeps the window open (and stops the quit). While the program itself closes the window
// (gNoCloseActions) it lets it go without a word. Otherwise it stops a running mail dialogue and runs the
// save prompt; when the map may go, it counts as unchanged from then on (the closed map is never asked
// about or written again), a quit writes the preferences and ends the application, and a plain close shows
// the start window.
bool mainWndCancelClose(bool appQuitting);

} // namespace globalCode
