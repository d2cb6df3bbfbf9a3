/*
 * Tests the pictures the program reads from its resource folder through the projectPictures
 * accessors. Each table row pairs a file with its accessor, the treatment the accessor must apply
 * and the room the picture is shown in. The fixture clears the accessors' cache and points them at
 * the shipped folder before each test, and undoes both afterwards, so every test reads files
 * afresh. Tests compare an accessor's result with the same file read directly, and some write tiny
 * one-row strips into a temporary folder to check white handling, masking and failed loads.
 */
#include "app/projectpictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Built by string-literal concatenation, so VANTOR_RESOURCES must expand to a string literal.
const QString kPictures = QStringLiteral(VANTOR_RESOURCES "/pictures");

// How a loaded picture relates to its file, as checked in EachPictureCarriesItsTreatment: plain
// keeps every pixel, whiteTransparent zeroes the alpha of pure white pixels only, masked takes its
// alpha from the shared mask's grey levels.
enum class Treatment { plain, whiteTransparent, masked };

// One row per shipped picture file.
struct PictureCase {
    const char *file;
    // Returns the cached picture; two calls must give the very same object.
    PictureRef (*accessor)();
    Treatment treatment;
    // The space the picture is shown in; exact when it must fill that space.
    QSize room;
    // True: the size must equal room exactly; false: each side may be smaller but not larger, as
    // for the 18 by 17 item handles.
    bool fills;
};

// The item handles are hit in areas 18 wide and 17 high; the non-printing mark sits in the icon's lower
// right corner, 22 and 20 pixels in; the marks and list pictures go on 22 by 22 buttons and list rows.
const PictureCase kPictureCases[] = {
    {"Vantor splash screen.png", &projectPictures::Vantorsplashscreen, Treatment::plain, {280, 120}, true},
    {"default workstation icon.png",
     &projectPictures::defaultworkstationicon,
     Treatment::whiteTransparent,
     {32, 32},
     true},
    {"default network icon.png",
     &projectPictures::defaultnetworkicon,
     Treatment::whiteTransparent,
     {32, 32},
     true},
    {"default printer icon.png",
     &projectPictures::defaultprintericon,
     Treatment::whiteTransparent,
     {32, 32},
     true},
    {"default link icon.png", &projectPictures::defaultlinkicon, Treatment::whiteTransparent, {32, 32}, true},
    {"default workstation-mask.png",
     &projectPictures::defaultworkstationmask,
     Treatment::plain,
     {32, 32},
     true},
    {"default network-mask.png", &projectPictures::defaultnetworkmask, Treatment::plain, {32, 32}, true},
    {"default printer-mask.png", &projectPictures::defaultprintermask, Treatment::plain, {32, 32}, true},
    {"default link-mask.png", &projectPictures::defaultlinkmask, Treatment::plain, {32, 32}, true},
    {"itemCreateIcon.png", &projectPictures::itemCreateIcon, Treatment::whiteTransparent, {18, 17}, false},
    {"itemCreateIconHilite.png",
     &projectPictures::itemCreateIconHilite,
     Treatment::whiteTransparent,
     {18, 17},
     false},
    {"itemDeleteIcon.png", &projectPictures::itemDeleteIcon, Treatment::whiteTransparent, {18, 17}, false},
    {"itemDeleteIconHilite.png",
     &projectPictures::itemDeleteIconHilite,
     Treatment::whiteTransparent,
     {18, 17},
     false},
    {"itemLinkIcon.png", &projectPictures::itemLinkIcon, Treatment::whiteTransparent, {18, 17}, false},
    {"itemLinkIconHilite.png",
     &projectPictures::itemLinkIconHilite,
     Treatment::whiteTransparent,
     {18, 17},
     false},
    {"iconNotFoundIcon.png", &projectPictures::iconNotFoundIcon, Treatment::plain, {32, 32}, true},
    {"no print icon.png", &projectPictures::noprinticon, Treatment::whiteTransparent, {10, 12}, false},
    {"message icon.png", &projectPictures::messageicon, Treatment::plain, {16, 16}, false},
    {"listChk.png", &projectPictures::listChk, Treatment::whiteTransparent, {16, 16}, false},
    {"listDelete.png", &projectPictures::listDelete, Treatment::whiteTransparent, {16, 16}, false},
    {"listNew.png", &projectPictures::listNew, Treatment::whiteTransparent, {16, 16}, false},
    {"dialog icons (mask).png", &projectPictures::dialogiconsmask, Treatment::plain, {70, 70}, true},
    {"dialog icons (new).png", &projectPictures::dialogiconsnew, Treatment::masked, {70, 70}, true},
    {"dialog icons (open).png", &projectPictures::dialogiconsopen, Treatment::masked, {70, 70}, true},
    {"dialog icons (quit).png", &projectPictures::dialogiconsquit, Treatment::masked, {70, 70}, true},
};

