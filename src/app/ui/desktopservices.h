/*
 * Declares the Qt-backed UiServices. Every member overrides the interface, so code that holds only
 * a UiServices reaches Qt's dialogs and the project's windows through it. By the language's rule,
 * messageBox's empty-detail default applies only to calls made through this type; calls through
 * UiServices take the base declaration's default.
 */
#pragma once

#include "document/uiservices.h"

// The desktop services with Qt's standard dialogs.
class DesktopServices final : public UiServices
{
  public:
    void beep() override;
    void messageBox(const QString &message, const QString &detail = QString()) override;
    MsgDialogButton showMsgDialog(const MsgDialog &dialog) override;
    QString chooseOpenFile(const QString &typeNames) override;
    QString chooseSaveFile(const QString &defaultName, const QString &typeNames,
                           const QString &addedExtension) override;
    QString chooseFolder(const QString &startFolder) override;
    void openWebPage(const QUrl &address) override;
    void showNewDocumentWnd() override;
    void closeNewDocumentWnd() override;
    void showDeviceWnd() override;
    void showReorderWnd() override;
    bool showPageSetupDialog(QPrinter &printer) override;
    bool showPrintDialog(QPrinter &printer) override;
    void showNewSoftwareWnd() override;
    void showMapSettingsWnd() override;
    void showResizeWarningWnd() override;
    bool chooseColour(const QString &prompt, vantor::LineColour &colour) override;
    bool askSingleInput(const QString &title, QString &text) override;
};
