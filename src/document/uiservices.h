#pragma once

#include "document/typeentry.h"

#include <QString>

class QPrinter;
class QUrl;

// The button chosen the last time the shared three-button message dialog was shown.
enum class MsgDialogButton { none, action, alternate, cancel };

// The shared three-button message dialog as its callers set it up before they show it: an icon, the
// action button, an optional alternate and cancel button, the message and its explanation.
struct MsgDialog {
    enum class Icon { note, caution, stop };
    Icon icon = Icon::note;
    QString actionCaption; // empty: the standard "OK"
    bool alternateVisible = false;
    QString alternateCaption;
    bool cancelVisible = false;
    QString cancelCaption; // empty: the standard "Cancel"
    QString message;
    QString explanation;
};

// Everything modal or outside the program that the core needs from the desktop: message boxes, the
// three-button question, file and folder choosers, the beep and the web browser. The window layer
// implements it with Qt's standard dialogs; tests script the answers and record what was asked. Nothing
// here may block a headless test.
class UiServices
{
  public:
    virtual ~UiServices() = default;

    virtual void beep() = 0;
    // A message box with its text and, when not empty, a detail under it: what failed and why (a file's
    // name and the system's reason, say). Both are shown as plain text.
    virtual void messageBox(const QString &message, const QString &detail = QString()) = 0;
    // Shows the dialog modally; the button pressed.
    virtual MsgDialogButton showMsgDialog(const MsgDialog &dialog) = 0;
    // A file to open, of the registered types named in typeNames (";"-separated, empty for any file);
    // empty when the chooser was cancelled.
    virtual QString chooseOpenFile(const QString &typeNames) = 0;
    // A file to save, offered under defaultName, of the registered types in typeNames (empty: no filter);
    // the name as the user gave it, or empty when the chooser was cancelled. With addedExtension (".vnt")
    // the caller adds that extension to a name that lacks it, so whether to replace an existing file is
    // asked of the name with the extension.
    virtual QString chooseSaveFile(const QString &defaultName, const QString &typeNames,
                                   const QString &addedExtension = QString()) = 0;
    // A folder, starting at startFolder; empty when the chooser was cancelled.
    virtual QString chooseFolder(const QString &startFolder) = 0;
    // Hands the address to the user's web browser; the outcome is not reported.
    virtual void openWebPage(const QUrl &address) = 0;
    // Shows the new-map dialog modally and returns when it has closed.
    virtual void showNewDocumentWnd() = 0;
    // Closes the new-map dialog when it is open.
    virtual void closeNewDocumentWnd() = 0;
    // Shows the device dialog modally and returns when it has closed.
    virtual void showDeviceWnd() = 0;
    // Shows the reorder dialog, modal, and returns at once; the dialog applies the order itself.
    virtual void showReorderWnd() = 0;
    // The page setup dialog for printer, with no parent window; true when the user confirmed, the
    // printer then holding the choice.
    virtual bool showPageSetupDialog(QPrinter &printer) = 0;
    // The print dialog for printer, with no parent window; true when the user chose to print, the printer
    // then set up for the job (printer or file, page range).
    virtual bool showPrintDialog(QPrinter &printer) = 0;
    // Shows the software item dialog, as its opener prepared it, modally and returns when it has closed.
    virtual void showNewSoftwareWnd() = 0;
    // Shows the map settings dialog modally and returns when it has closed.
    virtual void showMapSettingsWnd() = 0;
    // Shows the page-shrink warning modally; its buttons leave their choice in gResizeWarningResult, and
    // closing it otherwise leaves that empty.
    virtual void showResizeWarningWnd() = 0;
    // The colour chooser, opened on colour with the prompt; true and colour set when one was accepted.
    virtual bool chooseColour(const QString &prompt, vantor::LineColour &colour) = 0;
    // The one-field dialog titled title, its field preset to text; true and text set at OK.
    virtual bool askSingleInput(const QString &title, QString &text) = 0;
};

namespace globalCode
{
// The installed services; a set that only reports to the log, and answers every question with Cancel,
// when none is installed. Every question asked through it counts in ModalQuestions while it is open.
UiServices &ui();
void setUiServices(UiServices *services);

// The shared dialog: set it up, then showMsgDialog() shows it and keeps the answer in gMsgDialogResult.
extern MsgDialog gMsgDialog;
extern MsgDialogButton gMsgDialogResult;
MsgDialogButton showMsgDialog();
} // namespace globalCode
