// Printing a chart picture: the print dialog, set up from the picture's page setup, answered with a PDF
// file that poppler renders back to pixels.

#include "mainwndfixture.h"
#include "printing/pagesetuptext.h"
#include "printing/ui/printdialog.h"
#include "statistics/chartingpicture.h"

#include <QFile>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

namespace
{

const QColor kRed(255, 0, 0);

class ChartPrintTest : public MainWndTest
{
  protected:
    void SetUp() override
    {
        MainWndTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        pdf = folder.filePath("chart.pdf");
        printing::setPagePrinter(&printing::printOnChosenPrinter);
        picture.addColoredValue(1, "", kRed, "");
        picture.chartType = 2;
        // Marks the picture so that a redrawing shows.
        picture.image().fill(Qt::green);
    }

    void TearDown() override
    {
        printing::setPagePrinter(nullptr);
        MainWndTest::TearDown();
    }

    // The print dialog answered with the PDF file, the printer's page layout as the dialog showed it kept.
    void answerPrint(bool confirm)
    {
        ui.printDialogAnswer = [this, confirm](QPrinter &printer) {
            shownLayout = printer.pageLayout();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return confirm;
        };
    }

    // The printed page at one pixel per point.
    QImage renderedPage()
    {
        QProcess process;
        process.start("pdftoppm", {"-r", "72", "-png", "-singlefile", pdf, folder.filePath("page")});
        EXPECT_TRUE(process.waitForFinished(60000) && process.exitCode() == 0);
        return QImage(folder.filePath("page.png"));
    }

    QTemporaryDir folder;
    QString pdf;
    chartingPicture picture{267, 110, 32};
    QPageLayout shownLayout;
};

bool nearly(QColor seen, QColor wanted)
{
    return std::abs(seen.red() - wanted.red()) < 16 && std::abs(seen.green() - wanted.green()) < 16 &&
           std::abs(seen.blue() - wanted.blue()) < 16;
}

TEST_F(ChartPrintTest, AConfirmedPrintDrawsTheChartInsideThePageSetupsMargins)
{
    const QPageLayout setup(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(36, 48, 36, 36),
                            QPageLayout::Point);
    picture.pageSetup = printing::pageSetupText(setup);
    answerPrint(true);
    picture.printChart();

    ASSERT_EQ(ui.calls, QStringList{"showPrintDialog"});
    EXPECT_TRUE(shownLayout.isEquivalentTo(setup));
    const QImage page = renderedPage();
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(page.size(), QSize(595, 420)); // A5 across
    // The chart, redrawn for the print, stands point for pixel from the margins' corner (edges of
    // shapes may blend differently); the page beyond it stays white.
    EXPECT_EQ(picture.image().pixelColor(60, 55), kRed);
    EXPECT_TRUE(nearly(page.pixelColor(36 + 60, 48 + 55), kRed));
    int samples = 0, differ = 0;
    for (int y = 1; y < picture.height(); y += 6)
        for (int x = 1; x < picture.width(); x += 6, ++samples)
            differ += !nearly(page.pixelColor(36 + x, 48 + y), picture.image().pixelColor(x, y));
    EXPECT_LT(differ, samples / 20) << differ << " of " << samples;
    EXPECT_TRUE(nearly(page.pixelColor(500, 350), Qt::white));
}

TEST_F(ChartPrintTest, ACancelledPrintPrintsNothingAndLeavesThePicture)
{
    answerPrint(false);
    picture.printChart(); // no page setup: the dialog's own defaults
    EXPECT_EQ(ui.calls, QStringList{"showPrintDialog"});
    EXPECT_TRUE(shownLayout.isEquivalentTo(QPrinter().pageLayout()));
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(picture.image().pixelColor(60, 55), QColor(Qt::green));
}

} // namespace
