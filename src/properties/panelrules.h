#pragma once

#include "document/globalcode.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct softwareTemplate;

// The rules of the properties panel that need no window: which kinds have which pages and fields, how a
// record's texts look in the panel's controls and back, where an item's icon stands in the library, the
// link target of a link item and the software page's rows.
namespace panelRules
{

// The selected item; null when the selection names no item (no map is open).
ItemRef selectedItem();

// The pages of the panel, numbered as the page panel counts them.
enum class Page { properties = 0, software = 1, devices = 2, network = 3 };

// The five item kinds; none for a kind text that is none of their keys.
enum class Kind { workstation, networkDevice, printer, other, link, none };

// The key an item of the kind stores: "workstation", "network device", "printer", "other", "link".
QString kindKey(Kind kind);
// The kind an item's itemType names, without regard to case.
Kind kindOf(const QString &itemType);
// The kind's one display name, the interface text its row of the kind popup shows; empty for none.
QString kindName(Kind kind);
// The kind a row of the kind popup names by its interface text, without regard to case.
Kind kindOfPopupText(const QString &text);
// The kind popup's row of a kind: 0 to 3, 5 for link (row 4 is the separator); -1 for none.
int kindRow(Kind kind);
// The kind's list of library icons; null for none.
QList<IconRef> *iconsOf(Kind kind);

// Which of the software, devices and network page buttons a kind enables (the properties button always
// is); none for a kind that is none of the five, whose buttons stay as they were.
struct PageButtons {
    bool software = false;
    bool devices = false;
    bool network = false;
    bool operator==(const PageButtons &) const = default;
};
std::optional<PageButtons> pageButtonsOf(Kind kind);

// Whether an item of the kind lacks the page, so that the properties page is shown in its place.
bool kindLacksPage(Kind kind, Page page);

// The field layout of the properties and network pages: the workstation's full record, the short record
// of printers, network devices and other items, and the link item's (also any kind of none of the keys).
enum class Layout { workstation, device, link };
Layout layoutOf(Kind kind);

// The notes as the notes area shows them: each line-break marker a line end.
QString notesForField(const QString &stored);
// The notes as the record stores them: each line end (CR, LF or CR LF) a line-break marker, and in the
// form the map file gives back (vantor::asKeptOnLines): a TAB becomes a blank.
QString notesForRecord(const QString &shown);
// Text the user types, pastes or drops into the notes area, as the area is to show it: in the form the
// record keeps (vantor::asKeptOnLines), so that a save and a reopen show it unchanged. Line ends, in any
// form, pass as they are; the area makes them its own.
QString notesEntering(const QString &text);

// The rows of the devices list for a record's devices text, and the text of a list's rows.
QStringList deviceRows(const QString &devices);
QString devicesText(const QStringList &rows);

// Where an icon name stands in a kind's icon list: position from 1 (the first icon of that name, without
// regard to case), 0 when the list has none of that name; count is the list's length.
struct IconPosition {
    int position = 0;
    int count = 0;
};
IconPosition findIcon(const QList<IconRef> &icons, const QString &name);
// "X of Y" with the position and the count.
QString iconPositionText(int position, int count);

// The map file a link item's stored link names, resolved against the application's folder; empty when it
// cannot be resolved: its folder does not exist, or something other than a file stands in its place.
// The file itself need not exist.
QString linkTarget(const QString &itemLink);

// The software page: a folder row for every use of a register entry by the item (itemID), in the order
// of the item's software (softwareRegister::itemSoftware), which its printed sheet lists too.
QString softwareFolderText(const softwareTemplate &entry);
QStringList softwareRows(const QList<SoftwareRef> &entries, int itemID);
// The row inside an expanded folder row: five blanks and the serial number of the first entry of
// that folder text that the item may use ("?" for an empty serial number); none when no entry matches.
std::optional<QString> serialRow(const QList<SoftwareRef> &entries, const QString &folderText, int itemID);

} // namespace panelRules
