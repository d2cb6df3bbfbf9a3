// Reading and writing a large map, against the floor of the same file: its bytes read from disk and
// cut into lines, and written to disk in one go. Every benchmark runs at two scales: 1 is 5,000 items
// (three connections and 300 characters of notes each), 300 software entries and 2,000 help requests
// of 4 KB each; 10 is ten times all of it, so the pair shows whether the cost grows in proportion.

#include "document/documentview.h"
#include "document/globalcode.h"
#include "document/mapfile.h"
#include "document/mapreader.h"
#include "document/mapwriter.h"
#include "document/protectedline.h"
#include "document/typeentry.h"
#include "mailbox/mailmethods.h"
#include "render/mapdrawing.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <limits>
#include <map>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <vector>

namespace
{

constexpr int kItems = 5000;
constexpr int kSoftware = 300;
constexpr int kMessages = 2000;
constexpr qsizetype kNotesLength = 300;
constexpr qsizetype kMessageSize = 4096;

struct BenchMap {
    MapDocument document;
    QByteArray bytes; // the file the writer makes of the document
    QString path;     // the same bytes on disk
};

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// A text of exactly length characters, cut from a repeated phrase.
QString filled(const QString &phrase, qsizetype length)
{
    return phrase.repeated(int(length / phrase.size()) + 1).left(length);
}

const char *const kOwners[] = {"Pat Lee", "Sam Roe", "Zoë Brandt", "Kim Ode", "Jürgen Müller", "Ana Ruiz"};
const char *const kKinds[] = {"workstation", "workstation",    "workstation",
                              "printer",     "network device", "other"};

QString itemTitle(int id)
{
    return QStringLiteral("Desk %1").arg(id, 5, 10, QChar(u'0'));
}

// A text of its own, as every value of a map read from a file is: values shared between records
// would keep the writer's input in the cache and flatter it.
QString own(const char *text)
{
    return QString::fromUtf8(text);
}

void makeItems(int count)
{
    using namespace globalCode;
    for (int id = 1; id <= count; ++id) {
        auto item = std::make_shared<itemTemplate>();
        item->itemID = id;
        item->itemTitle = itemTitle(id);
        item->itemType = own(kKinds[id % std::size(kKinds)]);
        item->itemIcon = own("default");
        item->itemXLoc = 40 + (id % 60) * 48;
        item->itemYLoc = 40 + (id / 60) * 48;
        // Three connections to items near it; the first items connect back to the root.
        item->itemParent = {std::max(1, id - 1), std::max(1, id - 7), std::max(1, id - 60)};
        item->workstationModel = own("Tower 5");
        item->workstationNotes = filled(QStringLiteral("%1 bought from the usual supplier, disk replaced in "
                                                       "spring.\rRecovery stick in the top drawer. ")
                                            .arg(item->itemTitle),
                                        kNotesLength);
        item->systemSerialNumber = QStringLiteral("SN-%1").arg(id * 7919);
        item->system = own("Linux 6.1");
        item->ram = own("16384");
        item->vram = own("2048");
        item->storage = own("512000");
        item->freeStorage = own("200000");
        item->display = own("24\"");
        item->displayModel = own("Flat 24");
        item->displaySerialNumber = QStringLiteral("DS-%1").arg(id * 104729);
        item->ipAddress = QStringLiteral("10.%1.%2.%3").arg(id / 65536).arg(id / 256 % 256).arg(id % 256);
        item->dropNumber = QStringLiteral("D-%1").arg(id);
        item->ownerName = own(kOwners[id % std::size(kOwners)]);
        item->machineName = QStringLiteral("ws%1").arg(id);
        item->itemInterface = own("Ethernet");
        item->MAC = QStringLiteral("00:1a:2b:%1:%2:%3")
                        .arg(id / 65536 % 256, 2, 16, QChar(u'0'))
                        .arg(id / 256 % 256, 2, 16, QChar(u'0'))
                        .arg(id % 256, 2, 16, QChar(u'0'));
        item->account = QStringLiteral("user%1").arg(id);
        item->password = QStringLiteral("pw-%1").arg(id * 31);
        item->aliases = QStringLiteral("desk%1").arg(id);
        item->devices = own("Scanner\tWebcam");
        items << item;
    }
}

void makeSoftware(int count)
{
    for (int i = 0; i < count; ++i) {
        auto entry = std::make_shared<softwareTemplate>();
        entry->title = QStringLiteral("Office Suite %1").arg(i);
        entry->version = QStringLiteral("%1.%2").arg(1 + i % 9).arg(i % 4);
        entry->serialnumber = QStringLiteral("OS-%1-%2").arg(i, 5, 10, QChar(u'0')).arg(i * 37 % 1000);
        entry->user = QString::number(1 + i % kItems);
        entry->licenses = 1;
        entry->manufacturer = own("Acme Software");
        entry->supportNum = own("555-0100");
        entry->supportURL = own("https://support.example.org/office");
        entry->notes = own("Renew every March.");
        globalCode::softwareList << entry;
    }
}

void makeMessages(int count, int items)
{
    for (int i = 0; i < count; ++i) {
        auto message = std::make_shared<messageTemplate>();
        message->id = QString::number(100000 + i);
        message->newMessage = i % 3 == 0;
        message->headers = QStringLiteral("Return-Path: <user%1@office.example>\r"
                                          "Received: from mail.office.example by pop.office.example\r"
                                          "From: %2 <user%1@office.example>\rTo: it@office.example\r"
                                          "Subject: Help:%3:printer will not print\r"
                                          "Date: Mon, 3 Mar 2025 09:12:00 +0000\r"
                                          "Message-ID: <%4@office.example>")
                               .arg(i)
                               .arg(own(kOwners[i % std::size(kOwners)]), itemTitle(1 + i * 7 % items))
                               .arg(i * 7919);
        message->contents =
            filled(QStringLiteral("Since this morning the printer on our floor shows an error "
                                  "and nothing comes out.\rWe tried turning it off and on. "),
                   kMessageSize - message->headers.size());
        if (i % 4 == 0) {
            message->completedDate = own("03/04/2025");
            message->completedBy = own("Kim");
        }
        mailMethods::messages << message;
    }
}

BenchMap makeBenchMap(int scale)
{
    using namespace globalCode;
    resetDocument();
    mailMethods::resetMailbox();
    gCurPageWidth = 3000;
    gCurPageHeight = 4500;
    gGridSize = 18;
    gUseFont = QStringLiteral("Helvetica");
    ggUnit = QStringLiteral("cm");
    gDefaultItem = QStringLiteral("workstation");
    gBackgroundImage = QCoreApplication::applicationDirPath() + QStringLiteral("/floor plan.png");
    const QString s = vantor::kFieldSeparator;
    gWorkstationTypes << "Tower 5" + s << "Laptop L2" + s;
    gDisplayTypes << "Flat 24" + s;
    gNetworkTypes << "Fibre" + s + s + "255,128,0" + s + "3";
    mailMethods::gGetMessages = true;
    mailMethods::gServer = QStringLiteral("pop.office.example");
    mailMethods::gLogin = QStringLiteral("helpdesk");
    mailMethods::gPassword = QStringLiteral("t0ner!");
    makeItems(kItems * scale);
    makeSoftware(kSoftware * scale);
    makeMessages(kMessages * scale, kItems * scale);

    BenchMap map;
    map.document = captureDocument();
    resetDocument();
    mailMethods::resetMailbox();
    map.bytes = MapWriter::write(map.document, cipherKey());
    // A reader that lost records would be timed on less work than the map holds.
    const MapDocument back = MapReader::read(map.bytes, cipherKey());
    if (back.items.size() != map.document.items.size() ||
        back.messages.size() != map.document.messages.size() ||
        back.software.size() != map.document.software.size())
        qFatal("the map does not read back");
    map.path = folder().filePath(QStringLiteral("map-%1.vnt").arg(scale));
    QFile file(map.path);
    if (!file.open(QIODevice::WriteOnly) || file.write(map.bytes) != map.bytes.size())
        qFatal("cannot write %s", qPrintable(map.path));
    return map;
}

// Built on first use and kept: a scale-10 map takes a while to make.
const BenchMap &benchMap(int scale)
{
    static std::map<int, BenchMap> maps;
    auto found = maps.find(scale);
    if (found == maps.end())
        found = maps.emplace(scale, makeBenchMap(scale)).first;
    return found->second;
}

void report(benchmark::State &state, const BenchMap &map)
{
    state.SetBytesProcessed(state.iterations() * map.bytes.size());
    state.counters["file_MB"] = double(map.bytes.size()) / 1e6;
}

void BM_Write(benchmark::State &state)
{
    const BenchMap &map = benchMap(int(state.range(0)));
    const QByteArray key = globalCode::cipherKey();
    for (auto _ : state) {
        QByteArray bytes = MapWriter::write(map.document, key);
        benchmark::DoNotOptimize(bytes.data());
    }
    report(state, map);
}

void BM_WriteFloor(benchmark::State &state)
{
    const BenchMap &map = benchMap(int(state.range(0)));
    const QString path = folder().filePath(QStringLiteral("floor.vnt"));
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(map.bytes) != map.bytes.size())
            state.SkipWithError("cannot write the floor file");
    }
    report(state, map);
}