// Opaque pure white in ARGB32: alpha, red, green and blue all 0xff.
constexpr QRgb kWhite = 0xffffffffu;

// A picture as its file holds it, colours at full strength.
QImage fileImage(const QString &folder, const QString &file)
{
    // Converted to ARGB32 so pixel() gives non-premultiplied values that compare directly with
    // straight() of an accessor's result.
    return QImage(QDir(folder).filePath(file)).convertToFormat(QImage::Format_ARGB32);
}

// Puts a loaded picture into the same format as fileImage, whatever format the accessor produced,
// so pixel values can be compared one for one.
QImage straight(const QImage &picture)
{
    return picture.convertToFormat(QImage::Format_ARGB32);
}

bool writePicture(const QString &path, const QImage &picture)
{
    // Saved as PNG whatever the path's extension; callers assert on the result because a failed
    // write would make every later expectation meaningless.
    return picture.save(path, "PNG");
}

// A one-row picture, one pixel per value from left to right; strip({kWhite, 0xffff0000}) is 2 by
// 1.
QImage strip(std::initializer_list<QRgb> pixels)
{
    QImage picture(int(pixels.size()), 1, QImage::Format_ARGB32);
    int x = 0;
    for (QRgb pixel : pixels)
        picture.setPixel(x++, 0, pixel);
    return picture;
}

class ProjectPictures : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Clearing before the folder is set keeps a picture cached by an earlier test, possibly
        // from another folder, from being handed out.
        projectPictures::clearCacheForTesting();
        projectPictures::setPictureFolder(kPictures);
    }
    void TearDown() override
    {
        projectPictures::clearCacheForTesting();
        // An empty path leaves the accessors pointing at no folder once the test ends.
        projectPictures::setPictureFolder(QString());
    }

    // Points the accessors at an empty folder of the test's own.
    QString useEmptyFolder()
    {
        // The fixture's QTemporaryDir is made fresh for each test and removed with it, so written
        // files never outlive the test.
        projectPictures::setPictureFolder(folder.path());
        return folder.path();
    }

    QTemporaryDir folder;
};

TEST_F(ProjectPictures, EveryPictureLoadsOnceAndSuitsItsPlace)
{
    for (const PictureCase &c : kPictureCases) {
        // ASSERT rather than EXPECT because later lines dereference the picture.
        const PictureRef first = c.accessor();
        ASSERT_TRUE(first) << c.file;
        // The same pointer shows the accessor caches instead of loading again.
        EXPECT_EQ(first.get(), c.accessor().get()) << c.file << ": a second call gave another object";
        if (c.fills) {
            EXPECT_EQ(first->size(), c.room) << c.file;
        } else {
            EXPECT_LE(first->width(), c.room.width()) << c.file;
            EXPECT_LE(first->height(), c.room.height()) << c.file;
        }
    }
}

TEST_F(ProjectPictures, EveryPictureFileIsOneTheProgramLoads)
{
    QSet<QString> known;
    for (const PictureCase &c : kPictureCases)
        known.insert(QString::fromUtf8(c.file));
    // Only files are listed; the loop names each file no accessor loads, and the set comparison
    // also catches a table entry whose file is absent.
    const QStringList files = QDir(kPictures).entryList(QDir::Files);
    for (const QString &file : files)
        EXPECT_TRUE(known.contains(file)) << file.toStdString() << " is loaded by no accessor";
    EXPECT_EQ(QSet<QString>(files.begin(), files.end()), known);
}

