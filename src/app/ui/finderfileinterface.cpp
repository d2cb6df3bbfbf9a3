#include "app/ui/finderfileinterface.h"

#include "app/desktopopen.h"
#include "app/instancechannel.h"
#include "app/menutable.h"
#include "app/ui/aboutboxwnd.h"
#include "app/ui/filewindow.h"
#include "app/ui/menu.h"
#include "document/appversion.h"
#include "document/documentview.h"
#include "document/filecommands.h"
#include "document/globalcode.h"
#include "widgets/singlewindow.h"

#include <QAction>
#include <QMenu>
#include <QSessionManager>
#include <QWidget>

finderFileInterface::finderFileInterface(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Vantor"));
    setApplicationVersion(kAppShortVersion);
    setDesktopFileName(QStringLiteral("vantor"));
    // Every quit goes through quitApplication(); closing a window never ends the run by itself.
    setQuitOnLastWindowClosed(false);
    connect(this, &QGuiApplication::commitDataRequest, this, &finderFileInterface::commitData);
    globalCode::setAppShell(this);
    documents_.setModalWindowCheck([this] { return modalWindowOpen(); });
    // Every window that hides may have been what held the desktop opens back.
    installEventFilter(this);
}

finderFileInterface::~finderFileInterface()
{
    globalCode::setAppShell(nullptr);
    Menu::release();
}

finderFileInterface *App()
{
    return qobject_cast<finderFileInterface *>(QCoreApplication::instance());
}

Menu *finderFileInterface::menuBar() const
{
    return Menu::instance();
}

QString finderFileInterface::shortVersion()
{
    return kAppShortVersion;
}

void finderFileInterface::Event_Open()
{
    Menu *menu = Menu::instance();
    for (const menuTable::Caption &caption : menuTable::captions()) {
        QMenu *position = menu->menu(caption.position);
        QAction *target = position ? position->menuAction() : nullptr;
        if (target && caption.item)
            target = menu->child(target, QString::fromLatin1(caption.item));
        if (target && caption.subItem)
            target = menu->child(target, QString::fromLatin1(caption.subItem));
        if (!target)
            continue;
        target->setText(caption.text());
    }
}

void finderFileInterface::Event_OpenDocument(const QString &path)
{
    documents_.add(path);
}

void finderFileInterface::openQueuedDocuments()
{
    documents_.openWaiting();
}

bool finderFileInterface::modalWindowOpen() const
{
    // A popup menu runs an event loop of its own, and the command chosen acts on the map it opened over.
    if (activePopupWidget())
        return true;
    for (QWidget *window : topLevelWidgets()) {
        if (!window->isVisible() || !window->isModal())
            continue;
        // The loading window asks nothing and closes by itself: the files given at launch are read under it.
        const auto *loading = qobject_cast<const aboutBoxWnd *>(window);
        if (loading && loading->isLoadingWindow())
            continue;
        return true;
    }
    return false;
}

bool finderFileInterface::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->isWindow())
        documents_.openLater();
    return QApplication::eventFilter(watched, event);
}

void finderFileInterface::listenForLaterStarts(InstanceChannel *channel)
{
    connect(channel, &InstanceChannel::pathsReceived, this, [this](const QStringList &paths) {
        for (const QString &path : paths)
            Event_OpenDocument(path);
        // A start without files asks only to be seen: bring the front window up.
        if (QWidget *window = activeWindow() ? activeWindow() : nullptr) {
            bringToFront(window);
        } else {
            for (QWidget *top : topLevelWidgets())
                if (top->isVisible() && top->isWindow()) {
                    bringToFront(top);
                    break;
                }
        }
    });
}

void finderFileInterface::quitApplication()
{
    if (quitting_)
        return;
    if (globalCode::openMainWnd()) {
        // The close handling writes the preferences and calls quit(), or keeps the window when the user
        // cancels.
        globalCode::mainWndCancelClose(true);
        return;
    }
    // Only the start window (or nothing) is open: end at once, writing no preferences.
    globalCode::shell().quit();
}

void finderFileInterface::commitData(QSessionManager &manager)
{
    // The desktop session ends: the same road as the Quit command. A user who cancels the save prompt
    // keeps the session from ending where the session manager allows it.
    if (quitting_ || !globalCode::openMainWnd())
        return;
    if (!manager.allowsInteraction()) {
        // Nobody may be asked: an unchanged map closes as on Quit; a changed one is left for the user.
        if (!globalCode::gDocumentChanged)
            globalCode::mainWndCancelClose(true);
        return;
    }
    const bool kept = globalCode::mainWndCancelClose(true);
    manager.release();
    if (kept)
        manager.cancel();
}

void finderFileInterface::showStartWindow()
{
    bringToFront(FileWindow::instance());
}

void finderFileInterface::closeStartWindow()
{
    FileWindow::closeIfOpen();
}

void finderFileInterface::quit()
{
    if (quitting_)
        return;
    quitting_ = true;
    documents_.stop();
    // The windows go without their close handling: the decision to quit has been taken.
    globalCode::gNoCloseActions = true;
    closeAllWindows();
    QCoreApplication::exit(0);
}
