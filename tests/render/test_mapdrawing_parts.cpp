#include "document/mapindex.h"
#include "editor/canvaseditstate.h"
#include "editor/canvasinput.h"
#include "editor/gridvalues.h"
#include "mapdrawingfixture.h"
#include "recordingeditview.h"

#include <QRandomGenerator>

namespace
{

using namespace globalCode;

// A window whose canvas keeps what it was shown: the whole page picture when the map is drawn whole, and
// only the parts named when parts are redrawn, as a real canvas repaints only what it is asked to.
class PartsView final : public QuietView
{
  public:
    CanvasState canvas{QSize(877, 497), QSize(600, 450), true};
    QImage screen;
    int wholeDrawings = 0, partDrawings = 0;

    void offScreenDraw() override { globalCode::offScreenDraw(); }
    void redrawMapParts(const QList<QRect> &parts) override { globalCode::redrawMapParts(parts); }
    int canvasWidth() override { return canvas.canvas.width(); }
    CanvasState canvasState() override { return canvas; }
    // The canvas's pixels at the picture's ratio; a part copies every pixel it touches, and at a ratio that
    // puts point edges between pixels a point more around it, as the main window's canvas does.
    void showPagePicture() override
    {
        ++wholeDrawings;
        screen = gOffscreenGraphics->copy(QRect(QPoint(0, 0), pagePixels(canvas.canvas, ratio())));
    }
    void showPageParts(const QList<QRect> &parts) override
    {
        ++partDrawings;
        const qreal r = ratio();
        const int margin = std::floor(r) == r ? 0 : 1;
        for (const QRect &part : parts) {
            const QRectF points = part.adjusted(-margin, -margin, margin, margin);
            const QRect pixels =
                QRectF(points.topLeft() * r, points.size() * r).toAlignedRect().intersected(screen.rect());
            for (int y = pixels.top(); y <= pixels.bottom(); ++y)
                std::copy_n(reinterpret_cast<const QRgb *>(gOffscreenGraphics->constScanLine(y)) +
                                pixels.left(),
                            pixels.width(), reinterpret_cast<QRgb *>(screen.scanLine(y)) + pixels.left());
        }
    }
    static qreal ratio() { return gOffscreenGraphics->devicePixelRatio(); }
};

// A map of 60 items on a page larger than the canvas, scrolled, with the grid, typed lines of several
// widths, drop-number badges, titles, marks and a background picture.
class MapPartsTest : public MapDrawingTest, public ::testing::WithParamInterface<qreal>
{
  protected:
    void SetUp() override
    {
        MapDrawingTest::SetUp();
        partsView_ = &parts;
        setMainWindowProvider([](bool) -> DocumentView * { return partsView_; });
        gCurPageWidth = 900;
        gCurPageHeight = 700;
        parts.canvas.pixelRatio = GetParam();
        ASSERT_TRUE(makePagePicture(QSize(900, 700), GetParam()));
        addNetworkType("Fibre", 255, 128, 0, "4");
        addNetworkType("Thin", 0, 0, 255, "1");
        addNetworkType("Serial", 200, 0, 0, "3");
        const char *const kinds[] = {"workstation", "printer", "network device", "other"};
        const char *const types[] = {"Fibre", "Thin", "Serial", "Other"};
        QRandomGenerator random(3);
        for (int i = 0; i < 60; ++i) {
            const ItemRef item = addItem(kinds[i % 4], 20 + random.bounded(840), 30 + random.bounded(640), i,
                                         i % 7 ? QStringLiteral("Desk %1").arg(i) : QString());
            item->itemInterface = types[i % 4];
            item->dropNumber = i % 3 ? QString::number(100 + i) : QString();
            item->nonPrinting = i % 5 == 0;
            item->messages = i % 6 == 0;
            if (i > 0)
                item->itemParent = {int(random.bounded(i)), int(random.bounded(60))};
        }
        QImage floorPlan(300, 200, QImage::Format_RGB32);
        floorPlan.fill(QColor(250, 240, 200));
        QPainter(&floorPlan).fillRect(40, 40, 120, 60, QColor(120, 160, 90));
        ASSERT_TRUE(floorPlan.save(pictures.filePath("floor.png")));
        gBackgroundImage = pictures.filePath("floor.png");
        gDrawGrid = gViewLinks = gViewDrops = gViewBackgroundImage = gMessagesOn = true;
        gPageXModifier = -120;
        gPageYModifier = -90;
        setGridValues();
        edit.window = parts.canvas.window;
        gHilitedItem = 0;
        offScreenDraw();
    }

    // The canvas shows exactly what the map drawn whole shows.
    ::testing::AssertionResult showsTheWholeMap()
    {
        const QImage screen = parts.screen;
        offScreenDraw();
        const QImage whole =
            gOffscreenGraphics->copy(QRect(QPoint(0, 0), pagePixels(parts.canvas.canvas, GetParam())));
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x)
                if (screen.pixel(x, y) != whole.pixel(x, y))
                    return ::testing::AssertionFailure()
                           << "the canvas differs from the whole map first at " << x << "," << y;
        return ::testing::AssertionSuccess();
    }

    PartsView parts;
    RecordingEditView edit;
    CanvasEditState state;

  private:
    static inline PartsView *partsView_ = nullptr;
};

