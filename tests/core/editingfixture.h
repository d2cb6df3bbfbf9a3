#pragma once

#include "document/clocksource.h"
#include "document/randomsource.h"
#include "documentfixture.h"
#include "editor/canvaseditstate.h"
#include "recordingeditview.h"

#include <QRandomGenerator>

// A document whose items the test places, the canvas's editing state, a recording window and a clock that
// moves only when the test moves it.
class EditingTest : public DocumentTest
{
  protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        globalCode::setSteadyClock([this] { return now; });
        globalCode::gInitialize = false;
    }
    void TearDown() override
    {
        globalCode::setSteadyClock(nullptr);
        globalCode::setRandomSource(nullptr);
        DocumentTest::TearDown();
    }

    // A new item at the end of the map: an identity, a page position, a title and its connections.
    static ItemRef addItem(int id, int x, int y, const QString &title = QString(), QList<int> parents = {})
    {
        auto item = std::make_shared<itemTemplate>();
        item->itemID = id;
        item->itemXLoc = x;
        item->itemYLoc = y;
        item->itemTitle = title;
        item->itemType = QStringLiteral("workstation");
        item->itemParent = parents;
        globalCode::items.append(item);
        return item;
    }
    // Random fractions in this order, then the platform's.
    static void scriptRandom(QList<double> fractions)
    {
        globalCode::setRandomSource([list = std::make_shared<QList<double>>(std::move(fractions))] {
            return list->isEmpty() ? QRandomGenerator::global()->generateDouble() : list->takeFirst();
        });
    }
    void clearCalls()
    {
        view.calls.clear();
        ui.calls.clear();
        edit.calls.clear();
    }

    CanvasEditState state;
    RecordingEditView edit;
    qint64 now = 1'000'000;
};
