/*
 * Tests opening and saving map files through globalCode's openRoutine and saveFile, using files
 * written into the fixture's folder. They cover what an open sets in the document and the window,
 * and how each kind of bad file is refused with nothing changed. They check that maps of every
 * known version layout open, and that a save replaces the whole file. They check the permission
 * bits a save sets when the map holds a password, and what is left when a write fails or the
 * saving process is killed. The last tests check header fields, mailbox reset, software register
 * keys, grid positions and saved file references.
 */
#include "asotheruser.h"
#include "document/mapfile.h"
#include "document/mapreader.h"
#include "document/mapwriter.h"
#include "document/protectedline.h"
#include "document/savedreference.h"
#include "documentfixture.h"
#include "editor/gridvalues.h"
#include "filesizelimit.h"
#include "inventory/softwareregister.h"
#include "mailbox/mailmethods.h"
#include "mapfixture.h"
#include "strings/localization.h"
#include "testdatacopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <optional>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

class MapFileTest : public DocumentTest
{
  protected:
    // Writes bytes to the named file in the fixture folder and returns its full path. A failed
    // open is recorded as a test failure, but the path is still returned.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    QString writeFixture(const QString &name, const QString &readable)
    {
        // The readable fixture text is expanded into the bytes of a map file before it is written.
        return writeFile(name, mapfixture::expand(readable));
    }
    static QByteArray contents(const QString &file)
    {
        QFile in(file);
        // An unreadable or missing file gives an empty array, so it compares equal to an empty
        // file.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    // The small map's readable text. Tests edit it with replace before writing it.
    QString smallMap() const { return mapfixture::load("small-map.txt"); }
};

// Bytes that are no map: noise, a picture and a text file, the last beginning with a number.
QByteArray randomBytes()
{
    // The fixed seed gives the same 4096 bytes on every run.
    std::mt19937 random(43);
    QByteArray bytes(4096, '\0');
    // Only the low byte of each 32-bit draw is kept.
    for (char &byte : bytes)
        byte = char(random());
    return bytes;
}
// The length is passed because the bytes hold NULs; without it the constructor would stop at the
// first one.
const QByteArray
    kPicture("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00"
             "\x00\x01\x08\x02\x00\x00\x00\x90\x77\x53\xde\x00\x00\x00\x0c\x49\x44\x41\x54\x78\x9c\x63"
             "\x50\x48\x38\x00\x00\x01\xe4\x01\x41\x9c\x16\xe1\xa0\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42"
             "\x60\x82",
             69);
const QByteArray kText("12 workstations and 2 printers\nOrder a switch for the back office.\n");

// The permission bits of file, as the system keeps them; all bits set when it cannot be looked at.
mode_t modeOf(const QString &file)
{
    struct stat status = {};
    // Masking with 07777 keeps the permission, set-id and sticky bits and drops the file type.
    // mode_t(-1) has every bit set, so it equals no real mode in a comparison.
    return ::stat(QFile::encodeName(file).constData(), &status) == 0 ? status.st_mode & 07777 : mode_t(-1);
}

TEST_F(MapFileTest, OpeningAMapSetsUpTheDocumentAndTheWindow)
{
    using namespace globalCode;
    // One workstation type is global and one is not. After the open only the global one is left,
    // and the file's network type is added after the Ethernet one.
    gWorkstationTypes << "iMac<(*&^&*)>global"
                      << "Stale<(*&^&*)>";
    gNetworkTypes << "Ethernet<(*&^&*)>global<(*&^&*)>0,0,0<(*&^&*)>1";
    // This state is set before the open so the expectations below can show which of it the open
    // resets and which it keeps.
    gDocumentChanged = true;
    gItemsLocked = true;
    gSelLine = "1-2";
    gHilitedItem = 3;
    gInitialize = true;
    gGeneralPropertiesLoaded = gDevicePropertiesLoaded = gNetworkPropertiesLoaded = true;
    // The message already in the list is replaced by the file's single message.
    auto oldMessage = std::make_shared<messageTemplate>();
    mailMethods::messages << oldMessage;

    QString readable = smallMap();
    // Inserts a message record with id 9 whose subject ends in "FRONT DESK". The item "Front Desk"
    // must then be marked, even though the letter case differs.
    readable.replace("---messages---\n",
                     "---messages---\nP:9\nfalse\nP:Subject: Jam:FRONT DESK\nP:\nP:\nP:\n-----\n");
    const QString file = writeFixture("office.vnt", readable);
    ASSERT_TRUE(openRoutine(file));

    EXPECT_EQ(gSaveLocation, file);
    EXPECT_EQ(gCurPageWidth, 612);
    EXPECT_EQ(gCurPageHeight, 792);
    EXPECT_EQ(gGridSize, 36);
    EXPECT_EQ(gUseFont, "Arial");
    EXPECT_EQ(ggUnit, "inches");
    EXPECT_TRUE(gViewDrops && gViewLinks);
    EXPECT_FALSE(gNodeGrouping || gDrawGrid || gViewBackgroundImage);
    EXPECT_TRUE(gBackgroundImage.isEmpty());
    EXPECT_EQ(gWorkstationTypes, QStringList{"iMac<(*&^&*)>global"});
    EXPECT_EQ(gNetworkTypes, (QStringList{"Ethernet<(*&^&*)>global<(*&^&*)>0,0,0<(*&^&*)>1",
                                          "Fibre<(*&^&*)><(*&^&*)>255,128,0<(*&^&*)>3"}));
    EXPECT_EQ(gDefaultItem, "workstation");
    ASSERT_EQ(softwareList.size(), 1);
    EXPECT_EQ(softwareList[0]->user, "417");
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0]->itemTitle, "Front Desk");
    EXPECT_TRUE(items[0]->messages); // the subject names it, in other letter case
    ASSERT_EQ(mailMethods::messages.size(), 1);
    EXPECT_EQ(mailMethods::messages[0]->id, "9");

    EXPECT_EQ(gHilitedItem, 0);
    EXPECT_FALSE(gInitialize);
    EXPECT_FALSE(gSelectingItem);
    EXPECT_FALSE(gGeneralPropertiesLoaded || gDevicePropertiesLoaded || gNetworkPropertiesLoaded);
    EXPECT_FALSE(gDocumentChanged); // the map shown is the file as it stands
    EXPECT_TRUE(gItemsLocked);
    EXPECT_EQ(gSelLine, "1-2");
    // 612 / 36 = 17 grid positions across a page 612 points wide.
    EXPECT_EQ(gGridPosH.size(), 17);
    EXPECT_EQ(gGridPosH.last(), 612);
    EXPECT_EQ(gGridPosV.last(), 792);
    // The page picture is made first, before anything else is shown.
    EXPECT_EQ(view.calls,
              (QStringList{"makePagePicture:612x792", "setMessagesButtonEnabled:off", "showViewFlags",
                           "fillTypePopup:workstation:iMac", "fillTypePopup:display:",
                           "fillTypePopup:network:Ethernet|Fibre:selectOther", "setTitle:office.vnt",
                           "setItemSize", "setLeft:10", "updateProperties", "offScreenDraw"}));
    EXPECT_TRUE(ui.calls.isEmpty());
}

