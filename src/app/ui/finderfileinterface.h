#pragma once

#include "app/appshell.h"
#include "app/desktopopenqueue.h"
#include "app/menucaptions.h"

#include <QApplication>
#include <QStringList>

class InstanceChannel;
class Menu;
class QSessionManager;

// The application object: the one QApplication of the run. It keeps no document state; it gives the menu
// bar its captions when the application opens, opens the map files the desktop hands over, and carries
// every quit through the main window's close handling.
class finderFileInterface : public QApplication, public MenuCaptions, public AppShell
{
    Q_OBJECT

  public:
    finderFileInterface(int &argc, char **argv);
    ~finderFileInterface() override;

    // The application's menu bar.
    Menu *menuBar() const;

    // The short version text, as the loading window and the map files show it.
    static QString shortVersion();

    // The application's Open event: every menu title and item, the separators and Preferences excepted,
    // takes its caption from the menu caption texts.
    void Event_Open();

    // A map file the desktop asks the running application to open. Requests wait until the start-up work
    // is over and no modal window or question is open, and are then read one after another, in the order
    // they came.
    void Event_OpenDocument(const QString &path);

    // Quits as the Quit command does: with a map open, through the main window's close handling, which
    // asks about unsaved changes (Cancel stops the quit) and writes the preferences; without one at once.
    void quitApplication();

    // Listens for later starts of the program, whose files are opened here.
    void listenForLaterStarts(InstanceChannel *channel);

    // AppShell
    void showStartWindow() override;
    void closeStartWindow() override;
    void quit() override;

    // Runs the queued desktop opens now, as far as nothing holds them back; called when the start-up work
    // is over.
    void openQueuedDocuments();
    // Whether a window is open that a map handed over must not be read under: a modal window (the
    // loading window excepted, which asks nothing and closes by itself) or a popup menu, each of which
    // acts on the map it was opened over.
    bool modalWindowOpen() const;

    // True once the application has decided to end.
    bool isQuitting() const { return quitting_; }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void commitData(QSessionManager &manager);

    DesktopOpenQueue documents_;
    bool quitting_ = false;
};

// The application object.
finderFileInterface *App();
