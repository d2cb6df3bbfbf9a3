// Redrawing a map of 1,000 items with three connections each on a 50 by 50 inch page (3600 by 3600
// points) with the grid, drop-number badges and a background picture, against the same map drawn the
// general-purpose way: as a QGraphicsScene of line, ellipse, text and pixmap items rendered into a
// picture of the same size. The scene is built once, outside the timing, so only its drawing is timed.
//
// Each is timed twice: for a canvas that shows the whole page, and for the window a 1920 by 1080 screen
// gives (a canvas of 1623 by 1013 points), scrolled to the middle of the page, as when the user hovers
// and drags.

#include "document/documentview.h"
#include "document/globalcode.h"
#include "document/typeentry.h"
#include "render/mapdrawing.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

using namespace globalCode;

constexpr int kPage = 3600;
constexpr int kItems = 1000;
constexpr int kConnections = 3;
const char *const kKinds[] = {"workstation", "network device", "printer", "other", "link"};
const char *const kTypes[] = {"Ethernet", "Fiber", "Wireless", "Serial"};

// A main window that only tells its size: the grid reaches across it, the canvas is what is seen.
class BenchView final : public DocumentView
{
  public:
    QSize canvas{kPage, kPage};
    void setTitle(const QString &) override {}
    void setLeft(int) override {}
    void fillTypePopup(TypePopup, const QStringList &, bool) override {}
    void showViewFlags() override {}
    bool makePagePicture(QSize) override { return true; }
    void setItemSize() override {}
    void updateProperties() override {}
    void saveProperties() override {}
    void offScreenDraw() override {}
    int canvasWidth() override { return canvas.width(); }
    CanvasState canvasState() override
    {
        return {QSize(canvas.width() + 277, canvas.height() + 47), canvas, false};
    }
    void showPagePicture() override {}
    void fitToPage(QSize, QSize, QSize) override {}
    void closeWithoutActions() override {}
};

std::shared_ptr<QImage> drawnIcon(int seed)
{
    auto icon = std::make_shared<QImage>(32, 32, QImage::Format_ARGB32_Premultiplied);
    icon->fill(Qt::transparent);
    QPainter painter(icon.get());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor::fromHsv(seed * 67 % 360, 150, 210));
    painter.drawRoundedRect(QRectF(3, 3, 26, 26), 5, 5);
    return icon;
}

QString backgroundFile()
{
    static QTemporaryDir folder;
    const QString path = folder.filePath("floor plan.jpg");
    QImage picture(1800, 1200, QImage::Format_RGB32);
    picture.fill(QColor(245, 242, 230));
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(150, 140, 120), 6));
    for (int i = 0; i < 40; ++i)
        painter.drawRect(QRect(30 + i * 37 % 1500, 40 + i * 53 % 900, 220, 180));
    painter.end();
    picture.save(path, "JPEG", 85);
    return path;
}

// The map, made once: items spread over the page, each joined to three others.
BenchView &view();

void makeMap()
{
    static bool made = false;
    if (made)
        return;
    made = true;
    QRandomGenerator random(9);
    for (int k = 0; k < 5; ++k) {
        auto icon = std::make_shared<itemIconTemplate>();
        icon->iconName = "default";
        icon->iconImage = drawnIcon(k);
        QList<IconRef> *lists[] = {&itemIconsWorkstation, &itemIconsNetwork, &itemIconsPrinter,
                                   &itemIconsOther, &itemIconsLink};
        *lists[k] = {icon};
    }
    gNetworkTypes = {vantor::makeTypeEntry({"Ethernet", "global", "0,0,255", "2"}),
                     vantor::makeTypeEntry({"Fiber", "global", "255,140,0", "4"}),
                     vantor::makeTypeEntry({"Wireless", "global", "0,170,0", "1"}),
                     vantor::makeTypeEntry({"Serial", "global", "200,0,0", "3"})};
    for (int i = 0; i < kItems; ++i) {
        auto item = std::make_shared<itemTemplate>();
        item->itemID = i;
        item->itemType = kKinds[i % 5];
        item->itemIcon = "default";
        item->itemTitle = QStringLiteral("Office %1 desk").arg(i);
        item->itemXLoc = 20 + random.bounded(kPage - 60);
        item->itemYLoc = 30 + random.bounded(kPage - 70);
        item->itemInterface = kTypes[i % 4];
        item->dropNumber = QString::number(100 + i % 900);
        item->itemParent.clear();
        for (int c = 0; c < kConnections; ++c)
            item->itemParent << int(random.bounded(kItems));
        items << item;
    }
    gCurPageWidth = gCurPageHeight = kPage;
    gGridSize = 36;
    gUseFont = "Arial";
    gDrawGrid = gViewLinks = gViewDrops = gViewBackgroundImage = true;
    gBackgroundImage = backgroundFile();
    makePagePicture(QSize(kPage, kPage));
    setMainWindowProvider([](bool) -> DocumentView * { return &view(); });
}

BenchView &view()
{
    static BenchView shown;
    return shown;
}

// The canvas and scroll of one run: the whole page, or a screen's window in the middle of the page.
const QSize kWindowCanvas(1623, 1013);
const QPoint kWindowScroll(-1000, -1000);
void showArea(const benchmark::State &state)
{
    const bool window = state.range(0);
    view().canvas = window ? kWindowCanvas : QSize(kPage, kPage);
    gPageXModifier = window ? kWindowScroll.x() : 0;
    gPageYModifier = window ? kWindowScroll.y() : 0;
}

