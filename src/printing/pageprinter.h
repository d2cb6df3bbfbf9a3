#pragma once

#include <QString>
#include <functional>

class QPagedPaintDevice;

// One page printed on the printer the user chooses in the print dialog. The drawing layer cannot make a
// printer; the window layer installs the step that shows the dialog and hands over the printer, as core
// reaches the main window through its provider.
namespace printing
{

// Draws one page onto the device it is given.
using PageDrawing = std::function<void(QPagedPaintDevice &)>;

// Shows the print dialog set up from pageSetup (a page setup text; empty for the dialog's defaults) and,
// when the user confirms, calls draw with the chosen printer; true when the page was drawn.
using PagePrinter = bool (*)(const QString &pageSetup, const PageDrawing &draw);

// Null removes the step: printing then draws nothing.
void setPagePrinter(PagePrinter printer);

// Prints through the installed step; false when none is installed or the user cancelled.
bool printPage(const QString &pageSetup, const PageDrawing &draw);

} // namespace printing