TEST_F(MapFileTest, OldFilesKeepTheFlagsAndBackgroundOfTheMapBefore)
{
    using namespace globalCode;
    gNodeGrouping = gViewBackgroundImage = true;
    gBackgroundImage = "/pictures/floor.png";
    QString readable = smallMap();
    // The file becomes a version 1.2 file, with its view-flag lines and one field of the last
    // record removed. Its grid line of 0.5 must read back as a grid of 36.
    readable.replace("2.0\n", "1.2\n");
    readable.replace("False\nFalse\nFalse\nFalse\nTrue\nTrue\nFalse\n\n", "");
    readable.replace("P:Other\nP:\nP:\nP:\nP:\nP:\n---messages---",
                     "P:Other\nP:\nP:\nP:\nP:\n---messages---");
    readable.replace("36\n", "0.5\n");
    ASSERT_TRUE(openRoutine(writeFixture("old.vnt", readable)));
    EXPECT_TRUE(gNodeGrouping && gViewBackgroundImage);
    // The view flags are not in this layout, so they stay as they were before the open.
    EXPECT_FALSE(gViewDrops); // as it was
    EXPECT_EQ(gBackgroundImage, "/pictures/floor.png");
    EXPECT_EQ(gGridSize, 36);
    EXPECT_FALSE(view.calls.contains("showViewFlags"));
    ASSERT_EQ(items.size(), 1);
    // With one field fewer in its record, the item still reads, and its MAC is empty.
    EXPECT_EQ(items[0]->MAC, "");
}

TEST_F(MapFileTest, AGridBelowOnePointIsOnePoint)
{
    QString readable = smallMap();
    readable.replace("grid size-\n36\n", "grid size-\n0.25\n");
    ASSERT_TRUE(globalCode::openRoutine(writeFixture("tiny-grid.vnt", readable)));
    // The 0.25 grid becomes 1, which gives 612 positions across the 612-point page.
    EXPECT_EQ(globalCode::gGridSize, 1);
    EXPECT_EQ(globalCode::gGridPosH.size(), 612);
}

TEST_F(MapFileTest, AReadThatCannotGoThroughChangesNothing)
{
    using namespace globalCode;
    const QString previous = writeFixture("previous.vnt", smallMap());
    // A good map is opened and then edited. Any change a failed open made would show in the save
    // location, the items, the title or the page.
    ASSERT_TRUE(openRoutine(previous));
    items[0]->itemTitle = "edited";

    const auto pageOf = [&](const char *width, const char *height) {
        QString readable = smallMap();
        readable.replace("page width-\n612\npage height-\n792\n",
                         QStringLiteral("page width-\n%1\npage height-\n%2\n").arg(width, height));
        return readable;
    };
    QDir(folder.path()).mkdir("a folder.vnt");
    // A readable map with a tail past the size limit; the tail is a hole in the file and takes no room.
    const QString oversized = writeFixture("oversized.vnt", smallMap());
    // The resize adds a tail past the limit. The message below shows kMaxMapFileSize as
    // 536,870,912 bytes.
    ASSERT_TRUE(QFile::resize(oversized, kMaxMapFileSize + 1));
    const QString locked = writeFixture("locked.vnt", smallMap());
    ASSERT_TRUE(QFile::setPermissions(locked, {}));
    // Another user reads the folder, but not the locked file in it.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::permissions(folder.path()) | QFile::ReadGroup |
                                                         QFile::ExeGroup | QFile::ReadOther |
                                                         QFile::ExeOther));
    // The largest page opened at the end, 32767 by 1953, has 63,993,951 square points. That is
    // within both the side limit and the area limit.
    const QString sideLimit = "; each side of a page must be more than 0 and at most 32,767 points.";
    const QString notAMap = "Not a Vantor map";
    const struct {
        QString file;
        QString reason; // after the file's name
        bool asOtherUser = false;
    } cases[] = {
        {path("missing.vnt"), qt_error_string(ENOENT)},
        {path("no such folder/map.vnt"), qt_error_string(ENOENT)},
        {locked, qt_error_string(EACCES), true},
        {path("a folder.vnt"), qt_error_string(EISDIR)},
        {QStringLiteral("/dev/zero"), "Not a regular file"},
        {oversized, "The file has 536,870,913 bytes; a map file may have at most 536,870,912 bytes."},
        {writeFixture("zero.vnt", pageOf("0", "792")), "The map's page is 0 by 792 points" + sideLimit},
        {writeFixture("negative.vnt", pageOf("612", "-5")), "The map's page is 612 by -5 points" + sideLimit},
        {writeFixture("words.vnt", pageOf("wide", "792")), "The map's page is 0 by 792 points" + sideLimit},
        {writeFixture("too-wide.vnt", pageOf("32768", "470.5")),
         "The map's page is 32,768 by 470.5 points" + sideLimit},
        {writeFixture("too-large.vnt", pageOf("10000", "6400.5")),
         "The map's page is 10,000 by 6,400.5 points, 64,010,000 square points in all; a page may have at "
         "most 64,000,000 square points."},
        {writeFile("noise.vnt", randomBytes()), notAMap},
        {writeFile("floor.png", kPicture), notAMap},
        {writeFile("inventory.txt", kText), notAMap},
        {writeFile("empty.vnt", {}), notAMap},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        view.calls.clear();
        ui.calls.clear();
        {
            // Only the locked case opens as another user; the others run as the test's own user.
            const AsOtherUser otherUser(c.asOtherUser);
            ASSERT_TRUE(otherUser.active());
            EXPECT_FALSE(openRoutine(c.file));
        }
        // The map that was open before stays whole: its path, items, edited title and page width.
        EXPECT_EQ(gSaveLocation, previous);
        EXPECT_EQ(items.size(), 1);
        EXPECT_EQ(items[0]->itemTitle, "edited");
        EXPECT_EQ(gCurPageWidth, 612);
        EXPECT_TRUE(view.calls.isEmpty()) << view.calls.join(", ").toStdString(); // title, picture stay
        // A beep comes first, then one box: kDialogMsg11, then after "|" the native path, ": " and
        // the reason.
        EXPECT_EQ(ui.calls, (QStringList{"beep", "messageBox:" + localization::kDialogMsg11() + "|" +
                                                     QDir::toNativeSeparators(c.file) + ": " + c.reason}))
            << ui.calls.join("\n").toStdString();
    }

    // The largest page there is still opens.
    EXPECT_TRUE(openRoutine(writeFixture("largest.vnt", pageOf("32767", "1953"))));
}

