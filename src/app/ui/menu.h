#pragma once

#include <QList>
#include <QObject>
#include <QString>

class MenuClient;
class QAction;
class QMenu;

// The application's one menu bar: five menus (File, Edit, Map, Windows, Help) with every command of the
// program, one QAction each, shared by every window that shows a menu bar or takes its shortcuts.
// Enabling runs before a menu opens and before a shortcut is acted on; check marks show the document's
// flags and hold no state of their own.
class Menu : public QObject
{
    Q_OBJECT

  public:
    // The single menu bar, built on first use.
    static Menu *instance();
    static bool exists();
    // Releases the menu bar at the end of the run.
    static void release();

    // The five menus by position (0 File to 4 Help).
    QMenu *menu(int position) const;
    QList<QMenu *> menus() const;

    // An item, menu, submenu or separator by name, without regard to case; null when none has it. A
    // menu or submenu is given as its title action.
    QAction *item(const QString &name) const;
    // The direct child of a menu or submenu by name; null when it holds none of that name.
    QAction *child(QAction *parent, const QString &name) const;
    // The name an action was built under; empty for actions that are not ours.
    static QString nameOf(const QAction *action);

    // Sets every item's enabled state for the window in front, and every check mark from its flag.
    void enableMenuItems();
    // Sets the check marks from the document's flags.
    void showFlags();

    // Carries out an item's command through the window in front.
    void dispatch(const QString &itemName);

    // The window in front that takes part in the menus; null when none does.
    MenuClient *frontClient() const;

    void addClient(MenuClient *client);
    void removeClient(MenuClient *client);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    Menu();
    ~Menu() override;
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();
    void Untitled5();
    void build(int position);
    void editFocusedText(const QString &itemName);

    QList<QMenu *> menus_;
    QList<QAction *> actions_; // every item in building order
    QList<MenuClient *> clients_;
};

// The items whose check marks show the document's flags, found by name at every call.
namespace menuItems
{
QAction *ViewBackgroundImage();
QAction *ViewDropNumbers();
QAction *ViewLinks();
QAction *MapSnapToItems();
QAction *MapSnaptoGrid();
QAction *SiteGrid();
QAction *MapNodeGrouping();
QAction *SiteLockItems();
QAction *FileQuit();
} // namespace menuItems
