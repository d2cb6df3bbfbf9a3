// Whether the window's drawing follows what it shows or the size of the map: 5,000 and 50,000 items on a
// page grown to hold them at the same density (an item every 35 points each way, the larger page 7,940
// points square), each joined to its neighbours on the left, above and above left, with titles, drop
// numbers, the grid and four line types, seen through the window a 1920 by 1080 screen gives (a canvas of
// 1623 by 1013 points) in the middle of the page. Each benchmark runs at both sizes: at 50,000 items it
// should take no more than twice its time at 5,000.
//
// - Redraw: the window's whole redraw.
// - DragStep: one drag event of the item in the middle of the window, with snapping to items and to the
//   grid and node grouping on, through the editing code, its redraw and the canvas's update included.
// - HoverStep: one mouse move with no button held across the window, the same way.

#include "benchmap.h"
#include "document/mapindex.h"
#include "editor/canvaseditstate.h"
#include "editor/canvasinput.h"
#include "editor/gridvalues.h"
#include "editor/mapeditview.h"

#include <cmath>

namespace
{

using namespace globalCode;
using namespace benchMap;

constexpr int kSpacing = 35;

// The map of count items, made when another size was in place; the window in the middle of its page.
void makeGrownMap(int count)
{
    static int made = 0;
    if (made == count)
        return;
    made = count;
    resetDocument();
    gOffscreenGraphics.reset();
    QRandomGenerator random(count);
    const int columns = int(std::ceil(std::sqrt(double(count))));
    const int side = columns * kSpacing + 100;
    installIconsAndTypes();
    for (int i = 0; i < count; ++i) {
        auto item = std::make_shared<itemTemplate>();
        const int row = i / columns, column = i % columns;
        item->itemID = i;
        item->itemType = kKinds[i % 5];
        item->itemIcon = "default";
        item->itemTitle = QStringLiteral("Desk %1").arg(i);
        item->itemXLoc = 40 + column * kSpacing + random.bounded(-6, 7);
        item->itemYLoc = 40 + row * kSpacing + random.bounded(-6, 7);
        item->itemInterface = kTypes[i % 4];
        item->dropNumber = QString::number(100 + i % 900);
        item->itemParent.clear();
        if (column > 0)
            item->itemParent << i - 1;
        if (row > 0)
            item->itemParent << i - columns;
        if (row > 0 && column > 0)
            item->itemParent << i - columns - 1;
        items << item;
    }
    gCurPageWidth = gCurPageHeight = side;
    gGridSize = 36;
    gUseFont = "Arial";
    gDrawGrid = gViewLinks = gViewDrops = true;
    gViewBackgroundImage = false;
    if (!makePagePicture(QSize(side, side)))
        qFatal("no page picture of %d points", side);
    setMainWindowProvider([](bool) -> DocumentView * { return &view(); });
    view().canvas = kWindowCanvas;
    view().canvasShown = true;
    gPageXModifier = -(side - kWindowCanvas.width()) / 2;
    gPageYModifier = -(side - kWindowCanvas.height()) / 2;
    setGridValues();
    offScreenDraw();
}

void BM_Redraw(benchmark::State &state)
{
    makeGrownMap(int(state.range(0)));
    for (auto _ : state) {
        offScreenDraw();
        benchmark::DoNotOptimize(view().shown.constBits());
    }
}
BENCHMARK(BM_Redraw)->Unit(benchmark::kMillisecond)->ArgName("items")->Arg(5000)->Arg(50000);

// The index of the item whose corner is nearest the canvas point.
int itemNear(QPoint canvas)
{
    const QPoint page = canvas - QPoint(gPageXModifier, gPageYModifier);
    int nearest = 0;
    qint64 best = std::numeric_limits<qint64>::max();
    for (int i = 0; i < items.size(); ++i) {
        const qint64 dx = items.at(i)->itemXLoc - page.x(), dy = items.at(i)->itemYLoc - page.y();
        if (dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            nearest = i;
        }
    }
    return nearest;
}

void BM_DragStep(benchmark::State &state)
{
    makeGrownMap(int(state.range(0)));
    const int dragged = itemNear(QPoint(kWindowCanvas.width() / 2, kWindowCanvas.height() / 2));
    const QPoint home(items.at(dragged)->itemXLoc, items.at(dragged)->itemYLoc);
    gHilitedItem = dragged;
    gSnapActive = gGridSnapActive = gNodeGrouping = true;
    QuietEditView edit;
    CanvasEditState press;
    const QPoint grab = home + QPoint(gPageXModifier, gPageYModifier) + QPoint(10, 10);
    press.gPrevXLoc = home.x();
    press.gPrevYLoc = home.y();
    press.gXOffset = press.gYOffset = 10;
    press.gItemCanDrag = true;
    offScreenDraw();
    int step = 0;
    for (auto _ : state) {
        const int along = step++ % 60;
        mapEditing::mouseDrag(press, edit, grab.x() + along, grab.y() + along / 2);
        benchmark::DoNotOptimize(view().shown.constBits());
    }
    // Back where it was, its children with it, for the benchmarks after this one.
    mapEditing::mouseDrag(press, edit, grab.x(), grab.y());
    gSnapActive = gGridSnapActive = gNodeGrouping = false;
    gSnapToX = gSnapToY = false;
    gDraggedItems.clear(); // as the release would
    gHilitedItem = -1;
    mapIndex().invalidate();
    offScreenDraw();
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond)->ArgName("items")->Arg(5000)->Arg(50000);

void BM_HoverStep(benchmark::State &state)
{
    makeGrownMap(int(state.range(0)));
    QuietEditView edit;
    int step = 0, hovered = 0;
    for (auto _ : state) {
        // Across the canvas, where lines pass everywhere.
        const int along = step++ % 400;
        mapEditing::mouseMove(edit, kWindowCanvas.width() / 4 + along,
                              kWindowCanvas.height() / 3 + along / 3);
        hovered += !gInLine.isEmpty();
        benchmark::DoNotOptimize(view().shown.constBits());
    }
    state.counters["onALine"] = benchmark::Counter(hovered, benchmark::Counter::kAvgIterations);
    gInLine.clear();
}
BENCHMARK(BM_HoverStep)->Unit(benchmark::kMillisecond)->ArgName("items")->Arg(5000)->Arg(50000);

} // namespace

int main(int argc, char **argv)
{
    return benchMap::runBenchmarks(argc, argv);
}