// The map files of each layout the reader knows, as those versions wrote them, and the same maps under
// version texts of other forms: each opens with the items the layout gives.
TEST_F(MapFileTest, AMapOfEveryVersionOpens)
{
    using namespace globalCode;
    // Each replacement first line is put in front of the seed's bytes, after the seed's own first
    // line is cut off. Forms include letter suffixes, extra parts, blanks around the text and a
    // byte-order mark in front.
    const struct {
        const char *seed;
        QList<QByteArray> firstLines; // in place of the seed's own; none keeps it
    } cases[] = {
        {"seed-1.0.vnt", {"PAGE WIDTH-"}},
        {"seed-1.2.vnt", {"1.10", "1.00", "1.2.5"}},
        {"seed-1.4.vnt", {"1.4b2"}},
        {"seed-current.vnt",
         {"1.5.2", "2.0b3", " 2.0\t",
          "\xEF\xBB\xBF"
          "2.0"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.seed);
        const QString seed = testDataCopy(c.seed);
        ASSERT_TRUE(openRoutine(seed));
        QStringList titles;
        for (const ItemRef &item : items)
            titles << item->itemTitle;
        // More than one item is required, so the comparison below also checks the order of the
        // items.
        ASSERT_GT(titles.size(), 1);
        EXPECT_TRUE(ui.calls.isEmpty()) << ui.calls.join("\n").toStdString();

        const QByteArray bytes = contents(seed);
        qsizetype firstEnd = 0;
        // firstEnd stops at the first CR or LF, so mid(firstEnd) keeps that line end and
        // everything after it.
        while (firstEnd < bytes.size() && bytes[firstEnd] != '\r' && bytes[firstEnd] != '\n')
            ++firstEnd;
        for (const QByteArray &firstLine : c.firstLines) {
            SCOPED_TRACE(firstLine.toStdString());
            ASSERT_TRUE(openRoutine(writeFile("version.vnt", firstLine + bytes.mid(firstEnd))));
            QStringList read;
            for (const ItemRef &item : items)
                read << item->itemTitle;
            EXPECT_EQ(read, titles);
            EXPECT_TRUE(ui.calls.isEmpty()) << ui.calls.join("\n").toStdString();
        }
    }
}

TEST_F(MapFileTest, NoPagePictureMeansNoChange)
{
    using namespace globalCode;
    // When the page picture cannot be made, the open fails after that one view call. Nothing is
    // loaded, and a new document window is closed.
    view.pictureCanBeMade = false;
    EXPECT_FALSE(openRoutine(writeFixture("office.vnt", smallMap())));
    EXPECT_TRUE(items.isEmpty());
    EXPECT_TRUE(gSaveLocation.isEmpty());
    EXPECT_EQ(view.calls, QStringList{"makePagePicture:612x792"});
    EXPECT_EQ(ui.calls, (QStringList{"messageBox:" + localization::kDialogMsg10(), "closeNewDocumentWnd"}));
}

TEST_F(MapFileTest, SavingReplacesTheWholeFile)
{
    using namespace globalCode;
    ASSERT_TRUE(openRoutine(writeFixture("office.vnt", smallMap())));
    // The target is filled first with 100000 bytes, more than the map has, so a save that only
    // overwrote would leave a tail. Equal contents show the whole file was replaced.
    const QString target = writeFile("saved.vnt", QByteArray(100000, 'x'));
    gSaveLocation = target;
    gDocumentChanged = true;
    view.calls.clear();
    ASSERT_TRUE(saveFile());
    EXPECT_FALSE(gDocumentChanged);
    // The properties panel is written back before the map is captured.
    EXPECT_EQ(view.calls, QStringList{"saveProperties"}); // the panel is written back first
    EXPECT_EQ(contents(target), mapfixture::expand(smallMap()));

    gSaveLocation = path("new.vnt"); // a file that does not exist yet is made
    ASSERT_TRUE(saveFile());
    EXPECT_EQ(contents(gSaveLocation), mapfixture::expand(smallMap()));
}

TEST_F(MapFileTest, ANewFileHoldingAPasswordIsTheOwnersAloneAndAnOldOneKeepsItsPermissions)
{
    using namespace globalCode;
    ASSERT_TRUE(openRoutine(writeFixture("office.vnt", smallMap())));
    // With umask 022 a new file would be 0644, which is the "everyone" set below.
    const mode_t umaskBefore = ::umask(022);
    using P = QFileDevice;
    const QFileDevice::Permissions everyone =
        P::ReadOwner | P::WriteOwner | P::ReadUser | P::WriteUser | P::ReadGroup | P::ReadOther;
    const QFileDevice::Permissions ownerOnly = P::ReadOwner | P::WriteOwner | P::ReadUser | P::WriteUser;
    const struct {
        const char *what;
        const char *mailPassword;
        const char *itemPassword;
        QFileDevice::Permissions made;
        QFileDevice::Permissions widenedThenSavedWithAPassword;
    } cases[] = {{"the mail account's password", "secret", "", ownerOnly, ownerOnly | P::ReadGroup},
                 {"an item's password", "", "secret", ownerOnly, ownerOnly | P::ReadGroup},
                 {"no password", "", "", everyone, ownerOnly}};
    // n gives every case its own new file.
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        mailMethods::gPassword = c.mailPassword;
        items[0]->password = c.itemPassword;
        gSaveLocation = path(QStringLiteral("new-%1.vnt").arg(n++));
        ASSERT_TRUE(saveFile());
        EXPECT_EQ(QFileInfo(gSaveLocation).permissions(), c.made);
        EXPECT_TRUE(contents(gSaveLocation).startsWith(mapfixture::expand(smallMap()).left(20)));

        // Saved again, the file keeps its mode. Once its owner gave it another, a file that held a password
        // keeps that too; one that held none is made its owner's alone when a password goes into it.
        ASSERT_TRUE(saveFile());
        EXPECT_EQ(QFileInfo(gSaveLocation).permissions(), c.made);
        // The owner widens the file to 0640 and a password is saved into it. The password cases
        // keep 0640, because the file on disk already held one. The no-password case is narrowed
        // to owner-only.
        QFile::setPermissions(gSaveLocation, P::ReadOwner | P::WriteOwner | P::ReadGroup);
        mailMethods::gPassword = "secret";
        ASSERT_TRUE(saveFile());
        EXPECT_EQ(QFileInfo(gSaveLocation).permissions(), c.widenedThenSavedWithAPassword);
    }
    ::umask(umaskBefore);

    // A first save of a map with a password that fails part way, on a full disk, is reported and leaves
    // nothing behind.
    const QStringList filesBefore = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    gSaveLocation = path("full-disk.vnt");
    ui.calls.clear();
    {
        // Writes are capped at 1 byte, so the save fails with EFBIG.
        const FileSizeLimit limit(1);
        ASSERT_TRUE(limit.active());
        EXPECT_FALSE(saveFile());
    }
    EXPECT_EQ(ui.calls, QStringList{"messageBox:" + localization::kDialogMsg09() + "|" +
                                    QDir::toNativeSeparators(gSaveLocation) + ": " + qt_error_string(EFBIG)})
        << ui.calls.join("\n").toStdString();
    const QStringList filesAfter = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    // No new or temporary file is left in the folder.
    EXPECT_EQ(filesAfter, filesBefore) << filesAfter.join(u' ').toStdString();
}

