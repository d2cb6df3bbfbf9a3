/*
 * Works out the main window's share of a menu enabling pass from the document globals alone.
 * currentState reads the globals into a DocumentState, and mainWindowPass turns that state into
 * the names to enable, the names to disable and the Print caption. readsMap answers whether one
 * command name is among the map commands listed below.
 */
#include "mainwindow/menuenabling.h"

#include "app/menucaptions.h"
#include "document/globalcode.h"
#include "document/textrules.h"

namespace menuEnabling
{

namespace
{

// Every command whose handler reads the items, the selection or the document settings. The Print submenu
// goes with its two items.
const char *const kMapCommands[] = {
    "FileSave",          "FileSaveAs",       "PrintSub",    "FilePrint",
    "filePrintImage",    "MapSettings",      "SiteAddItem", "SiteDeleteItem",
    "SiteDuplicateItem", "siteReorderItems", "SiteGrid",    "showLayoutMI",
    "SiteShowHardware",  "SiteShowSoftware", "WindowsStat", "WindowsMessages",
};

} // namespace

// ready is the inverse of gInitialize, and hasFile is set once a save location is known; only tab
// comes from the caller.
DocumentState currentState(int tab)
{
    DocumentState state;
    state.ready = !globalCode::gInitialize;
    state.hasFile = !globalCode::gSaveLocation.isEmpty();
    state.hasItems = !globalCode::items.isEmpty();
    state.hasBackground = !globalCode::gBackgroundImage.isEmpty();
    state.tab = tab;
    return state;
}

// Compares the name against each of the sixteen entries with vantor::sameText, so the match
// follows that function's rules rather than plain equality; any name not listed gives false.
bool readsMap(const QString &itemName)
{
    for (const char *name : kMapCommands)
        if (vantor::sameText(QString::fromLatin1(name), itemName))
            return true;
    return false;
}

// Some names are enabled in both branches: the about item, FilePageSetup, FileNew and FileOpen,
// and the view items. While not ready, printCaption stays null and the disable list carries the
// edit items and every map command.
Pass mainWindowPass(const DocumentState &state)
{
    Pass pass;
    pass.enable << QStringLiteral("AppleAboutVantor") << QStringLiteral("FilePageSetup")
                << QStringLiteral("FileNew") << QStringLiteral("FileOpen");
    if (state.ready) {
        pass.enable << QStringLiteral("MapSettings") << QStringLiteral("EditCut")
                    << QStringLiteral("EditCopy") << QStringLiteral("EditPaste")
                    << QStringLiteral("showLayoutMI") << QStringLiteral("SiteShowSoftware")
                    << QStringLiteral("WindowsStat") << QStringLiteral("WindowsMessages")
                    << QStringLiteral("FileClose") << QStringLiteral("FileSaveAs")
                    << QStringLiteral("FileQuit");
        if (state.hasFile)
            pass.enable << QStringLiteral("FileSave");
        // Only tab 3 (statistics) and tab 2 (software) get their own caption; tabs 0, 1 and 4 all
        // print the map.
        if (state.tab == 3)
            pass.printCaption = MenuCaptions::kMiPrintStatistics();
        else if (state.tab == 2)
            pass.printCaption = MenuCaptions::kMiPrintSoftware();
        else
            pass.printCaption = MenuCaptions::kMiPrintVantor();
        pass.enable << QStringLiteral("FilePrint") << QStringLiteral("MapNodeGrouping")
                    << QStringLiteral("SiteLockItems") << QStringLiteral("SiteGrid")
                    << QStringLiteral("MapSnaptoGrid") << QStringLiteral("MapSnapToItems")
                    << QStringLiteral("SiteAddItem") << QStringLiteral("SiteDeleteItem")
                    << QStringLiteral("SiteDuplicateItem");
        // Reordering and the hardware tab are offered only when at least one item exists.
        if (state.hasItems)
            pass.enable << QStringLiteral("siteReorderItems") << QStringLiteral("SiteShowHardware");
    } else {
        pass.disable << QStringLiteral("EditCut") << QStringLiteral("EditCopy")
                     << QStringLiteral("EditPaste");
        for (const char *name : kMapCommands)
            pass.disable << QString::fromLatin1(name);
    }
    pass.enable << QStringLiteral("MapView") << QStringLiteral("ViewDropNumbers")
                << QStringLiteral("ViewLinks");
    if (state.hasBackground)
        pass.enable << QStringLiteral("ViewBackgroundImage");
    return pass;
}

} // namespace menuEnabling
