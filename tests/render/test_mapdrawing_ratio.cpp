#include "document/mapindex.h"
#include "editor/canvaseditstate.h"
#include "editor/canvasinput.h"
#include "editor/gridvalues.h"
#include "mapdrawingfixture.h"
#include "recordingeditview.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace
{

using namespace globalCode;

// A map of a dozen items with titles, joined by lines one, two and three points wide with drop numbers,
// over the grid, on the fixture's page of 600 by 400 points.
class PixelRatioTest : public MapDrawingTest
{
  protected:
    void SetUp() override
    {
        MapDrawingTest::SetUp();
        addNetworkType("Thin", 0, 0, 255, "1");
        addNetworkType("Wide", 200, 0, 0, "2");
        addNetworkType("Fibre", 255, 128, 0, "3");
        const char *const kinds[] = {"workstation", "printer", "network device", "other"};
        const char *const types[] = {"Thin", "Wide", "Fibre"};
        for (int i = 0; i < 12; ++i) {
            const ItemRef item = addItem(kinds[i % 4], 30 + (i * 137) % 520, 40 + (i * 71) % 320, i,
                                         QStringLiteral("Room %1 desk").arg(i + 1));
            item->itemInterface = types[i % 3];
            item->dropNumber = QString::number(10 + 7 * i);
            if (i > 0)
                item->itemParent = {(i * 5) % i, (i + 3) % 12};
        }
        gDrawGrid = gViewLinks = gViewDrops = true;
        gHilitedItem = -1;
    }

    // The page picture made at the ratio and drawn as the screen draws it.
    static QImage drawnAt(RecordingView &view, qreal ratio)
    {
        view.canvas.pixelRatio = ratio;
        EXPECT_TRUE(makePagePicture(QSize(600, 400), ratio));
        offScreenDraw();
        return *gOffscreenGraphics;
    }

    // The same map drawn straight into a picture of as many pixels, through a painter scaled by the ratio.
    static QImage drawnDirectly(qreal ratio)
    {
        QImage picture(pagePixels(QSize(600, 400), ratio), QImage::Format_ARGB32_Premultiplied);
        picture.fill(kPageFill);
        QPainter g(&picture);
        g.scale(ratio, ratio);
        DrawOptions options = screenDrawOptions(QSize(877, 447));
        options.area = QRect(0, 0, 600, 400);
        drawLinks(g, options);
        for (int i = 0; i < items.size(); ++i)
            drawItems(g, i, options);
        return picture;
    }

    // The share of the pixels that differ by more than a quarter of the scale in some colour.
    static double differing(const QImage &a, const QImage &b)
    {
        EXPECT_EQ(a.size(), b.size());
        qint64 differ = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                differ += !near(a.pixelColor(x, y), b.pixelColor(x, y), 64);
        return double(differ) / (qint64(a.width()) * a.height());
    }
};

TEST_F(PixelRatioTest, ThePagePictureAtARatioIsTheMapDrawnAtThatResolution)
{
    constexpr double kTolerance = 0.01;
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        const QImage picture = drawnAt(view, ratio);
        EXPECT_EQ(picture.devicePixelRatio(), ratio);
        EXPECT_EQ(picture.size(), QSize(int(std::ceil(600 * ratio)), int(std::ceil(400 * ratio))));
        const QImage direct = drawnDirectly(ratio);
        EXPECT_LT(differing(picture, direct), kTolerance) << "at " << ratio;
        // The measure tells a sharp picture from the one at a pixel a point stretched to the resolution.
        if (ratio > 1) {
            const QImage stretched =
                drawnAt(view, 1).scaled(direct.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            EXPECT_GT(differing(stretched, direct), 2 * kTolerance) << "at " << ratio;
        }
    }
}

TEST_F(PixelRatioTest, APageTooLargeForTheRatioGetsTheLargestRatioThatFits)
{
    const struct {
        QSize points;
        qreal asked, made;
    } cases[] = {
        {{600, 400}, 2, 2},       {{600, 400}, 1.5, 1.5}, {{600, 400}, 0.5, 1}, // never below a pixel a point
        {{20000, 100}, 2, 1.625}, // 32500 pixels wide: the widest a page may be is 32767
        {{32767, 10}, 2, 1},      // fits at 1 alone
        {{16000, 20}, 2, 2},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(makePagePicture(c.points, c.asked)) << c.points.width();
        EXPECT_EQ(gOffscreenGraphics->devicePixelRatio(), c.made) << c.points.width() << " at " << c.asked;
        EXPECT_EQ(pagePoints(*gOffscreenGraphics), c.points);
        EXPECT_EQ(gOffscreenGraphics->size(), pagePixels(c.points, c.made));
    }
    // A page too large even at a pixel a point is refused, and the picture held stays.
    const PictureRef held = gOffscreenGraphics;
    EXPECT_FALSE(makePagePicture(QSize(40000, 10), 2));
    EXPECT_EQ(gOffscreenGraphics, held);
}

TEST_F(PixelRatioTest, ThePagePictureFollowsTheRatioOfTheCanvasScreen)
{
    gCurPageWidth = 600;
    gCurPageHeight = 400;
    view.canvas.pixelRatio = 2;
    setItemSize();
    ASSERT_TRUE(gOffscreenGraphics);
    EXPECT_EQ(gOffscreenGraphics->devicePixelRatio(), 2);
    EXPECT_EQ(gOffscreenGraphics->size(), QSize(1200, 800));

    // Moved to a screen of 1.5: remade at its ratio, same points, and drawn.
    view.canvas.pixelRatio = 1.5;
    matchPixelRatio();
    EXPECT_EQ(gOffscreenGraphics->devicePixelRatio(), 1.5);
    EXPECT_EQ(pagePoints(*gOffscreenGraphics), QSize(600, 400));
    EXPECT_LT(differing(*gOffscreenGraphics, drawnDirectly(1.5)), 0.01);
    const PictureRef made = gOffscreenGraphics;
    matchPixelRatio(); // the ratio it has: kept
    setItemSize();
    EXPECT_EQ(gOffscreenGraphics, made);
}

TEST_F(PixelRatioTest, AScreenOfTwoPixelsAPointShowsTheIconsLargerPictures)
{
    items.resize(1);
    items.first()->itemTitle.clear();
    auto large = std::make_shared<QImage>(testPictures::icon(Qt::green)->scaled(64, 64));
    large->setDevicePixelRatio(2);
    itemIconsWorkstation.first()->iconImageLarge = large;
    const QPoint middle(items.first()->itemXLoc + 16, items.first()->itemYLoc + 16);
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        const QImage picture = drawnAt(view, ratio);
        const QColor shown = picture.pixelColor((QPointF(middle) * ratio).toPoint());
        EXPECT_EQ(shown, ratio > 1 ? QColor(Qt::green) : testPictures::kWorkstation) << "at " << ratio;
        // The large picture fills the icon's square of 32 points, no more.
        const QPoint corner = (QPointF(middle - QPoint(16, 16)) * ratio).toPoint();
        EXPECT_EQ(picture.pixelColor(corner + QPoint(int(3 * ratio), int(3 * ratio))), kPageFill) << ratio;
        EXPECT_NE(picture.pixelColor(corner + QPoint(int(5 * ratio), int(5 * ratio))), kPageFill) << ratio;
    }
    // Paper and the map image keep the icon as it was.
    QImage paper(64, 64, QImage::Format_ARGB32_Premultiplied);
    paper.fill(Qt::white);
    QPainter g(&paper);
    drawItemPicture(g, 0, 0, 0, 1);
    g.end();
    EXPECT_EQ(paper.pixelColor(16, 16), testPictures::kWorkstation);
}