// A save that writes a password into a file others may read makes the file its owner's alone and says so,
// unless the file on disk held a password already: its owner then chose its mode knowing. What the file
// held is read from the file, never taken from the map in memory.
TEST_F(MapFileTest, ASaveThatPutsAPasswordIntoAFileOthersCanReadMakesItTheOwnersAlone)
{
    using namespace globalCode;
    ASSERT_TRUE(openRoutine(writeFixture("office.vnt", smallMap())));
    // Sets both passwords and returns the bytes a save of the open map would write.
    const auto mapWith = [](const char *mailPassword, const char *itemPassword) {
        mailMethods::gPassword = mailPassword;
        items[0]->password = itemPassword;
        return MapWriter::write(captureDocument(), cipherKey());
    };
    const QByteArray plainMap = mapWith("", "");
    const QByteArray accountPassword = mapWith("kept", "");
    const QByteArray itemPassword = mapWith("", "kept");
    // The same map with LF turned into CR. The password already in the file must still be found in
    // lines ended by CR.
    QByteArray crItemPassword = itemPassword;
    crItemPassword.replace('\n', '\r');
    // With umask 022, a file written in these cases starts as 0644 before chmod sets the case's
    // mode.
    const mode_t umaskBefore = ::umask(022);
    const struct {
        const char *what;
        std::optional<QByteArray> before; // none: no file yet
        mode_t modeBefore;
        const char *mailPassword; // what the save writes
        const char *itemPassword;
        mode_t modeAfter;
        bool told;
        bool messagesPastTheSizeLimit = false; // a tail of NULs after the items, larger than a map may be
    } cases[] = {
        {"no password before, the account's now", plainMap, 0644, "secret", "", 0600, true},
        {"no password before, an item's now", plainMap, 0644, "", "secret", 0600, true},
        {"no password before, readable by the group", plainMap, 0640, "secret", "", 0600, true},
        {"no password before, readable by others", plainMap, 0604, "secret", "", 0600, true},
        {"no password before, the owner's bits kept", plainMap, 0754, "secret", "", 0700, true},
        {"no password before, not a map", QByteArray("12 workstations\n"), 0644, "secret", "", 0600, true},
        {"no password before or now", plainMap, 0644, "", "", 0644, false},
        {"no password before, its owner's alone", plainMap, 0600, "secret", "", 0600, false},
        {"no password before, the group may write but not read", plainMap, 0620, "secret", "", 0620, false},
        {"no file before", std::nullopt, 0, "secret", "", 0600, false},
        {"the account's password before, widened by its owner", accountPassword, 0644, "secret", "", 0644,
         false},
        {"an item's password before, widened by its owner", itemPassword, 0664, "", "secret", 0664, false},
        {"an item's password before, and more than a map's bytes after it", itemPassword, 0644, "secret", "",
         0644, false, true},
        {"an item's password before, lines ended by CR, and more than a map's bytes after it", crItemPassword,
         0644, "secret", "", 0644, false, true},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        gSaveLocation = path(QStringLiteral("saved-%1.vnt").arg(n++));
        if (c.before) {
            writeFile(QFileInfo(gSaveLocation).fileName(), *c.before);
            if (c.messagesPastTheSizeLimit) {
                // Adds NULs past the size limit. A file this large still counts as holding the
                // password found before the tail.
                ASSERT_TRUE(QFile::resize(gSaveLocation, kMaxMapFileSize + 1));
            }
            // chmod runs after writeFile, whose mode follows the umask.
            ASSERT_EQ(::chmod(QFile::encodeName(gSaveLocation).constData(), c.modeBefore), 0);
        }
        const QByteArray saved = mapWith(c.mailPassword, c.itemPassword);
        ui.calls.clear();
        ASSERT_TRUE(saveFile());
        EXPECT_EQ(contents(gSaveLocation), saved);
        EXPECT_EQ(modeOf(gSaveLocation), c.modeAfter) << std::oct << modeOf(gSaveLocation);
        // When the mode is narrowed, one kDialogMsg52 box names the path with no reason. Group
        // write without read (0620) or mode 0600 is left as it is, with no box.
        EXPECT_EQ(ui.calls, c.told ? QStringList{"messageBox:" + localization::kDialogMsg52() + "|" +
                                                 QDir::toNativeSeparators(gSaveLocation)}
                                   : QStringList())
            << ui.calls.join("\n").toStdString();
    }

    // A save that fails leaves the file as it was, its mode too, and tells only of the failure.
    gSaveLocation = path("full-disk.vnt");
    writeFile("full-disk.vnt", plainMap);
    ASSERT_EQ(::chmod(QFile::encodeName(gSaveLocation).constData(), 0644), 0);
    // Only the password side effect matters here; the returned bytes are not used.
    mapWith("secret", "");
    ui.calls.clear();
    {
        const FileSizeLimit limit(1);
        ASSERT_TRUE(limit.active());
        EXPECT_FALSE(saveFile());
    }
    ::umask(umaskBefore);
    // The save that would have narrowed the mode fails, and the file keeps both its bytes and
    // 0644. Only the kDialogMsg09 failure box is shown.
    EXPECT_EQ(contents(gSaveLocation), plainMap);
    EXPECT_EQ(modeOf(gSaveLocation), mode_t(0644)) << std::oct << modeOf(gSaveLocation);
    EXPECT_EQ(ui.calls, QStringList{"messageBox:" + localization::kDialogMsg09() + "|" +
                                    QDir::toNativeSeparators(gSaveLocation) + ": " + qt_error_string(EFBIG)})
        << ui.calls.join("\n").toStdString();
}

