#pragma once

#include "statistics/statschart.h"

#include <QSize>
#include <QString>
#include <memory>

class chartingPicture;

// The Statistics tab's chart picture: the pie of the chart's values, drawn by a chart picture as large as
// the chart area, and the legend drawn over it to the right of the pie in the document's font.
namespace statsPicture
{

// The chart in a picture of size points, held at the pixel ratio of the screen that shows it.
std::shared_ptr<chartingPicture> make(const statsChart::Chart &chart, QSize size, const QString &font,
                                      qreal ratio = 1);

} // namespace statsPicture
