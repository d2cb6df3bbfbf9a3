/*
 * Sets up and runs one printout of the map on a paged device. It sizes the map's page from the
 * current page dimensions and makes a white measuring picture for the text cutter. It then fills a
 * MapPrintout from the device's printable rectangle and the global settings, and passes it with a
 * PrinterSurface to printMapPages. drawMap is the drawing that the surface's map painting calls:
 * links first, then items in list order.
 */
#include "printing/mapprintjob.h"

#include "document/filefailure.h"
#include "document/globalcode.h"
#include "document/mapfile.h"
#include "printing/mapprintout.h"
#include "printing/printersurface.h"
#include "printing/wholepoints.h"
#include "render/mapdrawing.h"
#include "strings/localization.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <cmath>

namespace printing
{

namespace
{

constexpr QSize kMeasuringPicture(200, 50);

std::shared_ptr<QImage> newPicture(QSize size)
{
    // An empty size makes no picture, and an image Qt cannot allocate comes back null; both give
    // nullptr, which printMap reports.
    if (size.isEmpty())
        return nullptr;
    auto picture = std::make_shared<QImage>(size, QImage::Format_ARGB32_Premultiplied);
    if (picture->isNull())
        return nullptr;
    // A newly made QImage holds undefined pixels until filled.
    picture->fill(Qt::white);
    return picture;
}

} // namespace

QSize mapPageSize()
{
    // Fractions round up, so a page 595.3 wide gives 596; a NaN fails every comparison, so the
    // negated test rejects it too.
    const double w = std::ceil(globalCode::gCurPageWidth), h = std::ceil(globalCode::gCurPageHeight);
    if (!(w >= 1 && h >= 1 && w <= globalCode::kMaxPageSide && h <= globalCode::kMaxPageSide &&
          w * h <= globalCode::kMaxPageArea))
        return QSize();
    return QSize(int(w), int(h));
}

void drawMap(QPainter &g, QSize page)
{
    DrawOptions options = globalCode::paperDrawOptions(page);
    options.area = QRect(QPoint(0, 0), page);
    globalCode::drawLinks(g, options);
    // Later items lie over earlier ones.
    for (qsizetype i = 0; i < globalCode::items.size(); ++i)
        globalCode::drawItems(g, int(i), options);
}

PictureMeasure::PictureMeasure(const QImage &picture, const QString &fontName)
    : picture_(picture), font_(PrinterSurface::printFont(fontName, 8, false, false))
{
}

double PictureMeasure::textWidth(const QString &text) const
{
    // The picture is the paint device for these metrics, so widths follow the picture's
    // resolution, not the printer's.
    return QFontMetricsF(font_, &picture_).horizontalAdvance(text);
}

void printMap(QPagedPaintDevice &device, const PageRange &range, bool mapOnly,
              std::shared_ptr<QImage> &measuringPicture, const QString &outputFile)
{
    // The printable area in points, taken from the device's own layout with its margins left out.
    const QRectF printable = device.pageLayout().paintRect(QPageLayout::Point);
    const QSize map = mapPageSize();
    // This is made before any check, so measuringPicture holds the new picture, or null, even when
    // the job stops at the message box.
    measuringPicture = newPicture(kMeasuringPicture);
    if (map.isEmpty() || !measuringPicture || printable.width() < 1 || printable.height() < 1) {
        globalCode::ui().messageBox(localization::kDialogMsg04());
        return;
    }

    PrinterSurface surface(device);
    // cutter refers into *measuringPicture, which the caller's shared pointer keeps alive after
    // this call.
    const PictureMeasure cutter(*measuringPicture, globalCode::gUseFont);
    MapPrintout printout;
    printout.mapOnly = mapOnly;
    printout.pageWidth = whole(printable.width());
    printout.pageHeight = whole(printable.height());
    printout.range = range;
    printout.fontName = globalCode::gUseFont;
    if (!globalCode::gSaveLocation.isEmpty())
        printout.footerName = QFileInfo(globalCode::gSaveLocation).fileName();
    printout.cutter = &cutter;
    // A false return means the output refused a page; the message names outputFile together with
    // the system's reason.
    if (!printMapPages(surface, map, printout))
        globalCode::ui().messageBox(localization::kDialogMsg09(), vantor::writeFailure(outputFile));
}

} // namespace printing