// Saves the open map in a child process under a umask that lets everyone read, its writes capped at cap
// bytes: the kernel kills it at the write that passes the cap. False when the child cannot be made;
// status is its wait status.
bool saveInChildStoppedAt(rlim_t cap, int &status)
{
    // The save runs in a child process, so the kernel's kill ends the child and not the test.
    const pid_t child = fork();
    if (child == -1)
        return false;
    if (child == 0) {
        ::umask(0);
        // With SIGXFSZ at its default action, the write that passes the cap kills the child
        // instead of failing with EFBIG.
        std::signal(SIGXFSZ, SIG_DFL);
        // Only the soft limit is lowered. If it exceeds the hard limit, setrlimit fails and the
        // child exits with 2.
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = cap;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(2);
        // _exit leaves the copied test process without running its exit handlers or static
        // destructors.
        _exit(globalCode::saveFile() ? 0 : 1);
    }
    return waitpid(child, &status, 0) == child;
}

// A first save stopped in the middle of its write, as a crash or a kill stops it: the saving child process
// is killed by the kernel at the write that passes its file size cap. The file then holds the whole map or
// is not there, and no file the save made may be read by others, even under a umask that lets everyone read.
TEST_F(MapFileTest, AFirstSaveStoppedWhileWritingLeavesNoFileOrTheWholeMap)
{
    using namespace globalCode;
    ASSERT_TRUE(openRoutine(writeFixture("office.vnt", smallMap())));
    const struct {
        const char *what;
        const char *mailPassword;
        const char *itemPassword;
    } maps[] = {{"the mail account's password", "secret", ""}, {"an item's password", "", "secret"}};
    const struct {
        const char *what;
        // For example, "at the last byte" caps at whole.size() - 1, so writing the final byte
        // kills the child. "never" allows exactly whole.size() bytes.
        double share; // the cap: this share of the map's bytes, less the bytes below
        int less;
        bool killed;
    } stops[] = {{"at the first byte", 0, 0, true},
                 {"halfway", 0.5, 0, true},
                 {"at the last byte", 1, 1, true},
                 {"never", 1, 0, false}};
    int n = 0;
    for (const auto &map : maps) {
        mailMethods::gPassword = map.mailPassword;
        items[0]->password = map.itemPassword;
        const QByteArray whole = MapWriter::write(captureDocument(), cipherKey());
        for (const auto &stop : stops) {
            SCOPED_TRACE(std::string(map.what) + ", stopped " + stop.what);
            const QString saveFolder = path(QStringLiteral("maps-%1").arg(n++));
            ASSERT_TRUE(QDir().mkpath(saveFolder));
            gSaveLocation = saveFolder + "/new.vnt";
            int status = 0;
            ASSERT_TRUE(saveInChildStoppedAt(rlim_t(whole.size() * stop.share) - stop.less, status));
            if (stop.killed) {
                ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
                // A killed first save leaves nothing under the target name: never a part of the
                // map.
                EXPECT_FALSE(QFileInfo::exists(gSaveLocation));
            } else {
                ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
                EXPECT_EQ(contents(gSaveLocation), whole);
            }
            // Every entry left in the folder, hidden ones included, has no permission bits beyond
            // the owner's read and write.
            for (const QFileInfo &made :
                 QDir(saveFolder)
                     .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
                EXPECT_EQ(made.permissions() & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ReadUser | QFileDevice::WriteUser),
                          QFileDevice::Permissions())
                    << made.fileName().toStdString();
        }
    }
}

