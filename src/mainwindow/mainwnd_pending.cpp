// The handlers and methods that the window declares for the subsystems that work on it and that are not
// built yet. Each does nothing (a handler with a result answers "not handled", a lookup "nothing found")
// until its subsystem takes it into a file of its own.

#include "mainwindow/mainwnd.h"

#include <QImage>


// Printing.

void mainWnd::printSoftwareList() {}
void mainWnd::printStatisticsList() {}

