#pragma once

#include "document/documentview.h"
#include "document/uiservices.h"
#include "settings/pageshrink.h"

#include <QList>
#include <QSize>
#include <QStringList>
#include <QUrl>
#include <functional>

// A main window and desktop services that record what the core asks of them, as "call:argument"
// lines, and answer as a test scripts them.
class RecordingView final : public DocumentView
{
  public:
    QStringList calls;
    bool pictureCanBeMade = true;
    // What canvasState() answers.
    CanvasState canvas;
    // Whether the window is open; asking mainWnd() for a closed one makes it again ("made").
    bool isOpen = true;

    void setTitle(const QString &title) override { calls << "setTitle:" + title; }
    void setLeft(int left) override { calls << "setLeft:" + QString::number(left); }
    void fillTypePopup(TypePopup popup, const QStringList &names, bool selectOther) override
    {
        static const char *const popups[] = {"workstation", "display", "network"};
        calls << QStringLiteral("fillTypePopup:%1:%2%3")
                     .arg(QLatin1String(popups[int(popup)]), names.join(u'|'),
                          selectOther ? QStringLiteral(":selectOther") : QString());
    }
    void showViewFlags() override { calls << "showViewFlags"; }
    bool makePagePicture(QSize size) override
    {
        calls << QStringLiteral("makePagePicture:%1x%2").arg(size.width()).arg(size.height());
        return pictureCanBeMade;
    }
    void setItemSize() override { calls << "setItemSize"; }
    void updateProperties() override { calls << "updateProperties"; }
    // What the window's panel holds that the write-back stores, if anything.
    std::function<void()> onSaveProperties;
    void saveProperties() override
    {
        calls << "saveProperties";
        if (onSaveProperties)
            onSaveProperties();
    }
    void offScreenDraw() override { calls << "offScreenDraw"; }
    int canvasWidthValue = 576;
    int canvasWidth() override { return canvasWidthValue; }
    CanvasState canvasState() override { return canvas; }
    void showPagePicture() override { calls << "showPagePicture"; }
    void fitToPage(QSize window, QSize maximum, QSize canvasSize) override
    {
        calls << QStringLiteral("fitToPage:%1x%2:%3x%4:%5x%6")
                     .arg(window.width())
                     .arg(window.height())
                     .arg(maximum.width())
                     .arg(maximum.height())
                     .arg(canvasSize.width())
                     .arg(canvasSize.height());
    }
    void setMessagesButtonEnabled(bool enabled) override
    {
        calls << QStringLiteral("setMessagesButtonEnabled:%1").arg(enabled ? "on" : "off");
    }
    void closeWithoutActions() override
    {
        calls << "closeWithoutActions";
        isOpen = false;
    }

    // The provider the core reaches it through.
    DocumentView *provide(bool make)
    {
        if (!isOpen && !make)
            return nullptr;
        if (!isOpen) {
            isOpen = true;
            calls << "made";
        }
        return this;
    }
};

class RecordingUi final : public UiServices
{
  public:
    QStringList calls;

    void beep() override { calls << "beep"; }
    // A detail is recorded after a "|".
    void messageBox(const QString &message, const QString &detail = QString()) override
    {
        calls << "messageBox:" + message + (detail.isEmpty() ? QString() : "|" + detail);
    }
    void showNewDocumentWnd() override { calls << "showNewDocumentWnd"; }
    void closeNewDocumentWnd() override { calls << "closeNewDocumentWnd"; }
    void showDeviceWnd() override { calls << "showDeviceWnd"; }
    void showReorderWnd() override { calls << "showReorderWnd"; }
    void showNewSoftwareWnd() override { calls << "showNewSoftwareWnd"; }
    void showMapSettingsWnd() override { calls << "showMapSettingsWnd"; }
    // The page-shrink warning answers with the next scripted choice through its buttons' rule; none left
    // closes it without a choice.
    QStringList resizeWarningAnswers;
    void showResizeWarningWnd() override;
    // Colours the chooser accepts, in order; none left cancels it.
    QList<vantor::LineColour> colourAnswers;
    bool chooseColour(const QString &prompt, vantor::LineColour &colour) override
    {
        calls << QStringLiteral("chooseColour:%1:%2,%3,%4")
                     .arg(prompt)
                     .arg(colour.red)
                     .arg(colour.green)
                     .arg(colour.blue);
        if (colourAnswers.isEmpty())
            return false;
        colour = colourAnswers.takeFirst();
        return true;
    }
    // Texts the one-field dialog returns at OK, in order; none left cancels it. What happens while the
    // dialog is open (a fetch that ends, say) runs first.
    QStringList singleInputAnswers;
    std::function<void()> whileSingleInputOpen;
    bool askSingleInput(const QString &title, QString &text) override
    {
        calls << "askSingleInput:" + title + ":" + text;
        if (whileSingleInputOpen)
            whileSingleInputOpen();
        if (singleInputAnswers.isEmpty())
            return false;
        text = singleInputAnswers.takeFirst();
        return true;
    }

    // Scripted answers, taken in order; a question with no answer left is cancelled. What happens while
    // the dialog is open (a map handed over, say) runs first.
    QList<MsgDialogButton> msgDialogAnswers;
    std::function<void()> whileMsgDialogOpen;
    QStringList fileAnswers; // for the open, save and folder choosers alike; "" cancels

    MsgDialogButton showMsgDialog(const MsgDialog &d) override
    {
        calls << QStringLiteral("showMsgDialog:%1|%2|%3|%4|%5")
                     .arg(d.message, d.explanation, d.actionCaption,
                          d.alternateVisible ? d.alternateCaption : QStringLiteral("-"),
                          d.cancelVisible ? QStringLiteral("cancel") : QStringLiteral("-"));
        if (whileMsgDialogOpen)
            whileMsgDialogOpen();
        return msgDialogAnswers.isEmpty() ? MsgDialogButton::cancel : msgDialogAnswers.takeFirst();
    }
    QString chooseOpenFile(const QString &typeNames) override
    {
        calls << "chooseOpenFile:" + typeNames;
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    }
    QString chooseSaveFile(const QString &defaultName, const QString &typeNames,
                           const QString &addedExtension = QString()) override
    {
        calls << "chooseSaveFile:" + defaultName + ":" + typeNames +
                     (addedExtension.isEmpty() ? QString() : ":" + addedExtension);
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    }
    QString chooseFolder(const QString &startFolder) override
    {
        calls << "chooseFolder:" + startFolder;
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    }
    void openWebPage(const QUrl &address) override { calls << "openWebPage:" + address.toString(); }

    // Scripted answers of the page setup and print dialogs, which may set the printer up as the user
    // would; none cancels.
    std::function<bool(QPrinter &)> pageSetupAnswer;
    std::function<bool(QPrinter &)> printDialogAnswer;
    bool showPageSetupDialog(QPrinter &printer) override
    {
        calls << "showPageSetupDialog";
        return pageSetupAnswer && pageSetupAnswer(printer);
    }
    bool showPrintDialog(QPrinter &printer) override
    {
        calls << "showPrintDialog";
        return printDialogAnswer && printDialogAnswer(printer);
    }
};

inline void RecordingUi::showResizeWarningWnd()
{
    calls << "showResizeWarningWnd";
    if (!resizeWarningAnswers.isEmpty())
        globalCode::chooseResizeWarning(resizeWarningAnswers.takeFirst());
}