// What each accessor hands out is its file with the picture's treatment applied: white gone where the
// treatment says so and kept everywhere else, the start window's icons cut to the shared mask.
TEST_F(ProjectPictures, EachPictureCarriesItsTreatment)
{
    // Read from the file, not the accessor, so the expected alpha does not depend on the code
    // under test.
    const QImage mask = fileImage(kPictures, QStringLiteral("dialog icons (mask).png"));
    for (const PictureCase &c : kPictureCases) {
        const QImage file = fileImage(kPictures, QString::fromUtf8(c.file));
        const PictureRef loaded = c.accessor();
        ASSERT_TRUE(loaded) << c.file;
        const QImage picture = straight(*loaded);
        int mismatches = 0, whites = 0;
        for (int y = 0; y < file.height(); ++y) {
            for (int x = 0; x < file.width(); ++x) {
                const QRgb want = file.pixel(x, y);
                const QRgb got = picture.pixel(x, y);
                switch (c.treatment) {
                case Treatment::plain:
                    mismatches += got != want;
                    break;
                case Treatment::whiteTransparent:
                    whites += want == kWhite;
                    // A formerly white pixel is checked only for zero alpha; every other pixel
                    // must match the file exactly.
                    mismatches += want == kWhite ? qAlpha(got) != 0 : got != want;
                    break;
                case Treatment::masked: {
                    // Black in the mask (grey 0) gives alpha 255, white gives 0, grey 0x80 gives
                    // 127; colour is compared only where fully opaque, since partial alpha can
                    // shift channels by rounding.
                    const int alpha = 255 - qGray(mask.pixel(x, y));
                    mismatches += qAlpha(got) != alpha || (alpha == 255 && got != want);
                    break;
                }
                }
            }
        }
        EXPECT_EQ(mismatches, 0) << c.file;
        // Guards against a picture with no pure white passing the whiteTransparent check without
        // exercising it.
        if (c.treatment == Treatment::whiteTransparent) {
            EXPECT_GT(whites, 0) << c.file << " is drawn on no white, so nothing of it turns transparent";
        }
    }
}

TEST_F(ProjectPictures, OnlyPureWhiteTurnsTransparent)
{
    const QString path = useEmptyFolder();
    // Pure white, a near-white grey, red, and white with one step less blue; only the first is
    // exactly kWhite.
    const QImage picture = strip({kWhite, 0xfffefefe, 0xffff0000, 0xfffffffe});
    ASSERT_TRUE(writePicture(QDir(path).filePath("listNew.png"), picture));
    // The same strip under a plain picture's name shows white survives where no treatment asks
    // otherwise.
    ASSERT_TRUE(writePicture(QDir(path).filePath("message icon.png"), picture));

    const QImage whiteTransparent = straight(*projectPictures::listNew());
    EXPECT_EQ(qAlpha(whiteTransparent.pixel(0, 0)), 0);
    EXPECT_EQ(whiteTransparent.pixel(1, 0), 0xfffefefeu);
    EXPECT_EQ(whiteTransparent.pixel(2, 0), 0xffff0000u);
    EXPECT_EQ(whiteTransparent.pixel(3, 0), 0xfffffffeu);

    const QImage plain = straight(*projectPictures::messageicon());
    EXPECT_EQ(plain.pixel(0, 0), kWhite);
}

// Black in the mask shows the picture, white hides it, grey shows it in part; the part of the picture
// that the mask does not reach keeps its own transparency.
TEST_F(ProjectPictures, MaskedPictureTakesTheMasksShape)
{
    const QString path = useEmptyFolder();
    const QRgb blue = 0xff2060c0;
    // The mask is three pixels wide, the picture four, so the fourth pixel lies beyond the mask.
    ASSERT_TRUE(writePicture(QDir(path).filePath("dialog icons (mask).png"),
                             strip({0xff000000, 0xff808080, kWhite})));
    ASSERT_TRUE(
        writePicture(QDir(path).filePath("dialog icons (open).png"), strip({blue, blue, blue, blue})));

    const QImage picture = straight(*projectPictures::dialogiconsopen());
    EXPECT_EQ(picture.pixel(0, 0), blue);
    // 255 - 0x80 = 127; blue may drift by up to 2 because storing at alpha 127 rounds the channel.
    EXPECT_EQ(qAlpha(picture.pixel(1, 0)), 255 - 0x80);
    EXPECT_NEAR(qBlue(picture.pixel(1, 0)), qBlue(blue), 2);
    EXPECT_EQ(qAlpha(picture.pixel(2, 0)), 0);
    // Beyond the mask the picture keeps its own opaque pixel.
    EXPECT_EQ(picture.pixel(3, 0), blue);
}

// White made transparent and then shown again by a mask comes back white, not black.
TEST_F(ProjectPictures, WhiteHiddenAndShownAgainByAMaskStaysWhite)
{
    const QString path = useEmptyFolder();
    ASSERT_TRUE(writePicture(QDir(path).filePath("default link icon.png"), strip({kWhite, 0xff2060c0})));
    // icon is a local QImage, so drawIntoMask below works on it and not through the accessor's
    // PictureRef.
    QImage icon = *projectPictures::defaultlinkicon();
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    // An all-black mask shows both pixels; the first must return as white, so the transparent
    // pixel kept its colour.
    projectPictures::drawIntoMask(icon, strip({0xff000000, 0xff000000}));
    const QImage shown = straight(icon);
    EXPECT_EQ(shown.pixel(0, 0), kWhite);
    EXPECT_EQ(shown.pixel(1, 0), 0xff2060c0u);
}

