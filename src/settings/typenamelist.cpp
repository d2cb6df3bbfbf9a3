/*
 * Maps each of the three list kinds to its title, prompts, in-use message, global type list, item
 * field and popup, and keeps the rows of the single-list editor. The rows are a sorted list of
 * names; rename writes the new name into the matching items at once, while the list itself reaches
 * the map only through done. rename and delete look at every item's field of the kind, compared
 * without regard to case. add, rename and delete leave no row selected, so the window must select
 * again before the next rename or delete.
 */
#include "settings/typenamelist.h"

#include "document/globalcode.h"
#include "document/loadedflags.h"
#include "document/textrules.h"
#include "settings/typelistseditor.h"
#include "strings/localization.h"

#include <algorithm>

namespace typeEditor
{

ListKind kindOfTitle(QStringView title)
{
    // Titles are compared without regard to case; a title that names neither the network nor the
    // display list gives workstation.
    if (vantor::sameText(title, localization::kWndTitle11()))
        return ListKind::network;
    if (vantor::sameText(title, localization::kWndTitle10()))
        return ListKind::display;
    return ListKind::workstation;
}

QString listTitle(ListKind kind)
{
    switch (kind) {
    case ListKind::network:
        return localization::kWndTitle11();
    case ListKind::display:
        return localization::kWndTitle10();
    // Workstation is the default arm here and in each switch below, matching the fallback of
    // kindOfTitle.
    default:
        return localization::kWndTitle05();
    }
}

QString addingTitle(ListKind kind)
{
    switch (kind) {
    case ListKind::network:
        return localization::kSupportWnd29();
    case ListKind::display:
        return localization::kSupportWnd30();
    default:
        return localization::kSupportWnd28();
    }
}

QString renamingTitle(ListKind kind)
{
    switch (kind) {
    case ListKind::network:
        return localization::kSupportWnd26();
    case ListKind::display:
        return localization::kSupportWnd27();
    default:
        return localization::kSupportWnd25();
    }
}

QString inUseMessage(ListKind kind)
{
    switch (kind) {
    case ListKind::network:
        return localization::kDialogMsg30();
    case ListKind::display:
        return localization::kDialogMsg31();
    default:
        return localization::kDialogMsg29();
    }
}

QStringList &typeList(ListKind kind)
{
    switch (kind) {
    case ListKind::network:
        return globalCode::gNetworkTypes;
    case ListKind::display:
        return globalCode::gDisplayTypes;
    default:
        return globalCode::gWorkstationTypes;
    }
}

QString &itemField(itemTemplate &item, ListKind kind)
{
    switch (kind) {
    case ListKind::network:
        return item.itemInterface;
    case ListKind::display:
        return item.displayModel;
    default:
        return item.workstationModel;
    }
}

DocumentView::TypePopup popupOf(ListKind kind)
{
    switch (kind) {
    case ListKind::network:
        return DocumentView::TypePopup::network;
    case ListKind::display:
        return DocumentView::TypePopup::display;
    default:
        return DocumentView::TypePopup::workstation;
    }
}

void TypeNameList::select(int row)
{
    selected_ = row >= 0 && row < rows_.size() ? row : -1;
}

void TypeNameList::sort()
{
    // Case-insensitive order, with the exact comparison as tie-break: "abc" comes before "Abd",
    // and "ABC" before "abc" because 'A' has the lower code.
    std::stable_sort(rows_.begin(), rows_.end(), [](const QString &a, const QString &b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
}

void TypeNameList::add(const QString &name)
{
    // An equal name is not refused; it gets a row of its own.
    rows_ << mapSettings::cleanTypeName(name);
    sort();
    // Sorting may have moved rows, so the old index could now name a different row.
    selected_ = -1;
}

void TypeNameList::rename(ListKind kind, const QString &name)
{
    if (selected_ < 0)
        return;
    // Copied, because the row is removed below.
    const QString old = rows_.at(selected_);
    const QString renamed = mapSettings::cleanTypeName(name);
    // Every item whose field equals the old name without regard to case takes the cleaned new
    // name, so the items change before Done and even if Done is never pressed.
    for (const ItemRef &item : std::as_const(globalCode::items)) {
        QString &field = itemField(*item, kind);
        if (vantor::sameText(field, old))
            field = renamed;
    }
    // Removed and appended rather than changed in place, so that sort puts the new name where it
    // belongs.
    rows_.removeAt(selected_);
    rows_ << renamed;
    sort();
    selected_ = -1;
}

bool TypeNameList::deleteSelected(ListKind kind)
{
    if (selected_ < 0)
        return false;
    const QString name = rows_.at(selected_);
    // An item holding "Hub" counts as using "hub", since the names are compared without regard to
    // case.
    const bool inUse =
        std::any_of(globalCode::items.cbegin(), globalCode::items.cend(),
                    [&](const ItemRef &item) { return vantor::sameText(itemField(*item, kind), name); });
    if (inUse) {
        // The shared dialog is reset first, so no field from an earlier message is left over.
        globalCode::gMsgDialog = MsgDialog();
        globalCode::gMsgDialog.icon = MsgDialog::Icon::caution;
        globalCode::gMsgDialog.actionCaption = localization::kButtonDelete();
        globalCode::gMsgDialog.cancelVisible = true;
        globalCode::gMsgDialog.message = inUseMessage(kind);
        globalCode::gMsgDialog.explanation = localization::kDialogMsg32();
        // Any answer but the action button keeps the row and the selection.
        if (globalCode::showMsgDialog() != MsgDialogButton::action)
            return false;
        // Only a confirmed delete of a name in use marks the document changed here; the items keep
        // the name.
        globalCode::gDocumentChanged = true;
    }
    rows_.removeAt(selected_);
    selected_ = -1;
    return true;
}

void TypeNameList::done(ListKind kind)
{
    DocumentView &view = globalCode::mainWnd();
    // What was typed, and the rows chosen in the popups about to be refilled, reach the item first.
    view.saveProperties();
    // The flag stays raised through the popup refill and the panel update, and is lowered only
    // after updateProperties.
    globalCode::gSelectingItem = true;
    // With no rows the map's list and popup stay as they were, so Done after deleting every name
    // keeps the old names; the document is still marked changed.
    if (!rows_.isEmpty()) {
        typeList(kind) = rows_;
        view.fillTypePopup(popupOf(kind), rows_, false);
    }
    globalCode::gDocumentChanged = true;
    globalCode::clearLoadedFlags();
    view.updateProperties();
    globalCode::gSelectingItem = false;
}

} // namespace typeEditor
