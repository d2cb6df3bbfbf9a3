/*
 * Holds the storage for the document globals declared in the header, each starting at the value
 * resetDocument puts back. Two linear lookups by identifier and by icon name sit beside it. Every
 * icon list starts and resets as a single null slot, so both lookups skip null entries. Whenever
 * items is emptied or replaced, the map index is invalidated right after.
 */
#include "document/globalcode.h"

#include "document/mapindex.h"
#include "document/textrules.h"

namespace globalCode
{

QList<ItemRef> items;
QList<SoftwareRef> softwareList;
// Each icon list starts with one null entry rather than empty; resetDocument rebuilds the same
// single slot, and iconNamed passes over it.
QList<IconRef> itemIconsWorkstation{nullptr};
QList<IconRef> itemIconsNetwork{nullptr};
QList<IconRef> itemIconsPrinter{nullptr};
QList<IconRef> itemIconsOther{nullptr};
QList<IconRef> itemIconsLink{nullptr};

QStringList gWorkstationTypes;
QStringList gDisplayTypes;
QStringList gNetworkTypes;

double gCurPageWidth = 0;
double gCurPageHeight = 0;
double gGridSize = 0;
QString gUseFont;
QString ggUnit;
QString gDefaultItem;
QString gBackgroundImage;
QString gSaveLocation;
ChangedFlag gDocumentChanged;
double gDesiredPageWidth = 0;
double gDesiredPageHeight = 0;
bool gCanChangePageSize = false;

bool gNodeGrouping = false;
bool gDrawGrid = false;
bool gGridSnapActive = false;
bool gSnapActive = false;
bool gViewDrops = false;
bool gViewLinks = false;
bool gViewBackgroundImage = false;
bool gItemsLocked = false;
bool gMessagesOn = false;

int gHilitedItem = 0;
int gPageXModifier = 0;
int gPageYModifier = 0;
QString gInLine;
QString gSelLine;
bool gSnapToX = false;
bool gSnapToY = false;
QList<int> gDraggedItems;
QList<int> gGridPosH;
QList<int> gGridPosV;
PictureRef gOffscreenGraphics;
PictureRef gFirstItemIcon;
PictureRef gSecondItemIcon;
PictureRef gThirdItemIcon;
PictureRef gCurIcon;

bool gInitialize = false;
bool gSelectingItem = false;
bool gNoCloseActions = false;
bool gGeneralPropertiesLoaded = false;
bool gDevicePropertiesLoaded = false;
bool gNetworkPropertiesLoaded = false;
bool gEditing = false;
bool gAppOpened = false;
bool gFileWndInitialized = false;
bool gFileWndOpen = false;

QString gLinkPath;

MsgDialog gMsgDialog;
MsgDialogButton gMsgDialogResult = MsgDialogButton::none;
QString gResizeWarningResult;
QString ggSingleWndType;

QStringList gAppDefaults;
QString gIconLoc;
std::shared_ptr<QPrinter> gPageSetup;
QString gPageSetupParams;

void resetDocument()
{
    items.clear();
    // Invalidated right after items changes, as every writer of items does, so that the index is
    // not used with the old items.
    mapIndex().invalidate();
    softwareList.clear();
    // Pointers to the five icon lists let one loop rebuild each as one null slot instead of
    // clearing it, matching its value at load.
    for (auto *icons :
         {&itemIconsWorkstation, &itemIconsNetwork, &itemIconsPrinter, &itemIconsOther, &itemIconsLink})
        *icons = QList<IconRef>{nullptr};

    gWorkstationTypes.clear();
    gDisplayTypes.clear();
    gNetworkTypes.clear();

    gCurPageWidth = gCurPageHeight = gGridSize = 0;
    gUseFont.clear();
    ggUnit.clear();
    gDefaultItem.clear();
    gBackgroundImage.clear();
    gSaveLocation.clear();
    gDocumentChanged = false;
    gDesiredPageWidth = gDesiredPageHeight = 0;
    gCanChangePageSize = false;

    gNodeGrouping = gDrawGrid = gGridSnapActive = gSnapActive = false;
    gViewDrops = gViewLinks = gViewBackgroundImage = gItemsLocked = gMessagesOn = false;

    gHilitedItem = gPageXModifier = gPageYModifier = 0;
    gInLine.clear();
    gSelLine.clear();
    gSnapToX = gSnapToY = false;
    gDraggedItems.clear();
    gGridPosH.clear();
    gGridPosV.clear();
    gOffscreenGraphics.reset();
    gFirstItemIcon.reset();
    gSecondItemIcon.reset();
    gThirdItemIcon.reset();
    gCurIcon.reset();

    gInitialize = gSelectingItem = gNoCloseActions = false;
    gGeneralPropertiesLoaded = gDevicePropertiesLoaded = gNetworkPropertiesLoaded = false;
    gEditing = gAppOpened = gFileWndInitialized = gFileWndOpen = false;

    gLinkPath.clear();

    // A default-constructed dialog, so no caption, icon or explanation of the last question
    // carries over.
    gMsgDialog = MsgDialog();
    gMsgDialogResult = MsgDialogButton::none;
    gResizeWarningResult.clear();
    ggSingleWndType.clear();

    gAppDefaults.clear();
    gIconLoc.clear();
    gPageSetup.reset();
    gPageSetupParams.clear();
}

ItemRef itemWithID(int id)
{
    // A linear scan in array order that skips null entries; with IDs 5, 9, 5 at indices 0 to 2,
    // itemWithID(5) returns index 0, though newItemID keeps identifiers unique.
    for (const ItemRef &item : items)
        if (item && item->itemID == id)
            return item;
    return nullptr;
}

IconRef iconNamed(const QList<IconRef> &icons, const QString &name)
{
    // Null slots are skipped, so a list still holding only its initial null entry yields null for
    // any name.
    for (const IconRef &icon : icons)
        if (icon && vantor::sameText(icon->iconName, name))
            return icon;
    return nullptr;
}

} // namespace globalCode
