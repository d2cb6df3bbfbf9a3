// Printing the map with a sheet for every item to a PDF file: the shared benchmark map (a 50 by 50 inch
// page, 1,000 items with three connections each, grid and drop numbers) with every item given a sheet,
// filled fields, two lines of notes, devices and two assigned register entries. Timed for the first 250,
// 500 and all 1,000 items, so that the growth with the number of sheets shows.

#include "benchmap.h"
#include "printing/mapprintjob.h"

#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

using namespace globalCode;
using namespace benchMap;

const QList<ItemRef> &sheetedMap()
{
    static QList<ItemRef> all;
    if (!all.isEmpty())
        return all;
    makeMap();
    for (const ItemRef &item : items) {
        if (item->itemType == u"link")
            item->itemType = QStringLiteral("other");
        const QString n = QString::number(item->itemID);
        item->workstationModel = "Model " + n;
        item->systemSerialNumber = "SN-" + n;
        item->system = "System 12.4";
        item->ram = "16384";
        item->storage = "512000";
        item->ipAddress =
            "10.0." + QString::number(item->itemID / 250) + "." + QString::number(item->itemID % 250);
        item->ownerName = "Owner " + n;
        item->machineName = "host-" + n;
        item->workstationNotes = "Moved to the second floor in spring," + vantor::kLineBreakMarker +
                                 "new cable to the switch in the hall cupboard " + n;
        item->devices = "Scanner\tExternal disk\tSpeakers";
        auto entry = std::make_shared<softwareTemplate>();
        entry->title = "Office suite";
        entry->version = "2.1";
        entry->serialnumber = "OS-" + n;
        entry->user = n;
        softwareList << entry << entry;
    }
    gSaveLocation = QStringLiteral("/tmp/office map.vnt");
    gViewBackgroundImage = false;
    all = items;
    return all;
}

void BM_PrintMapWithSheetsToPdf(benchmark::State &state)
{
    const QList<ItemRef> &all = sheetedMap();
    items = all.mid(0, state.range(0));
    QTemporaryDir folder;
    const QString file = folder.filePath("map.pdf");
    for (auto _ : state) {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        std::shared_ptr<QImage> measuring;
        printing::printMap(printer, PageRange(), false, measuring);
    }
    state.counters["file MB"] = QFileInfo(file).size() / 1e6;
    items = all;
}
BENCHMARK(BM_PrintMapWithSheetsToPdf)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->ArgName("items")
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
