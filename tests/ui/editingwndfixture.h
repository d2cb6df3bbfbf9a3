#pragma once

#include "document/clocksource.h"
#include "document/loadedflags.h"
#include "document/mapfile.h"
#include "mainwndfixture.h"
#include "testdatacopy.h"
#include "widgets/canvas.h"

#include <QScrollBar>
#include <QTest>

// The real main window with a map read from a file and then given three items the test knows: A, the
// root, at page (100, 100), B at (250, 100) and C at (250, 250); A is selected and nothing is scrolled.
// The clock moves only when the test moves it.
class EditingWindowTest : public MainWndTest
{
  protected:
    void SetUp() override
    {
        MainWndTest::SetUp();
        globalCode::setSteadyClock([this] { return now; });
        ASSERT_TRUE(globalCode::openRoutine(testDataCopy(QStringLiteral("seed-current.vnt"))));
        w = mainWnd::instance();
        canvas = w->drawingCanvas();
        w->horizontalScrollBar()->setValue(0);
        w->verticalScrollBar()->setValue(0);
        a = addItem(11, 100, 100, "PC-12");
        b = addItem(22, 250, 100, "B");
        c = addItem(33, 250, 250, "C");
        globalCode::items = {a, b, c};
        globalCode::gHilitedItem = 0;
        // The panel shows the map's own first item: it is filled from A, as a change of map does.
        globalCode::clearLoadedFlags();
        w->updateProperties();
        globalCode::gInLine.clear();
        globalCode::gSelLine.clear();
        globalCode::gDocumentChanged = false;
        globalCode::gNodeGrouping = globalCode::gGridSnapActive = globalCode::gSnapActive = false;
        globalCode::gItemsLocked = false;
        w->offScreenDraw();
    }
    void TearDown() override
    {
        globalCode::setSteadyClock(nullptr);
        MainWndTest::TearDown();
    }

    static ItemRef addItem(int id, int x, int y, const QString &title)
    {
        auto item = std::make_shared<itemTemplate>();
        item->itemID = id;
        item->itemXLoc = x;
        item->itemYLoc = y;
        item->itemTitle = title;
        item->itemType = QStringLiteral("workstation");
        item->itemIcon = QStringLiteral("default");
        item->itemParent.clear();
        return item;
    }
    // A click on the canvas, then time enough for the next press not to be a double click.
    void click(QPoint at, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(canvas, Qt::LeftButton, modifiers, at);
        now += 1000;
    }

    mainWnd *w = nullptr;
    Canvas *canvas = nullptr;
    ItemRef a, b, c;
    qint64 now = 5'000'000;
};
