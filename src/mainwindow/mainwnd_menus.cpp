// The main window's share of the menu bar: its handlers bound by item name, its enabling pass and the
// accessors of the items.

#include "mainwindow/mainwnd.h"

#include "app/ui/appcommands.h"
#include "app/ui/menu.h"
#include "document/globalcode.h"
#include "mainwindow/menuenabling.h"
#include "widgets/tabpanel.h"

#include <QAction>

namespace
{

// Binding pairs a menu item's name with the member that handles it. The table below is the single
// source for both the list of handler names and the handler map, so an item added here reaches
// both.
struct Binding {
    const char *item;
    bool (mainWnd::*handler)();
};

// In binding order; each item is bound once.
const Binding kBindings[] = {
    {"FilePageSetup", &mainWnd::_FilePageSetup_Action},
    {"AppleAboutVantor", &mainWnd::_AppleAboutVantor_Action},
    {"SiteGrid", &mainWnd::_SiteGrid_Action},
    {"filePrintImage", &mainWnd::_filePrintImage_Action},
    {"FileOpen", &mainWnd::_FileOpen_Action},
    {"FileNew", &mainWnd::_FileNew_Action},
    {"FileSaveAs", &mainWnd::_FileSaveAs_Action},
    {"FileSave", &mainWnd::_FileSave_Action},
    {"FileQuit", &mainWnd::_FileQuit_Action},
    {"SiteLockItems", &mainWnd::_SiteLockItems_Action},
    {"siteReorderItems", &mainWnd::_siteReorderItems_Action},
    {"SiteShowHardware", &mainWnd::_SiteShowHardware_Action},
    {"SiteShowSoftware", &mainWnd::_SiteShowSoftware_Action},
    {"showLayoutMI", &mainWnd::_showLayoutMI_Action},
    {"FileClose", &mainWnd::_FileClose_Action},
    {"MapSnapToItems", &mainWnd::_MapSnapToItems_Action},
    {"SiteAddItem", &mainWnd::_SiteAddItem_Action},
    {"SiteDeleteItem", &mainWnd::_SiteDeleteItem_Action},
    {"WindowsMessages", &mainWnd::_WindowsMessages_Action},
    {"WindowsStat", &mainWnd::_WindowsStat_Action},
    {"ViewLinks", &mainWnd::_ViewLinks_Action},
    {"ViewDropNumbers", &mainWnd::_ViewDropNumbers_Action},
    {"HelpVantorHomepage", &mainWnd::_HelpVantorHomepage_Action},
    {"MapSettings", &mainWnd::_MapSettings_Action},
    {"MapSnaptoGrid", &mainWnd::_MapSnaptoGrid_Action},
    {"MapNodeGrouping", &mainWnd::_MapNodeGrouping_Action},
    {"ViewBackgroundImage", &mainWnd::_ViewBackgroundImage_Action},
    {"FilePrint", &mainWnd::_FilePrint_Action},
    {"SiteDuplicateItem", &mainWnd::_SiteDuplicateItem_Action},
    {"HelpPreferences", &mainWnd::_HelpPreferences_Action},
};

// Every accessor made by the macro at the end of the file comes down to this one lookup on the
// Menu singleton, by the item's Latin-1 name.
QAction *menuItem(const char *itemName)
{
    return Menu::instance()->item(QString::fromLatin1(itemName));
}

// A name for which the menu gives no action is passed over, so a pass may list items this menu
// lacks.
void enableItems(Menu &menu, const QStringList &itemNames, bool enabled)
{
    for (const QString &itemName : itemNames)
        if (QAction *item = menu.item(itemName))
            item->setEnabled(enabled);
}

} // namespace

// The names come back in table order and spelled as the table spells them, not case-folded like
// the map keys.
QStringList mainWnd::menuHandlerNames()
{
    QStringList names;
    for (const Binding &binding : kBindings)
        names.append(QString::fromLatin1(binding.item));
    return names;
}

// The keys are case-folded, so "FileOpen" and "fileopen" find the same handler. This must run
// before menuAction, or every lookup misses and the command is refused. Two table names that fold
// alike would leave only the later handler.
void mainWnd::AddMenuHandlers()
{
    for (const Binding &binding : kBindings)
        menuHandlers_.insert(QString::fromLatin1(binding.item).toCaseFolded(), binding.handler);
}

// The result is false for a name with no handler, and also while the program is still initialising
// and the item reads the map; otherwise it is whatever the handler returns.
bool mainWnd::menuAction(const QString &itemName)
{
    // The lookup folds case in the same way AddMenuHandlers did, so the spelling of the caller's
    // name does not matter.
    const auto found = menuHandlers_.constFind(itemName.toCaseFolded());
    if (found == menuHandlers_.constEnd())
        return false;
    // Until a map is ready there is nothing for a map command to act on.
    if (globalCode::gInitialize && menuEnabling::readsMap(itemName))
        return false;
    // The handler is a pointer to a member and runs on this window.
    return (this->*found.value())();
}