void BM_Read(benchmark::State &state)
{
    const BenchMap &map = benchMap(int(state.range(0)));
    const QByteArray key = globalCode::cipherKey();
    for (auto _ : state) {
        MapDocument document = MapReader::read(map.bytes, key);
        benchmark::DoNotOptimize(document.items.data());
        state.PauseTiming(); // freeing the document is no part of reading it
        document = MapDocument();
        state.ResumeTiming();
    }
    report(state, map);
}

void BM_ReadFloor(benchmark::State &state)
{
    const BenchMap &map = benchMap(int(state.range(0)));
    std::vector<QByteArrayView> lines;
    for (auto _ : state) {
        QFile file(map.path);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot read the map file");
        const QByteArray data = file.readAll();
        // Lines end with LF, CR LF or CR, as the reader takes them.
        lines.clear();
        const char *p = data.constData();
        const char *end = p + data.size();
        while (p < end) {
            const char *begin = p;
            while (p < end && *p != '\n' && *p != '\r')
                ++p;
            lines.emplace_back(begin, p - begin);
            if (p < end && *p == '\r' && p + 1 < end && p[1] == '\n')
                ++p;
            if (p < end)
                ++p;
        }
        benchmark::DoNotOptimize(lines.data());
    }
    report(state, map);
}

