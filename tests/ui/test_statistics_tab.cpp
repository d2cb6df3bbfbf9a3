// The Statistics tab in the real main window: the totals and breakdowns filled when the tab shows, the
// chart chosen in the popup, the frame lines of the totals box and the splitter bars between the lists.

#include "mainwndfixture.h"
#include "scopedtranslator.h"
#include "softwareentry.h"
#include "statistics/chartingpicture.h"
#include "statistics/statschart.h"
#include "statistics/statspicture.h"
#include "statsitem.h"
#include "widgets/canvas.h"
#include "widgets/listbox.h"
#include "widgets/tabpanel.h"
#include "widgets/windowsplitter.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

namespace
{

ItemRef addItem(const QString &kind, const QString &title, const QString &model, const QString &storage,
                const QString &usage, const QString &devices = QString())
{
    globalCode::items.append(statsItem(kind, title, model, storage, usage, devices));
    return globalCode::items.last();
}

QList<QStringList> rowsOf(ListBox *list)
{
    QList<QStringList> rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows.append({list->topLevelItem(i)->text(0), list->topLevelItem(i)->text(1)});
    return rows;
}

QColor chartPixel(mainWnd &w, int x, int y)
{
    return w.barChart ? w.barChart->image().pixelColor(x, y) : QColor();
}

// A control's place in the window's content area.
QRect placeOf(mainWnd &w, QWidget *control)
{
    return QRect(control->mapTo(w.contentArea(), QPoint()), control->size());
}

QColor palette(int i)
{
    return QColor::fromRgb(statsChart::palette()[i]);
}

class StatisticsTabTest : public MainWndTest
{
  protected:
    void fillMap()
    {
        addItem("workstation", "Anna", "iMac", "8,000", "2000", "Scanner\tZip drive");
        addItem("Workstation", "Ben", "imac", "4000 MB", "1000");
        addItem("other", "Cleo", "Server", "", "", "Tape");
        addItem("printer", "Laser", "", "", "");
        globalCode::softwareList.append(softwareEntry("Office", "1", "", 3, ""));
        globalCode::softwareList.append(softwareEntry("Virus Guard", "", "", 0, ""));
        globalCode::softwareList.append(softwareEntry("Office", "0.9", "", 5, "", "Office1"));
    }
};

} // namespace

TEST_F(StatisticsTabTest, ShowingTheTabFillsTheTotalsListsAndChart)
{
    fillMap();
    mainWnd &w = *mainWnd::instance();
    EXPECT_TRUE(w.statsFld(0)->text().isEmpty());
    EXPECT_FALSE(w.barChart);
    w.infoTabs()->setValue(3);

    EXPECT_EQ(w.statsFld(0)->text(), "3");
    EXPECT_EQ(w.statsFld(1)->text(), "12,000 MB"); // "8,000" counts its grouped digits whole
    EXPECT_EQ(w.statsFld(2)->text(), "3,000 MB");
    EXPECT_EQ(rowsOf(w.systemBreakdownLst()), (QList<QStringList>{{"iMac", "2"}, {"Server", "1"}}));
    EXPECT_EQ(rowsOf(w.softwareBreakdownLst()), (QList<QStringList>{{"Office", "3"}, {"Virus Guard", "3"}}));
    EXPECT_EQ(rowsOf(w.devicesBreakdownLst()),
              (QList<QStringList>{{"Scanner", "Anna"}, {"Tape", "Cleo"}, {"Zip drive", "Anna"}}));

    // The Used swatch in palette colour 1 and the chart as large as its canvas.
    ASSERT_TRUE(w.barChart);
    EXPECT_EQ(w.barChart->image().size(), w.chartCnvs()->size());
    EXPECT_EQ(chartPixel(w, 126, 20), palette(1));
    EXPECT_EQ(chartPixel(w, 126, 40), palette(0));
}

