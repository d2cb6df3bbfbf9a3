#pragma once

#include "document/globalcode.h"

#include <QString>
#include <QStringList>

// The commands that change the software register: the software item dialog's commit in its three modes,
// the assignment of a licence from the "Assigned To" popup, and the deletion of an entry with its older
// versions. Each takes the register (and the items where it needs them) and the cells of the register
// list's selected row, and says what the window must do next; none touches a window or the document's
// changed flag.
namespace registerCommands
{

// The dialog's mode, told by its window title (the interface texts for Edit and Upgrade; anything else
// adds).
enum class Mode { add, edit, upgrade };
Mode modeOfTitle(const QString &windowTitle);

// What the dialog holds when OK is pressed.
struct DialogFields {
    QString title;
    QString version;
    QString serialnumber;
    bool unlimited = false;
    QString count;
    QString manufacturer;
    QString supportNum;
    QString supportURL;
    QString notes;
};

enum class CommitResult {
    committed,     // the register changed: rebuild the list, clear its selection, close, mark changed
    countTooLarge, // more seats than an entry may have: beep, and the dialog stays open
    noEntry,       // Edit or Upgrade found no entry for the row: nothing changed; the dialog closes
};

// The commit of OK. selectedRow: the cells of the list's selected row (Edit and Upgrade only).
CommitResult commit(QList<SoftwareRef> &entries, Mode mode, const DialogFields &fields,
                    const QStringList &selectedRow);

struct Assignment {
    enum class Outcome {
        notFound,  // no entry for the row: show the message; nothing changed
        unchanged, // the row names a seat the entry does not have: nothing changed
        single,    // a single licence was (re)assigned: show the entry's row anew, mark changed
        seat,      // a seat was (re)assigned: put assignedTo into the row's cell 3, mark changed
    };
    Outcome outcome = Outcome::unchanged;
    QString assignedTo;
    int entry = -1; // the register position of the entry assigned (single and seat)
};

// The message shown when the selected row names no entry.
QString notFoundMessage();

// The user's choice of chosenTitle in the "Assigned To" popup for the row; noOne is the popup's "no one"
// text, which clears the assignment.
Assignment assign(QList<SoftwareRef> &entries, const QList<ItemRef> &items, const QStringList &selectedRow,
                  const QString &chosenTitle, const QString &noOne);

// Removes the entry of the row and every older version of it; false (nothing removed) when the row
// names no entry.
bool deleteEntry(QList<SoftwareRef> &entries, const QStringList &selectedRow);

} // namespace registerCommands