void mainWnd::enableMenuItems(Menu &menu)
{
    // The pass is worked out from the current state and the tab the info panel shows, so the same
    // item can be enabled on one tab and disabled on another.
    const menuEnabling::Pass pass =
        menuEnabling::mainWindowPass(menuEnabling::currentState(infoTabs_->value()));
    // The enable list is applied before the disable list, so a name that stands in both ends up
    // disabled.
    enableItems(menu, pass.enable, true);
    enableItems(menu, pass.disable, false);
    // The Print caption is replaced only when the pass gives a non-null one; otherwise the item
    // keeps the caption it already has.
    if (!pass.printCaption.isNull())
        if (QAction *print = menu.item(QStringLiteral("FilePrint")))
            print->setText(pass.printCaption);
    // The four check marks copy the global flags on every pass, so a flag changed anywhere shows
    // at the next pass.
    if (QAction *item = menu.item(QStringLiteral("SiteLockItems")))
        item->setChecked(globalCode::gItemsLocked);
    if (QAction *item = menu.item(QStringLiteral("ViewDropNumbers")))
        item->setChecked(globalCode::gViewDrops);
    if (QAction *item = menu.item(QStringLiteral("ViewLinks")))
        item->setChecked(globalCode::gViewLinks);
    if (QAction *item = menu.item(QStringLiteral("ViewBackgroundImage")))
        item->setChecked(globalCode::gViewBackgroundImage);
}

// The same pass is applied to the application's single menu.
void mainWnd::Event_EnableMenuItems()
{
    enableMenuItems(*Menu::instance());
}

// The About, Quit, homepage and preferences handlers pass the command on to appCommands and return
// its result unchanged.
bool mainWnd::_AppleAboutVantor_Action()
{
    return appCommands::AppleAboutVantor_Action();
}

bool mainWnd::_FileQuit_Action()
{
    return appCommands::FileQuit_Action();
}

bool mainWnd::_HelpVantorHomepage_Action()
{
    return appCommands::HelpVantorHomepage_Action();
}

bool mainWnd::_HelpPreferences_Action()
{
    return appCommands::HelpPreferences_Action();
}

bool mainWnd::_FileClose_Action()
{
    // The close asks about unsaved changes; a cancel keeps the window.
    close();
    // Like the map switches, this returns false whatever the close did.
    return false;
}

// clang-format off
#define VANTOR_MENU_ITEM(itemName) \
    QAction *mainWnd::itemName() const { return menuItem(#itemName); }
// clang-format on

VANTOR_MENU_ITEM(HelpMenu)
VANTOR_MENU_ITEM(HelpPreferences)
VANTOR_MENU_ITEM(AppleAboutVantor)
VANTOR_MENU_ITEM(HelpVantorHomepage)
VANTOR_MENU_ITEM(UntitledMenu0)
VANTOR_MENU_ITEM(WindowsMessages)
VANTOR_MENU_ITEM(WindowsStat)
VANTOR_MENU_ITEM(SiteShowSoftware)
VANTOR_MENU_ITEM(SiteShowHardware)
VANTOR_MENU_ITEM(showLayoutMI)
VANTOR_MENU_ITEM(SIteMenu)
VANTOR_MENU_ITEM(MapView)
VANTOR_MENU_ITEM(ViewBackgroundImage)
VANTOR_MENU_ITEM(ViewDropNumbers)
VANTOR_MENU_ITEM(ViewLinks)
VANTOR_MENU_ITEM(MapSnapToItems)
VANTOR_MENU_ITEM(MapSnaptoGrid)
VANTOR_MENU_ITEM(SiteGrid)
VANTOR_MENU_ITEM(MapNodeGrouping)
VANTOR_MENU_ITEM(UntitledMenu2)
VANTOR_MENU_ITEM(siteReorderItems)
VANTOR_MENU_ITEM(SiteLockItems)
VANTOR_MENU_ITEM(SiteDuplicateItem)
VANTOR_MENU_ITEM(SiteDeleteItem)
VANTOR_MENU_ITEM(SiteAddItem)
VANTOR_MENU_ITEM(UntitledMenu3)
VANTOR_MENU_ITEM(MapSettings)
VANTOR_MENU_ITEM(UntitledMenu4)
VANTOR_MENU_ITEM(EditPaste)
VANTOR_MENU_ITEM(EditCopy)
VANTOR_MENU_ITEM(EditCut)
VANTOR_MENU_ITEM(UntitledMenu5)
VANTOR_MENU_ITEM(FileQuit)
VANTOR_MENU_ITEM(UntitledMenu6)
VANTOR_MENU_ITEM(PrintSub)
VANTOR_MENU_ITEM(filePrintImage)
VANTOR_MENU_ITEM(FilePrint)
VANTOR_MENU_ITEM(FilePageSetup)
VANTOR_MENU_ITEM(UntitledMenu7)
VANTOR_MENU_ITEM(FileSaveAs)
VANTOR_MENU_ITEM(FileSave)
VANTOR_MENU_ITEM(FileClose)
VANTOR_MENU_ITEM(FileOpen)
VANTOR_MENU_ITEM(FileNew)

#undef VANTOR_MENU_ITEM
