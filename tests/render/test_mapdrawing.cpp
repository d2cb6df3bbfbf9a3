#include "mapdrawingfixture.h"
#include "pngfile.h"
#include "render/backgroundpicture.h"
#include "render/mapswitches.h"
#include "strings/localization.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

namespace
{

using namespace globalCode;
using namespace testPictures;

const QColor kFrame(160, 160, 160), kGuide(200, 200, 200);

TEST_F(MapDrawingTest, WithoutAPagePictureNothingIsDrawnShownOrReported)
{
    addItem("workstation", 100, 100);
    gOffscreenGraphics.reset();
    gFirstItemIcon = solid(QSize(14, 14), kCreate);

    offScreenDraw();
    lineOffscreenDraw(10, 10);
    drawItemButtons(100, 100);
    blinkMessageMarks(10, true, false);
    EXPECT_TRUE(switchGrid(false));

    EXPECT_TRUE(view.calls.isEmpty()) << view.calls.join(", ").toStdString();
    EXPECT_TRUE(ui.calls.isEmpty());
    EXPECT_FALSE(gOffscreenGraphics);
}

TEST_F(MapDrawingTest, ANewMapShowsTheFillTheFrameAndTheRootItemAndTheButtonsOnceTheyAreMade)
{
    addItem("workstation", 100, 120);
    offScreenDraw();
    EXPECT_EQ(view.calls, QStringList{"showPagePicture"});

    EXPECT_EQ(at(0, 0), kPageFill);
    EXPECT_EQ(at(599, 399), kPageFill);
    // The frame: 2 points wide, 36 square from (x - 3, y - 3); the icon's transparent edge shows it.
    for (const QPoint p : {QPoint(97, 130), QPoint(98, 130), QPoint(131, 130), QPoint(132, 130),
                           QPoint(110, 117), QPoint(110, 118), QPoint(110, 151), QPoint(110, 152)})
        EXPECT_EQ(at(p.x(), p.y()), kFrame) << p.x() << "," << p.y();
    for (const QPoint p : {QPoint(96, 130), QPoint(133, 130), QPoint(110, 116), QPoint(110, 153)})
        EXPECT_EQ(at(p.x(), p.y()), kPageFill) << p.x() << "," << p.y();
    EXPECT_EQ(at(116, 136), kWorkstation);
    // No buttons before the mouse first moves over the canvas.
    EXPECT_EQ(at(100 - 21, 120 + 11), kPageFill);

    gFirstItemIcon = solid(QSize(14, 14), kCreate);
    gSecondItemIcon = solid(QSize(14, 14), kDelete);
    gThirdItemIcon = solid(QSize(14, 14), kLinkButton);
    offScreenDraw();
    const struct {
        QPoint corner;
        QColor colour;
    } buttons[] = {{{79, 131}, kCreate}, {{108, 156}, kDelete}, {{136, 131}, kLinkButton}};
    for (const auto &b : buttons) {
        EXPECT_EQ(at(b.corner.x(), b.corner.y()), b.colour);
        EXPECT_EQ(at(b.corner.x() + 13, b.corner.y() + 13), b.colour);
        EXPECT_NE(at(b.corner.x() - 1, b.corner.y()), b.colour);
        EXPECT_NE(at(b.corner.x(), b.corner.y() - 1), b.colour);
    }
}

TEST_F(MapDrawingTest, AHiddenCanvasGetsTheNewPictureOnlyWhenItIsShownAgain)
{
    addItem("workstation", 100, 120);
    view.canvas.canvasVisible = false;
    offScreenDraw();
    EXPECT_TRUE(view.calls.isEmpty());
    EXPECT_EQ(at(116, 136), kWorkstation);

    // No open window: the picture is drawn and no window is made for it.
    view.isOpen = false;
    items.first()->itemXLoc = 300;
    offScreenDraw();
    EXPECT_TRUE(view.calls.isEmpty());
    EXPECT_EQ(at(316, 136), kWorkstation);
}

TEST_F(MapDrawingTest, OnlyWhatTheCanvasShowsIsDrawnAnew)
{
    addItem("workstation", 100, 100);
    ItemRef far = addItem("workstation", 400, 300, 1, "Far");
    ItemRef near = addItem("workstation", 200, 100, 2);
    near->itemParent = {1};
    gViewLinks = gDrawGrid = true;
    offScreenDraw();
    EXPECT_EQ(at(416, 316), kWorkstation);

    // The window shrank to show 300 by 200 points of the canvas: beyond them the picture keeps what it had.
    view.canvas.canvas = QSize(300, 200);
    far->itemXLoc = 500;
    near->itemXLoc = 150;
    offScreenDraw();
    EXPECT_EQ(at(166, 116), kWorkstation);
    EXPECT_NE(at(216, 116), kWorkstation);
    EXPECT_EQ(at(416, 316), kWorkstation);
    EXPECT_EQ(at(516, 316), kPageFill);
    // Within it, the line toward the far item and the grid are drawn up to its edge.
    EXPECT_GT(count(QRect(290, 0, 10, 200), QColor(180, 180, 180), 0), 0);
    EXPECT_EQ(at(299, 36), QColor(150, 150, 255));
}

TEST_F(MapDrawingTest, ScrollingMovesTheMapButNotThePageFill)
{
    addItem("workstation", 200, 150);
    gPageXModifier = -100;
    gPageYModifier = -50;
    gSnapActive = gSnapToX = true;
    gFirstItemIcon = solid(QSize(14, 14), kCreate);
    offScreenDraw();

    EXPECT_EQ(at(116, 116), kWorkstation);
    EXPECT_EQ(at(216, 166), kPageFill);
    EXPECT_EQ(at(98, 110), kFrame);
    EXPECT_EQ(at(97, 5), kGuide);
    EXPECT_EQ(at(100 - 21, 100 + 11), kCreate);
    EXPECT_EQ(at(599, 399), kPageFill);
}

TEST_F(MapDrawingTest, SnapGuidesShowOnlyWithSnapToItemsAndRunOverTheCanvas)
{
    addItem("workstation", 200, 150);
    view.canvas.canvas = QSize(500, 300);
    const int x = 200, y = 150;

    gSnapToX = gSnapToY = true;
    offScreenDraw();
    EXPECT_EQ(count(QRect(0, 0, 600, 400), kGuide, 0), 0);

    gSnapActive = true;
    gSnapToY = false;
    offScreenDraw();
    EXPECT_EQ(at(x - 3, 0), kGuide);
    EXPECT_EQ(at(x + 34, 298), kGuide);
    EXPECT_EQ(at(x + 34, 299), kPageFill);
    EXPECT_EQ(at(x + 33, 10), kPageFill);
    EXPECT_EQ(at(10, y - 3), kPageFill);

    gSnapToY = true;
    offScreenDraw();
    EXPECT_EQ(at(0, y - 3), kGuide);
    EXPECT_EQ(at(498, y + 34), kGuide);
    EXPECT_EQ(at(499, y + 34), kPageFill);
    EXPECT_EQ(at(10, y + 33), kPageFill);
}

TEST_F(MapDrawingTest, LaterItemsLieOnTopAndTheFrameUnderThemAll)
{
    addItem("workstation", 100, 100);
    addItem("printer", 110, 110);
    gHilitedItem = 0;
    offScreenDraw();
    EXPECT_TRUE(near(at(120, 120), kPrinter, 17));
    // The frame's right edge at x 131/132 lies under the printer icon.
    EXPECT_TRUE(near(at(131, 120), kPrinter, 17));
    EXPECT_EQ(at(131, 105), kFrame);
}

TEST_F(MapDrawingTest, ASelectionThatNamesNoItemDrawsTheMapWithoutIt)
{
    addItem("workstation", 100, 100);
    gFirstItemIcon = solid(QSize(14, 14), kCreate);
    for (int selection : {-1, 1, 1000}) {
        gHilitedItem = selection;
        offScreenDraw();
        EXPECT_EQ(at(116, 116), kWorkstation);
        EXPECT_EQ(count(QRect(0, 0, 600, 400), kFrame, 0), 0);
        EXPECT_EQ(count(QRect(0, 0, 600, 400), kCreate, 0), 0);
    }
    items.clear();
    gHilitedItem = 0;
    offScreenDraw();
    EXPECT_EQ(count(QRect(0, 0, 600, 400), kPageFill, 0), 600 * 400);
}

// ---- the page picture and the window ----

TEST_F(MapDrawingTest, FittingToThePageSizesTheWindowAndKeepsATrialPictureOfThatSize)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    const QSize available = screen->availableSize();
    gCurPageWidth = available.width() + 1000;
    gCurPageHeight = 420;
    ASSERT_TRUE(makePagePicture(QSize(available.width() + 1000, 420)));
    const QImage *trial = gOffscreenGraphics.get();

