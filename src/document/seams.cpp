#include "document/documentview.h"
#include "document/uiservices.h"

#include <QDebug>

namespace {

class NoView final : public DocumentView
{
public:
    void setTitle(const QString &) override {}
    void setLeft(int) override {}
    void fillTypePopup(TypePopup, const QStringList &, bool) override {}
    void showViewFlags() override {}
    bool makePagePicture(QSize) override { return true; }
    void setItemSize() override {}
    void updateProperties() override {}
    void saveProperties() override {}
    void offScreenDraw() override {}
};

class LogOnlyServices final : public UiServices
{
public:
    void beep() override {}
    void messageBox(const QString &message) override { qWarning().noquote() << message; }
    void closeNewDocumentWnd() override {}
};

DocumentView *(*windowProvider)() = nullptr;
UiServices *services = nullptr;

} // namespace

namespace globalCode {

DocumentView &mainWnd()
{
    static NoView none;
    DocumentView *view = windowProvider ? windowProvider() : nullptr;
    return view ? *view : none;
}

void setMainWindowProvider(DocumentView *(*provider)())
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

} // namespace globalCode
