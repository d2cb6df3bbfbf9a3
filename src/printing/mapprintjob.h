#pragma once

#include "printing/pagerange.h"
#include "printing/textmeasure.h"

#include <QFont>
#include <QImage>
#include <QSize>
#include <memory>

class QPagedPaintDevice;
class QPainter;

namespace printing
{

// The map's page in whole points, a fraction of a point counting as a whole one as in the page picture;
// empty when the page is larger than the largest page the map is drawn on.
QSize mapPageSize();

// The map as paper shows it: the map's own drawing with paper's options onto g, in page points from g's
// origin, within a page of that size. On a printer's page its lines, shapes and titles stay shapes and
// text, at the printer's resolution.
void drawMap(QPainter &g, QSize page);

// Measures text in the map's font at 8 points plain on the measuring picture, as the sheets' text cutter
// does.
class PictureMeasure final : public TextMeasure
{
  public:
    PictureMeasure(const QImage &picture, const QString &fontName);
    double textWidth(const QString &text) const override;

  private:
    const QImage &picture_;
    QFont font_;
};

// Prints the open map on device with its page layout: the map alone or followed by the item sheets,
// pages outside range left out. The measuring picture is made anew into measuringPicture and stays there.
// A picture that cannot be made, or an output that refuses a page, is reported in a message box; the
// latter names outputFile, the file device writes (none for a printer), with the system's reason.
void printMap(QPagedPaintDevice &device, const PageRange &range, bool mapOnly,
              std::shared_ptr<QImage> &measuringPicture, const QString &outputFile = QString());

} // namespace printing
