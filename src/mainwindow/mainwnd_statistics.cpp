// The Statistics tab: the totals, the three breakdown lists, the chart chosen in its popup, the frame
// lines of the totals box, the splitter bars between the lists and the printed statistics page. The
// numbers and the chart's parts are the statistics' rules; these handlers move them between the
// document, the controls, the picture and the printer.

#include "mainwindow/mainwnd.h"

#include "document/globalcode.h"
#include "printing/tabprintjobs.h"
#include "printing/ui/printdialog.h"
#include "render/mapdrawing.h"
#include "statistics/chartingpicture.h"
#include "statistics/statschart.h"
#include "statistics/statspicture.h"
#include "statistics/statstotals.h"
#include "strings/localization.h"
#include "widgets/canvas.h"
#include "widgets/listbox.h"
#include "widgets/windowsplitter.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QSignalBlocker>
#include <QTimer>

namespace
{

// Blocks the list's signals for the whole clear-and-fill, so handlers never see the list empty or
// half built. Each row becomes one item whose columns are that row's strings in order, and all the
// items are added in one call.
void fillList(ListBox *list, const statsTotals::Rows &rows)
{
    const QSignalBlocker blocker(list);
    list->clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    for (const QStringList &row : rows)
        items.append(new QTreeWidgetItem(row));
    list->addTopLevelItems(items);
}

// Reads only columns 0 and 1 of each top-level row, in list order. The chart is built from what
// the lists show, not recomputed from the document.
statsTotals::Rows rowsOf(const ListBox *list)
{
    statsTotals::Rows rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = list->topLevelItem(i);
        rows.append({row->text(0), row->text(1)});
    }
    return rows;
}

} // namespace

// Appends rather than replaces; chartPop_Change treats an empty colorPalette as this not having
// run yet.
void mainWnd::setupColorPalette()
{
    for (QRgb colour : statsChart::palette())
        colorPalette.append(QColor::fromRgb(colour));
}

// The order matters. The fields must hold their texts before layoutTotalsBox measures them and
// before createPieChart reads the capacity and usage texts back. The lists must be filled before
// the chart reads their rows. The software breakdown is given totals.systems from the same totals.
void mainWnd::drawStats()
{
    const statsTotals::Totals totals = statsTotals::totals(globalCode::items);
    statsFld_[0]->setText(QString::number(totals.systems));
    statsFld_[1]->setText(statsTotals::storageText(totals.capacity));
    statsFld_[2]->setText(statsTotals::storageText(totals.usage));
    fillList(systemBreakdownLst_, statsTotals::systemsBreakdown(globalCode::items));
    fillList(softwareBreakdownLst_, statsTotals::softwareBreakdown(globalCode::softwareList, totals.systems));
    fillList(devicesBreakdownLst_, statsTotals::devicesBreakdown(globalCode::items));
    layoutTotalsBox();
    createPieChart();
    chartCnvs_->update();
}

// Any text other than the second or third caption gives storage. That includes the first row's
// caption and an empty popup.
statsChart::Choice mainWnd::chosenChart() const
{
    const QString chosen = chartPop_->currentText();
    // The popup holds only the three charts' rows; the first equal text chooses.
    if (chosen == localization::kMainStatsStatic10())
        return statsChart::Choice::systems;
    if (chosen == localization::kMainStatsStatic11())
        return statsChart::Choice::software;
    return statsChart::Choice::storage;
}

// Builds from the texts shown in fields 1 and 2 and from the system and software lists; the
// devices list takes no part. The picture is sized to the canvas at its device pixel ratio.
// Callers must call update themselves, since only barChart is replaced here.
void mainWnd::createPieChart()
{
    const statsChart::Chart chart =
        statsChart::chart(chosenChart(), statsFld_[1]->text(), statsFld_[2]->text(),
                          rowsOf(systemBreakdownLst_), rowsOf(softwareBreakdownLst_));
    barChart =
        statsPicture::make(chart, chartCnvs_->size(), globalCode::gUseFont, chartCnvs_->devicePixelRatioF());
}

// A null printer, as from a cancelled dialog, does nothing. The chosen range is not passed on to
// printStatistics. A failure is reported with the printer's output file name.
void mainWnd::printStatisticsList()
{
    PageRange range;
    QPrinter *printer = printing::askForPrinter(range);
    // One page, whatever range was chosen.
    if (printer && !printing::printStatistics(*printer))
        reportPrintFailure(printer->outputFileName());
}

// Nothing is painted until a chart exists.
void mainWnd::chartCnvs_Paint(QPainter &g)
{
    if (!barChart)
        return;
    g.drawImage(0, 0, barChart->image());
    // A ratio change that came without a screen event (the screen's scale set anew) is caught here.
    if (barChart->image().devicePixelRatio() != globalCode::pictureRatio(chartCnvs_->devicePixelRatioF()))
        QTimer::singleShot(0, this, &mainWnd::chartCnvs_PixelRatioChange);
}

// Paint may queue this more than once; the ratio check is repeated so that only the first queued
// call rebuilds, and the rest find the ratios equal and return.
void mainWnd::chartCnvs_PixelRatioChange()
{
    // The chart shown is drawn anew from the same lists at the canvas's ratio.
    if (barChart &&
        barChart->image().devicePixelRatio() != globalCode::pictureRatio(chartCnvs_->devicePixelRatioF())) {
        createPieChart();
        chartCnvs_->update();
    }
}

// The blocker keeps clear, addItems and setCurrentIndex from firing chartPop_Change. Row 0, the
// first caption, maps to the storage chart in chosenChart.
void mainWnd::chartPop_Open()
{
    const QSignalBlocker blocker(chartPop_);
    chartPop_->clear();
    chartPop_->addItems({localization::kMainStatsStatic09(), localization::kMainStatsStatic10(),
                         localization::kMainStatsStatic11()});
    chartPop_->setCurrentIndex(0);
}

