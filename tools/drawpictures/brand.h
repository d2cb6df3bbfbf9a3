#pragma once

class QPainter;
class QRectF;

// The program's mark: network nodes joined in the shape of a V, with a hub at the point. Shared by the
// program's icon, the splash picture and the new-map icon so they read as one family.
namespace brand
{

// Draws the mark to fill the square area.
void drawMark(QPainter &painter, const QRectF &area);

} // namespace brand
