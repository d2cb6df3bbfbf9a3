// Printing the map alone (File > Print > Map Image) to a PDF file: the benchmark map of 1,000, 2,000 or
// 5,000 items (see below), so that the growth of the map's drawing with the items shows.
//
// Printing the map with a sheet for every item to a PDF file: the shared benchmark map (a 50 by 50 inch
// page, 1,000 items with three connections each, grid and drop numbers) with every item given a sheet,
// filled fields, two lines of notes, devices and two assigned register entries. Timed for the first 250,
// 500 and all 1,000 items, so that the growth with the number of sheets shows.
//
// With a register: the same map grown to 5,000 items on the same page, printed with 1,000 or all 5,000 of
// them and a register of 2,000 or 10,000 entries whose assignments are spread over the printed items (entry
// k belongs to item k modulo the items; every third entry is a three-seat entry with the item in its
// middle seat), so that it shows whether the time follows the items alone or the items times the register.
//
// The statistics page (File > Print on the Statistics tab: the totals and the three breakdowns, without
// the chart) for the first 12, 30, 300 and 1,000 items of that map, whose systems are each of their own
// model: a row of the Systems breakdown for each model, of which the page prints at most 44.

#include "benchmap.h"
#include "printing/mapprintjob.h"
#include "printing/tabprintjobs.h"

#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>

namespace
{

using namespace globalCode;
using namespace benchMap;

constexpr int kGrownItems = 5000;

// Sheet fields, notes and devices for item.
void fillSheet(itemTemplate &item)
{
    if (item.itemType == u"link")
        item.itemType = QStringLiteral("other");
    const QString n = QString::number(item.itemID);
    item.workstationModel = "Model " + n;
    item.systemSerialNumber = "SN-" + n;
    item.system = "System 12.4";
    item.ram = "16384";
    item.storage = "512000";
    item.ipAddress = "10.0." + QString::number(item.itemID / 250) + "." + QString::number(item.itemID % 250);
    item.ownerName = "Owner " + n;
    item.machineName = "host-" + n;
    item.workstationNotes = "Moved to the second floor in spring," + vantor::kLineBreakMarker +
                            "new cable to the switch in the hall cupboard " + n;
    item.devices = "Scanner\tExternal disk\tSpeakers";
}

// The register of the first 1,000 items: each entry twice, each item assigned its own entry.
QList<SoftwareRef> twiceRegister;

// The benchmark map grown to kGrownItems items: the first 1,000 are the shared map's, the others copies of
// them at new places, joined to three items each.
const QList<ItemRef> &sheetedMap()
{
    static QList<ItemRef> all;
    if (!all.isEmpty())
        return all;
    makeMap();
    for (const ItemRef &item : items) {
        fillSheet(*item);
        auto entry = std::make_shared<softwareTemplate>();
        entry->title = "Office suite";
        entry->version = "2.1";
        entry->serialnumber = "OS-" + QString::number(item->itemID);
        entry->user = QString::number(item->itemID);
        twiceRegister << entry << entry;
    }
    QRandomGenerator random(38);
    for (int i = kItems; i < kGrownItems; ++i) {
        auto item = std::make_shared<itemTemplate>(*items[i % kItems]);
        item->itemID = i;
        item->itemTitle = QStringLiteral("Office %1 desk").arg(i);
        item->itemXLoc = 20 + random.bounded(kPage - 60);
        item->itemYLoc = 30 + random.bounded(kPage - 70);
        item->itemParent.clear();
        for (int c = 0; c < kConnections; ++c)
            item->itemParent << int(random.bounded(kGrownItems));
        fillSheet(*item);
        items << item;
    }
    gSaveLocation = QStringLiteral("/tmp/office map.vnt");
    gViewBackgroundImage = false;
    all = items;
    return all;
}

// count entries spread over the items: entry k belongs to item k modulo the items.
QList<SoftwareRef> spreadRegister(const QList<ItemRef> &assigned, int count)
{
    QList<SoftwareRef> entries;
    entries.reserve(count);
    for (int k = 0; k < count; ++k) {
        auto entry = std::make_shared<softwareTemplate>();
        entry->title = QStringLiteral("Program %1").arg(k % 300);
        entry->version = QString::number(1 + k % 9) + ".0";
        entry->serialnumber = "PR-" + QString::number(k);
        const QString id = QString::number(assigned[k % assigned.size()]->itemID);
        if (k % 3 == 2) {
            entry->licenses = 3;
            entry->user = vantor::kFieldSeparator + id + vantor::kFieldSeparator;
        } else {
            entry->user = id;
        }
        entries << entry;
    }
    return entries;
}

// Times print, given a printer that writes a PDF file each time; the size of the file written.
void timePdf(benchmark::State &state, const std::function<void(QPrinter &)> &print)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("printout.pdf");
    for (auto _ : state) {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        print(printer);
    }
    state.counters["file MB"] = QFileInfo(file).size() / 1e6;
}

void printToPdf(benchmark::State &state, bool mapOnly = false)
{
    timePdf(state, [mapOnly](QPrinter &printer) {
        std::shared_ptr<QImage> measuring;
        printing::printMap(printer, PageRange(), mapOnly, measuring);
    });
}

void BM_PrintMapAloneToPdf(benchmark::State &state)
{
    const QList<ItemRef> &all = sheetedMap();
    items = all.mid(0, state.range(0));
    printToPdf(state, true);
    items = all;
}
BENCHMARK(BM_PrintMapAloneToPdf)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->ArgName("items")
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(5000);

void BM_PrintMapWithSheetsToPdf(benchmark::State &state)
{
    const QList<ItemRef> &all = sheetedMap();
    items = all.mid(0, state.range(0));
    softwareList = twiceRegister;
    printToPdf(state);
    items = all;
}
BENCHMARK(BM_PrintMapWithSheetsToPdf)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->ArgName("items")
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000);

void BM_PrintMapWithRegisterToPdf(benchmark::State &state)
{
    const QList<ItemRef> &all = sheetedMap();
    items = all.mid(0, state.range(0));
    softwareList = spreadRegister(items, int(state.range(1)));
    printToPdf(state);
    items = all;
}
BENCHMARK(BM_PrintMapWithRegisterToPdf)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->ArgNames({"items", "entries"})
    ->Args({1000, 2000})
    ->Args({1000, 10000})
    ->Args({5000, 10000});

void BM_PrintStatisticsToPdf(benchmark::State &state)
{
    const QList<ItemRef> &all = sheetedMap();
    items = all.mid(0, state.range(0));
    timePdf(state, [](QPrinter &printer) { printing::printStatistics(printer); });
    state.counters["models"] = double(statsTotals::systemsBreakdown(items).size());
    items = all;
}
BENCHMARK(BM_PrintStatisticsToPdf)
    ->Unit(benchmark::kMillisecond)
    ->ArgNames({"items"})
    ->Arg(12)
    ->Arg(30)
    ->Arg(300)
    ->Arg(1000);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
