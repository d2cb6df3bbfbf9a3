#include "settings/mapsettingsapply.h"

#include "document/documentview.h"
#include "document/filefailure.h"
#include "document/filetypes.h"
#include "document/globalcode.h"
#include "document/loadedflags.h"
#include "document/mapfile.h"
#include "document/mapindex.h"
#include "document/typeentry.h"
#include "document/uiservices.h"
#include "editor/gridvalues.h"
#include "mailbox/mailmethods.h"
#include "settings/maplayoutfields.h"
#include "settings/pageshrink.h"
#include "settings/typelistseditor.h"
#include "strings/localization.h"
#include "strings/placeholders.h"
#include "strings/units.h"

#include <QFileInfo>
#include <QLocale>
#include <algorithm>

namespace mapSettings
{

namespace
{

bool hasLineEnd(const QString &text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

// Steps of the mail account: all fields empty switch fetching off and keep the stored account; some empty,
// or any holding a line end (which would end a protocol command or a map file line early), keep everything
// as it was with a message; all filled store the account.
void applyMailAccount(const MapSettingsEntries &entries, DocumentView &view)
{
    const mailMethods::MailAccount &account = entries.account;
    const QString fields[] = {account.server, account.login, account.password, account.smtp,
                              account.replyAddress};
    const auto filled = std::count_if(std::begin(fields), std::end(fields),
                                      [](const QString &field) { return !field.isEmpty(); });
    if (filled == 0) {
        mailMethods::gGetMessages = false;
        view.setMessagesButtonEnabled(mailMethods::getMailAllowed());
        return;
    }
    if (std::any_of(std::begin(fields), std::end(fields), hasLineEnd)) {
        globalCode::ui().messageBox(localization::kDialogMsg45());
        return;
    }
    if (filled < 5) {
        globalCode::ui().messageBox(localization::kDialogMsg15());
        return;
    }
    mailMethods::gAccount = account;
    view.setMessagesButtonEnabled(mailMethods::getMailAllowed());
}

void applyTypeList(const QStringList &working, QStringList &document, DocumentView::TypePopup popup,
                   DocumentView &view)
{
    document.clear();
    QStringList names;
    for (const QString &entry : working) {
        const QString name = vantor::typeEntryField(entry, vantor::typeName);
        if (name.isEmpty())
            continue;
        document << entry;
        names << name;
    }
    view.fillTypePopup(popup, names, false);
}

// The page picture of the current page again, after a page that was not applied.
void currentPagePicture(DocumentView &view)
{
    const QSize size = globalCode::pagePictureSize(globalCode::gCurPageWidth, globalCode::gCurPageHeight);
    if (!size.isEmpty())
        view.makePagePicture(size);
}

} // namespace

MapSettingsEntries openedEntries()
{
    MapSettingsEntries entries;
    const LayoutFields fields = openedFields(globalCode::gCurPageWidth, globalCode::gCurPageHeight,
                                             globalCode::gGridSize, globalCode::ggUnit);
    entries.widthText = fields.width;
    entries.heightText = fields.height;
    entries.gridText = fields.grid;
    entries.unitText = localization::unitPopupRows().value(fields.unitRow);
    entries.fontText = globalCode::gUseFont;
    if (!globalCode::gBackgroundImage.isEmpty()) {
        entries.chosenFile = globalCode::gBackgroundImage;
        entries.imageText = QFileInfo(globalCode::gBackgroundImage).fileName();
    }
    entries.account = mailMethods::gAccount;
    return entries;
}

bool applyMapSettings(const MapSettingsEntries &entries, TypeListsEditor &types)
{
    using namespace globalCode;
    DocumentView &view = mainWnd();
    const bool centimetres = localization::isCentimetres(localization::mapUnitOfChoice(entries.unitText));

    // A number field applies the number it shows: one that would read as another number changes nothing,
    // and the dialog stays open with its entries.
    for (const QString &text : {entries.widthText, entries.heightText, entries.gridText}) {
        if (!readsAsShown(text)) {
            ui().messageBox(localization::fillPlaceholders(localization::kDialogMsg53(), {{u'X', text}}));
            return false;
        }
    }

    // The page.
    gCanChangePageSize = false;
    gDesiredPageWidth = std::max(fieldPoints(entries.widthText, centimetres), 420.0);
    gDesiredPageHeight = std::max(fieldPoints(entries.heightText, centimetres), 470.0);
    const bool shrinks = gDesiredPageWidth < gCurPageWidth || gDesiredPageHeight < gCurPageHeight;
    if (shrinks) {
        gResizeWarningResult.clear();
        ui().showResizeWarningWnd();
    } else {
        gCanChangePageSize = true;
    }

    // A page beyond the largest one, or one memory cannot hold, changes nothing; the picture held before
    // stays until a new one exists.
    const QSize size = pagePictureSize(gDesiredPageWidth, gDesiredPageHeight);
    if (size.isEmpty() || !view.makePagePicture(size)) {
        ui().messageBox(localization::kDialogMsg01());
        ui().closeNewDocumentWnd();
        gCanChangePageSize = false;
        view.offScreenDraw();
        return false;
    }

    // The panel's edits reach the selected item before the items move or go and the panel is filled
    // again; an OK that applies nothing writes nothing back.
    const bool applies = !shrinks || gResizeWarningResult == u"move" || gResizeWarningResult == u"delete";
    if (applies)
        view.saveProperties();

    if (shrinks) {
        if (gResizeWarningResult == u"move")
            resizeMoveItem();
        else if (gResizeWarningResult == u"delete")
            resizeDeleteItem();
        else
            currentPagePicture(view);
    }
    if (!gCanChangePageSize)
        return false;

    // The layout settings.
    const QString kind = defaultItemOfChoice(entries.kindText);
    if (!kind.isEmpty())
        gDefaultItem = kind;
    gUseFont = entries.fontText;
    ggUnit = localization::mapUnitOfChoice(entries.unitText);
    gGridSize = std::max(fieldPoints(entries.gridText, centimetres), kMinimumGrid);
    gBackgroundImage = entries.imageText.isEmpty() ? QString() : entries.chosenFile;
    gCurPageWidth = gDesiredPageWidth;
    gCurPageHeight = gDesiredPageHeight;
    mapIndex().invalidate();
    setGridValues();
    view.setItemSize();
    ui().closeNewDocumentWnd();
    gInitialize = false;
    gCanChangePageSize = false;
    gDocumentChanged = true;
    view.offScreenDraw();

    applyMailAccount(entries, view);

    // The type lists, with the rows on screen included.
    types.saveCurList();
    applyTypeList(types.list(TypeKind::networks), gNetworkTypes, DocumentView::TypePopup::network, view);
    applyTypeList(types.list(TypeKind::workstations), gWorkstationTypes, DocumentView::TypePopup::workstation,
                  view);
    applyTypeList(types.list(TypeKind::displays), gDisplayTypes, DocumentView::TypePopup::display, view);

    clearLoadedFlags();
    gSelectingItem = true;
    view.updateProperties();
    gSelectingItem = false;
    view.offScreenDraw();
    gDocumentChanged = true;
    return true;
}

bool chooseBackground(QString &file, QString &shownName,
                      const std::function<QSize(const QString &, QString &reason)> &pictureSize,
                      qint64 maxPixels)
{
    const QString chosen = globalCode::ui().chooseOpenFile(imageTypes::All());
    if (chosen.isEmpty())
        return false;
    QString reason;
    const QSize size = pictureSize(chosen, reason);
    if (size.isEmpty()) {
        globalCode::ui().messageBox(localization::kDialogMsg11(), vantor::fileFailure(chosen, reason));
        return false;
    }
    const qint64 pixels = qint64(size.width()) * size.height();
    if (pixels > maxPixels) {
        const QLocale numbers(QLocale::English);
        globalCode::ui().messageBox(localization::fillPlaceholders(
            localization::kDialogMsg46(),
            {{u'X', numbers.toString(pixels)}, {u'Y', numbers.toString(maxPixels)}}));
        return false;
    }
    file = chosen;
    shownName = QFileInfo(chosen).fileName();
    return true;
}

} // namespace mapSettings
