#include "document/typelists.h"

#include "document/documentview.h"
#include "document/globalcode.h"
#include "document/mapreader.h"
#include "document/typeentry.h"

namespace globalCode
{

QStringList typeNames(const QStringList &list)
{
    QStringList names;
    for (const QString &entry : list)
        names.append(vantor::typeEntryField(entry, vantor::typeName));
    return names;
}

void reloadItemPops()
{
    DocumentView &view = mainWnd();
    view.fillTypePopup(DocumentView::TypePopup::network, typeNames(gNetworkTypes), false);
    view.fillTypePopup(DocumentView::TypePopup::workstation, typeNames(gWorkstationTypes), false);
    view.fillTypePopup(DocumentView::TypePopup::display, typeNames(gDisplayTypes), false);
}

void dropOwnTypeEntries()
{
    // Merging no entries of a map drops the open map's own and orders the rest as every list is ordered.
    gNetworkTypes = MapReader::mergeTypeList(gNetworkTypes, QString(), true);
    gWorkstationTypes = MapReader::mergeTypeList(gWorkstationTypes, QString(), false);
    gDisplayTypes = MapReader::mergeTypeList(gDisplayTypes, QString(), false);
}

} // namespace globalCode
