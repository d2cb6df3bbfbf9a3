/*
 * Carries out the shell's menu commands. Each returns true only when the item's own action must
 * not run.
 */
#include "app/ui/appcommands.h"

#include "app/maker.h"
#include "app/ui/aboutboxwnd.h"
#include "app/ui/preferenceswnd.h"
#include "document/uiservices.h"
#include "widgets/singlewindow.h"

#include <QLabel>
#include <QPushButton>

namespace appCommands
{

bool AppleAboutVantor_Action()
{
    aboutBoxWnd *box = aboutBoxWnd::instance();
    // Turns the one shared window into the about box by hiding the progress line and showing OK.
    box->progressFld()->hide();
    box->okBtn()->show();
    return false;
}

bool FileQuit_Action()
{
    return false;
}

bool HelpVantorHomepage_Action()
{
    globalCode::ui().openWebPage(maker::softwarePage());
    return false;
}

bool HelpPreferences_Action()
{
    bringToFront(preferencesWnd::instance());
    return true;
}

} // namespace appCommands
