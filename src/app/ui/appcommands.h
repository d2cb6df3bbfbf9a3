#pragma once

// The application shell's commands of the menu bar. The main window binds them to their items; each
// returns whether it has handled the command (false lets the item's own action run: for Quit, quitting).
namespace appCommands
{

// Shows the loading window as the about box: no progress line, an OK button.
bool AppleAboutVantor_Action();
// Nothing of its own: the quit item then quits the application.
bool FileQuit_Action();
// Opens the maker's software page in the web browser.
bool HelpVantorHomepage_Action();
// Shows the preferences window, bringing an open one to the front.
bool HelpPreferences_Action();

} // namespace appCommands
