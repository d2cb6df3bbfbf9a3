/*
 * Checks that loading the item icon library fills the five kind lists (workstation, network,
 * printer, other, link) from the kind folders under the icon location, while reporting its texts
 * and pauses to a recorder instead of a window. Each test starts from a fresh temporary folder as
 * the icon location, so the loader first sees no library. The helpers write pictures or raw bytes
 * into kind folders before the load. The tests cover the built-in defaults, entry order, fitting
 * and depth, double-size copies, the fallback location, shipped icons, a failing write, and links
 * and malformed files.
 */
#include "app/appfolders.h"
#include "app/iconlibrary.h"
#include "app/projectpictures.h"
#include "document/globalcode.h"
#include "filesizelimit.h"
#include "recordingview.h"
#include "strings/localization.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

using namespace globalCode;

// Records what the loader shows, instead of a loading window.
class RecordingProgress final : public IconLoadProgress
{
  public:
    // Every text the loader shows, in order; an empty library gives "initializing", one text per
    // kind, then an empty text.
    QStringList texts;
    // Every value passed to pause, in order; an empty library gives 115 of them, ending at 110.
    QList<int> pauses;
    void showText(const QString &text) override { texts << text; }
    void pause(int value) override { pauses << value; }
};

class IconLibraryTest : public ::testing::Test
{
  protected:
    // The picture folder and its cache are set before any load, and gIconLoc points at the empty
    // temporary folder, so the loader must make the library there.
    void SetUp() override
    {
        resetDocument();
        // If the temporary folder could not be made, the test stops here rather than writing
        // elsewhere.
        ASSERT_TRUE(folder.isValid());
        projectPictures::setPictureFolder(QStringLiteral(VANTOR_PICTURES));
        projectPictures::clearCacheForTesting();
        appFolders::setResourcesFolder(folder.filePath("resources"));
        gIconLoc = folder.path();
    }
    void TearDown() override
    {
        // The resources folder is cleared so no later test reads from this test's temporary
        // folder, which goes with the fixture.
        appFolders::setResourcesFolder(QString());
        resetDocument();
    }

    // For example, kindFolder("printer") is the temporary folder's "Item Icons/printer".
    QString kindFolder(const QString &kind) const { return folder.filePath("Item Icons/" + kind); }
    // Always saved as PNG, whatever the path's extension, so an entry named "default" with no
    // extension still holds a picture. A failed save ends only this helper, not the test.
    static void writePicture(const QString &path, QColor colour, QSize size = QSize(32, 32))
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(path, "PNG"));
    }
    // Writes the bytes as given, for files that are not pictures, empty files and forged or
    // cut-off PNG data.
    static void writeBytes(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The icon names in list order, so a whole order can be compared at once.
    static QStringList names(const QList<IconRef> &icons)
    {
        QStringList out;
        for (const IconRef &icon : icons)
            out << icon->iconName;
        return out;
    }

    QTemporaryDir folder;
    RecordingProgress progress;
};

TEST_F(IconLibraryTest, AnEmptyLibraryGivesEachKindItsDefaultIconAndShowsTheKindsInTurn)
{
    iconLibrary::loadIconArrays(progress);

    for (const auto *icons :
         {&itemIconsWorkstation, &itemIconsNetwork, &itemIconsPrinter, &itemIconsOther, &itemIconsLink}) {
        ASSERT_EQ(icons->size(), 1);
        EXPECT_EQ(icons->first()->iconName, "default");
        ASSERT_TRUE(icons->first()->iconImage);
    }
    // The other kind shows the workstation's picture: the very same object.
    EXPECT_EQ(itemIconsOther.first()->iconImage, itemIconsWorkstation.first()->iconImage);
    EXPECT_EQ(itemIconsWorkstation.first()->iconImage, projectPictures::defaultworkstationicon());

    EXPECT_EQ(progress.texts,
              (QStringList{"initializing", "loading workstation icons", "loading network icons",
                           "loading printer icons", "loading other icons", "loading link icons", ""}));
    ASSERT_EQ(progress.pauses.size(), 115);
    EXPECT_EQ(progress.pauses.mid(0, 12), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 11}));
    EXPECT_EQ(progress.pauses.last(), 110);

    // The library and its kind folders were made where they were missing.
    for (const char *kind : {"workstation", "network", "printer", "other", "link"})
        EXPECT_TRUE(QFileInfo(kindFolder(kind)).isDir()) << kind;
}

