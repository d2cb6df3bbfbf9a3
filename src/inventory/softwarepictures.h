#pragma once

#include "inventory/softwarecard.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>

// The pictures of the Software tab: the licence badge of a register row and the information card.
namespace softwarePictures
{

// A 12 by 12 badge: a filled circle showing the seat count, or "..." for an unlimited licence (0).
QImage licenseBadge(int count);

// The card's text, 9 pixels high, plain or bold, in the application's font.
QFont cardFont(bool bold);

// How wide drawCard draws a text on picture: the measure that places the card's values.
softwareCard::TextWidth cardTextWidth(const QImage &picture);

// Draws the card's marks onto a transparent picture in one colour: texts opaque, lines half-tone, so the
// card shows the colour in the shape of its texts over whatever lies beneath it.
void drawCard(QImage &picture, const QList<CardMark> &marks, const QColor &colour);

} // namespace softwarePictures
