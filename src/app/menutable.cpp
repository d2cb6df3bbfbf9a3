/*
 * Holds the menu bar as constant tables and answers lookups on them. kRows lists every entry with
 * its parent by name, kMenuNames names the five bar menus in bar order, and kCaptions ties each
 * translated caption to a menu position and item names. The accessors hand out spans over these
 * static arrays, row() finds a row by name, and portableShortcut() turns a table shortcut into the
 * text Qt reads.
 */
#include "app/menutable.h"

#include "app/menucaptions.h"
#include "document/textrules.h"

#include <array>

namespace menuTable
{

namespace
{

using enum Kind;

// Shortcuts: "" is an empty shortcut, nullptr none set at all (separators and submenus).
constexpr Row kRows[] = {
    {"UntitledMenu5", nullptr, menu, "File", "", false, false},
    {"FileNew", "UntitledMenu5", item, "New", "Cmd+N", false, true},
    {"FileOpen", "UntitledMenu5", item, "Open…", "Cmd+O", false, true},
    {"FileClose", "UntitledMenu5", item, "Close", "Cmd+W", false, true},
    {"FileSave", "UntitledMenu5", item, "Save", "Cmd+S", false, true},
    {"FileSaveAs", "UntitledMenu5", item, "Save As…", "", false, true},
    {"UntitledMenu7", "UntitledMenu5", separator, "-", nullptr, false, false},
    {"FilePageSetup", "UntitledMenu5", item, "Page Setup…", "Cmd+Shift+P", false, true},
    {"PrintSub", "UntitledMenu5", submenu, "Print", nullptr, true, false},
    {"FilePrint", "PrintSub", item, "Vantor...", "Cmd+P", true, true},
    {"filePrintImage", "PrintSub", item, "Map Image...", "", true, true},
    {"UntitledMenu6", "UntitledMenu5", separator, "-", nullptr, false, false},
    {"FileQuit", "UntitledMenu5", quitItem, "Quit", "Cmd+Q", true, true},

    {"UntitledMenu4", nullptr, menu, "Edit", "", false, false},
    {"EditCut", "UntitledMenu4", item, "Cut", "Cmd+X", false, false},
    {"EditCopy", "UntitledMenu4", item, "Copy", "Cmd+C", false, false},
    {"EditPaste", "UntitledMenu4", item, "Paste", "Cmd+V", false, false},

    {"SIteMenu", nullptr, menu, "Map", "", false, false},
    {"MapSettings", "SIteMenu", item, "Map Settings…", "", false, true},
    {"UntitledMenu3", "SIteMenu", separator, "-", nullptr, false, false},
    {"SiteAddItem", "SIteMenu", item, "Add Item", "Cmd+A", false, true},
    {"SiteDeleteItem", "SIteMenu", item, "Delete Item", "Cmd+-", false, true},
    {"SiteDuplicateItem", "SIteMenu", item, "Duplicate Item", "Cmd+D", true, true},
    {"SiteLockItems", "SIteMenu", item, "Lock Items", "Cmd+L", false, true},
    {"siteReorderItems", "SIteMenu", item, "Reorder Items…", "", false, true},
    {"UntitledMenu2", "SIteMenu", separator, "-", nullptr, false, false},
    {"MapNodeGrouping", "SIteMenu", item, "Node Grouping", "", true, true},
    {"SiteGrid", "SIteMenu", item, "Grid", "Cmd+G", false, true},
    {"MapSnaptoGrid", "SIteMenu", item, "Snap to Grid", "Cmd+'", true, true},
    {"MapSnapToItems", "SIteMenu", item, "Snap To Items", "Cmd+/", false, true},
    {"MapView", "SIteMenu", submenu, "View", nullptr, false, false},
    {"ViewLinks", "MapView", item, "Links", "", false, true},
    {"ViewDropNumbers", "MapView", item, "Drop Numbers", "", false, true},
    {"ViewBackgroundImage", "MapView", item, "Background Image", "", true, true},

    {"UntitledMenu0", nullptr, menu, "Windows", "", false, false},
    {"showLayoutMI", "UntitledMenu0", item, "Layout", "Cmd+1", false, true},
    {"SiteShowHardware", "UntitledMenu0", item, "Hardware List", "Cmd+2", false, true},
    {"SiteShowSoftware", "UntitledMenu0", item, "Software List", "Cmd+3", false, true},
    {"WindowsStat", "UntitledMenu0", item, "Statistics", "Cmd+4", false, true},
    {"WindowsMessages", "UntitledMenu0", item, "Messages", "Cmd+5", false, true},

    {"HelpMenu", nullptr, menu, "Help", "", false, false},
    {"HelpVantorHomepage", "HelpMenu", item, "Vantor Homepage", "Cmd+?", true, true},
    {"AppleAboutVantor", "HelpMenu", aboutItem, "About Vantor…", "", false, true},
    {"HelpPreferences", "HelpMenu", preferencesItem, "Preferences...", "", true, true},
};

// Must name the menu rows of kRows in the same order, because a Caption's position indexes this
// array. Adding a menu means adding its name here and raising the array size.
constexpr std::array<const char *, 5> kMenuNames = {"UntitledMenu5", "UntitledMenu4", "SIteMenu",
                                                    "UntitledMenu0", "HelpMenu"};

// Each entry's position picks a name from kMenuNames, and item names a row of that menu (null for
// the menu's title). subItem names a row inside that submenu, so {0, "PrintSub", "FilePrint", ...}
// captions the Vantor... item in File's Print submenu. Separators and HelpPreferences have no
// entry. The order need not match kRows; Lock Items and Reorder Items, for one, are swapped.
const Caption kCaptions[] = {
    {0, nullptr, nullptr, &MenuCaptions::kMiFile},
    {0, "FileNew", nullptr, &MenuCaptions::kMiNew},
    {0, "FileOpen", nullptr, &MenuCaptions::kMiOpen},
    {0, "FileClose", nullptr, &MenuCaptions::kMiClose},
    {0, "FileSave", nullptr, &MenuCaptions::kMiSave},
    {0, "FileSaveAs", nullptr, &MenuCaptions::kMiSaveAs},
    {0, "FilePageSetup", nullptr, &MenuCaptions::kMiPageSetup},
    {0, "FileQuit", nullptr, &MenuCaptions::kMiQuit},
    {0, "PrintSub", nullptr, &MenuCaptions::kMiPrintOptions},
    {0, "PrintSub", "FilePrint", &MenuCaptions::kMiPrintVantor},
    {0, "PrintSub", "filePrintImage", &MenuCaptions::kMiPrintImage},
    {1, nullptr, nullptr, &MenuCaptions::kMiEdit},
    {1, "EditCut", nullptr, &MenuCaptions::kMiCut},
    {1, "EditCopy", nullptr, &MenuCaptions::kMiCopy},
    {1, "EditPaste", nullptr, &MenuCaptions::kMiPaste},
    {2, nullptr, nullptr, &MenuCaptions::kMiMap},
    {2, "MapSettings", nullptr, &MenuCaptions::kMiMapSettings},
    {2, "SiteAddItem", nullptr, &MenuCaptions::kMiAddItem},
    {2, "SiteDeleteItem", nullptr, &MenuCaptions::kMiDeleteItem},
    {2, "SiteDuplicateItem", nullptr, &MenuCaptions::kMiDuplicateItem},
    {2, "siteReorderItems", nullptr, &MenuCaptions::kMiReorderItems},
    {2, "SiteLockItems", nullptr, &MenuCaptions::kMiLockItems},
    {2, "MapNodeGrouping", nullptr, &MenuCaptions::kMiGrouping},
    {2, "SiteGrid", nullptr, &MenuCaptions::kMiGrid},
    {2, "MapSnapToItems", nullptr, &MenuCaptions::kMiSnapToItems},
    {2, "MapSnaptoGrid", nullptr, &MenuCaptions::kMiSnapToGrid},
    {2, "MapView", nullptr, &MenuCaptions::kMiView},
    {2, "MapView", "ViewDropNumbers", &MenuCaptions::kMiDropNumbers},
    {2, "MapView", "ViewLinks", &MenuCaptions::kMiLinks},
    {2, "MapView", "ViewBackgroundImage", &MenuCaptions::kMiBackgroundImage},
    {3, nullptr, nullptr, &MenuCaptions::kMiWindows},
    {3, "showLayoutMI", nullptr, &MenuCaptions::kMiLayout},
    {3, "SiteShowHardware", nullptr, &MenuCaptions::kMiHardwareList},
    {3, "SiteShowSoftware", nullptr, &MenuCaptions::kMiSoftwareList},
    {3, "WindowsStat", nullptr, &MenuCaptions::kMiStatistics},
    {3, "WindowsMessages", nullptr, &MenuCaptions::kMiMessages},
    {4, nullptr, nullptr, &MenuCaptions::kMiHelp},
    {4, "HelpVantorHomepage", nullptr, &MenuCaptions::kMiVantorhomepage},
    {4, "AppleAboutVantor", nullptr, &MenuCaptions::kMiAboutVantor},
};

} // namespace

// A span over the static table, valid for the whole run and in the table's own order.
std::span<const Row> rows()
{
    return kRows;
}

// Walks every row and returns the first whose name matches through vantor::sameText. The pointer
// points into the static table. An empty or unknown name matches no row and gives null.
const Row *row(const QString &name)
{
    // The names are plain ASCII, so decoding them as Latin-1 gives their exact text; a QString is
    // built for each row on every call.
    for (const Row &r : kRows)
        if (vantor::sameText(QString::fromLatin1(r.name), name))
            return &r;
    return nullptr;
}

std::span<const char *const> menuNames()
{
    return kMenuNames;
}

std::span<const Caption> captions()
{
    return kCaptions;
}

// A null shortcut gives a null QString and "" an empty one, so a caller can still tell "none set"
// from "empty". Only a leading "Cmd+" is changed: replacing its first three characters with "Ctrl"
// turns "Cmd+Shift+P" into "Ctrl+Shift+P" and "Cmd+-" into "Ctrl+-". Any other text comes back
// unchanged.
QString portableShortcut(const char *shortcut)
{
    if (!shortcut)
        return QString();
    QString text = QString::fromLatin1(shortcut);
    if (text.startsWith(QLatin1String("Cmd+")))
        text.replace(0, 3, QStringLiteral("Ctrl"));
    return text;
}

} // namespace menuTable