// An icon with only its picture of a pixel a point, on a screen of a whole number of pixels a point, shows
// exactly as the painter scales that picture, and a picture changed in place shows as it is now.
TEST_F(PixelRatioTest, AnIconOfOnePixelAPointShowsAsThePainterScalesIt)
{
    items.resize(1);
    items.first()->itemTitle.clear();
    gDrawGrid = false;
    auto icon = std::make_shared<QImage>(32, 32, QImage::Format_ARGB32_Premultiplied);
    const auto paintPattern = [&](int shift) {
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                icon->setPixelColor(
                    x, y, QColor((x * 8 + shift) % 256, y * 8, (x ^ y) * 8, (x + y) % 5 ? 255 : 96));
    };
    paintPattern(0);
    itemIconsWorkstation.first()->iconImage = icon;
    itemIconsWorkstation.first()->iconImageLarge = nullptr;
    const QPoint corner(items.first()->itemXLoc, items.first()->itemYLoc);
    const auto scaledByPainter = [&](qreal ratio) {
        QImage expected(QSize(32, 32) * ratio, QImage::Format_ARGB32_Premultiplied);
        expected.fill(kPageFill);
        QPainter g(&expected);
        g.scale(ratio, ratio);
        g.drawImage(0, 0, *icon);
        return expected;
    };
    for (const int shift : {0, 100}) {
        if (shift)
            paintPattern(shift);
        for (const qreal ratio : {2.0, 3.0}) {
            const QImage picture = drawnAt(view, ratio);
            const QRect square(corner * ratio, QSize(32, 32) * ratio);
            EXPECT_EQ(picture.copy(square), scaledByPainter(ratio)) << "at " << ratio << ", shift " << shift;
        }
    }
}