// A save of a password into a file that others may read and that held none, stopped by a kill: no file the
// save made is readable by others at any moment. The file being written takes its mode from the file it
// replaces, so that one is made owner-only before the save makes anything; a stopped save leaves it
// whole.
TEST_F(MapFileTest, AStoppedSaveOfAPasswordIntoAFileOthersCanReadNeverLetsThemReadIt)
{
    using namespace globalCode;
    ASSERT_TRUE(openRoutine(writeFixture("office.vnt", smallMap())));
    // before is the map without a password; whole is the same map with the item's password.
    const QByteArray before = MapWriter::write(captureDocument(), cipherKey());
    items[0]->password = "secret";
    const QByteArray whole = MapWriter::write(captureDocument(), cipherKey());
    const struct {
        const char *what;
        rlim_t cap;
        bool killed;
    } stops[] = {{"at the first byte", 0, true},
                 {"halfway", rlim_t(whole.size() / 2), true},
                 {"never", rlim_t(whole.size()), false}};
    int n = 0;
    for (const auto &stop : stops) {
        SCOPED_TRACE(stop.what);
        const QString saveFolder = path(QStringLiteral("maps-%1").arg(n++));
        ASSERT_TRUE(QDir().mkpath(saveFolder));
        gSaveLocation = saveFolder + "/office.vnt";
        // writeFile takes a name relative to the fixture folder, so the target is given relative
        // to it.
        writeFile(QDir(folder.path()).relativeFilePath(gSaveLocation), before);
        ASSERT_EQ(::chmod(QFile::encodeName(gSaveLocation).constData(), 0644), 0);

        int status = 0;
        ASSERT_TRUE(saveInChildStoppedAt(stop.cap, status));
        if (stop.killed) {
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
            // A killed save leaves the old map untouched.
            EXPECT_EQ(contents(gSaveLocation), before);
        } else {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
            EXPECT_EQ(contents(gSaveLocation), whole);
        }
        for (const QFileInfo &made :
             QDir(saveFolder)
                 .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            EXPECT_EQ(modeOf(made.filePath()), mode_t(0600)) << made.fileName().toStdString();
    }
}

TEST_F(MapFileTest, AFailedSaveLeavesTheOldFileAndTheChangedFlag)
{
    using namespace globalCode;
    ASSERT_TRUE(openRoutine(writeFixture("office.vnt", smallMap())));
    // A folder with a file in it in the target's place, and a folder that only its owner may write to.
    QDir(folder.path()).mkpath("folder.vnt");
    writeFile("folder.vnt/inside", "kept");
    QDir(folder.path()).mkpath("read-only");
    // Group and others may enter the fixture folder. The other user then reaches read-only, but
    // its save there fails with EACCES.
    ASSERT_TRUE(QFile::setPermissions(folder.path(),
                                      QFile::permissions(folder.path()) | QFile::ExeGroup | QFile::ExeOther));
    const struct {
        QString target;
        QString reason; // after the file's name; no file, no detail
        bool asOtherUser = false;
    } cases[] = {
        {path("folder.vnt"), "Filename refers to a directory"},
        {path("no such folder/map.vnt"), qt_error_string(ENOENT)},
        {path("read-only/map.vnt"), qt_error_string(EACCES), true},
        {QString(), QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        gSaveLocation = c.target;
        gDocumentChanged = true;
        ui.calls.clear();
        {
            const AsOtherUser otherUser(c.asOtherUser);
            ASSERT_TRUE(otherUser.active());
            EXPECT_FALSE(saveFile());
        }
        EXPECT_TRUE(gDocumentChanged);
        const QString detail =
            c.target.isEmpty() ? QString() : "|" + QDir::toNativeSeparators(c.target) + ": " + c.reason;
        EXPECT_EQ(ui.calls, QStringList{"messageBox:" + localization::kDialogMsg09() + detail})
            << ui.calls.join("\n").toStdString();
    }
    // The folder standing in the target's place, and the file inside it, are left as they were.
    EXPECT_TRUE(QFileInfo(path("folder.vnt")).isDir());
    EXPECT_EQ(contents(path("folder.vnt/inside")), "kept");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1); // no temporary file left behind
}

TEST_F(MapFileTest, AShortWriteKeepsTheOldFileAndTheChangedFlag)
{
    using namespace globalCode;
    // A large map, written at once, and a small one, which a buffered writer would hold back until the end.
    struct Case {
        const char *name;
        int extraItems;
    };
    // 150 extra items, each with 4000 characters of notes, make a map too large to be held back
    // whole before writing.
    for (const Case c : {Case{"large map", 150}, Case{"small map", 0}}) {
        SCOPED_TRACE(c.name);
        const QString target = writeFixture("office.vnt", smallMap());
        const QByteArray before = contents(target);
        ASSERT_TRUE(openRoutine(target));
        items.first()->itemTitle = "Renamed before the save";
        for (int i = 0; i < c.extraItems; ++i) {
            // A copy of the first item with its own itemID.
            auto item = std::make_shared<itemTemplate>(*items.first());
            item->itemID = 1000 + i;
            item->workstationNotes = QString(4000, u'n');
            items.append(item);
        }
        const QByteArray whole = MapWriter::write(captureDocument(), cipherKey());
        // The save must change the file, or an unchanged file would prove nothing.
        ASSERT_NE(whole, before);
        gDocumentChanged = true;
        ui.calls.clear();
        {
            // The disk fills up halfway through the map.
            const FileSizeLimit limit(rlim_t(whole.size() / 2));
            ASSERT_TRUE(limit.active());
            EXPECT_FALSE(saveFile());
        }
        EXPECT_EQ(ui.calls, QStringList{"messageBox:" + localization::kDialogMsg09() + "|" +
                                        QDir::toNativeSeparators(target) + ": " + qt_error_string(EFBIG)})
            << ui.calls.join("\n").toStdString();
        EXPECT_TRUE(gDocumentChanged);
        EXPECT_EQ(contents(target), before);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
                  QStringList{"office.vnt"}); // nothing left behind

        // With room on the disk the same save goes through.
        EXPECT_TRUE(saveFile());
        EXPECT_EQ(contents(target), whole);
        EXPECT_FALSE(gDocumentChanged);
    }
}

