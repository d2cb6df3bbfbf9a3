// The Hardware tab on a big map, every column group shown (23 columns):
//
// - HardwareFill: the rebuild that every switch to the tab runs: the old rows removed, one row per item
//   made and put in as one batch with the list's drawing held, the rows sorted by title, each column
//   sized to its heading and its texts.
// - HardwareAddressSort: a press on the IP Address heading of a freshly built list, laid out and drawn:
//   every address cell rewritten padded, the rows sorted, every cell rewritten plain.
//
// Each runs for 1,250, 2,500 and 5,000 items, so that the growth with the number of items shows.

#include "benchmap.h"
#include "inventory/ui/hardwaretable.h"
#include "widgets/listbox.h"

#include <QApplication>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

namespace
{

using hardwareColumns::Groups;

QList<ItemRef> makeItems(int count)
{
    static const char *const kinds[] = {"workstation", "network device", "printer", "other", "link"};
    QRandomGenerator random(22);
    QList<ItemRef> items;
    items.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto item = std::make_shared<itemTemplate>();
        item->itemID = int(random.bounded(1000000));
        item->itemType = kinds[i % 5];
        item->itemTitle = QStringLiteral("Office %1 desk %2").arg(random.bounded(900)).arg(i);
        item->workstationModel = QStringLiteral("Model %1").arg(i % 17);
        item->system = QStringLiteral("System 10.%1").arg(i % 7);
        item->workstationNotes = QStringLiteral("Bought %1 ^^&&$&&^^ under warranty").arg(2000 + i % 25);
        item->systemSerialNumber = QStringLiteral("SN%1").arg(random.bounded(100000000));
        item->ram = QString::number(256 << (i % 6));
        item->vram = QString::number(16 << (i % 4));
        item->storage = QString::number(40000 + i % 5000);
        item->freeStorage = QString::number(10000 + i % 3000);
        item->display = QStringLiteral("%1\"").arg(15 + i % 10);
        item->displayModel = QStringLiteral("Panel %1").arg(i % 9);
        item->displaySerialNumber = QStringLiteral("DS%1").arg(random.bounded(100000000));
        item->dropNumber = QString::number(100 + i % 900);
        item->ipAddress = QStringLiteral("10.%1.%2.%3")
                              .arg(random.bounded(256))
                              .arg(random.bounded(256))
                              .arg(random.bounded(256));
        item->itemInterface = i % 3 ? "Ethernet" : "Wireless";
        item->machineName = QStringLiteral("host%1.office.example").arg(i);
        item->ownerName = QStringLiteral("user%1").arg(i % 400);
        item->MAC = QStringLiteral("00:1b:63:%1:%2:%3")
                        .arg(random.bounded(256), 2, 16, QChar(u'0'))
                        .arg(random.bounded(256), 2, 16, QChar(u'0'))
                        .arg(random.bounded(256), 2, 16, QChar(u'0'));
        item->account = QStringLiteral("user%1@office.example").arg(i % 400);
        item->password = QStringLiteral("pw%1").arg(random.bounded(100000));
        item->aliases = QStringLiteral("desk%1").arg(i);
        items << item;
    }
    return items;
}

Groups everyGroup()
{
    Groups all;
    all.system = all.memory = all.video = all.network = all.email = true;
    return all;
}

// The list as the Hardware tab holds it, shown at its layout size.
struct ShownList {
    ListBox list{6, nullptr};
    HardwareTable table{list};
    ShownList()
    {
        list.setColumnWidths("0");
        list.setHeadingRow(true);
        list.setColumnsResizable(true);
        list.resize(703, 412);
        list.show();
    }
};

void HardwareFill(benchmark::State &state)
{
    const QList<ItemRef> items = makeItems(int(state.range(0)));
    ShownList shown;
    shown.table.fill(items, everyGroup());
    for (auto _ : state) {
        shown.table.fill(items, everyGroup());
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = double(shown.list.topLevelItemCount());
}

void HardwareAddressSort(benchmark::State &state)
{
    const QList<ItemRef> items = makeItems(int(state.range(0)));
    ShownList shown;
    int address = -1;
    for (auto _ : state) {
        state.PauseTiming();
        shown.table.fill(items, everyGroup());
        for (qsizetype c = 0; c < shown.table.columns().size(); ++c)
            if (shown.table.columns()[c].addressSort)
                address = int(c);
        // The list laid out and drawn, as it is by the time the user presses a heading.
        QCoreApplication::processEvents();
        state.ResumeTiming();
        shown.table.headerPressed(address);
        QCoreApplication::processEvents();
    }
}

BENCHMARK(HardwareFill)->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(HardwareAddressSort)->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return benchMap::runBenchmarks(argc, argv);
}
