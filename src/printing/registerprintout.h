#pragma once

#include "printing/pagerange.h"

#include <QList>
#include <QString>
#include <QStringList>

class PrintSurface;

namespace printing
{

// The software register on paper: a bold heading with its rule at the top of every page, then one line
// per row with its title, version, serial number and assigned item, each column cut off where the next
// begins; a page ends after the line whose next baseline reaches the surface's height. Pages outside
// range are laid out without drawing.
//
// rows holds each line's cells 0 to 4 (title, version, serial number, assigned item, upgrade marker);
// a title is printed without its outer blanks unless the marker names a newer version. Every text is in
// fontName at 9 points. False when the output refused a page.
bool printRegisterPages(PrintSurface &surface, const QList<QStringList> &rows, const PageRange &range,
                        const QString &fontName);

} // namespace printing
