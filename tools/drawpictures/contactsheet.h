#pragma once

class QImage;
class QString;

// A sheet for looking at the artwork: every picture as the program loads it, enlarged, on white and on the
// map's grey; the library icons as the loader makes them; and a piece of map with a selected item.
namespace contactSheet
{

QImage draw(const QString &resourcesFolder);

} // namespace contactSheet