TEST_F(IconLibraryTest, EveryEntryGivesOneIconNamedAfterItInNameOrder)
{
    // A folder inside a kind folder is listed as an entry too, as "sub folder".
    ASSERT_TRUE(QDir().mkpath(kindFolder("workstation/sub folder")));
    ASSERT_TRUE(QDir().mkpath(kindFolder("printer")));
    writePicture(kindFolder("workstation/b-red.png"), Qt::red);
    writeBytes(kindFolder("workstation/a notes.txt"), "not a picture");
    writeBytes(kindFolder("workstation/noext"), QByteArray());
    // A second "default", read from the file, which sorts after the built-in one.
    writePicture(kindFolder("workstation/default"), Qt::blue);
    writePicture(kindFolder("printer/Laser.png"), Qt::green, QSize(64, 32));

    iconLibrary::loadIconArrays(progress);

    // The built-in default comes first, then every entry sorted by name, pictures or not.
    EXPECT_EQ(names(itemIconsWorkstation),
              (QStringList{"default", "a notes.txt", "b-red.png", "default", "noext", "sub folder"}));
    // A lookup by name finds the built-in icon first.
    EXPECT_EQ(iconNamed(itemIconsWorkstation, "default"), itemIconsWorkstation.first());

    // Index 2 is "b-red.png": the built-in default and "a notes.txt" come before it.
    const QImage red = *itemIconsWorkstation[2]->iconImage;
    EXPECT_EQ(red.size(), QSize(32, 32));
    EXPECT_EQ(red.depth(), 32);
    EXPECT_EQ(QColor(red.pixel(16, 16)), QColor(Qt::red));
    // Even a text file, an empty file and a folder get a 32 by 32 picture.
    for (int i = 1; i < itemIconsWorkstation.size(); ++i)
        EXPECT_EQ(itemIconsWorkstation[i]->iconImage->size(), QSize(32, 32)) << i;

    // Printer, other and link entries are kept at 16 bits; a wide picture is fitted and centred.
    ASSERT_EQ(itemIconsPrinter.size(), 2);
    const QImage laser = *itemIconsPrinter[1]->iconImage;
    EXPECT_EQ(laser.depth(), 16);
    // The 64 by 32 picture fitted into 32 by 32 becomes 32 by 16, centred on rows 8 to 23: row 2
    // is clear, row 16 green.
    EXPECT_EQ(qAlpha(laser.pixel(16, 2)), 0);
    EXPECT_EQ(qGreen(laser.pixel(16, 16)), 255);
}

// Pictures larger than an icon are also read at twice its size, for screens of two pixels a point.
TEST_F(IconLibraryTest, APictureLargerThanTheIconIsAlsoReadAtTwiceItsSize)
{
    ASSERT_TRUE(QDir().mkpath(kindFolder("workstation")));
    ASSERT_TRUE(QDir().mkpath(kindFolder("printer")));
    writePicture(kindFolder("workstation/a small.png"), Qt::red);
    writePicture(kindFolder("workstation/b large.png"), Qt::blue, QSize(256, 256));
    writePicture(kindFolder("printer/wide.png"), Qt::green, QSize(128, 64));
    writeBytes(kindFolder("workstation/c notes.txt"), "not a picture");

    iconLibrary::loadIconArrays(progress);

    ASSERT_EQ(names(itemIconsWorkstation),
              (QStringList{"default", "a small.png", "b large.png", "c notes.txt"}));
    EXPECT_FALSE(itemIconsWorkstation[0]->iconImageLarge);
    // The 32 by 32 picture and the non-picture get no large copy.
    EXPECT_FALSE(itemIconsWorkstation[1]->iconImageLarge); // 32 by 32 holds no more
    EXPECT_FALSE(itemIconsWorkstation[3]->iconImageLarge);
    ASSERT_TRUE(itemIconsWorkstation[2]->iconImageLarge);
    const QImage large = *itemIconsWorkstation[2]->iconImageLarge;
    // The 256 by 256 picture is read at 64 by 64 pixels, at two pixels a point, so it measures 32
    // by 32 points.
    EXPECT_EQ(large.size(), QSize(64, 64));
    EXPECT_EQ(large.devicePixelRatio(), 2);
    EXPECT_EQ(large.deviceIndependentSize(), QSizeF(32, 32));
    EXPECT_EQ(QColor(large.pixel(63, 63)), QColor(Qt::blue));
    EXPECT_EQ(itemIconsWorkstation[2]->iconImage->size(), QSize(32, 32));

    // Fitted and centred, in the kind's format.
    ASSERT_TRUE(itemIconsPrinter[1]->iconImageLarge);
    const QImage wide = *itemIconsPrinter[1]->iconImageLarge;
    EXPECT_EQ(wide.size(), QSize(64, 64));
    EXPECT_EQ(wide.depth(), 16);
    // The 128 by 64 picture fitted into 64 by 64 becomes 64 by 32 on rows 16 to 47; rows 15 and 48
    // are clear.
    EXPECT_EQ(qAlpha(wide.pixel(32, 15)), 0);
    EXPECT_EQ(qGreen(wide.pixel(32, 16)), 255);
    EXPECT_EQ(qGreen(wide.pixel(32, 47)), 255);
    EXPECT_EQ(qAlpha(wide.pixel(32, 48)), 0);
}