    setItemSize();
    EXPECT_EQ(view.calls, QStringList{QStringLiteral("fitToPage:%1x467:%2x467:%3x420")
                                          .arg(available.width() - 20)
                                          .arg(available.width() + 1277)
                                          .arg(available.width() + 1000)});
    EXPECT_EQ(gOffscreenGraphics.get(), trial);

    // A page of another size gets a picture of its own, filled.
    gCurPageWidth = 450.5;
    gCurPageHeight = 470;
    setItemSize();
    ASSERT_TRUE(gOffscreenGraphics);
    EXPECT_EQ(gOffscreenGraphics->size(), QSize(451, 470));
    EXPECT_EQ(gOffscreenGraphics->format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(at(450, 469), kPageFill);
    EXPECT_TRUE(ui.calls.isEmpty());

    // Without a window, one is made for it.
    view.isOpen = false;
    view.calls.clear();
    setItemSize();
    EXPECT_EQ(view.calls.first(), "made");
}

TEST_F(MapDrawingTest, APagePictureThatCannotBeMadeIsReportedOnceAndLeavesNone)
{
    addItem("workstation", 100, 100);
    gCurPageWidth = 32767;
    gCurPageHeight = 32767; // beyond the largest page picture
    setItemSize();
    EXPECT_FALSE(gOffscreenGraphics);
    EXPECT_EQ(ui.calls, QStringList{"messageBox:" + localization::kDialogMsg10()});

    view.calls.clear();
    offScreenDraw();
    blinkMessageMarks(10, true, false);
    EXPECT_TRUE(view.calls.isEmpty());
    EXPECT_EQ(ui.calls.size(), 1);
}

TEST_F(MapDrawingTest, MakingAPagePictureBeyondTheLargestPageKeepsThePictureHeld)
{
    const QImage *held = gOffscreenGraphics.get();
    for (const QSize size :
         {QSize(32768, 10), QSize(10, 32768), QSize(8001, 8000), QSize(0, 10), QSize(-1, -1)}) {
        EXPECT_FALSE(makePagePicture(size)) << size.width() << "x" << size.height();
        EXPECT_EQ(gOffscreenGraphics.get(), held);
    }
    // A side may reach the largest.
    ASSERT_TRUE(makePagePicture(QSize(32767, 2)));
    EXPECT_EQ(gOffscreenGraphics->size(), QSize(32767, 2));
}

// ---- background picture ----

class BackgroundTest : public MapDrawingTest
{
  protected:
    void SetUp() override
    {
        MapDrawingTest::SetUp();
        gViewBackgroundImage = true;
        gBackgroundImage = pictures.filePath("background.bmp");
    }
    // A picture whose left half is one colour and right half another; BMP keeps the file's size.
    void writeBackground(QSize size, const QColor &left, const QColor &right)
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(left);
        QPainter(&picture).fillRect(size.width() / 2, 0, size.width(), size.height(), right);
        ASSERT_TRUE(picture.save(gBackgroundImage, "BMP"));
    }
};

