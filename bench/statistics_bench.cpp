// The Statistics tab's work: the Storage chart (totals, slices, picture and legend) for workstations of
// 250,000 MB each, whose slices are millions of megabytes; and the three breakdowns for items whose models
// all differ, each holding two devices, with a register of one entry per ten items. Each must stay under
// 50 ms on one core at 40 workstations and 5,000 items; the scaled runs show how the cost grows.

#include "document/globalcode.h"
#include "statistics/chartingpicture.h"
#include "statistics/statschart.h"
#include "statistics/statspicture.h"
#include "statistics/statstotals.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace
{

QList<ItemRef> workstations(int count, const QString &storage, const QString &usage)
{
    QList<ItemRef> items;
    for (int i = 0; i < count; ++i) {
        auto item = std::make_shared<itemTemplate>();
        item->itemType = QStringLiteral("workstation");
        item->itemTitle = QStringLiteral("Station %1").arg(i);
        item->workstationModel = QStringLiteral("Model %1").arg(i);
        item->storage = storage;
        item->freeStorage = usage;
        item->devices = QStringLiteral("Scanner %1\tDrive %1").arg(i);
        items << item;
    }
    return items;
}

void BM_StorageChart(benchmark::State &state)
{
    const QList<ItemRef> items =
        workstations(int(state.range(0)), QStringLiteral("250000"), QStringLiteral("60000"));
    for (auto _ : state) {
        const statsTotals::Totals totals = statsTotals::totals(items);
        const statsChart::Chart chart = statsChart::storageChart(statsTotals::storageText(totals.capacity),
                                                                 statsTotals::storageText(totals.usage));
        const auto picture = statsPicture::make(chart, QSize(267, 110), QString());
        benchmark::DoNotOptimize(picture->image().constBits());
    }
}
BENCHMARK(BM_StorageChart)
    ->Unit(benchmark::kMillisecond)
    ->ArgName("workstations")
    ->Arg(10)
    ->Arg(40)
    ->Arg(160);

void BM_Breakdowns(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QList<ItemRef> items = workstations(count, QStringLiteral("500"), QStringLiteral("100"));
    QList<SoftwareRef> entries;
    for (int i = 0; i < count / 10; ++i) {
        auto entry = std::make_shared<softwareTemplate>();
        entry->title = QStringLiteral("Title %1").arg(i);
        entry->licenses = i % 3;
        entries << entry;
    }
    for (auto _ : state) {
        const statsTotals::Totals totals = statsTotals::totals(items);
        benchmark::DoNotOptimize(statsTotals::systemsBreakdown(items));
        benchmark::DoNotOptimize(statsTotals::softwareBreakdown(entries, totals.systems));
        benchmark::DoNotOptimize(statsTotals::devicesBreakdown(items));
    }
}
BENCHMARK(BM_Breakdowns)->Unit(benchmark::kMillisecond)->ArgName("items")->Arg(1250)->Arg(5000)->Arg(20000);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