TEST_F(MapFileTest, ReadSaveReadSaveIsStable)
{
    using namespace globalCode;
    const QString full = smallMap();
    QString withMessages = full;
    // The message record's "a\tb" checks that a TAB survives two save and reopen rounds.
    withMessages.replace("---messages---\n", "---messages---\nP:1\ntrue\nP:a\\tb\nP:c\nP:\nP:\n-----\n");
    const QString truncatedInMessage = withMessages + "P:2\nTRUE\n";
    const QString trailingBlankLines = withMessages + "\n\n\r\n";
    // Adding 7 keeps "items-\n" itself, so the file ends just after that line.
    const QString cutAfterItems = full.left(full.indexOf("items-\n") + 7);
    QString twoSeparators = full;
    twoSeparators.replace("---messages---\n", "-----\n\n");

    for (const QString &readable :
         {full, withMessages, truncatedInMessage, trailingBlankLines, cutAfterItems, twoSeparators}) {
        ASSERT_TRUE(openRoutine(writeFixture("f.vnt", readable)));
        const qsizetype itemCount = items.size();
        const qsizetype messageCount = mailMethods::messages.size();
        gSaveLocation = path("g.vnt");
        ASSERT_TRUE(saveFile());
        ASSERT_TRUE(openRoutine(path("g.vnt")));
        EXPECT_EQ(items.size(), itemCount);
        EXPECT_EQ(mailMethods::messages.size(), messageCount);
        gSaveLocation = path("h.vnt");
        ASSERT_TRUE(saveFile());
        // The second save writes the same bytes as the first, so reading adds or drops nothing.
        EXPECT_EQ(contents(path("g.vnt")), contents(path("h.vnt")));
    }
    // Blank lines after the last record are no record of their own.
    ASSERT_TRUE(openRoutine(writeFixture("f.vnt", trailingBlankLines)));
    EXPECT_EQ(mailMethods::messages.size(), 1);
}

