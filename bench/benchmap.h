#pragma once

// The map the drawing and editing benchmarks share: 1,000 items with three connections each, spread over
// a 50 by 50 inch page (3600 by 3600 points) with the grid, a drop-number badge on every line, titles and
// a 1800 by 1200 JPEG background picture; and the canvas it is seen through: the whole page, or the
// window a 1920 by 1080 screen gives (a canvas of 1623 by 1013 points) scrolled to the middle of the page.

#include "document/documentview.h"
#include "document/globalcode.h"
#include "document/typeentry.h"
#include "editor/mapeditview.h"
#include "render/mapdrawing.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace benchMap
{

using namespace globalCode;

constexpr int kPage = 3600;
constexpr int kItems = 1000;
constexpr int kConnections = 3;
inline const char *const kKinds[] = {"workstation", "network device", "printer", "other", "link"};
inline const char *const kTypes[] = {"Ethernet", "Fiber", "Wireless", "Serial"};

// A main window that only tells its size: the grid reaches across it, the canvas is what is seen. With
// canvasShown each redraw is also copied onto a canvas-sized picture, as the canvas's paint copies it.
class BenchView final : public QuietView
{
  public:
    QSize canvas{kPage, kPage};
    qreal ratio = 1; // device pixels a point of the screen shown on
    bool canvasShown = false;
    QImage shown;
    void offScreenDraw() override { globalCode::offScreenDraw(); }
    void redrawMapParts(const QList<QRect> &parts) override { globalCode::redrawMapParts(parts); }
    int canvasWidth() override { return canvas.width(); }
    CanvasState canvasState() override
    {
        return {QSize(canvas.width() + 277, canvas.height() + 47), canvas, canvasShown, ratio};
    }
    // The canvas's picture at the screen's ratio, the page picture copied onto it as its paint copies it.
    void showPagePicture() override
    {
        if (shown.size() != globalCode::pagePixels(canvas, ratio) || shown.devicePixelRatio() != ratio) {
            shown = QImage(globalCode::pagePixels(canvas, ratio), QImage::Format_ARGB32_Premultiplied);
            shown.setDevicePixelRatio(ratio);
        }
        QPainter painter(&shown);
        globalCode::copyPagePicture(painter, *globalCode::gOffscreenGraphics);
    }
    // Only the parts are copied, as the canvas repaints only them.
    void showPageParts(const QList<QRect> &parts) override
    {
        if (shown.size() != globalCode::pagePixels(canvas, ratio) || shown.devicePixelRatio() != ratio) {
            showPagePicture();
            return;
        }
        QPainter painter(&shown);
        for (const QRect &part : parts) {
            painter.setClipRect(part);
            globalCode::copyPagePicture(painter, *globalCode::gOffscreenGraphics);
        }
    }
};

inline std::shared_ptr<QImage> drawnIcon(int seed)
{
    auto icon = std::make_shared<QImage>(32, 32, QImage::Format_ARGB32_Premultiplied);
    icon->fill(Qt::transparent);
    QPainter painter(icon.get());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor::fromHsv(seed * 67 % 360, 150, 210));
    painter.drawRoundedRect(QRectF(3, 3, 26, 26), 5, 5);
    return icon;
}

inline QString backgroundFile()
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

// One drawn icon for each kind and the four network types the benchmark maps use.
inline void installIconsAndTypes()
{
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
}

// The map, made once: items spread over the page, each joined to three others.
inline BenchView &view();

inline void makeMap()
{
    static bool made = false;
    if (made)
        return;
    made = true;
    QRandomGenerator random(9);
    installIconsAndTypes();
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

inline BenchView &view()
{
    static BenchView shown;
    return shown;
}

// The window's part of an edit, which costs nothing next to the redraw: no cursor, no bars.
class QuietEditView final : public MapEditView
{
  public:
    void setCursor(Cursor) override {}
    void showItemButtons(mapHitTest::ItemButton) override {}
    int scrollBarValue(ScrollBar) override { return 0; }
    bool scrollBarEnabled(ScrollBar) override { return false; }
    void setScrollBarValue(ScrollBar, int) override {}
    QSize windowSize() override { return view().canvasState().window; }
    void lineOffscreenDraw(int, int) override {}
    void showMessagesFiltered(const QString &) override {}
    void takeKeyboardFocus() override {}
    void startDoubleClickTimer() override {}
    bool layoutTabShown() override { return true; }
    void showLayoutTab() override {}
};

inline const QSize kWindowCanvas(1623, 1013);
inline const QPoint kWindowScroll(-1000, -1000);
// The canvas and scroll of one run: the whole page (first argument 0), or a screen's window in the middle
// of the page (1); and the screen's device pixel ratio (second argument, 1 or 2), which the page picture
// is made at.
inline void showArea(const benchmark::State &state)
{
    const bool window = state.range(0);
    view().canvas = window ? kWindowCanvas : QSize(kPage, kPage);
    gPageXModifier = window ? kWindowScroll.x() : 0;
    gPageYModifier = window ? kWindowScroll.y() : 0;
    const qreal ratio = qreal(state.range(1));
    view().ratio = ratio;
    if (!gOffscreenGraphics || gOffscreenGraphics->devicePixelRatio() != ratio)
        makePagePicture(QSize(kPage, kPage), ratio);
}

// The window and ratio arguments of a benchmark that draws through showArea.
inline void windowAndRatio(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"window", "ratio"})->ArgsProduct({{0, 1}, {1, 2}});
}

// Runs the benchmarks the program registered, on the offscreen platform unless another is set.
inline int runBenchmarks(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace benchMap
