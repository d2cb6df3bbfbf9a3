#include "app/desktopopen.h"

#include "app/appshell.h"
#include "document/documentview.h"
#include "document/filecommands.h"
#include "document/globalcode.h"
#include "document/mapfile.h"

namespace globalCode
{

bool readMapIntoWindow(const QString &path)
{
    const bool hadWindow = openMainWnd() != nullptr;
    if (openRoutine(path))
        return true;
    if (!hadWindow) {
        // The reader may have made a window before it found that it could not go on.
        if (DocumentView *made = openMainWnd()) {
            gNoCloseActions = true;
            made->closeWithoutActions();
            gNoCloseActions = false;
        }
    }
    return false;
}

bool openDesktopDocument(const QString &path)
{
    if (!mayGoOn(savePrompt()))
        return false;
    if (!readMapIntoWindow(path))
        return false;

    gFileWndInitialized = true;
    if (gFileWndOpen)
        shell().closeStartWindow();
    return true;
}

} // namespace globalCode
