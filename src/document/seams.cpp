/*
 * Routes the core's dialogs and its view of the main window through hooks that can be swapped at
 * run time. ui() always returns one CountingServices, which forwards each call to the services
 * installed by setUiServices or, while none is installed, to a log-only set; each call that waits
 * on the user holds a ModalQuestions::Asking while it runs. mainWnd asks the installed provider
 * with true and falls back to a static QuietView, so callers always get a view; openMainWnd asks
 * with false and may return null. Both hooks are plain pointers that are stored but never owned or
 * deleted, so whatever is installed must outlive its installation.
 */
#include "document/documentview.h"
#include "document/modalquestions.h"
#include "document/uiservices.h"

#include <QDebug>

namespace
{

// Without a desktop nobody can answer: every question is cancelled, so nothing is lost or overwritten.
class LogOnlyServices final : public UiServices
{
  public:
    void beep() override {}
    void messageBox(const QString &message, const QString &detail = QString()) override
    {
        // The message and its detail go to the warning log unquoted.
        qWarning().noquote() << message << detail;
    }
    MsgDialogButton showMsgDialog(const MsgDialog &dialog) override
    {
        qWarning().noquote() << dialog.message;
        return MsgDialogButton::cancel;
    }
    // An empty name is what a cancelled chooser gives, so callers treat it as a cancel.
    QString chooseOpenFile(const QString &) override { return QString(); }
    QString chooseSaveFile(const QString &, const QString &, const QString &) override { return QString(); }
    QString chooseFolder(const QString &) override { return QString(); }
    void openWebPage(const QUrl &) override {}
    void showNewDocumentWnd() override {}
    void closeNewDocumentWnd() override {}
    void showDeviceWnd() override {}
    void showReorderWnd() override {}
    // False reads as the user declining, so nothing is printed or changed.
    bool showPageSetupDialog(QPrinter &) override { return false; }
    bool showPrintDialog(QPrinter &) override { return false; }
    void showNewSoftwareWnd() override {}
    void showMapSettingsWnd() override {}
    void showResizeWarningWnd() override {}
    bool chooseColour(const QString &, vantor::LineColour &) override { return false; }
    bool askSingleInput(const QString &, QString &) override { return false; }
};

// Called on every mainWnd and openMainWnd; null until setMainWindowProvider installs one.
DocumentView *(*windowProvider)(bool) = nullptr;
// Not owned; setting it to null puts the log-only services back.
UiServices *services = nullptr;

UiServices &installedServices()
{
    // Built on first use and kept for the program's life, so the returned reference stays valid.
    static LogOnlyServices logOnly;
    // The pointer is read on every call, so a new installation takes effect with the next call.
    return services ? *services : logOnly;
}

// What ui() hands out: the installed services, with every question that waits for the user counted as
// open until it returns, so that what must not run under a dialog can tell, whoever implements them.
class CountingServices final : public UiServices
{
  public:
    // Calls that do not wait on the user, such as this one, openWebPage and closeNewDocumentWnd,
    // are forwarded without an Asking.
    void beep() override { installedServices().beep(); }
    void messageBox(const QString &message, const QString &detail = QString()) override
    {
        const ModalQuestions::Asking asking;
        installedServices().messageBox(message, detail);
    }
    MsgDialogButton showMsgDialog(const MsgDialog &dialog) override
    {
        // The answer is built while asking is still alive; the count drops only after the return
        // value exists.
        const ModalQuestions::Asking asking;
        return installedServices().showMsgDialog(dialog);
    }
    QString chooseOpenFile(const QString &typeNames) override
    {
        const ModalQuestions::Asking asking;
        return installedServices().chooseOpenFile(typeNames);
    }
    QString chooseSaveFile(const QString &defaultName, const QString &typeNames,
                           const QString &addedExtension) override
    {
        const ModalQuestions::Asking asking;
        return installedServices().chooseSaveFile(defaultName, typeNames, addedExtension);
    }
    QString chooseFolder(const QString &startFolder) override
    {
        const ModalQuestions::Asking asking;
        return installedServices().chooseFolder(startFolder);
    }
    void openWebPage(const QUrl &address) override { installedServices().openWebPage(address); }
    void showNewDocumentWnd() override
    {
        const ModalQuestions::Asking asking;
        installedServices().showNewDocumentWnd();
    }
    void closeNewDocumentWnd() override { installedServices().closeNewDocumentWnd(); }
    void showDeviceWnd() override
    {
        const ModalQuestions::Asking asking;
        installedServices().showDeviceWnd();
    }
    // Returns at once: the modal window it leaves open is the window layer's to report.
    void showReorderWnd() override { installedServices().showReorderWnd(); }
    bool showPageSetupDialog(QPrinter &printer) override
    {
        const ModalQuestions::Asking asking;
        return installedServices().showPageSetupDialog(printer);
    }
    bool showPrintDialog(QPrinter &printer) override
    {
        const ModalQuestions::Asking asking;
        return installedServices().showPrintDialog(printer);
    }
    void showNewSoftwareWnd() override
    {
        const ModalQuestions::Asking asking;
        installedServices().showNewSoftwareWnd();
    }
    void showMapSettingsWnd() override
    {
        const ModalQuestions::Asking asking;
        installedServices().showMapSettingsWnd();
    }
    void showResizeWarningWnd() override
    {
        const ModalQuestions::Asking asking;
        installedServices().showResizeWarningWnd();
    }
    bool chooseColour(const QString &prompt, vantor::LineColour &colour) override
    {
        const ModalQuestions::Asking asking;
        return installedServices().chooseColour(prompt, colour);
    }
    bool askSingleInput(const QString &title, QString &text) override
    {
        const ModalQuestions::Asking asking;
        return installedServices().askSingleInput(title, text);
    }
};

} // namespace

namespace globalCode
{

DocumentView &mainWnd()
{
    static QuietView none;
    DocumentView *view = windowProvider ? windowProvider(true) : nullptr;
    return view ? *view : none;
}

DocumentView *openMainWnd()
{
    return windowProvider ? windowProvider(false) : nullptr;
}

void setMainWindowProvider(DocumentView *(*provider)(bool))
{
    windowProvider = provider;
}

UiServices &ui()
{
    // The same single instance for every caller.
    static CountingServices counting;
    return counting;
}

void setUiServices(UiServices *installed)
{
    services = installed;
}

MsgDialogButton showMsgDialog()
{
    // The answer is kept in the global as well as returned, so code that runs later can still read
    // it.
    gMsgDialogResult = ui().showMsgDialog(gMsgDialog);
    return gMsgDialogResult;
}

} // namespace globalCode
