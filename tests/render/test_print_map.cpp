// The printed map: the map's own drawing with paper's options, and a map too large to print.

#include "mapdrawingfixture.h"
#include "printing/mapprintjob.h"
#include "strings/localization.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <cerrno>

using namespace globalCode;

namespace
{
class PrintMapTest : public MapDrawingTest
{
  protected:
    void SetUp() override
    {
        MapDrawingTest::SetUp();
        addNetworkType("Ethernet", 0, 0, 255, "3");
        addItem("workstation", 30, 100, 1, "Desk");
        ItemRef holder = addItem("workstation", 200, 100, 2, "Server");
        holder->itemParent = {1};
        holder->itemInterface = "Ethernet";
        holder->messages = true;
        gViewLinks = true;
    }

    // The map as paper shows it, drawn into a white picture of its page.
    static std::shared_ptr<QImage> paperPicture()
    {
        const QSize page = printing::mapPageSize();
        if (page.isEmpty())
            return nullptr;
        auto picture = std::make_shared<QImage>(page, QImage::Format_ARGB32_Premultiplied);
        picture->fill(Qt::white);
        QPainter g(picture.get());
        printing::drawMap(g, page);
        return picture;
    }
};
} // namespace

TEST_F(PrintMapTest, ThePrintedMapIsTheSameWhateverTheScreenShowsOrWhereItIsScrolled)
{
    const auto plain = paperPicture();
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->size(), QSize(600, 400));
    // The map's own drawing: the icons at their page positions, the line in its type's colour, on white.
    EXPECT_EQ(plain->pixelColor(30 + 16, 100 + 16), testPictures::kWorkstation);
    EXPECT_EQ(plain->pixelColor(130, 116), QColor(0, 0, 255));
    EXPECT_EQ(plain->pixelColor(5, 5), QColor(Qt::white));

    gPageXModifier = -100;
    gPageYModifier = -50;
    gSelLine = gInLine = "2-1";
    gMessagesOn = true;
    gHilitedItem = 1;
    view.canvas.window = QSize(300, 200);
    const auto shown = paperPicture();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(*shown == *plain);
    EXPECT_EQ(gPageXModifier, -100);
    EXPECT_EQ(gPageYModifier, -50);

    // The grid reaches the page's edges, not the window's.
    gDrawGrid = true;
    const auto grid = paperPicture();
    EXPECT_EQ(grid->pixelColor(599, 36), QColor(150, 150, 255));
    EXPECT_EQ(grid->pixelColor(36, 399), QColor(150, 150, 255));
}

TEST_F(PrintMapTest, AMapBeyondTheLargestPageIsReportedAndNothingIsPrinted)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("map.pdf");
    for (const QSizeF page : {QSizeF(40000, 400), QSizeF(20000, 20000), QSizeF(0, 400)}) {
        ui.calls.clear();
        gCurPageWidth = page.width();
        gCurPageHeight = page.height();
        EXPECT_TRUE(printing::mapPageSize().isEmpty());
        {
            QPdfWriter pdf(file);
            std::shared_ptr<QImage> measuring;
            printing::printMap(pdf, PageRange(), false, measuring);
        }
        EXPECT_EQ(ui.calls, QStringList({"messageBox:" + localization::kDialogMsg04()}));
        EXPECT_FALSE(QFile::exists(file));
    }
}

TEST_F(PrintMapTest, AnOutputThatCannotBeWrittenIsReportedWithItsFileAndTheReason)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("no such folder/map.pdf");
    QPdfWriter pdf(file);
    std::shared_ptr<QImage> measuring;
    printing::printMap(pdf, PageRange(), false, measuring, file);
    EXPECT_EQ(ui.calls, QStringList({"messageBox:" + localization::kDialogMsg09() + "|" +
                                     QDir::toNativeSeparators(file) + ": " + qt_error_string(ENOENT)}));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("no such folder")));
    // The measuring picture stays for the text cutter.
    ASSERT_TRUE(measuring);
    EXPECT_EQ(measuring->size(), QSize(200, 50));
}
