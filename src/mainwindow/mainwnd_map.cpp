// The map on the window: the page picture shown on the canvas, the window fitted to the page, the scroll
// bars, the blink of the open-request marks and the grid and view switches.

#include "mainwindow/mainwnd.h"

#include "document/globalcode.h"
#include "mainwindow/canvas.h"
#include "mainwindow/mapviewfit.h"
#include "mainwindow/tabpanel.h"
#include "render/mapdrawing.h"
#include "render/mapswitches.h"
#include "render/pagegeometry.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>

bool mainWnd::makePagePicture(QSize size)
{
    return globalCode::makePagePicture(size);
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
    return {contentSize(), drawingCanvas_->size(), drawingCanvas_->isVisible()};
}

void mainWnd::showPagePicture()
{
    drawingCanvas_->repaint();
}

void mainWnd::showPageParts(const QList<QRect> &parts)
{
    QRegion region;
    for (const QRect &part : parts)
        region += part;
    drawingCanvas_->repaint(region);
}

void mainWnd::fitToPage(QSize window, QSize maximum, QSize canvas)
{
    // The window's own minimum wins over a page smaller than it.
    const QSize frame = size() - contentSize();
    setMaximumSize((maximum + frame).expandedTo(minimumSize()));
    resizeContent(window);
    drawingCanvas_->resize(canvas);
    // The page may have changed where the window's size has not: the scroll bars are fitted either way.
    Event_Resized();
}

void mainWnd::drawingCanvas_Paint(QPainter &g)
{
    if (const PictureRef picture = globalCode::gOffscreenGraphics)
        g.drawImage(0, 0, *picture);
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
