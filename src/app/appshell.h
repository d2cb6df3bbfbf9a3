#pragma once

// What the core asks of the application around the map: the start window and the end of the run. The
// window layer implements it; tests record the calls.
class AppShell
{
  public:
    virtual ~AppShell() = default;

    // Shows the start window, making it when none is open, and brings it to the front.
    virtual void showStartWindow() = 0;
    // Closes the start window when it is open.
    virtual void closeStartWindow() = 0;
    // Ends the event loop and so the application; the windows are closed without their close handling.
    virtual void quit() = 0;
};

namespace globalCode
{
// The installed shell; one that does nothing when none is installed.
AppShell &shell();
void setAppShell(AppShell *shell);
} // namespace globalCode
