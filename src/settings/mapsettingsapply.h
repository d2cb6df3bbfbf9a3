#pragma once

#include "mailbox/mailmethods.h"

#include <QSize>
#include <QString>
#include <functional>

// What the map settings dialog's OK writes into the open map, in one fixed order: the page (with the
// page-shrink warning), the default item kind, the font, the unit and grid, the background picture, the
// mail account and the three type lists; then the panel and the map are shown again.
namespace mapSettings
{

class TypeListsEditor;

// The dialog's entries as OK reads them: texts as typed or shown, the picture file chosen.
struct MapSettingsEntries {
    QString widthText;
    QString heightText;
    QString kindText; // the default item kind popup's text
    QString fontText;
    QString unitText; // the unit popup's text: kUnitCM for centimetres, anything else inches
    QString gridText;
    QString imageText;  // the picture field: empty removes the background picture
    QString chosenFile; // the picture file the dialog holds, empty for none
    mailMethods::MailAccount account;
};

// The entries of the open map as the dialog shows them when it opens: sizes in the map's unit, the
// background picture's file and name, the stored mail account. Type lists are the editor's.
MapSettingsEntries openedEntries();

// A grid below one whole point is raised to it: the grid lines and snap positions step by whole points.
constexpr double kMinimumGrid = 1;

// OK. Returns true when the settings were applied and the dialog closes; false when it stays open with
// its entries: the page picture could not be made, or the warning was cancelled.
bool applyMapSettings(const MapSettingsEntries &entries, TypeListsEditor &types);

// The image button: asks for a picture file. A cancelled chooser keeps the file chosen before. So does a
// file that holds no picture to read (pictureSize gives an empty size for it, and the reason) and a picture
// of more than maxPixels pixels, which the map drawing would never draw: each is reported, the latter with
// the limit. On a new file, file and shownName take it.
bool chooseBackground(QString &file, QString &shownName,
                      const std::function<QSize(const QString &, QString &reason)> &pictureSize,
                      qint64 maxPixels);

} // namespace mapSettings
