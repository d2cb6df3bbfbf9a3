#pragma once

#include <QString>

// The smaller page's items: what the page-shrink warning's choice does to the items outside the page
// asked for (gDesiredPageWidth by gDesiredPageHeight). Both routines run while the page is still the old
// one, select the root item and redraw; neither changes the page or the changed flag.
namespace globalCode
{

// An item lies outside the page asked for when its left edge plus 50 points passes the page width, or its
// top edge plus 50 points the page height (strictly).
bool outsideDesiredPage(int itemXLoc, int itemYLoc);

// The warning's buttons: keeps the choice ("cancel", "move" or "delete") for the settings' OK, and marks
// the document changed for Move and Delete.
void chooseResizeWarning(const QString &choice);

// Moves every item, the root item included, that passes an edge back to 50 points inside it, on that
// axis only.
void resizeMoveItem();

// Deletes every item but the root item that lies outside, with the connections that lead to it.
void resizeDeleteItem();

} // namespace globalCode