TEST_F(BackgroundTest, APictureWiderThanHighTakesThePageWidthAndScrollsWithTheMap)
{
    writeBackground(QSize(300, 100), Qt::red, Qt::blue);
    offScreenDraw();
    // 600 by 200 on the 600 by 400 page.
    EXPECT_EQ(at(10, 10), QColor(Qt::red));
    EXPECT_EQ(at(290, 199), QColor(Qt::red));
    EXPECT_EQ(at(310, 199), QColor(Qt::blue));
    EXPECT_EQ(at(599, 150), QColor(Qt::blue));
    EXPECT_EQ(at(10, 200), kPageFill);

    gPageXModifier = -100;
    gPageYModifier = -50;
    offScreenDraw();
    EXPECT_EQ(at(190, 10), QColor(Qt::red));
    EXPECT_EQ(at(210, 10), QColor(Qt::blue));
    EXPECT_EQ(at(10, 149), QColor(Qt::red));
    EXPECT_EQ(at(10, 150), kPageFill);
    // It ends with the page: what scrolls in past the page's right edge is fill.
    EXPECT_EQ(at(550, 10), kPageFill);
}

TEST_F(BackgroundTest, ThePageFillShowsThroughWhereThePictureIsSeeThrough)
{
    QImage picture(QSize(300, 100), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter(&picture).fillRect(0, 0, 150, 100, Qt::red);
    ASSERT_TRUE(picture.save(gBackgroundImage, "PNG"));
    // Whatever the page picture held before is drawn over, under the clear half too.
    gOffscreenGraphics->fill(Qt::green);
    offScreenDraw();
    EXPECT_EQ(at(10, 10), QColor(Qt::red));
    EXPECT_EQ(at(590, 10), kPageFill);
    EXPECT_EQ(at(10, 300), kPageFill);
}

TEST_F(BackgroundTest, ASquarePictureTakesThePageHeightAndIsCutAtThePageEdge)
{
    gCurPageWidth = 300;
    gCurPageHeight = 400;
    ASSERT_TRUE(makePagePicture(QSize(300, 400)));
    writeBackground(QSize(100, 100), Qt::red, Qt::blue);
    offScreenDraw();
    // 400 by 400: the red half fills 200 points, the blue one is cut at 300.
    EXPECT_EQ(at(195, 399), QColor(Qt::red));
    EXPECT_EQ(at(205, 0), QColor(Qt::blue));
    EXPECT_EQ(at(299, 399), QColor(Qt::blue));
}

TEST_F(BackgroundTest, OnlyAReadablePictureInARegularFileIsDrawnAndNothingIsReported)
{
    writeBackground(QSize(300, 100), Qt::red, Qt::blue);
    gViewBackgroundImage = false;
    offScreenDraw();
    EXPECT_EQ(at(10, 10), kPageFill);

    gViewBackgroundImage = true;
    QFile notAPicture(pictures.filePath("notes.png"));
    ASSERT_TRUE(notAPicture.open(QIODevice::WriteOnly));
    notAPicture.write("not a picture");
    notAPicture.close();
    for (const QString &path : {QString(), pictures.filePath("missing.png"), pictures.path(),
                                notAPicture.fileName(), QStringLiteral("/dev/zero")}) {
        gBackgroundImage = path;
        offScreenDraw();
        EXPECT_EQ(at(10, 10), kPageFill) << path.toStdString();
    }
    EXPECT_TRUE(ui.calls.isEmpty());
}

// The limit counts pixels, whatever each pixel takes in the file: a picture of 16 bits a channel of more
// than half the limit takes more memory decoded than the limit's pixels at the page picture's depth, and is
// drawn all the same, its colours and opacity scaled to 8 bits.
TEST_F(BackgroundTest, APictureWithinThePixelLimitIsDrawnWhateverItsDepth)
{
    const int side = 6000;
    ASSERT_GT(qint64(side) * side * 2, BackgroundPicture::kMaxPixels);
    ASSERT_LE(qint64(side) * side, BackgroundPicture::kMaxPixels);
    // Black at half opacity, grey and alpha of 16 bits each.
    gBackgroundImage = pictures.filePath("deep.png");
    ASSERT_TRUE(pngFile::write(gBackgroundImage, pngFile::uniform(side, side, 16, pngFile::greyAlpha,
                                                                  QByteArray::fromHex("00008080"))));
    offScreenDraw();
    // The page fill shows through at half its value; the square picture takes the page's height.
    for (const QPoint p : {QPoint(10, 10), QPoint(395, 395)})
        EXPECT_TRUE(near(at(p.x(), p.y()), QColor(115, 115, 115), 1))
            << at(p.x(), p.y()).name().toStdString();
    EXPECT_EQ(at(405, 10), kPageFill);
}

TEST_F(BackgroundTest, ThePictureIsReadOnceAndAgainWhenTheFileChanges)
{
    writeBackground(QSize(300, 100), Qt::red, Qt::blue);
    offScreenDraw();
    const QDateTime written = QFileInfo(gBackgroundImage).lastModified();

    // Other colours in a file of the same size and time: the picture held is drawn, not the file.
    writeBackground(QSize(300, 100), Qt::green, Qt::yellow);
    {
        QFile file(gBackgroundImage);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
    }
    offScreenDraw();
    EXPECT_EQ(at(10, 10), QColor(Qt::red));

    {
        QFile file(gBackgroundImage);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(written.addSecs(5), QFileDevice::FileModificationTime));
    }
    offScreenDraw();
    EXPECT_EQ(at(10, 10), QColor(Qt::green));

    // Another file is read at once.
    const QString first = gBackgroundImage;
    gBackgroundImage = pictures.filePath("other.bmp");
    writeBackground(QSize(300, 100), Qt::cyan, Qt::cyan);
    offScreenDraw();
    EXPECT_EQ(at(10, 10), QColor(Qt::cyan));
}

} // namespace
