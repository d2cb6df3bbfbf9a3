// The work of one mouse move on the map of benchmap.h, its redraw included, each run for the whole page
// and for a 1920 by 1080 screen's window:
//
// - DragStep: one drag event while an item is dragged with snapping to items and to the grid and with
//   node grouping on: the item and its children moved, the snap guides set, the map redrawn and copied
//   onto the canvas.
// - HoverStep: one mouse move with no button held: the item button and the line under the mouse found,
//   the map redrawn with that line widened and copied onto the canvas.
//
// A mouse move has one 60 Hz frame, 16.7 ms, before the next one comes.

#include "benchmap.h"
#include "editor/canvaseditstate.h"
#include "editor/canvasinput.h"
#include "editor/dragstep.h"
#include "editor/gridvalues.h"
#include "editor/mapeditview.h"

namespace
{

using namespace globalCode;
using namespace benchMap;

// The item dragged: the one with the most children, so that node grouping has the most to carry.
int busiestItem()
{
    int busiest = 0;
    qsizetype most = -1;
    for (int i = 0; i < items.size(); ++i) {
        const qsizetype children = mapDrag::childrenOf(items, i).size();
        if (children > most) {
            most = children;
            busiest = i;
        }
    }
    return busiest;
}

struct Positions {
    QList<QPoint> saved;
    Positions()
    {
        for (const ItemRef &item : std::as_const(items))
            saved << QPoint(item->itemXLoc, item->itemYLoc);
    }
    ~Positions()
    {
        for (int i = 0; i < items.size(); ++i) {
            items.at(i)->itemXLoc = saved.at(i).x();
            items.at(i)->itemYLoc = saved.at(i).y();
        }
    }
};

void prepare(const benchmark::State &state)
{
    makeMap();
    showArea(state);
    view().canvasShown = true;
    setGridValues();
    offScreenDraw(); // reads the background picture once
}

void BM_DragStep(benchmark::State &state)
{
    prepare(state);
    const Positions restore;
    gHilitedItem = busiestItem();
    gSnapActive = gGridSnapActive = gNodeGrouping = true;
    QuietEditView edit;
    CanvasEditState press;
    // Pressed 10 points right of and below the item's corner, in the middle of the canvas.
    const QPoint canvasMiddle(view().canvas.width() / 2, view().canvas.height() / 2);
    const QPoint page = canvasMiddle - QPoint(gPageXModifier, gPageYModifier);
    items.at(gHilitedItem)->itemXLoc = press.gPrevXLoc = page.x();
    items.at(gHilitedItem)->itemYLoc = press.gPrevYLoc = page.y();
    press.gXOffset = press.gYOffset = 10;
    press.gItemCanDrag = true;
    int step = 0;
    for (auto _ : state) {
        const int along = step++ % 60;
        mapEditing::mouseDrag(press, edit, canvasMiddle.x() + 10 + along, canvasMiddle.y() + 10 + along / 2);
        benchmark::DoNotOptimize(view().shown.constBits());
    }
    state.counters["children"] = double(mapDrag::childrenOf(items, gHilitedItem).size());
    gSnapActive = gGridSnapActive = gNodeGrouping = false;
    gSnapToX = gSnapToY = false;
    gDraggedItems.clear(); // as the release would
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond)->MinTime(2.0)->Apply(windowAndRatio);

void BM_HoverStep(benchmark::State &state)
{
    prepare(state);
    gHilitedItem = busiestItem();
    QuietEditView edit;
    int step = 0, hovered = 0;
    for (auto _ : state) {
        // Across the canvas, where many lines pass.
        const int along = step++ % 400;
        mapEditing::mouseMove(edit, view().canvas.width() / 4 + along,
                              view().canvas.height() / 3 + along / 3);
        hovered += !gInLine.isEmpty();
        benchmark::DoNotOptimize(view().shown.constBits());
    }
    state.counters["onALine"] = benchmark::Counter(hovered, benchmark::Counter::kAvgIterations);
    gInLine.clear();
}
BENCHMARK(BM_HoverStep)->Unit(benchmark::kMillisecond)->MinTime(2.0)->Apply(windowAndRatio);

} // namespace

int main(int argc, char **argv)
{
    return benchMap::runBenchmarks(argc, argv);
}