void mainWnd::chartPop_Change()
{
    if (colorPalette.isEmpty())
        return;
    createPieChart();
    chartCnvs_->update();
}

// Each text is measured in its own label's font, and the gap is one space in the first caption's
// font. totalsBox::layout gives rectangles in content_ coordinates; place subtracts the control's
// parent offset within content_. For example, a parent at (10,20) and a rectangle at (50,60) give
// the geometry (40,40). The popup and canvas keep fixed spots moved right by shift. The borders
// image is rebuilt afterwards because the lines rectangle may have changed size.
void mainWnd::layoutTotalsBox()
{
    std::array<double, 3> captions, values;
    for (int i = 0; i < 3; ++i) {
        captions[i] = QFontMetricsF(statLabelsFld_[i]->font()).horizontalAdvance(statLabelsFld_[i]->text());
        values[i] = QFontMetricsF(statsFld_[i]->font()).horizontalAdvance(statsFld_[i]->text());
    }
    const double gap = QFontMetricsF(statLabelsFld_[0]->font()).horizontalAdvance(QLatin1Char(' '));
    totalsLayout_ = totalsBox::layout(captions, values, gap);
    const auto place = [this](QWidget *control, const QRect &inContent) {
        control->setGeometry(inContent.translated(-control->parentWidget()->mapTo(content_, QPoint())));
    };
    place(Placard1_, totalsLayout_.box);
    place(bordersCnvs_, totalsLayout_.lines);
    for (int i = 0; i < 3; ++i) {
        place(statLabelsFld_[i], totalsLayout_.captions[i]);
        place(statsFld_[i], totalsLayout_.values[i]);
    }
    place(chartPop_, QRect(QPoint(323 + totalsLayout_.shift, 51), chartPop_->size()));
    place(chartCnvs_, QRect(QPoint(413 + totalsLayout_.shift, 43), chartCnvs_->size()));
    bordersCnvs_Open();
    bordersCnvs_->update();
}

// The image takes the canvas size that layoutTotalsBox has just set to the lines rectangle. Every
// shape is shifted by that rectangle's top-left into image coordinates, and a null leader is
// skipped. Width and height are reduced by 1 because a one-pixel outline spans width+1 pixels; a
// 100-wide frame at x 0 draws its sides at 0 and 99.
void mainWnd::bordersCnvs_Open()
{
    totalsBorders = std::make_shared<QImage>(bordersCnvs_->size(), QImage::Format_ARGB32_Premultiplied);
    totalsBorders->fill(Qt::transparent);
    QPainter painter(totalsBorders.get());
    painter.setPen(QColor(200, 200, 200));
    const QPoint origin = totalsLayout_.lines.topLeft();
    for (int i = 0; i < 3; ++i) {
        if (!totalsLayout_.leaders[i].isNull())
            painter.drawLine(totalsLayout_.leaders[i].translated(-origin));
        const QRect frame = totalsLayout_.frames[i].translated(-origin);
        painter.drawRect(frame.x(), frame.y(), frame.width() - 1, frame.height() - 1);
    }
}

// Nothing is drawn before the first layout has made the image.
void mainWnd::bordersCnvs_Paint(QPainter &g)
{
    if (totalsBorders)
        g.drawImage(0, 0, *totalsBorders);
}

void mainWnd::WindowSplitter1_Open()
{
    // This bar sits between the system and software lists; its height follows the system list.
    WindowSplitter1_->attachBefore(systemBreakdownLst_);
    WindowSplitter1_->attachAfter(softwareBreakdownLst_);
    WindowSplitter1_->attachMoving(breakdownFld2_);
    WindowSplitter1_->resize(WindowSplitter1_->width(), systemBreakdownLst_->height());
}

void mainWnd::WindowSplitter2_Open()
{
    // The height is taken from the system list here too, so all three bars match it.
    WindowSplitter2_->attachBefore(softwareBreakdownLst_);
    WindowSplitter2_->attachAfter(devicesBreakdownLst_);
    WindowSplitter2_->attachMoving(breakdownFld3_);
    WindowSplitter2_->resize(WindowSplitter2_->width(), systemBreakdownLst_->height());
}

void mainWnd::WindowSplitter3_Open()
{
    // The last bar has a list only before it.
    WindowSplitter3_->attachBefore(devicesBreakdownLst_);
    WindowSplitter3_->resize(WindowSplitter3_->width(), systemBreakdownLst_->height());
}

// Each bar keeps 125 points for the list beside it, reckoned from where the lists stand after its move.
void mainWnd::WindowSplitter1_SplitterMoved(int, int)
{
    // With room 800 and the second bar at x 500, the second value is 800 - 500 + 125 = 425.
    const int room = WindowSplitter1_->parentWidget()->width();
    WindowSplitter1_->setMinimumAreas(0, room - WindowSplitter2_->x() + 125);
}

void mainWnd::WindowSplitter2_SplitterMoved(int, int)
{
    const int room = WindowSplitter2_->parentWidget()->width();
    // With room 800 and the devices list at x 520 and 250 wide, the second value is 800 - 770 +
    // 125 = 155.
    WindowSplitter2_->setMinimumAreas(softwareBreakdownLst_->x() + 125,
                                      room - (devicesBreakdownLst_->x() + devicesBreakdownLst_->width()) +
                                          125);
}

void mainWnd::WindowSplitter3_SplitterMoved(int, int)
{
    // There is no list after this bar, so the second value is 0.
    WindowSplitter3_->setMinimumAreas(devicesBreakdownLst_->x() + 125, 0);
}
