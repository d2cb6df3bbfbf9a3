#pragma once

#include "document/changedflag.h"
#include "document/itemicontemplate.h"
#include "document/itemtemplate.h"
#include "document/softwaretemplate.h"
#include "document/uiservices.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class QImage;
class QPrinter;

using ItemRef = std::shared_ptr<itemTemplate>;
using SoftwareRef = std::shared_ptr<softwareTemplate>;
using IconRef = std::shared_ptr<itemIconTemplate>;
using PictureRef = std::shared_ptr<QImage>;

// The open map document and the working state of showing and editing it. One instance for the
// whole application, read and written directly by every subsystem on the event-loop thread.
// File and folder references are paths; the empty path means none.
namespace globalCode
{

// Record lists
extern QList<ItemRef> items; // index is drawing order; index 0 is the root item
extern QList<SoftwareRef> softwareList;
extern QList<IconRef> itemIconsWorkstation; // each icon list holds one empty slot until loaded
extern QList<IconRef> itemIconsNetwork;
extern QList<IconRef> itemIconsPrinter;
extern QList<IconRef> itemIconsOther;
extern QList<IconRef> itemIconsLink;

// Type lists: type entries, application-wide ("global" scope) and the map's own (empty scope)
extern QStringList gWorkstationTypes;
extern QStringList gDisplayTypes;
extern QStringList gNetworkTypes;

// Page and document settings
extern double gCurPageWidth;
extern double gCurPageHeight;
extern double gGridSize;
extern QString gUseFont;
extern QString ggUnit;
extern QString gDefaultItem;
extern QString gBackgroundImage;
extern QString gSaveLocation;
extern ChangedFlag gDocumentChanged; // unsaved changes: what the save question asks about
extern double gDesiredPageWidth;
extern double gDesiredPageHeight;
extern bool gCanChangePageSize;

// View and editing flags
extern bool gNodeGrouping;
extern bool gDrawGrid;
extern bool gGridSnapActive;
extern bool gSnapActive;
extern bool gViewDrops;
extern bool gViewLinks;
extern bool gViewBackgroundImage;
extern bool gItemsLocked;
extern bool gMessagesOn;

// Selection, scrolling, drawing and hit-test state
extern int gHilitedItem;
extern int gPageXModifier;
extern int gPageYModifier;
extern QString gInLine;
extern QString gSelLine;
extern bool gSnapToX;
extern bool gSnapToY;
// The items a drag is carrying, while it lasts (ascending indices): the map draws them and their lines above
// the rest until the release.
extern QList<int> gDraggedItems;
extern QList<int> gGridPosH;
extern QList<int> gGridPosV;
extern PictureRef gOffscreenGraphics;
extern PictureRef gFirstItemIcon;
extern PictureRef gSecondItemIcon;
extern PictureRef gThirdItemIcon;
extern PictureRef gCurIcon;

// Coordination flags
extern bool gInitialize;
extern bool gSelectingItem;
extern bool gNoCloseActions;
extern bool gGeneralPropertiesLoaded;
extern bool gDevicePropertiesLoaded;
extern bool gNetworkPropertiesLoaded;
extern bool gEditing;
extern bool gAppOpened;
extern bool gFileWndInitialized;
extern bool gFileWndOpen;

// The map file of the selected link item while the properties panel edits it
extern QString gLinkPath;

// Shared dialog results (the shared message dialog and its answer are declared with the desktop services)
extern QString gResizeWarningResult;
extern QString ggSingleWndType;

// Application defaults and printing
extern QStringList gAppDefaults; // default item kind, unit, font
extern QString gIconLoc;
extern std::shared_ptr<QPrinter> gPageSetup;
extern QString gPageSetupParams;

// Puts every global above back to its value at load.
void resetDocument();

// The first item, in array order, whose itemID is id; null when none has it.
ItemRef itemWithID(int id);

// The first icon of the list whose name equals name, without regard to case; null when none does.
IconRef iconNamed(const QList<IconRef> &icons, const QString &name);

} // namespace globalCode
