// Redrawing a map of 1,000 items with three connections each on a 50 by 50 inch page (3600 by 3600
// points) with the grid, drop-number badges and a background picture, against the same map drawn the
// general-purpose way: as a QGraphicsScene of line, ellipse, text and pixmap items rendered into a
// picture of the same size. The scene is built once, outside the timing, so only its drawing is timed.
//
// Each is timed twice: for a canvas that shows the whole page, and for the window a 1920 by 1080 screen
// gives (a canvas of 1623 by 1013 points), scrolled to the middle of the page, as when the user hovers
// and drags.

#include "benchmap.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace
{

using namespace globalCode;
using namespace benchMap;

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
BENCHMARK(BM_Redraw)->Unit(benchmark::kMillisecond)->MinTime(2.0)->Apply(windowAndRatio);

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
BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond)->MinTime(2.0)->Apply(windowAndRatio);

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
BENCHMARK(BM_RubberBand)->Unit(benchmark::kMillisecond)->MinTime(2.0)->Apply(windowAndRatio);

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
    return benchMap::runBenchmarks(argc, argv);
}
