// Loading an icon library of 1,000 entries, as the loading window does at start-up: 700 icons of 32 by
// 32 and 128 by 128 pixels in PNG, 150 photos of 1024 by 768 in JPEG, 100 files that hold no picture and
// 50 folders, spread over the five kinds. The loading window's pause is left out: only the work is timed.

#include "app/appfolders.h"
#include "app/iconlibrary.h"
#include "document/globalcode.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

class NoProgress final : public IconLoadProgress
{
  public:
    void showText(const QString &) override {}
    void pause(int) override {}
};

const char *const kKinds[] = {"workstation", "network", "printer", "other", "link"};

QImage drawnPicture(QSize size, int seed)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor::fromHsv(seed * 37 % 360, 160, 220));
    painter.drawRoundedRect(QRectF(QPointF(0, 0), size).adjusted(2, 2, -2, -2), 4, 4);
    painter.drawLine(0, 0, size.width(), size.height());
    return image;
}

// The library, made once for every run.
QString library()
{
    static QTemporaryDir folder;
    static bool made = false;
    if (!made) {
        for (int i = 0; i < 1000; ++i) {
            const QString kind =
                QDir(folder.filePath("Item Icons")).filePath(QString::fromLatin1(kKinds[i % 5]));
            QDir().mkpath(kind);
            const QString name = QDir(kind).filePath(QStringLiteral("entry %1").arg(i, 4, 10, QChar(u'0')));
            if (i < 700)
                drawnPicture(i % 2 ? QSize(32, 32) : QSize(128, 128), i).save(name + ".png", "PNG");
            else if (i < 850)
                drawnPicture(QSize(1024, 768), i).save(name + ".jpg", "JPEG", 85);
            else if (i < 950) {
                QFile file(name + ".txt");
                file.open(QIODevice::WriteOnly);
                file.write(QByteArray(4096, 'x'));
            } else {
                QDir().mkpath(name);
            }
        }
        made = true;
    }
    return folder.path();
}

void BM_LoadIconLibrary(benchmark::State &state)
{
    const QString location = library();
    NoProgress progress;
    for (auto _ : state) {
        globalCode::resetDocument();
        globalCode::gIconLoc = location;
        iconLibrary::loadIconArrays(progress);
        benchmark::DoNotOptimize(globalCode::itemIconsWorkstation.size());
    }
    state.counters["icons"] =
        double(globalCode::itemIconsWorkstation.size() + globalCode::itemIconsNetwork.size() +
               globalCode::itemIconsPrinter.size() + globalCode::itemIconsOther.size() +
               globalCode::itemIconsLink.size());
}
BENCHMARK(BM_LoadIconLibrary)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The program's own pictures are not needed: the built-in icons are not what is timed.
    appFolders::setResourcesFolder(QDir::tempPath());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
