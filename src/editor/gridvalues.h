#pragma once

namespace globalCode
{

// Rebuilds the grid positions a dragged item snaps to (gGridPosH, gGridPosV): the multiples of the grid
// size in whole points, up to and including the first that reaches the page's width or height. A grid
// below one whole point gives no positions, and so no grid snapping.
void setGridValues();

} // namespace globalCode
