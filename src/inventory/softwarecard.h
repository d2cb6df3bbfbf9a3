#pragma once

#include "document/globalcode.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// One mark of the software information card: a text with its left end and baseline, or a line. Texts
// are drawn opaque, lines half-tone. A text's room runs to the card's right edge; a text with a wrap width
// wraps there and runs downwards, its lines' ink above its room's bottom.
struct CardMark {
    enum class Kind { text, line };
    Kind kind = Kind::text;
    QString text;
    int x = 0;
    int y = 0;
    int x2 = 0; // lines: the other end
    int y2 = 0;
    bool bold = false;
    int wrapWidth = 0;  // 0: one line
    int roomBottom = 0; // wrapped texts: the row below the room; 0: the card's bottom
};

// What the information card shows for the register list's selected row: its labels, the row's values and
// one block for every older version of the row's entry (its upgrade path).
namespace softwareCard
{

// One text per older version of the entry whose key is rowKey: version, TAB, serial number, TAB,
// licences; in ascending text order.
QStringList upgradePathTexts(const QList<SoftwareRef> &entries, const QString &rowKey);

// How wide a text is drawn on the card, plain or bold, in pixels.
using TextWidth = std::function<double(const QString &text, bool bold)>;

// The card's marks, in drawing order, for a card width wide. selectedRow: the selected row's cells, or
// null when no row is selected. A value on its label's line begins a blank's width after the label as
// textWidth measures it, or further right where the layout puts it; a licence count that does not fit
// beside its label stands on the line below.
QList<CardMark> marks(const QList<SoftwareRef> &entries, const QStringList *selectedRow, int width,
                      const TextWidth &textWidth);

} // namespace softwareCard
