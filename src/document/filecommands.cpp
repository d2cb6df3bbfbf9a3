#include "document/filecommands.h"

#include "app/appshell.h"
#include "app/preferences.h"
#include "document/documentview.h"
#include "document/globalcode.h"
#include "document/mapfile.h"
#include "document/savedreference.h"
#include "document/uiservices.h"
#include "mailbox/maildialogue.h"
#include "strings/localization.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace globalCode
{

namespace
{

// A file for the map from the save chooser, which offers maps first as the open chooser does, ".vnt" added
// to a name that lacks it; empty when cancelled.
QString chooseMapFile()
{
    QString path = ui().chooseSaveFile(localization::kDialogMsg21(), QStringLiteral("vantor_doc"),
                                       QStringLiteral(".vnt"));
    if (!path.isEmpty() && !path.endsWith(QLatin1String(".vnt"), Qt::CaseInsensitive))
        path += QLatin1String(".vnt");
    return path;
}

} // namespace

QString chooserStartFolder()
{
    if (!gSaveLocation.isEmpty())
        return QFileInfo(gSaveLocation).absolutePath();
    // A chooser given a folder that does not exist starts in the folder the program was started from.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

SavePromptOutcome savePrompt()
{
    // Only the map of an open window is asked about, and it is judged with what its panel shows.
    DocumentView *window = openMainWnd();
    if (!window)
        return SavePromptOutcome::unchanged;
    window->saveProperties();
    if (!gDocumentChanged)
        return SavePromptOutcome::unchanged;

    // The prompt sets up every part it shows, so no text of an earlier question stays on the dialog.
    gMsgDialog = MsgDialog();
    gMsgDialog.icon = MsgDialog::Icon::caution;
    gMsgDialog.actionCaption = localization::kButtonSave();
    gMsgDialog.cancelVisible = true;
    gMsgDialog.alternateVisible = true;
    gMsgDialog.alternateCaption = localization::kButtonDSave();
    gMsgDialog.message = localization::kDialogMsg20();

    switch (showMsgDialog()) {
    case MsgDialogButton::action:
        break;
    case MsgDialogButton::alternate:
        return SavePromptOutcome::discarded;
    default:
        return SavePromptOutcome::cancelled;
    }

    if (!gSaveLocation.isEmpty())
        return saveFile() ? SavePromptOutcome::saved : SavePromptOutcome::failed;

    const QString chosen = chooseMapFile();
    if (chosen.isEmpty())
        return SavePromptOutcome::abandoned;
    gSaveLocation = chosen;
    if (saveFile())
        return SavePromptOutcome::saved;
    // A file that could not be written is not the map's file.
    gSaveLocation.clear();
    return SavePromptOutcome::failed;
}

bool mayGoOn(SavePromptOutcome outcome)
{
    return outcome == SavePromptOutcome::unchanged || outcome == SavePromptOutcome::saved ||
           outcome == SavePromptOutcome::discarded;
}

void stopMapDialogues()
{
    MailDialogue::stopRunning();
}

bool fileOpen()
{
    stopMapDialogues();
    if (!mayGoOn(savePrompt()))
        return false;
    const QString path = ui().chooseOpenFile(QStringLiteral("vantor_doc"));
    if (path.isEmpty())
        return false;
    return openRoutine(path, true);
}

bool fileSaveAs()
{
    const QString path = chooseMapFile();
    if (path.isEmpty())
        return false;
    const QString before = gSaveLocation;
    gSaveLocation = path;
    if (!saveFile()) {
        // The map was not written there: it is not the map's file.
        gSaveLocation = before;
        return false;
    }
    mainWnd().setTitle(QFileInfo(path).fileName());
    return true;
}

bool loadLinkedFile()
{
    if (gHilitedItem < 0 || gHilitedItem >= items.size())
        return false;
    const QString link = items[gHilitedItem]->itemLink;
    if (link.isEmpty())
        return false;
    const QString path = vantor::resolveSavedReference(link);
    if (!QFileInfo::exists(path))
        return false;
    if (!vantor::isRegularFile(path)) {
        // A folder or a device in the map's place is nothing the reader may open.
        ui().beep();
        ui().messageBox(localization::kDialogMsg05());
        return false;
    }
    stopMapDialogues();
    if (!mayGoOn(savePrompt()))
        return false;
    return openRoutine(path);
}

bool mainWndCancelClose(bool appQuitting)
{
    if (gNoCloseActions)
        return false;
    stopMapDialogues();
    if (!mayGoOn(savePrompt()))
        return true;
    // The map ends with its window: it was saved or given up, and nothing asks about it or writes it again.
    gDocumentChanged = false;
    if (appQuitting) {
        writePrefs();
        shell().quit();
    } else {
        shell().showStartWindow();
    }
    return false;
}

} // namespace globalCode
