/*
 * Each menu window adds itself to the shared menu bar, and is taken off it when destroyed.
 */
#include "app/ui/menuclient.h"

#include "app/ui/menu.h"

MenuClient::~MenuClient()
{
    unregisterMenuClient();
}

void MenuClient::registerMenuClient()
{
    Menu::instance()->addClient(this);
}

void MenuClient::unregisterMenuClient()
{
    if (Menu::exists())
        Menu::instance()->removeClient(this);
}