// Lines written a band of rows at a time, as a large window's are, give the picture they give written
// whole: bands of an odd number of points fall between pixels at 1.5, and cut lines and badges.
TEST_F(PixelRatioTest, LinesWrittenInBandsAreTheLinesWrittenWhole)
{
    items.at(3)->itemParent << 0 << 1 << 2; // lines crossing others and their badges
    const auto linesAt = [](qreal ratio, int band) {
        QImage picture(pagePixels(QSize(600, 400), ratio), QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(ratio);
        picture.fill(kPageFill);
        // Bands of that many points: the bytes of as many rows.
        const qint64 before = setLineBandBytes(
            band ? qint64(std::ceil(600 * ratio)) * 4 * qint64(std::ceil(band * ratio)) : 1 << 30);
        QPainter g(&picture);
        DrawOptions options = screenDrawOptions(QSize(877, 447));
        options.area = QRect(0, 0, 600, 400);
        drawLinks(g, options);
        setLineBandBytes(before);
        return picture;
    };
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        const QImage whole = linesAt(ratio, 0);
        for (const int band : {7, 30, 190})
            EXPECT_EQ(linesAt(ratio, band), whole) << "at " << ratio << " in bands of " << band;
    }
}

// Where the mouse is taken to be, what it hovers and where a drag snaps to are the same whatever the
// page picture's pixels a point: the editing works in points throughout.
TEST_F(PixelRatioTest, HitTestsAndSnappingAreTheSameAtEveryRatio)
{
    QList<QPoint> placed;
    for (const ItemRef &item : std::as_const(items))
        placed << QPoint(item->itemXLoc, item->itemYLoc);
    const auto session = [&](qreal ratio) {
        for (int i = 0; i < items.size(); ++i) {
            items.at(i)->itemXLoc = placed.at(i).x();
            items.at(i)->itemYLoc = placed.at(i).y();
        }
        mapIndex().invalidate();
        gHilitedItem = 0;
        gInLine.clear();
        drawnAt(view, ratio);
        RecordingEditView edit;
        QStringList seen;
        // Hovering across the map: the line and item button under the mouse.
        for (int k = 0; k <= 60; ++k) {
            mapEditing::mouseMove(edit, 10 + 9 * k, 20 + 6 * k);
            seen << gInLine;
        }
        // Pressing and dragging items with snapping to items and to the grid.
        gSnapActive = gGridSnapActive = true;
        setGridValues();
        for (const int index : {1, 5, 9}) {
            const ItemRef item = items.at(index);
            const QPoint grab(item->itemXLoc + 12, item->itemYLoc + 12);
            CanvasEditState state;
            seen << QString::number(mapEditing::mouseDown(state, edit, grab.x(), grab.y(), false, false));
            seen << QString::number(gHilitedItem);
            for (int k = 1; k <= 10; ++k) {
                mapEditing::mouseDrag(state, edit, grab.x() + 7 * k, grab.y() + 5 * k);
                seen << QStringLiteral("%1,%2 %3%4")
                            .arg(item->itemXLoc)
                            .arg(item->itemYLoc)
                            .arg(gSnapToX)
                            .arg(gSnapToY);
            }
            mapEditing::mouseUp(state, edit, grab.x() + 70, grab.y() + 50);
        }
        gSnapActive = gGridSnapActive = false;
        EXPECT_EQ(gOffscreenGraphics->devicePixelRatio(), ratio);
        return seen;
    };
    const QStringList atOne = session(1);
    // The session hovers lines, not only the page.
    EXPECT_TRUE(
        std::any_of(atOne.begin(), atOne.end(), [](const QString &seen) { return seen.contains('-'); }));
    for (const qreal ratio : {1.5, 2.0})
        EXPECT_EQ(session(ratio), atOne) << "at " << ratio;
}

// The canvas shows the page picture's own pixels, one to one, within what it repaints.
TEST_F(PixelRatioTest, TheCanvasCopiesThePagePicturePixelForPixel)
{
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        const QImage picture = drawnAt(view, ratio);
        QImage canvas(pagePixels(QSize(300, 200), ratio), QImage::Format_ARGB32_Premultiplied);
        canvas.setDevicePixelRatio(ratio);
        canvas.fill(Qt::black);
        QPainter g(&canvas);
        g.setClipRect(QRect(40, 30, 200, 100));
        copyPagePicture(g, picture);
        g.end();
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x) {
                const bool within = QRectF(40, 30, 200, 100).contains(QPointF(x + 0.5, y + 0.5) / ratio);
                ASSERT_EQ(canvas.pixel(x, y), within ? picture.pixel(x, y) : qRgb(0, 0, 0))
                    << x << "," << y << " at " << ratio;
            }
    }
}

} // namespace
