// Filling the Software tab's register list in the real main window and opening every folder row, as a
// user who clicks each disclosure triangle would: 5,000 items and 1,000 register entries, a third of
// them with 20 seats (every seat held by an item), the rest single licences held by an item, every tenth
// entry unlimited, and an older version behind every fifth entry. The fill must stay under 100 ms on one
// core; the scaled runs show its cost growing with the rows.

#include "benchmap.h"
#include "document/globalcode.h"
#include "document/typeentry.h"
#include "mainwindow/mainwnd.h"
#include "widgets/listbox.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace
{

using namespace globalCode;

constexpr int kSeats = 20;

void makeRegister(int entries)
{
    resetDocument();
    const int itemCount = entries * 5;
    for (int i = 0; i < itemCount; ++i) {
        auto item = std::make_shared<itemTemplate>();
        item->itemID = 1000 + i;
        item->itemTitle = QStringLiteral("Station %1").arg(i);
        items << item;
    }
    int nextItem = 0;
    const auto holder = [&] { return QString::number(1000 + (nextItem++ % itemCount)); };
    for (int e = 0; e < entries; ++e) {
        auto entry = std::make_shared<softwareTemplate>();
        entry->title = QStringLiteral("Title %1").arg(e % 300);
        entry->version = QString::number(e / 300 + 1);
        entry->serialnumber = QStringLiteral("SN-%1").arg(e);
        entry->manufacturer = QStringLiteral("Maker");
        if (e % 3 == 0) {
            entry->licenses = kSeats;
            QStringList seatSlots;
            for (int s = 0; s < kSeats; ++s)
                seatSlots << holder();
            entry->user = seatSlots.join(vantor::kFieldSeparator);
        } else if (e % 10 == 1) {
            entry->licenses = 0;
        } else {
            entry->user = holder();
        }
        softwareList << entry;
        if (e % 5 == 0) {
            auto older = std::make_shared<softwareTemplate>(*entry);
            older->version = QStringLiteral("0");
            older->upgrade = entry->title + entry->version + entry->serialnumber;
            softwareList << older;
        }
    }
}

void BM_FillAndOpenEveryFolder(benchmark::State &state)
{
    makeRegister(int(state.range(0)));
    ::mainWnd *window = ::mainWnd::instance();
    window->gUserSelecting = true;
    ListBox *list = window->softwareMasterLst();
    for (auto _ : state) {
        window->loadSoftwareList();
        for (int row = list->topLevelItemCount() - 1; row >= 0; --row) {
            QTreeWidgetItem *folder = list->topLevelItem(row);
            if (folder->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator)
                folder->setExpanded(true);
        }
        benchmark::DoNotOptimize(list->topLevelItemCount());
    }
    int rows = 0;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        rows += 1 + list->topLevelItem(row)->childCount();
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_FillAndOpenEveryFolder)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->ArgName("entries")
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000);

// The fill alone, every folder closed, as the tab shows the register.
void BM_Fill(benchmark::State &state)
{
    makeRegister(int(state.range(0)));
    ::mainWnd *window = ::mainWnd::instance();
    for (auto _ : state) {
        window->loadSoftwareList();
        benchmark::DoNotOptimize(window->softwareMasterLst()->topLevelItemCount());
    }
}
BENCHMARK(BM_Fill)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->ArgName("entries")
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000);

} // namespace

int main(int argc, char **argv)
{
    return benchMap::runBenchmarks(argc, argv);
}