void BM_Redraw(benchmark::State &state)
{
    makeMap();
    showArea(state);
    offScreenDraw(); // reads the background picture once
    for (auto _ : state) {
        offScreenDraw();
        benchmark::DoNotOptimize(gOffscreenGraphics->constBits());
    }
}
BENCHMARK(BM_Redraw)->Unit(benchmark::kMillisecond)->MinTime(2.0)->ArgName("window")->Arg(0)->Arg(1);

// A drag step: the selected item moves and the map is redrawn, the line under the mouse widened.
void BM_DragStep(benchmark::State &state)
{
    makeMap();
    showArea(state);
    gHilitedItem = 17;
    gInLine = vantor::connectionKey(17, items.at(17)->itemParent.first());
    int step = 0;
    for (auto _ : state) {
        items.at(17)->itemXLoc = 1500 + step++ % 200;
        offScreenDraw();
        benchmark::DoNotOptimize(gOffscreenGraphics->constBits());
    }
    gInLine.clear();
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond)->MinTime(2.0)->ArgName("window")->Arg(0)->Arg(1);

void BM_RubberBand(benchmark::State &state)
{
    makeMap();
    showArea(state);
    int step = 0;
    for (auto _ : state) {
        lineOffscreenDraw(500 + step++ % 300, 700);
        benchmark::DoNotOptimize(gOffscreenGraphics->constBits());
    }
}
BENCHMARK(BM_RubberBand)->Unit(benchmark::kMillisecond)->MinTime(2.0)->ArgName("window")->Arg(0)->Arg(1);

// The same picture from a QGraphicsScene: page fill, background, grid, lines with their badges, icons and
// titles, each an item of the scene.
void BM_GraphicsScene(benchmark::State &state)
{
    makeMap();
    QGraphicsScene scene(0, 0, kPage, kPage);
    scene.setBackgroundBrush(QColor(230, 230, 230));
    QImage background(gBackgroundImage);
    scene.addPixmap(
        QPixmap::fromImage(background.scaled(kPage, kPage * background.height() / background.width(),
                                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    const QPen gridPen(QColor(150, 150, 255), 1);
    for (int k = 36; k < kPage; k += 36) {
        scene.addLine(0, k, kPage + 277, k, gridPen);
        scene.addLine(k, 0, k, kPage + 47, gridPen);
    }
    QFont font("Arial");
    font.setPixelSize(9);
    const QFontMetricsF metrics(font);
    const qreal disc = int(metrics.horizontalAdvance("888") + 6);
    const QColor colours[] = {QColor(0, 0, 255), QColor(255, 140, 0), QColor(0, 170, 0), QColor(200, 0, 0)};
    const int widths[] = {2, 4, 1, 3};
    for (const ItemRef &holder : std::as_const(items)) {
        const int type = holder->itemID % 4;
        const QPointF h(holder->itemXLoc + 16, holder->itemYLoc + 16);
        for (int parentID : holder->itemParent) {
            const ItemRef parent = items.at(parentID);
            const QPointF p(parent->itemXLoc + 16, parent->itemYLoc + 16);
            scene.addLine(QLineF(h, p), QPen(colours[type], widths[type]));
            const QPointF b = p + (h - p) / 1.75;
            scene.addEllipse(QRectF(b.x() + 1 - disc / 2, b.y() + 1 - disc / 2, disc, disc),
                             QPen(QColor(195, 195, 195), widths[type]), QColor(225, 225, 225));
            QGraphicsSimpleTextItem *text = scene.addSimpleText(holder->dropNumber, font);
            text->setPos(b.x() - metrics.horizontalAdvance(holder->dropNumber) / 2,
                         b.y() + 4.5 - metrics.ascent());
        }
    }
    for (const ItemRef &item : std::as_const(items)) {
        QGraphicsPixmapItem *icon =
            scene.addPixmap(QPixmap::fromImage(*itemIconsWorkstation.first()->iconImage));
        icon->setPos(item->itemXLoc, item->itemYLoc);
        QGraphicsSimpleTextItem *title = scene.addSimpleText(item->itemTitle, font);
        title->setPos(item->itemXLoc + 16 - metrics.horizontalAdvance(item->itemTitle) / 2,
                      item->itemYLoc - 5 - metrics.ascent());
    }
    QImage picture(kPage, kPage, QImage::Format_ARGB32_Premultiplied);
    const bool window = state.range(0);
    const QRectF target = window ? QRectF(QPointF(0, 0), kWindowCanvas) : QRectF(0, 0, kPage, kPage);
    const QRectF source = window ? target.translated(-kWindowScroll) : target;
    for (auto _ : state) {
        QPainter painter(&picture);
        scene.render(&painter, target, source);
        painter.end();
        benchmark::DoNotOptimize(picture.constBits());
    }
    state.counters["sceneItems"] = double(scene.items().size());
}
BENCHMARK(BM_GraphicsScene)->Unit(benchmark::kMillisecond)->MinTime(2.0)->ArgName("window")->Arg(0)->Arg(1);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