// A canvas large enough to be drawn a band at a time, with the background picture, the grid and lines and
// badges crossing the bands, is the canvas drawn at once, pixel for pixel.
TEST_P(MapPartsTest, TheCanvasDrawnInBandsIsTheCanvasDrawnAtOnce)
{
    const QRect canvas(QPoint(0, 0), pagePixels(parts.canvas.canvas, GetParam()));
    const qint64 before = setLineBandBytes(qint64(1) << 30);
    offScreenDraw();
    const QImage atOnce = gOffscreenGraphics->copy(canvas);
    for (const int band : {9, 40, 160}) {
        setLineBandBytes(qint64(canvas.width()) * 4 * qint64(std::ceil(band * GetParam())));
        offScreenDraw();
        EXPECT_EQ(gOffscreenGraphics->copy(canvas), atOnce) << "in bands of " << band << " points";
    }
    setLineBandBytes(before);
}

TEST_P(MapPartsTest, AfterHoversAndDragsTheCanvasShowsTheWholeMapPixelForPixel)
{
    const auto hoverAcross = [&](QPoint from, QPoint to) {
        for (int k = 0; k <= 40; ++k) {
            const QPoint at = from + (to - from) * k / 40;
            mapEditing::mouseMove(edit, at.x(), at.y());
            ASSERT_TRUE(showsTheWholeMap()) << "hovering at " << at.x() << "," << at.y();
        }
    };
    const auto dragItem = [&](int index, QPoint by) {
        const ItemRef item = items.at(index);
        const QPoint grab(item->itemXLoc + gPageXModifier + 12, item->itemYLoc + gPageYModifier + 12);
        state = CanvasEditState(); // a press of its own, not the second of a double click
        ASSERT_TRUE(mapEditing::mouseDown(state, edit, grab.x(), grab.y(), false, false));
        ASSERT_TRUE(state.gItemCanDrag); // the item at the point, or one under it, is dragged
        // Checked every few steps, so that the steps between draw over what the last one left.
        for (int k = 1; k <= 25; ++k) {
            const QPoint at = grab + by * k / 25;
            mapEditing::mouseDrag(state, edit, at.x(), at.y());
            if (k % 4 == 0 || k == 25) {
                ASSERT_TRUE(showsTheWholeMap()) << "dragged to " << at.x() << "," << at.y();
            }
        }
        // The release shows the last step's guides still; the next move or press clears them.
        mapEditing::mouseUp(state, edit, grab.x() + by.x(), grab.y() + by.y());
    };

    hoverAcross(QPoint(0, 10), QPoint(599, 440));
    hoverAcross(QPoint(599, 0), QPoint(0, 449));
    // Dragging items with lines, snapping to items and to the grid and carrying their children.
    gSnapActive = gGridSnapActive = gNodeGrouping = true;
    const std::vector<int> shown = mapIndex().itemsMeeting(QRect(130, 100, 500, 350));
    ASSERT_GE(shown.size(), 3u);
    dragItem(shown.at(0), QPoint(150, 90));
    dragItem(shown.at(1), QPoint(-120, 60));
    gNodeGrouping = false;
    dragItem(shown.at(2), QPoint(40, -70));
    hoverAcross(QPoint(300, 0), QPoint(300, 449));
    // The hovers and drags drew parts: the test is not passing on whole redraws.
    EXPECT_GT(parts.partDrawings, 100);
}

TEST_P(MapPartsTest, WhatADragCarriesLiesAboveTheRestUntilTheRelease)
{
    using namespace testPictures;
    items.clear();
    gDrawGrid = gViewDrops = gViewBackgroundImage = gMessagesOn = false;
    gPageXModifier = gPageYModifier = 0;
    setGridValues();
    // A's line to C is drawn before D's line to B, and A's icon before E's: in the map's own order the
    // later ones lie on top where they cross.
    const ItemRef a = addItem("workstation", 300, 150, 0);
    const ItemRef b = addItem("network device", 150, 250, 1);
    const ItemRef c = addItem("network device", 300, 350, 2);
    const ItemRef d = addItem("network device", 450, 250, 3);
    const ItemRef e = addItem("printer", 350, 150, 4);
    a->itemInterface = "Fibre"; // orange, 4 points
    a->itemParent = {2};
    d->itemInterface = "Serial"; // red, 3 points
    d->itemParent = {1};
    mapIndex().invalidate();
    offScreenDraw();
    const QColor fibre(255, 128, 0), serial(200, 0, 0);
    // Dragged 30 points right, A's line crosses D's at (331, 266) and A's icon covers E's left edge.
    const QPoint crossing(331, 266), overlap(355, 166);
    const auto shows = [&](QPoint at) {
        const qreal ratio = GetParam();
        return parts.screen.pixelColor(int((at.x() + 0.5) * ratio), int((at.y() + 0.5) * ratio));
    };

    ASSERT_TRUE(mapEditing::mouseDown(state, edit, 312, 162, false, false));
    for (const int x : {322, 332, 342}) {
        mapEditing::mouseDrag(state, edit, x, 162);
        ASSERT_TRUE(showsTheWholeMap());
    }
    ASSERT_EQ(a->itemXLoc, 330);
    EXPECT_TRUE(near(shows(crossing), fibre)) << shows(crossing).name().toStdString();
    EXPECT_TRUE(near(shows(overlap), kWorkstation)) << shows(overlap).name().toStdString();

    mapEditing::mouseUp(state, edit, 342, 162);
    EXPECT_TRUE(near(shows(crossing), serial)) << shows(crossing).name().toStdString();
    EXPECT_TRUE(near(shows(overlap), kPrinter)) << shows(overlap).name().toStdString();
    EXPECT_TRUE(showsTheWholeMap());
}

// At screens of one, one and a half and two pixels a point.
INSTANTIATE_TEST_SUITE_P(Ratios, MapPartsTest, ::testing::Values(1.0, 1.5, 2.0));

} // namespace
