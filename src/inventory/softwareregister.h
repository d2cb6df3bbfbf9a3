#pragma once

#include "document/globalcode.h"
#include "document/softwaretemplate.h"

#include <QString>
#include <QStringList>
#include <QStringView>

class RegisterIndex;

// The software register's rules for entries, licences, seat seatSlots and upgrade chains.
//
// Licences: 0 is an unlimited (site) licence with no assignment, 1 a single licence whose user field is
// empty or one item's ID text (its itemID in decimal), n >= 2 n seats whose user field holds n seatSlots
// joined by the field separator, each empty or one ID text.
//
// Upgrades: a current entry has the upgrade field empty or "master"; an older version holds the entry
// key of the current entry that replaced it.
namespace softwareRegister
{

// The most seats an entry may be given, and the most seat rows one entry ever shows.
inline constexpr int kMaxSeats = 9999;

// The key that names an entry in another entry's upgrade field: title, version and serial number
// joined with nothing between them. Keys are compared without regard to case.
QString entryKey(const softwareTemplate &entry);

// The register lists an entry unless another entry has replaced it: its upgrade field is empty or
// "master".
bool isListed(const softwareTemplate &entry);

// Whether the entry is an older version replaced by the entry whose key is rowKey. Only an upgrade
// field that is neither empty nor "master" names a key, so an empty or "master" row key never takes
// current entries along.
bool isOlderVersionOf(const softwareTemplate &entry, QStringView rowKey);

// The text that records an item in a user field.
QString idText(int itemID);

// How often the item whose ID text is idText uses the entry: an entry that a later version replaced,
// never; an unlimited one, once, whatever its user field holds; a single licence (a count of 1 or less),
// once when its user field is the ID text; a seat entry, once for every seat that is the ID text. Texts
// compare character for character.
int usesOf(const softwareTemplate &entry, QStringView idText);

// The software of the item whose ID text is idText, as its Software page and its printed sheet list it:
// the register position of each entry it uses, once for every use, in register order. With an index made
// from these entries with its assignments, the entries are found through it, not by a pass over the
// register.
QList<int> itemSoftware(const QList<SoftwareRef> &entries, const QString &idText,
                        const RegisterIndex *index = nullptr);

// Slot k (counted from 1) of a seat entry's user field; empty past the last slot.
QString slot(const QString &user, int k);

// The user field of count seats that are all free: the separator count - 1 times.
QString emptySlots(int count);

// The user field cut or extended to count seatSlots: later seatSlots dropped, missing ones added empty at the
// end; count 0 gives the empty text, count 1 the first slot alone.
QString resizedSlots(const QString &user, int count);

// The licence count a count field's text stands for: its figure as a whole number, at least 1.
int licenceCount(QStringView text);

// Title trimming, the same for a stored title and for the title cell of a register row.
QString trimmedTitle(const QString &title);

} // namespace softwareRegister

namespace softwareRegister
{

// The entry a register row (its cells) shows: cell 0 without outer blanks, cell 1 and cell 2 equal to
// the title, version and serial number of the first such entry in register order. The register's count
// when none matches; a seat row never does.
int findSelectedSoftwareItem(const QList<SoftwareRef> &entries, const QStringList &rowCells);

} // namespace softwareRegister