TEST_F(StatisticsTabTest, ThePopupChoosesTheChartAndTheChoiceOutlivesATabSwitch)
{
    fillMap();
    mainWnd &w = *mainWnd::instance();
    w.infoTabs()->setValue(3);
    const auto storage = w.barChart;
    w.chartPop()->setCurrentIndex(1); // Systems: 2 of iMac, 1 of Server
    ASSERT_TRUE(w.barChart);
    EXPECT_NE(w.barChart, storage);
    EXPECT_EQ(chartPixel(w, 126, 20), palette(0));                                 // row 0's swatch
    EXPECT_EQ(chartPixel(w, 126, 32), palette(1));                                 // row 1's swatch
    EXPECT_EQ(chartPixel(w, 126, 44), QColor(QColor::fromHsvF(0, 0, 0.9f).rgb())); // no third row

    w.infoTabs()->setValue(0);
    globalCode::softwareList.clear();
    w.infoTabs()->setValue(3);
    EXPECT_EQ(w.chartPop()->currentIndex(), 1);
    w.chartPop()->setCurrentIndex(2); // Software of an empty register: one full slice, no legend
    EXPECT_TRUE(rowsOf(w.softwareBreakdownLst()).isEmpty());
    EXPECT_EQ(chartPixel(w, 60, 55), palette(0));
    EXPECT_EQ(chartPixel(w, 126, 20), QColor(QColor::fromHsvF(0, 0, 0.9f).rgb()));
}

TEST_F(StatisticsTabTest, TheCanvasPaintsTheChart)
{
    fillMap();
    mainWnd &w = *mainWnd::instance();
    w.infoTabs()->setValue(3);
    QImage shown(w.chartCnvs()->size(), QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::black);
    w.chartCnvs()->render(&shown);
    EXPECT_EQ(shown, w.barChart->image().convertToFormat(shown.format()));
}

// The chart is drawn at its canvas's pixel ratio. One made at another ratio (the window moved to a screen of
// another scale) is drawn anew at the canvas's, from the lists shown, on the screen's event or once shown.
TEST_F(StatisticsTabTest, TheChartIsDrawnAtThePixelRatioOfItsCanvas)
{
    fillMap();
    mainWnd &w = *mainWnd::instance();
    w.infoTabs()->setValue(3);
    w.chartPop()->setCurrentIndex(1);
    ASSERT_TRUE(w.barChart);
    const qreal ratio = w.chartCnvs()->devicePixelRatioF();
    EXPECT_EQ(w.barChart->image().devicePixelRatio(), ratio);
    const QImage made = w.barChart->image();
    const auto madeAtTwice = [&] {
        w.barChart = statsPicture::make(statsChart::storageChart("1 MB", "1 MB"), w.chartCnvs()->size(),
                                        globalCode::gUseFont, 2 * ratio);
    };

    madeAtTwice();
    EXPECT_TRUE(w.chartCnvs()->pixelRatioChange);
    if (w.chartCnvs()->pixelRatioChange)
        w.chartCnvs()->pixelRatioChange();
    EXPECT_EQ(w.barChart->image().devicePixelRatio(), ratio);
    EXPECT_EQ(w.barChart->image(), made);

    madeAtTwice();
    QImage shown(w.chartCnvs()->size(), QImage::Format_ARGB32_Premultiplied);
    w.chartCnvs()->render(&shown);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.barChart->image().devicePixelRatio() == ratio; }, 2000));
    EXPECT_EQ(w.barChart->image(), made);
}

TEST_F(StatisticsTabTest, TheTotalsBoxHasItsFrameLines)
{
    mainWnd &w = *mainWnd::instance();
    QImage shown(w.bordersCnvs()->size(), QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::white);
    {
        QPainter painter(&shown);
        w.bordersCnvs_Paint(painter);
    }
    const QColor grey(200, 200, 200);
    for (const QPoint &p : {QPoint(124, 10), QPoint(124, 33), QPoint(124, 56), QPoint(125, 0),
                            QPoint(206, 19), QPoint(125, 23), QPoint(206, 65)})
        EXPECT_EQ(shown.pixelColor(p), grey) << p.x() << "," << p.y();
    for (const QPoint &p : {QPoint(160, 10), QPoint(207, 10)})
        EXPECT_EQ(shown.pixelColor(p), QColor(Qt::white)) << p.x() << "," << p.y();
    // The leaders start at x 91, 129 and 146 of the window, or a pixel after their captions where a
    // caption reaches that far in the font it is shown in.
    const int starts[] = {91, 129, 146};
    for (int i = 0; i < 3; ++i) {
        const QLabel *caption = w.statLabelsFld(i);
        const double end = 24 + QFontMetricsF(caption->font()).horizontalAdvance(caption->text());
        const int start = std::max(starts[i], int(std::ceil(end)) + 1) - 91;
        EXPECT_EQ(shown.pixelColor(start, 10 + 23 * i), grey) << i;
        if (start > 0) {
            EXPECT_EQ(shown.pixelColor(start - 1, 10 + 23 * i), QColor(Qt::white)) << i;
        }
    }
}