// The icon library lays each built-in icon's mask over it. Everything the mask shows keeps the colour
// its file gives, and everything the mask hides is white in the file, so icon and mask agree.
TEST_F(ProjectPictures, BuiltInIconsKeepTheirColoursUnderTheirMasks)
{
    const struct {
        const char *icon, *mask;
        PictureRef (*picture)();
        PictureRef (*maskPicture)();
    } kinds[] = {
        {"default workstation icon.png", "default workstation-mask.png",
         &projectPictures::defaultworkstationicon, &projectPictures::defaultworkstationmask},
        {"default network icon.png", "default network-mask.png", &projectPictures::defaultnetworkicon,
         &projectPictures::defaultnetworkmask},
        {"default printer icon.png", "default printer-mask.png", &projectPictures::defaultprintericon,
         &projectPictures::defaultprintermask},
        {"default link icon.png", "default link-mask.png", &projectPictures::defaultlinkicon,
         &projectPictures::defaultlinkmask},
    };
    for (const auto &kind : kinds) {
        // The program's own drawIntoMask applies the mask, as the icon library does.
        QImage masked = *kind.picture();
        projectPictures::drawIntoMask(masked, *kind.maskPicture());
        masked = straight(masked);
        const QImage file = fileImage(kPictures, QString::fromUtf8(kind.icon));
        const QImage mask = fileImage(kPictures, QString::fromUtf8(kind.mask));
        int lost = 0, stray = 0, shown = 0;
        for (int y = 0; y < file.height(); ++y) {
            for (int x = 0; x < file.width(); ++x) {
                // Level 0 means the mask shows the pixel, 255 that it hides it; grey levels
                // between are checked by neither count.
                const int level = qGray(mask.pixel(x, y));
                if (level == 0) {
                    ++shown;
                    lost += masked.pixel(x, y) != file.pixel(x, y);
                } else if (level == 255) {
                    stray += file.pixel(x, y) != kWhite;
                }
            }
        }
        // More than 100 of the 1024 pixels of a 32 by 32 icon must show, so a nearly empty mask
        // cannot pass trivially.
        EXPECT_GT(shown, 100) << kind.icon << " shows too little";
        EXPECT_EQ(lost, 0) << kind.icon << ": pixels the mask shows lost their colour";
        EXPECT_EQ(stray, 0) << kind.icon << ": pixels drawn where the mask hides them";
    }
}

TEST_F(ProjectPictures, PictureThatCouldNotBeLoadedIsLookedForAgain)
{
    const struct {
        const char *state;
        const char *bytes; // nullptr: no file at all
    } cases[] = {{"missing", nullptr}, {"not a picture", "this is no PNG"}};
    for (const auto &c : cases) {
        // Cleared each round, since the fixture's folder and cache carry over from the first case
        // to the second.
        projectPictures::clearCacheForTesting();
        const QString path = useEmptyFolder();
        const QString file = QDir(path).filePath("listChk.png");
        // Removed first because useEmptyFolder returns the same folder both rounds.
        QFile::remove(file);
        if (c.bytes) {
            QFile broken(file);
            ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
            // These bytes are no PNG, so the load fails just as for a missing file.
            broken.write(c.bytes);
        }
        // A failed load gives an empty PictureRef.
        EXPECT_FALSE(projectPictures::listChk()) << c.state;

        // QFile::copy does not overwrite an existing file, so the broken one must go first.
        QFile::remove(file);
        ASSERT_TRUE(QFile::copy(QDir(kPictures).filePath("listChk.png"), file));
        // The failure was not remembered: this call reads the file now present.
        const PictureRef found = projectPictures::listChk();
        ASSERT_TRUE(found) << c.state;
        // Once found, the picture is cached.
        EXPECT_EQ(found.get(), projectPictures::listChk().get()) << c.state;
    }
}

TEST_F(ProjectPictures, MissingStartIconGivesNothingAndLeavesTheMaskUnread)
{
    const QString path = useEmptyFolder();
    const QString maskFile = QDir(path).filePath("dialog icons (mask).png");
    // A black one-pixel mask would show the icon fully had it been read.
    ASSERT_TRUE(writePicture(maskFile, strip({0xff000000})));

    // There is no file for this icon, so nothing is returned.
    EXPECT_FALSE(projectPictures::dialogiconsnew());

    // Had the mask been read, it would now be kept; a changed file shows it was not.
    QFile::remove(maskFile);
    ASSERT_TRUE(writePicture(maskFile, strip({kWhite})));
    ASSERT_TRUE(projectPictures::dialogiconsmask());
    // Only a fresh read can give white here.
    EXPECT_EQ(straight(*projectPictures::dialogiconsmask()).pixel(0, 0), kWhite);
}

} // namespace