// The main window as opening a map uses it: the page picture made, the window a 1920 by 1080 screen gives
// (a canvas of 1623 by 1013 points), the map drawn into it.
class OpenView final : public QuietView
{
  public:
    bool makePagePicture(QSize size) override { return globalCode::makePagePicture(size); }
    void offScreenDraw() override { globalCode::offScreenDraw(); }
    int canvasWidth() override { return 1623; }
    CanvasState canvasState() override { return {QSize(1900, 1060), QSize(1623, 1013), true}; }
};

// Opening the map file as File > Open does, up to the window's first drawing of the map: the file read,
// the document taken in and the map drawn for the window. Set against BM_Read, which only reads.
void BM_OpenAndDraw(benchmark::State &state)
{
    const BenchMap &map = benchMap(int(state.range(0)));
    static OpenView view;
    globalCode::setMainWindowProvider([](bool) -> DocumentView * { return &view; });
    for (auto _ : state) {
        if (!globalCode::openRoutine(map.path))
            state.SkipWithError("the map did not open");
        state.PauseTiming(); // closing the map is no part of opening it
        globalCode::resetDocument();
        mailMethods::resetMailbox();
        state.ResumeTiming();
    }
    globalCode::setMainWindowProvider(nullptr);
    globalCode::gOffscreenGraphics.reset();
    report(state, map);
}

void BM_UpdateMessageFlags(benchmark::State &state)
{
    const BenchMap &map = benchMap(int(state.range(0)));
    globalCode::items = map.document.items;
    mailMethods::messages = map.document.messages;
    for (auto _ : state)
        globalCode::updateMessageFlags();
    state.counters["items"] = double(globalCode::items.size());
    state.counters["messages"] = double(mailMethods::messages.size());
    globalCode::items.clear();
    mailMethods::messages.clear();
}

} // namespace

// Each benchmark at both scales. With --benchmark_repetitions, the fastest repetition is reported
// too: on a shared machine other work only ever adds time, most of all to the scale-10 runs, which
// depend on memory bandwidth rather than the cache.
void configure(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);
    benchmark->ComputeStatistics("min", [](const std::vector<double> &times) {
        return *std::min_element(times.begin(), times.end());
    });
}

BENCHMARK(BM_Write)->Apply(configure);
BENCHMARK(BM_WriteFloor)->Apply(configure);
BENCHMARK(BM_Read)->Apply(configure);
BENCHMARK(BM_ReadFloor)->Apply(configure);
BENCHMARK(BM_UpdateMessageFlags)->Apply(configure);
BENCHMARK(BM_OpenAndDraw)->Apply(configure);

int main(int argc, char **argv)
{
#ifdef __GLIBC__
    // Freed memory stays in the process, so every run at every scale reuses it. By default glibc hands
    // buffers over 32 MB back to the kernel when they are freed, so each run at scale 10 would have its
    // file-sized buffers faulted in afresh (over half a millisecond a megabyte on a virtual machine),
    // while those of scale 1 stay in the heap: the ratio would measure the kernel, not the code.
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
#endif
    // The background picture's reference is relative to the program; the opened map is drawn, which needs
    // fonts, so the application is a GUI one on the offscreen platform unless another is set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!folder().isValid())
        qFatal("no temporary folder");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
