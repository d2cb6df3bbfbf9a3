#include "document/documentview.h"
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
        qWarning().noquote() << message << detail;
    }
    MsgDialogButton showMsgDialog(const MsgDialog &dialog) override
    {
        qWarning().noquote() << dialog.message;
        return MsgDialogButton::cancel;
    }
    QString chooseOpenFile(const QString &) override { return QString(); }
    QString chooseSaveFile(const QString &, const QString &, const QString &) override { return QString(); }
    QString chooseFolder(const QString &) override { return QString(); }
    void openWebPage(const QUrl &) override {}
    void showNewDocumentWnd() override {}
    void closeNewDocumentWnd() override {}
    void showDeviceWnd() override {}
    void showReorderWnd() override {}
    bool showPageSetupDialog(QPrinter &) override { return false; }
    bool showPrintDialog(QPrinter &) override { return false; }
    void showNewSoftwareWnd() override {}
    void showMapSettingsWnd() override {}
    void showResizeWarningWnd() override {}
    bool chooseColour(const QString &, vantor::LineColour &) override { return false; }
    bool askSingleInput(const QString &, QString &) override { return false; }
};

DocumentView *(*windowProvider)(bool) = nullptr;
UiServices *services = nullptr;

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
    static LogOnlyServices logOnly;
    return services ? *services : logOnly;
}

void setUiServices(UiServices *installed)
{
    services = installed;
}

MsgDialogButton showMsgDialog()
{
    gMsgDialogResult = ui().showMsgDialog(gMsgDialog);
    return gMsgDialogResult;
}

} // namespace globalCode
