#pragma once

#include <QString>

// Making a new, empty map in place of the open one.
namespace globalCode
{

// Where the new map is asked for: the start window, or File > New's dialog. The dialog's map keeps the
// replaced map's default item kind; the start window's takes the application's.
enum class NewMapOrigin { startWindow, newMapDialog };

// The page size asked for, in points: the texts read as numbers in the default unit of new maps (cm
// when it is "cm" in any case, inches otherwise), at least 420 by 470.
double desiredPageWidth(const QString &text);
double desiredPageHeight(const QString &text);

// What the start window and File > New's dialog offer for the new page, in the unit desiredPageWidth
// reads: the two captions naming that unit ("Map Width (inches)") and the number both fields start with.
struct NewPageFields {
    QString widthLabel;
    QString heightLabel;
    QString number;
};
NewPageFields newPageFields();

// Makes a new map of the page size typed into widthText and heightText: a fresh main window fitted to
// the page, the switches and defaults of a new map, the application-wide type entries only, an empty
// software register, no help requests and no mail account (fetching off, every field empty), and one root
// item, selected and drawn, with no document file. The page picture is made first: when the page is too
// large for it, the user is told and nothing of the open map changes. A mail dialogue that runs is stopped
// before the open map goes. True when the map was made.
bool makeNewMap(const QString &widthText, const QString &heightText, NewMapOrigin origin);

} // namespace globalCode
