/*
 * Defines each menu caption declared in MenuCaptions as a one-line lookup. Every function is
 * stamped out by the same macro, so all of them share one rule for building the key and passing
 * the English default.
 */
#include "app/menucaptions.h"

#include "strings/localization.h"

// The stringizing operator turns the member's name into the end of the key.
// VANTOR_CAPTION(kMiFile, "File") therefore defines MenuCaptions::kMiFile() as
// localization::lookUp("finderFileInterface.kMiFile", "File"), where "File" is the default handed
// to lookUp.
#define VANTOR_CAPTION(name, englishText)                                                                    \
    QString MenuCaptions::name()                                                                             \
    {                                                                                                        \
        return localization::lookUp("finderFileInterface." #name, englishText);                              \
    }

// Each name must match a declaration in MenuCaptions, or the definition does not compile. Because
// the key is derived from the name, renaming a member also renames its key, and translations
// stored under the old key are no longer found.
VANTOR_CAPTION(kMiFile, "File")
VANTOR_CAPTION(kMiNew, "New")
VANTOR_CAPTION(kMiOpen, "Open...")
VANTOR_CAPTION(kMiClose, "Close")
VANTOR_CAPTION(kMiSave, "Save")
VANTOR_CAPTION(kMiSaveAs, "Save As...")
VANTOR_CAPTION(kMiPageSetup, "Page Setup")
VANTOR_CAPTION(kMiQuit, "Quit")
VANTOR_CAPTION(kMiPrintOptions, "Print")
VANTOR_CAPTION(kMiPrintVantor, "Vantor...")
VANTOR_CAPTION(kMiPrintImage, "Map Image...")
VANTOR_CAPTION(kMiPrintSoftware, "Print Software List")
VANTOR_CAPTION(kMiPrintStatistics, "Print Statistics")
VANTOR_CAPTION(kMiEdit, "Edit")
VANTOR_CAPTION(kMiCut, "Cut")
VANTOR_CAPTION(kMiCopy, "Copy")
VANTOR_CAPTION(kMiPaste, "Paste")
VANTOR_CAPTION(kMiMap, "Map")
VANTOR_CAPTION(kMiMapSettings, "Map Settings...")
VANTOR_CAPTION(kMiAddItem, "Add Item")
VANTOR_CAPTION(kMiDeleteItem, "Delete Item")
VANTOR_CAPTION(kMiDuplicateItem, "Duplicate Item")
VANTOR_CAPTION(kMiReorderItems, "Reorder Items...")
VANTOR_CAPTION(kMiLockItems, "Lock Items")
VANTOR_CAPTION(kMiGrouping, "Node Grouping")
VANTOR_CAPTION(kMiGrid, "Grid")
VANTOR_CAPTION(kMiSnapToItems, "Snap To Items")
VANTOR_CAPTION(kMiSnapToGrid, "Snap To Grid")
VANTOR_CAPTION(kMiView, "View")
VANTOR_CAPTION(kMiDropNumbers, "Drop Numbers")
VANTOR_CAPTION(kMiLinks, "Links")
VANTOR_CAPTION(kMiBackgroundImage, "Background Image")
VANTOR_CAPTION(kMiWindows, "Windows")
VANTOR_CAPTION(kMiLayout, "Layout")
VANTOR_CAPTION(kMiHardwareList, "Hardware List")
VANTOR_CAPTION(kMiSoftwareList, "Software List")
VANTOR_CAPTION(kMiStatistics, "Statistics")
VANTOR_CAPTION(kMiMessages, "Messages")
VANTOR_CAPTION(kMiHelp, "Help")
VANTOR_CAPTION(kMiVantorhomepage, "Vantor Homepage")
VANTOR_CAPTION(kMiAboutVantor, "About Vantor...")

#undef VANTOR_CAPTION
