/*
 * Translates an item's kind between its stored key, its popup text, its popup row, its icon list,
 * the pages it has and its field layout. It also converts notes and device texts between the
 * record's form and the controls' form, finds an icon by name, resolves a link item's target and
 * builds the software page's rows from the register. The lookups by text try each kind in kKinds
 * and compare without regard to case, so kindOf and kindOfPopupText rely on kindKey and kindName
 * giving a text for each listed kind.
 */
#include "properties/panelrules.h"

#include "document/protectedline.h"
#include "document/savedreference.h"
#include "document/softwaretemplate.h"
#include "document/textrules.h"
#include "document/typeentry.h"
#include "inventory/softwareregister.h"
#include "strings/localization.h"
#include "strings/placeholders.h"

#include <QDir>
#include <QFileInfo>

namespace panelRules
{

namespace
{

// The kinds that the text lookups try, in this order; a text matching none of them yields
// Kind::none.
constexpr Kind kKinds[] = {Kind::workstation, Kind::networkDevice, Kind::printer, Kind::other, Kind::link};

const QString kSerialIndent = QStringLiteral("     ");

} // namespace

ItemRef selectedItem()
{
    // value gives a default, null ref when gHilitedItem names no entry of items.
    return globalCode::items.value(globalCode::gHilitedItem);
}

QString kindKey(Kind kind)
{
    switch (kind) {
    case Kind::workstation:
        return QStringLiteral("workstation");
    case Kind::networkDevice:
        return QStringLiteral("network device");
    case Kind::printer:
        return QStringLiteral("printer");
    case Kind::other:
        return QStringLiteral("other");
    case Kind::link:
        return QStringLiteral("link");
    case Kind::none:
        break;
    }
    return QString();
}

Kind kindOf(const QString &itemType)
{
    // The first kind whose key matches wins, so "Printer" and "printer" both give Kind::printer.
    for (Kind kind : kKinds)
        if (vantor::sameText(itemType, kindKey(kind)))
            return kind;
    return Kind::none;
}

QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::workstation:
        return localization::kMainLayoutPop01();
    case Kind::networkDevice:
        return localization::kMainLayoutPop02();
    case Kind::printer:
        return localization::kMainLayoutPop03();
    case Kind::other:
        return localization::kMainLayoutPop04();
    case Kind::link:
        return localization::kMainLayoutPop05();
    case Kind::none:
        break;
    }
    return QString();
}

Kind kindOfPopupText(const QString &text)
{
    for (Kind kind : kKinds)
        if (vantor::sameText(text, kindName(kind)))
            return kind;
    return Kind::none;
}

int kindRow(Kind kind)
{
    switch (kind) {
    case Kind::workstation:
        return 0;
    case Kind::networkDevice:
        return 1;
    case Kind::printer:
        return 2;
    case Kind::other:
        return 3;
    case Kind::link:
        return 5;
    case Kind::none:
        break;
    }
    return -1;
}

// The pointer leads into the shared library lists, so a caller that changes the list changes the
// library itself.
QList<IconRef> *iconsOf(Kind kind)
{
    switch (kind) {
    case Kind::workstation:
        return &globalCode::itemIconsWorkstation;
    case Kind::networkDevice:
        return &globalCode::itemIconsNetwork;
    case Kind::printer:
        return &globalCode::itemIconsPrinter;
    case Kind::other:
        return &globalCode::itemIconsOther;
    case Kind::link:
        return &globalCode::itemIconsLink;
    case Kind::none:
        break;
    }
    return nullptr;
}

std::optional<PageButtons> pageButtonsOf(Kind kind)
{
    switch (kind) {
    case Kind::workstation:
    case Kind::other:
        // The three flags are software, devices and network: workstation and other items get every
        // page button.
        return PageButtons{true, true, true};
    case Kind::networkDevice:
    case Kind::printer:
        // Network devices and printers get only the network page.
        return PageButtons{false, false, true};
    case Kind::link:
        return PageButtons{false, false, false};
    case Kind::none:
        break;
    }
    return std::nullopt;
}

bool kindLacksPage(Kind kind, Page page)
{
    const std::optional<PageButtons> buttons = pageButtonsOf(kind);
    // A kind outside the five lacks no page, so the page asked for stays shown.
    if (!buttons)
        return false;
    switch (page) {
    // Every kind has the properties page.
    case Page::properties:
        return false;
    case Page::software:
        return !buttons->software;
    case Page::devices:
        return !buttons->devices;
    case Page::network:
        return !buttons->network;
    }
    return false;
}

