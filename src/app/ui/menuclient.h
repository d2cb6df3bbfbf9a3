#pragma once

#include <QString>

class Menu;
class QWidget;

// A window that takes part in the shared menu bar: while it is in front it decides which items are
// enabled and carries out the commands it has handlers for.
class MenuClient
{
  public:
    virtual ~MenuClient();

    // The window itself.
    virtual QWidget *menuWindow() = 0;
    // True for the main window: the items that enable themselves are enabled only while it is in front.
    virtual bool isDocumentWindow() const { return false; }
    // Enables the items this window offers; every item is disabled before it is asked.
    virtual void enableMenuItems(Menu &menu) = 0;
    // Carries out the command of the item with this name; true when it has handled it. An unhandled quit
    // item quits the application.
    virtual bool menuAction(const QString &itemName) = 0;

  protected:
    // Windows register when they are built and unregister when they go.
    void registerMenuClient();
    void unregisterMenuClient();
};
