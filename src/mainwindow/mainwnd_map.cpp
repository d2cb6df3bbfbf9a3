// The map on the window: the page picture shown on the canvas, the window fitted to the page, the scroll
// bars, the blink of the open-request marks and the grid and view switches.

#include "mainwindow/mainwnd.h"

#include "document/globalcode.h"
#include "render/mapdrawing.h"
#include "render/mapswitches.h"
#include "render/mapviewfit.h"
#include "render/pagegeometry.h"
#include "widgets/canvas.h"
#include "widgets/tabpanel.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>
#include <QTimer>
#include <cmath>

bool mainWnd::makePagePicture(QSize size)
{
    return globalCode::makePagePicture(size, drawingCanvas_->devicePixelRatioF());
}

void mainWnd::setItemSize()
{
    globalCode::setItemSize();
}

void mainWnd::offScreenDraw()
{
    globalCode::offScreenDraw();
}

void mainWnd::redrawMapParts(const QList<QRect> &parts)
{
    globalCode::redrawMapParts(parts);
}

DocumentView::CanvasState mainWnd::canvasState()
{
    return {contentSize(), drawingCanvas_->size(), drawingCanvas_->isVisible(),
            drawingCanvas_->devicePixelRatioF()};
}

void mainWnd::showPagePicture()
{
    drawingCanvas_->repaint();
}

void mainWnd::showPageParts(const QList<QRect> &parts)
{
    // At a ratio that puts point edges between pixels, a pixel a part only partly covers is copied too:
    // the picture around the parts is what the canvas shows already.
    const qreal ratio = drawingCanvas_->devicePixelRatioF();
    const int margin = std::floor(ratio) == ratio ? 0 : 1;
    QRegion region;
    for (const QRect &part : parts)
        region += part.adjusted(-margin, -margin, margin, margin);
    drawingCanvas_->repaint(region);
}

void mainWnd::fitToPage(QSize window, QSize maximum, QSize canvas)
{
    // The window's own minimum wins over a page smaller than it.
    const QSize frame = size() - contentSize();
    setMaximumSize((maximum + frame).expandedTo(minimumSize()));
    resizeContent(window);
    keepFrameOnScreen(frameGeometry().topLeft());
    drawingCanvas_->resize(canvas);
    // The page may have changed where the window's size has not: the scroll bars are fitted either way.
    Event_Resized();
}

void mainWnd::drawingCanvas_Paint(QPainter &g)
{
    const PictureRef picture = globalCode::gOffscreenGraphics;
    if (!picture)
        return;
    globalCode::copyPagePicture(g, *picture);
    // A ratio change that came without a screen event (the screen's scale set anew) is caught here.
    if (!globalCode::pagePictureMadeFor(drawingCanvas_->devicePixelRatioF()))
        QTimer::singleShot(0, this, [] { globalCode::matchPixelRatio(); });
}

void mainWnd::horizontalScrollBar_ValueChanged()
{
    globalCode::gPageXModifier =
        mapView::scrollOffset(globalCode::gCurPageWidth, drawingCanvas_->width(),
                              horizontalScrollBar_->value(), horizontalScrollBar_->maximum());
    globalCode::offScreenDraw();
}

void mainWnd::verticalScrollBar_ValueChanged()
{
    globalCode::gPageYModifier =
        mapView::scrollOffset(globalCode::gCurPageHeight, drawingCanvas_->height(),
                              verticalScrollBar_->value(), verticalScrollBar_->maximum());
    globalCode::offScreenDraw();
}

void mainWnd::messageDisplayTimr_Action()
{
    globalCode::blinkMessageMarks(x(), infoTabs_->value() == 0, gUsingLinkLine);
}

bool mainWnd::_SiteGrid_Action()
{
    // The mark shows the flag; the switch turns the grid over and redraws.
    SiteGrid()->setChecked(globalCode::switchGrid(globalCode::gDrawGrid));
    return false;
}

bool mainWnd::_ViewLinks_Action()
{
    globalCode::switchViewLinks();
    return false;
}

bool mainWnd::_ViewDropNumbers_Action()
{
    globalCode::switchViewDropNumbers();
    return false;
}

bool mainWnd::_ViewBackgroundImage_Action()
{
    globalCode::switchViewBackgroundImage();
    return false;
}