// A fetched request shows after a save and a reopen what it showed before: the file keeps a request's
// line ends as TABs, so a TAB in the mail must not come back from it as a line end.
TEST_F(MapFileTest, AFetchedRequestReadsBackFromTheFileAsItWasStored)
{
    using namespace globalCode;
    const struct {
        const char *name;
        QByteArray reply;
        const char *subject;
    } cases[] = {
        {"TAB after the subject's colon",
         "+OK\r\nSubject:\tPrinter jam:PC-7\r\nMessage-ID: <jam.1@example.org>\r\n\r\nStuck.\r\n.\r\n",
         "Printer jam:PC-7"},
        {"TAB inside a value and in the text",
         "+OK\r\nFrom: Vud\t<vud@example.org>\r\nSubject: "
         "Printer\tjam:PC-7\r\n\r\nTray\t2\r\n\tindented\r\n.\r\n",
         "Printer jam:PC-7"},
        {"folded with a TAB, and a TAB after it", "+OK\r\nSubject: Printer\r\n\t\tjam:PC-7\r\n\r\nx\r\n.\r\n",
         "Printer  jam:PC-7"},
        {"a text beginning with a byte-order mark",
         "+OK\r\nSubject: Printer jam:PC-7\r\n\r\n\xEF\xBB\xBFStuck.\r\n.\r\n", "Printer jam:PC-7"},
        {"a text beginning with two byte-order marks",
         "+OK\r\nSubject: Printer jam:PC-7\r\n\r\n\xEF\xBB\xBF\xEF\xBB\xBFStuck.\r\n.\r\n",
         "Printer jam:PC-7"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(openRoutine(writeFixture("f.vnt", smallMap())));
        mailMethods::saveMail(QByteArrayView(c.reply));
        ASSERT_EQ(mailMethods::messages.size(), 1);
        // A copy is taken because the reopen replaces the message list.
        const messageTemplate fetched = *mailMethods::messages.first();
        EXPECT_EQ(mailMethods::getHeaderField(fetched.headers, u"Subject"), c.subject);
        gSaveLocation = path("g.vnt");
        ASSERT_TRUE(saveFile());
        ASSERT_TRUE(openRoutine(path("g.vnt")));
        ASSERT_EQ(mailMethods::messages.size(), 1);
        const messageTemplate &reread = *mailMethods::messages.first();
        EXPECT_EQ(reread.headers, fetched.headers);
        EXPECT_EQ(reread.contents, fetched.contents);
        EXPECT_EQ(mailMethods::getHeaderField(reread.headers, u"Subject"), c.subject);
    }
}

TEST_F(MapFileTest, OpenRequestMarks)
{
    using namespace globalCode;
    for (const char *title : {"PC-7", "pc-7", "Printer", ""}) {
        auto item = std::make_shared<itemTemplate>();
        item->itemTitle = title;
        items << item;
    }
    // Gives one character per item, '1' when the item is marked.
    const auto marks = [&] {
        updateMessageFlags();
        QString out;
        for (const ItemRef &item : items)
            out += item->messages ? u'1' : u'0';
        return out;
    };
    const auto only = [&](const QString &headers, const QString &completed = QString()) {
        auto message = std::make_shared<messageTemplate>();
        message->headers = headers;
        message->completedDate = completed;
        mailMethods::messages = {message};
        return marks();
    };
    // The part after the first colon of the subject names an item: case is ignored and trailing
    // blanks are dropped. A subject with no colon, or no subject at all, marks the item with the
    // empty title. A completed request marks none.
    EXPECT_EQ(only("From: a\rSubject: Jam:PC-7  "), "1100");
    EXPECT_EQ(only("subject: Jam:pc-7:extra"), "1100");
    EXPECT_EQ(only("Subject: Jam: PC-7"), "0000"); // the blank stays part of the field
    EXPECT_EQ(only("Subject: no colon"), "0001");
    EXPECT_EQ(only("From: a"), "0001");
    EXPECT_EQ(only("Subject : Jam:PC-7"), "0001"); // not a Subject line
    // Only the first Subject line counts.
    EXPECT_EQ(only("Subject: Jam:Printer\rSubject: Jam:PC-7"), "0010");
    EXPECT_EQ(only("Subject: Jam:PC-7", "03/07/2010"), "0000");
    mailMethods::messages.clear();
    EXPECT_EQ(marks(), "0000");
}

TEST(HeaderField, FindsTheFirstLineOfTheName)
{
    const struct {
        const char *block;
        const char *name;
        const char *value;
    } cases[] = {
        {"+OK\rFrom: Vuz\rSubject: Printer jam:PC-7", "subject", "Printer jam:PC-7"},
        {"SUBJECT: x", "Subject", "x"},
        {"Subject : x", "Subject", ""},
        {"X-Subject: x", "Subject", ""},
        {"Subject: first\rSubject: second", "Subject", "first"},
        {"Date: Mon, 2 Apr 2007 10:20:30 +0200", "Date", "Mon, 2 Apr 2007 10:20:30 +0200"},
        {"Subject:\t padded \t", "Subject", "padded"},
        {"", "Subject", ""},
        {"no colon\r\rSubject:", "Subject", ""},
    };
    // Names match in any letter case, and the first line of the name wins. A blank before the
    // colon or a prefix on the name gives no match. The value is stripped of the blanks and TABs
    // around it.
    for (const auto &c : cases)
        EXPECT_EQ(mailMethods::getHeaderField(QString::fromLatin1(c.block), QString::fromLatin1(c.name)),
                  QString::fromLatin1(c.value))
            << c.block;
}

TEST(MailboxState, ResetRestoresTheStartUpValues)
{
    mailMethods::messages << std::make_shared<messageTemplate>();
    mailMethods::gGetMessages = mailMethods::gUsingPop = mailMethods::gDeleteMsg = true;
    mailMethods::gDialogueRunning = true;
    mailMethods::gServer = mailMethods::gPassword = mailMethods::crlf = "x";
    mailMethods::gBuffer = "x";
    mailMethods::mailQty = mailMethods::mailIndex = 4;
    mailMethods::resetMailbox();
    EXPECT_TRUE(mailMethods::messages.isEmpty());
    EXPECT_FALSE(mailMethods::gGetMessages || mailMethods::gUsingPop || mailMethods::gDeleteMsg ||
                 mailMethods::gDialogueRunning);
    EXPECT_TRUE(mailMethods::gServer.isEmpty() && mailMethods::gPassword.isEmpty() &&
                mailMethods::gBuffer.isEmpty());
    // A reset puts CR LF back in crlf.
    EXPECT_EQ(mailMethods::crlf, "\r\n"); // the line end of both protocols from the start
    EXPECT_EQ(mailMethods::mailQty + mailMethods::mailIndex, 0);
}

TEST(SoftwareRegister, KeysAndListing)
{
    softwareTemplate entry;
    entry.title = "Office";
    entry.version = "3.0";
    entry.serialnumber = "OF-2";
    // The key is title, version and serial number run together.
    EXPECT_EQ(softwareRegister::entryKey(entry), "Office3.0OF-2");
    // An empty upgrade, or "master" in any letter case, keeps the entry listed. Any other value,
    // such as another entry's key, drops it.
    for (const char *listed : {"", "master", "MASTER"}) {
        entry.upgrade = listed;
        EXPECT_TRUE(softwareRegister::isListed(entry)) << listed;
    }
    entry.upgrade = "Office4.0OF-3"; // replaced by another entry
    EXPECT_FALSE(softwareRegister::isListed(entry));
}

TEST(GridValues, MultiplesUpToThePageEdge)
{
    globalCode::resetDocument();
    const struct {
        double grid, width, height;
        qsizetype across, down;
        int first, last;
    } cases[] = {
        {36, 600, 470, 17, 14, 36, 612},    {36, 576, 470, 16, 14, 36, 576},
        {1000, 600, 470, 1, 1, 1000, 1000}, {36.9, 600, 470, 17, 14, 36, 612},
        {1.5, 10, 5, 10, 5, 1, 10},
    };
    // The grid uses its whole part, so 36.9 acts as 36. Positions run to the first multiple at or
    // past the edge: 600 gives 17 up to 612, while 576 gives 16. A grid of 1000 gives one
    // position, and 1.5 on a 10 by 5 page gives 10 and 5.
    for (const auto &c : cases) {
        globalCode::gGridSize = c.grid;
        globalCode::gCurPageWidth = c.width;
        globalCode::gCurPageHeight = c.height;
        globalCode::setGridValues();
        ASSERT_EQ(globalCode::gGridPosH.size(), c.across) << c.grid;
        EXPECT_EQ(globalCode::gGridPosV.size(), c.down) << c.grid;
        EXPECT_EQ(globalCode::gGridPosH.first(), c.first) << c.grid;
        EXPECT_EQ(globalCode::gGridPosH.last(), c.last) << c.grid;
    }
    globalCode::resetDocument();
}

TEST(GridValues, AGridBelowOneWholePointHasNoPositions)
{
    globalCode::resetDocument();
    globalCode::gCurPageWidth = 600;
    globalCode::gCurPageHeight = 470;
    for (const double grid : {0.99, 0.0, -3.0, std::nan("")}) {
        // A 36 grid is set first, so an empty result shows that the old positions were cleared.
        globalCode::gGridSize = 36;
        globalCode::setGridValues();
        globalCode::gGridSize = grid;
        globalCode::setGridValues(); // the positions of the grid before go too
        EXPECT_TRUE(globalCode::gGridPosH.isEmpty()) << grid;
        EXPECT_TRUE(globalCode::gGridPosV.isEmpty()) << grid;
    }
    globalCode::resetDocument();
}

TEST(SavedReferences, ResolveBackAndOpenOnlyRegularFiles)
{
    QTemporaryDir folder;
    const QString picture = folder.filePath("floor plan.png");
    QFile(picture).open(QIODevice::WriteOnly);
    // The saved reference is relative and resolves back to the same path. An empty path gives an
    // empty reference both ways.
    const QString reference = vantor::savedReference(picture);
    EXPECT_FALSE(QDir::isAbsolutePath(reference));
    EXPECT_EQ(vantor::resolveSavedReference(reference), picture);
    EXPECT_TRUE(vantor::savedReference(QString()).isEmpty());
    EXPECT_TRUE(vantor::resolveSavedReference(QString()).isEmpty());

    EXPECT_TRUE(vantor::isRegularFile(picture));
    // A link counts by what it points to: a link to a file is regular, a link to a device is not.
    QFile::link(picture, folder.filePath("link.png"));
    EXPECT_TRUE(vantor::isRegularFile(folder.filePath("link.png")));
    QFile::link("/dev/zero", folder.filePath("device.png"));
    for (const QString &notRegular :
         {folder.path(), QStringLiteral("/dev/zero"), folder.filePath("device.png"),
          folder.filePath("missing.png"), QString()})
        EXPECT_FALSE(vantor::isRegularFile(notRegular)) << notRegular.toStdString();
}

} // namespace