Layout layoutOf(Kind kind)
{
    switch (kind) {
    case Kind::workstation:
        return Layout::workstation;
    case Kind::networkDevice:
    case Kind::printer:
    case Kind::other:
        return Layout::device;
    case Kind::link:
    case Kind::none:
        break;
    }
    // Link and none both leave the switch and get the link layout.
    return Layout::link;
}

QString notesForField(const QString &stored)
{
    QString shown = stored;
    // replace works on the copy and returns it, so stored is left as it was.
    return shown.replace(vantor::kLineBreakMarker, QStringLiteral("\n"));
}

QString notesForRecord(const QString &shown)
{
    QString stored = shown;
    // CR LF is turned first so that it becomes one line end: "a\r\nb" gives "a\nb" and then one
    // marker, where turning lone CRs first would give two.
    stored.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    stored.replace(u'\r', u'\n');
    stored.replace(QStringLiteral("\n"), vantor::kLineBreakMarker);
    // As the map file gives the notes back: a TAB pasted in would come back from it as a line end.
    return vantor::asKeptOnLines(std::move(stored));
}

QString notesEntering(const QString &text)
{
    return vantor::asKeptOnLines(text);
}

QStringList deviceRows(const QString &devices)
{
    // An empty text gives no rows, where split would give one empty row; devicesText of no rows
    // then gives the empty text back.
    return devices.isEmpty() ? QStringList() : devices.split(u'\t');
}

QString devicesText(const QStringList &rows)
{
    return rows.join(u'\t');
}

IconPosition findIcon(const QList<IconRef> &icons, const QString &name)
{
    // Positions count from 1, so 0 stays as not found; null refs are passed over. Example: icons
    // [A, null, b] and name "B" give position 3 and count 3.
    IconPosition found{0, int(icons.size())};
    for (int p = 1; p <= found.count; ++p) {
        const IconRef &icon = icons[p - 1];
        if (icon && vantor::sameText(icon->iconName, name)) {
            found.position = p;
            break;
        }
    }
    return found;
}

QString iconPositionText(int position, int count)
{
    // Fills the X and Y placeholders of the template, for example with 2 and 7.
    return localization::fillPlaceholders(
        localization::kMainLayoutStatic26(),
        {{u'X', QString::number(position)}, {u'Y', QString::number(count)}});
}

QString linkTarget(const QString &itemLink)
{
    const QString path = vantor::resolveSavedReference(itemLink);
    // An empty resolved path means the link has no target.
    if (path.isEmpty())
        return QString();
    const QFileInfo file(path);
    // The folder must exist, while the file may not.
    if (!file.dir().exists())
        return QString();
    // A folder or anything else that is not a file standing at the path gives no target.
    if (file.exists() && !file.isFile())
        return QString();
    return path;
}

QString softwareFolderText(const softwareTemplate &entry)
{
    // An entry without a version shows "?" in its place.
    const QString version = entry.version.isEmpty() ? QStringLiteral("?") : entry.version;
    return entry.title + QStringLiteral(" (") + localization::kMainLayoutStatic29() + u' ' + version + u')';
}

QStringList softwareRows(const QList<SoftwareRef> &entries, int itemID)
{
    QStringList rows;
    // Each index that itemSoftware returns adds one row, in the order the indices come.
    for (int i : softwareRegister::itemSoftware(entries, softwareRegister::idText(itemID)))
        rows.append(softwareFolderText(*entries[i]));
    return rows;
}

std::optional<QString> serialRow(const QList<SoftwareRef> &entries, const QString &folderText, int itemID)
{
    const QString id = softwareRegister::idText(itemID);
    for (const SoftwareRef &entry : entries) {
        // Null entries, entries of another folder text and entries the item does not use are
        // passed over; the first remaining entry gives the row.
        if (!entry || softwareFolderText(*entry) != folderText || softwareRegister::usesOf(*entry, id) == 0)
            continue;
        return kSerialIndent + (entry->serialnumber.isEmpty() ? QStringLiteral("?") : entry->serialnumber);
    }
    return std::nullopt;
}

} // namespace panelRules
