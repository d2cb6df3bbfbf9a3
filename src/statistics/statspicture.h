#pragma once

#include "statistics/statschart.h"

#include <QSize>
#include <QString>
#include <memory>

class chartingPicture;
class QPainter;

// The Statistics tab's chart: the pie of the chart's values, drawn by a chart picture as large as the chart
// area, and the legend drawn over it to the right of the pie in the document's font, both where and as
// large as the chart's layout says. One drawing serves the screen and paper.
namespace statsPicture
{

// The chart in a picture of size points, held at the pixel ratio of the screen that shows it.
std::shared_ptr<chartingPicture> make(const statsChart::Chart &chart, QSize size, const QString &font,
                                      qreal ratio = 1);

// The chart drawn onto g in size points from g's origin, nothing of it beyond them: on a printer's page,
// shapes and text as they are, at the printer's resolution.
void draw(QPainter &g, const statsChart::Chart &chart, QSize size, const QString &font);

} // namespace statsPicture
