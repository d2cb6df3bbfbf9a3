/*
 * Flips the map's global view flags for the blink timer and the Map menu; only the blink tick and
 * the grid switch redraw the map at once.
 */
#include "render/mapswitches.h"

#include "document/globalcode.h"
#include "render/mapdrawing.h"

namespace globalCode
{

void blinkMessageMarks(int windowLeft, bool layoutTabShown, bool drawingConnection)
{
    if (windowLeft == kParkedWindowLeft || !layoutTabShown)
        return;
    gMessagesOn = !gMessagesOn;
    if (!drawingConnection)
        offScreenDraw();
}

bool switchGrid(bool checked)
{
    // The check mark is read before the command, so an unchecked item turns the grid on.
    gDrawGrid = !checked;
    offScreenDraw();
    return gDrawGrid;
}

void switchViewLinks()
{
    gViewLinks = !gViewLinks;
}

void switchViewDropNumbers()
{
    gViewDrops = !gViewDrops;
}

void switchViewBackgroundImage()
{
    gViewBackgroundImage = !gViewBackgroundImage;
}

} // namespace globalCode
