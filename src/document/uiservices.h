#pragma once

#include <QString>

// Everything modal or outside the program that the core needs from the desktop: message boxes and the
// beep. The window layer implements it with real dialogs; tests script it and
// record what was asked. Nothing here may block a headless test.
class UiServices
{
public:
    virtual ~UiServices() = default;

    virtual void beep() = 0;
    virtual void messageBox(const QString &message) = 0;
    // Closes the new-map dialog when it is open.
    virtual void closeNewDocumentWnd() = 0;
};

namespace globalCode {
// The installed services; a set that only reports to the log when none is installed.
UiServices &ui();
void setUiServices(UiServices *services);
} // namespace globalCode
