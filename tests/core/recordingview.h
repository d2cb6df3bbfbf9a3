#pragma once

#include "document/documentview.h"
#include "document/uiservices.h"

#include <QSize>
#include <QStringList>

// A main window and desktop services that record what the core asks of them, as "call:argument"
// lines, and answer as a test scripts them.
class RecordingView final : public DocumentView
{
public:
    QStringList calls;
    bool pictureCanBeMade = true;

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
    void saveProperties() override { calls << "saveProperties"; }
    void offScreenDraw() override { calls << "offScreenDraw"; }
};

class RecordingUi final : public UiServices
{
public:
    QStringList calls;

    void beep() override { calls << "beep"; }
    void messageBox(const QString &message) override { calls << "messageBox:" + message; }
    void closeNewDocumentWnd() override { calls << "closeNewDocumentWnd"; }
};