TEST_F(IconLibraryTest, ALocationThatNamesNoFolderGivesWayToTheDefault)
{
    // An empty location, a relative path and a missing absolute folder must each be replaced.
    for (const QString &location : {QString(), QStringLiteral("relative/icons"), folder.filePath("gone")}) {
        resetDocument();
        gIconLoc = location;
        iconLibrary::loadIconArrays(progress);
        EXPECT_EQ(gIconLoc, appFolders::defaultIconLocation()) << location.toStdString();
        // The library is then made at the default location, down to the last kind's folder.
        EXPECT_TRUE(QFileInfo(gIconLoc + "/Item Icons/link").isDir());
    }
}

TEST_F(IconLibraryTest, ALibraryMadeAnewTakesTheShippedIcons)
{
    // Shipped icons stand under resources/item-icons/<kind>, copied when the library is first
    // made.
    ASSERT_TRUE(QDir().mkpath(folder.filePath("resources/item-icons/network")));
    writePicture(folder.filePath("resources/item-icons/network/Router.png"), Qt::darkGreen);
    iconLibrary::loadIconArrays(progress);
    EXPECT_EQ(names(itemIconsNetwork), (QStringList{"default", "Router.png"}));

    // A library the user has is left as it is.
    QFile::remove(kindFolder("network/Router.png"));
    resetDocument();
    gIconLoc = folder.path();
    iconLibrary::loadIconArrays(progress);
    EXPECT_EQ(names(itemIconsNetwork), QStringList{"default"});
}

TEST_F(IconLibraryTest, ALibraryThatCannotBeFilledSaysSoAndKeepsWhatCouldBeWritten)
{
    // Records each call on the user interface as a string, so the message shown can be compared.
    RecordingUi ui;
    setUiServices(&ui);
    ASSERT_TRUE(QDir().mkpath(folder.filePath("resources/item-icons/network")));
    writePicture(folder.filePath("resources/item-icons/network/Router.png"), Qt::darkGreen);
    // Larger than the size limit below, so its copy stops short, as on a full disk.
    writeBytes(folder.filePath("resources/item-icons/network/Switch.png"), QByteArray(64 * 1024, 'x'));
    {
        // The limit holds only within this block, so it is lifted before any check below.
        const FileSizeLimit limit(16 * 1024);
        ASSERT_TRUE(limit.active());
        iconLibrary::loadIconArrays(progress);
    }
    // Unset before ui goes out of scope.
    setUiServices(nullptr);

    // One message, as any failed write gives, naming the icon that could not be written and the reason.
    ASSERT_EQ(ui.calls.size(), 1) << ui.calls.join(" / ").toStdString();
    // The message text, then the path of the icon that stopped short and the reason.
    EXPECT_EQ(ui.calls.first(), "messageBox:" + localization::kDialogMsg09() + "|" +
                                    kindFolder("network/Switch.png") + ": File too large");
    // Router.png, within the limit, was copied and loaded.
    EXPECT_EQ(names(itemIconsNetwork), (QStringList{"default", "Router.png"}));
}

TEST_F(IconLibraryTest, HostileEntriesAreShownByTheirTypeAndNeverRead)
{
    QTemporaryDir outside;
    writePicture(outside.filePath("secret.png"), Qt::magenta);
    ASSERT_TRUE(QDir().mkpath(kindFolder("other")));
    writePicture(kindFolder("other/inside.png"), Qt::cyan);
    // One link leads out of the library, the other to a picture inside it.
    QFile::link(outside.filePath("secret.png"), kindFolder("other/out-link.png"));
    QFile::link(kindFolder("other/inside.png"), kindFolder("other/in-link.png"));
    // A picture that claims 100,000 by 100,000 pixels.
    writeBytes(
        kindFolder("other/huge.png"),
        QByteArray("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x01\x86\xa0\x00\x01"
                   "\x86\xa0\x08\x06\x00\x00\x00\xa8\x52\x0b\xc8",
                   33));
    // Only the PNG signature, with nothing after it.
    writeBytes(kindFolder("other/truncated.png"), QByteArray("\x89PNG\r\n\x1a\n", 8));

    iconLibrary::loadIconArrays(progress);
    // Links and broken pictures are still listed, each under its own name.
    ASSERT_EQ(names(itemIconsOther), (QStringList{"default", "huge.png", "in-link.png", "inside.png",
                                                  "out-link.png", "truncated.png"}));
    const auto centre = [](const IconRef &icon) { return QColor(icon->iconImage->pixel(16, 16)); };
    EXPECT_EQ(centre(itemIconsOther[2]), centre(itemIconsOther[3])); // a link inside the library is read
    EXPECT_NE(centre(itemIconsOther[4]), QColor(Qt::magenta));       // one that leads out is not
    // Every entry, the forged and cut-off ones included, ends up with a 32 by 32 picture.
    for (const IconRef &icon : itemIconsOther)
        EXPECT_EQ(icon->iconImage->size(), QSize(32, 32)) << icon->iconName.toStdString();
}

} // namespace
