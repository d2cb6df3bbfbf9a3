/*
 * Holds the installed shell pointer; shell() falls back to a NoShell whose calls do nothing, so
 * callers never check for null.
 */
#include "app/appshell.h"

namespace
{

class NoShell final : public AppShell
{
  public:
    void showStartWindow() override {}
    void closeStartWindow() override {}
    void quit() override {}
};

AppShell *installed = nullptr;

} // namespace

namespace globalCode
{

AppShell &shell()
{
    static NoShell none;
    return installed ? *installed : none;
}

void setAppShell(AppShell *shell)
{
    installed = shell;
}

} // namespace globalCode