TEST_F(StatisticsTabTest, EachValueBeginsAfterItsCaptionWhateverTheCaptionsSay)
{
    fillMap();
    globalCode::items.last()->storage = "123456789012"; // a value wider than its frame
    const QString longCaptions[] = {"Anzahl der erfassten Systeme insgesamt:", "Gesamte Speicherkapazität:",
                                    "Voraussichtliche Speicherplatznutzung:"};
    for (bool translated : {false, true}) {
        SCOPED_TRACE(translated ? "long captions" : "English");
        ScopedTranslator language([&](const QString &key) {
            for (int i = 0; i < 3; ++i)
                if (translated && key == QStringLiteral("localization.kMainStatsStatic0%1").arg(i + 1))
                    return longCaptions[i];
            return QString();
        });
        mainWnd &w = *mainWnd::instance();
        w.infoTabs()->setValue(3);
        QImage lines(w.bordersCnvs()->size(), QImage::Format_ARGB32_Premultiplied);
        lines.fill(Qt::white);
        {
            QPainter painter(&lines);
            w.bordersCnvs_Paint(painter);
        }
        const QRect linesPlace = placeOf(w, w.bordersCnvs());
        for (int i = 0; i < 3; ++i) {
            QLabel *caption = w.statLabelsFld(i), *value = w.statsFld(i);
            const QFontMetricsF captionFont(caption->font()), valueFont(value->font());
            ASSERT_EQ(caption->text() == longCaptions[i], translated);
            // The caption on one line, whole.
            const double captionWidth = captionFont.horizontalAdvance(caption->text());
            EXPECT_LE(captionWidth, caption->contentsRect().width()) << i;
            const double captionEnd = placeOf(w, caption).x() + captionWidth;
            // The value, right-aligned in its label, whole and a blank after the caption's end.
            const double valueWidth = valueFont.horizontalAdvance(value->text());
            EXPECT_LE(valueWidth, value->contentsRect().width()) << i;
            const QRect valuePlace = placeOf(w, value);
            EXPECT_GE(valuePlace.right() + 1 - valueWidth, captionEnd + captionFont.horizontalAdvance(' '))
                << i;
            // No frame line or leader crosses the caption: its row is clear up to the caption's end.
            const int row = valuePlace.y() + 7 - linesPlace.y();
            for (int x = 0; x < captionEnd - linesPlace.x() && x < lines.width(); ++x)
                EXPECT_EQ(lines.pixelColor(x, row), QColor(Qt::white)) << i << " at " << x;
            // The box holds its frames, and the chart stays right of the box.
            EXPECT_TRUE(placeOf(w, w.Placard1()).contains(placeOf(w, value))) << i;
        }
        EXPECT_GT(placeOf(w, w.chartPop()).x(), placeOf(w, w.Placard1()).right());
        w.closeWithoutActions();
        flushDeletes();
    }
}

TEST_F(StatisticsTabTest, SplittersShareTheWidthAndKeepRoomForTheLists)
{
    mainWnd &w = *mainWnd::instance();
    ASSERT_EQ(w.WindowSplitter1()->moveBy(50), 50);
    EXPECT_EQ(placeOf(w, w.systemBreakdownLst()), QRect(15, 186, 225, 248));
    EXPECT_EQ(placeOf(w, w.softwareBreakdownLst()), QRect(264, 186, 125, 248));
    EXPECT_EQ(placeOf(w, w.breakdownFld2()), QRect(265, 166, 105, 16));
    EXPECT_EQ(placeOf(w, w.devicesBreakdownLst()).x(), 413);
    EXPECT_EQ(placeOf(w, w.breakdownFld3()).x(), 414);
    // After its move the first bar stays 125 points left of the second.
    EXPECT_EQ(w.WindowSplitter1()->moveBy(100), 394 - 125 - 245);
    // The third keeps 125 points of the devices list once it has moved.
    EXPECT_EQ(w.WindowSplitter3()->moveBy(-1), -1);
    EXPECT_EQ(w.WindowSplitter3()->moveBy(-300), 413 + 125 - 642);
    EXPECT_EQ(w.devicesBreakdownLst()->width(), 120); // its right edge 5 points left of the bar
    // The second keeps 125 points of the devices list, and the software list's limit never pushes it.
    EXPECT_EQ(w.WindowSplitter2()->moveBy(1), 1);
    EXPECT_EQ(w.WindowSplitter2()->moveBy(400), 533 - 125 - 395); // the devices list ends at 533
    EXPECT_EQ(w.WindowSplitter2()->moveBy(-200), 0);
}
