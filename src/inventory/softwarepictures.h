#pragma once

#include "inventory/softwarecard.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

// The pictures of the Software tab: the licence badge of a register row and the information card.
namespace softwarePictures
{

// A 12 by 12 badge: a filled circle showing the seat count, or "..." for an unlimited licence (0).
QImage licenseBadge(int count);

// A transparent picture for the card, of that many points held at ratio pixels a point (that of the screen
// the card is shown on; at least one, at most 16), so that a dense screen shows the card sharp: the card is
// drawn in points.
QImage cardPicture(QSize points, qreal ratio);

// The card's text, 9 pixels high, plain or bold, in the application's font.
QFont cardFont(bool bold);

// How wide drawCard draws a text on picture: the measure that places the card's values.
softwareCard::TextWidth cardTextWidth(const QImage &picture);

// A text of the card that shows cut: where it shows, and the whole of it.
struct CardTip {
    QRect area;
    QString text;
};

// The card's marks as they fit picture, every text on one line: a text wider than its room ends in an
// ellipsis; a wrapped text is broken into the lines of its wrap width (a word wider than a line where it
// must be), as many as its room holds, the last of them ending in an ellipsis when more would follow.
// Every text cut has its tip.
struct FittedCard {
    QList<CardMark> marks;
    QList<CardTip> tips;
};
FittedCard fitCard(const QList<CardMark> &marks, const QImage &picture);

// Draws the card's marks, as fitCard fits them, onto a transparent picture in one colour, in points at the
// picture's pixel ratio: texts opaque, lines half-tone and a point wide, so the card shows the colour in the
// shape of its texts over whatever lies beneath it. Returns the tips of the texts cut.
QList<CardTip> drawCard(QImage &picture, const QList<CardMark> &marks, const QColor &colour);

} // namespace softwarePictures
