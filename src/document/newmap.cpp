#include "document/newmap.h"

#include "app/appshell.h"
#include "document/documentview.h"
#include "document/filecommands.h"
#include "document/globalcode.h"
#include "document/itemlifecycle.h"
#include "document/loadedflags.h"
#include "document/mapfile.h"
#include "document/mapindex.h"
#include "document/textrules.h"
#include "document/typelists.h"
#include "document/uiservices.h"
#include "editor/gridvalues.h"
#include "mailbox/mailmethods.h"
#include "strings/localization.h"
#include "strings/units.h"

#include <algorithm>

namespace globalCode
{

namespace
{

double pagePoints(const QString &text, double minimum)
{
    const bool centimetres = localization::isCentimetres(gAppDefaults.value(1));
    const double value = vantor::numericValue(text);
    const double points = centimetres ? value / 2.54 * 72 : value * 72;
    return std::max(points, minimum);
}

} // namespace

double desiredPageWidth(const QString &text)
{
    return pagePoints(text, 420);
}

double desiredPageHeight(const QString &text)
{
    return pagePoints(text, 470);
}

NewPageFields newPageFields()
{
    const QString unit = gAppDefaults.value(1);
    return {localization::sizeLabel(localization::kSupportWnd04(), unit),
            localization::sizeLabel(localization::kSupportWnd05(), unit),
            localization::isCentimetres(unit) ? QStringLiteral("20") : QStringLiteral("8")};
}

bool makeNewMap(const QString &widthText, const QString &heightText, NewMapOrigin origin)
{
    gDesiredPageWidth = desiredPageWidth(widthText);
    gDesiredPageHeight = desiredPageHeight(heightText);

    // The page picture first: a page beyond the largest one, or one memory cannot hold, changes nothing.
    const QSize size = pagePictureSize(gDesiredPageWidth, gDesiredPageHeight);
    DocumentView *current = openMainWnd();
    if (size.isEmpty() || !(current ? *current : mainWnd()).makePagePicture(size)) {
        if (!current) {
            // A window made only to hold the picture goes again.
            if (DocumentView *made = openMainWnd()) {
                gNoCloseActions = true;
                made->closeWithoutActions();
                gNoCloseActions = false;
            }
        }
        ui().messageBox(localization::kDialogMsg01());
        return false;
    }

    stopMapDialogues();
    if (DocumentView *old = openMainWnd()) {
        gNoCloseActions = true;
        old->closeWithoutActions();
        gNoCloseActions = false;
    }
    gCurPageWidth = gDesiredPageWidth;
    gCurPageHeight = gDesiredPageHeight;
    mapIndex().invalidate();

    // A fresh window, which takes the application-wide type entries only.
    DocumentView &view = mainWnd();
    view.setItemSize();
    view.setLeft(10);

    gNodeGrouping = false;
    gDrawGrid = false;
    gGridSnapActive = false;
    gSnapActive = false;
    gViewDrops = true;
    gViewLinks = true;
    view.showViewFlags();

    if (origin == NewMapOrigin::startWindow)
        gDefaultItem = gAppDefaults.value(0);
    ggUnit = gAppDefaults.value(1);
    gUseFont = gAppDefaults.value(2);
    dropOwnTypeEntries();

    softwareList.clear();
    // The mailbox belongs to the map it was set up for: nothing of it is fetched into, or saved with,
    // another.
    mailMethods::messages.clear();
    mailMethods::gAccount = mailMethods::MailAccount();
    view.setMessagesButtonEnabled(mailMethods::getMailAllowed());
    initializeItem();
    reloadItemPops();
    clearLoadedFlags();
    gSelectingItem = true;
    view.updateProperties();
    gSelectingItem = false;
    gBackgroundImage.clear();
    gSaveLocation.clear();
    setGridValues();
    view.offScreenDraw();

    ui().closeNewDocumentWnd();
    if (gFileWndOpen)
        shell().closeStartWindow();
    gInitialize = false;
    // A map just made holds nothing to save yet.
    gDocumentChanged = false;
    return true;
}

} // namespace globalCode
