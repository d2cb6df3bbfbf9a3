#include "app/appfolders.h"
#include "app/preferences.h"
#include "document/protectedline.h"
#include "documentfixture.h"
#include "filesizelimit.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <cerrno>

namespace
{

using namespace globalCode;

class PreferencesTest : public DocumentTest
{
  protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        setApplicationDefaults();
    }

    // A preferences file of these plain lines, each protected.
    static QByteArray fileOf(const QStringList &lines)
    {
        QByteArray out;
        for (const QString &line : lines)
            out += encryptLine(line).toLatin1() + '\n';
        return out;
    }
    static void read(const QByteArray &bytes)
    {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        readPrefs(buffer);
    }
    void writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    // Bytes of every value, the same at every run; with line ends among them, or none.
    static QByteArray junk(int size, bool withLineEnds)
    {
        QByteArray bytes(size, '\0');
        for (int i = 0; i < size; ++i)
            bytes[i] = char((i * 131) % 256);
        if (!withLineEnds)
            bytes.replace('\n', ' ');
        return bytes;
    }
    QStringList linesOf(const QString &file)
    {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList lines;
        for (const QByteArray &line : f.readAll().split('\n'))
            lines << decryptLine(QString::fromLatin1(line));
        return lines;
    }
};

TEST_F(PreferencesTest, StartUpValues)
{
    EXPECT_TRUE(gInitialize);
    EXPECT_EQ(gGridSize, 36.0);
    EXPECT_EQ(gDefaultItem, "workstation");
    EXPECT_EQ(gUseFont, "Arial");
    EXPECT_EQ(ggUnit, "inches");
    EXPECT_TRUE(gViewDrops && gViewLinks);
    EXPECT_FALSE(gDrawGrid || gNodeGrouping || gSnapActive || gGridSnapActive || gViewBackgroundImage);
    EXPECT_EQ(gAppDefaults, (QStringList{"Workstation", "inches", "Arial"}));
    EXPECT_EQ(gMsgDialogResult, MsgDialogButton::none);
}

TEST_F(PreferencesTest, WrittenPreferencesReadBackWithTheGlobalEntriesOnly)
{
    gNetworkTypes = {"Ethernet<(*&^&*)>global<(*&^&*)>0,0,255<(*&^&*)>3",
                     "Mine<(*&^&*)><(*&^&*)>1,2,3<(*&^&*)>1",
                     "Fibre<(*&^&*)>GLOBAL<(*&^&*)>255,0,0<(*&^&*)>5"};
    gWorkstationTypes = {"iMac<(*&^&*)>global", "Own<(*&^&*)>"};
    gDisplayTypes = {};
    gIconLoc = folder.filePath("icons");
    gAppDefaults = {"Printer", "cm", "Helvetica"};
    ASSERT_TRUE(writePrefsFile(path("prefs")));

    const QStringList lines = linesOf(path("prefs"));
    ASSERT_GE(lines.size(), 9);
    EXPECT_EQ(lines[0], "Vantor Preferences");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(
        lines[2],
        "Ethernet<(*&^&*)>global<(*&^&*)>0,0,255<(*&^&*)>3\tFibre<(*&^&*)>GLOBAL<(*&^&*)>255,0,0<(*&^&*)>5");
    EXPECT_EQ(lines[4], ""); // no global display entry: an empty line

    gNetworkTypes.clear();
    gWorkstationTypes.clear();
    gAppDefaults = {"Workstation", "inches", "Arial"};
    gIconLoc.clear();
    readPrefsFile(path("prefs"));
    EXPECT_EQ(gNetworkTypes, (QStringList{"Ethernet<(*&^&*)>global<(*&^&*)>0,0,255<(*&^&*)>3",
                                          "Fibre<(*&^&*)>GLOBAL<(*&^&*)>255,0,0<(*&^&*)>5"}));
    EXPECT_EQ(gWorkstationTypes, QStringList{"iMac<(*&^&*)>global"});
    EXPECT_TRUE(gDisplayTypes.isEmpty());
    EXPECT_EQ(gIconLoc, folder.filePath("icons"));
    EXPECT_EQ(gAppDefaults, (QStringList{"Printer", "cm", "Helvetica"}));
}

TEST_F(PreferencesTest, ANetworkEntryWithoutWidthGetsTwoAndEmptyEntriesAreSkipped)
{
    read(fileOf({"Vantor Preferences", "", "Wifi<(*&^&*)>global<(*&^&*)>1,2,3\t\t<(*&^&*)>global",
                 "Desk<(*&^&*)>global<(*&^&*)>x", ""}));
    EXPECT_EQ(gNetworkTypes, QStringList{"Wifi<(*&^&*)>global<(*&^&*)>1,2,3<(*&^&*)>2"});
    EXPECT_EQ(gWorkstationTypes, QStringList{"Desk<(*&^&*)>global<(*&^&*)>x"}); // taken as it is
}

TEST_F(PreferencesTest, AFileWithoutTheMagicIsReadOneLineEarly)
{
    read(fileOf({"Some other program", "Net<(*&^&*)>global<(*&^&*)>1,1,1<(*&^&*)>4", "Ws<(*&^&*)>global",
                 "Disp<(*&^&*)>global", "/opt/icons", "Other", "cm", "Courier"}));
    EXPECT_EQ(gNetworkTypes, QStringList{"Net<(*&^&*)>global<(*&^&*)>1,1,1<(*&^&*)>4"});
    EXPECT_EQ(gWorkstationTypes, QStringList{"Ws<(*&^&*)>global"});
    EXPECT_EQ(gDisplayTypes, QStringList{"Disp<(*&^&*)>global"});
    EXPECT_EQ(gIconLoc, "/opt/icons");
    EXPECT_EQ(gAppDefaults, (QStringList{"Other", "cm", "Courier"}));
}

TEST_F(PreferencesTest, ShortAndDamagedFilesKeepWhatTheyLack)
{
    // Six lines: the defaults after the icon location read as empty.
    read(fileOf({"Vantor Preferences", "", "", "", "", "/srv/icons"}));
    EXPECT_EQ(gIconLoc, "/srv/icons");
    EXPECT_EQ(gAppDefaults, (QStringList{"", "", ""}));

    // Ending before the icon location: the default location and the start-up defaults.
    gAppDefaults = {"Workstation", "inches", "Arial"};
    read(fileOf({"Vantor Preferences", "", ""}));
    EXPECT_EQ(gIconLoc, appFolders::defaultIconLocation());
    EXPECT_EQ(gAppDefaults, (QStringList{"Workstation", "inches", "Arial"}));

    // A relative location names no folder.
    read(fileOf({"Vantor Preferences", "", "", "", "", "icons/here", "Link", "inches", "Arial"}));
    EXPECT_EQ(gIconLoc, appFolders::defaultIconLocation());
}

// Files that hold nothing to read leave every start-up value, and the icon location to the icon library.
TEST_F(PreferencesTest, NothingToReadKeepsTheStartUpValues)
{
    QDir(folder.path()).mkdir("a folder");
    writeFile("empty", QByteArray());
    writeFile("one junk line", junk(70000, false));
    const QString files[] = {path("missing"), path("a folder"), path("empty"), path("one junk line")};
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        resetDocument();
        setApplicationDefaults();
        readPrefsFile(file);
        EXPECT_TRUE(gNetworkTypes.isEmpty() && gWorkstationTypes.isEmpty() && gDisplayTypes.isEmpty());
        EXPECT_EQ(gAppDefaults, (QStringList{"Workstation", "inches", "Arial"}));
        // Only a file with a second line sets the location.
        EXPECT_EQ(gIconLoc, file.endsWith("junk line") ? appFolders::defaultIconLocation() : QString());
    }
}

// Lines that are no protected text decode to nothing: no type entry, the default icon location and empty
// defaults, as for a file of empty lines.
TEST_F(PreferencesTest, LinesThatDoNotDecodeGiveNoEntries)
{
    read(QByteArray("*** ??? !!! ***\n").repeated(12)); // no character of the Base64 alphabet
    EXPECT_TRUE(gNetworkTypes.isEmpty() && gWorkstationTypes.isEmpty() && gDisplayTypes.isEmpty());
    EXPECT_EQ(gIconLoc, appFolders::defaultIconLocation());
    EXPECT_EQ(gAppDefaults, (QStringList{"", "", ""}));

    // Junk of any kind, line ends included, reads without harm and leaves a usable location.
    read(junk(70000, true));
    EXPECT_EQ(gAppDefaults.size(), 3);
    EXPECT_TRUE(QDir::isAbsolutePath(gIconLoc)) << gIconLoc.toStdString();
}

// A line far longer than any the program writes is read up to a cap; the rest of that line is dropped,
// so the lines after it keep their places.
TEST_F(PreferencesTest, AnOverlongLineIsCutAndTheNextLinesKeepTheirPlaces)
{
    const QByteArray lines =
        fileOf({"Vantor Preferences", "", "Net<(*&^&*)>global<(*&^&*)>1,1,1<(*&^&*)>4", "Ws<(*&^&*)>global",
                "Disp<(*&^&*)>global", "/opt/icons", "Other", "cm", "Courier"});
    const qsizetype magicEnd = lines.indexOf('\n');
    QByteArray file = lines.left(magicEnd + 1);
    file += QByteArray(5 * 1024 * 1024, 'A'); // the reserved line, five megabytes long
    file += lines.mid(magicEnd + 1);          // the empty line's end ends it
    read(file);
    EXPECT_EQ(gNetworkTypes, QStringList{"Net<(*&^&*)>global<(*&^&*)>1,1,1<(*&^&*)>4"});
    EXPECT_EQ(gWorkstationTypes, QStringList{"Ws<(*&^&*)>global"});
    EXPECT_EQ(gDisplayTypes, QStringList{"Disp<(*&^&*)>global"});
    EXPECT_EQ(gIconLoc, "/opt/icons");
    EXPECT_EQ(gAppDefaults, (QStringList{"Other", "cm", "Courier"}));
}

TEST_F(PreferencesTest, AFailedWriteKeepsTheOldFileAndTellsTheUser)
{
    const QByteArray before = "the preferences written before\n";
    const auto contents = [&] {
        QFile f(path("prefs"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    {
        QFile f(path("prefs"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(before);
    }

    // The write stops short, as on a full disk, after the file was opened and partly written.
    {
        const FileSizeLimit limit(20);
        ASSERT_TRUE(limit.active());
        EXPECT_FALSE(writePrefsFile(path("prefs")));
    }
    // The message names the file and the system's reason.
    EXPECT_EQ(ui.calls, QStringList{"messageBox:An error occured while writing the preferences!|" +
                                    QDir::toNativeSeparators(path("prefs")) + ": " + qt_error_string(EFBIG)})
        << ui.calls.join("\n").toStdString();
    EXPECT_EQ(contents(), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"prefs"}); // nothing left behind

    // A folder that does not exist.
    ui.calls.clear();
    EXPECT_FALSE(writePrefsFile(path("no such folder/prefs")));
    EXPECT_EQ(ui.calls, QStringList{"messageBox:An error occured while writing the preferences!|" +
                                    QDir::toNativeSeparators(path("no such folder/prefs")) + ": " +
                                    qt_error_string(ENOENT)});

    EXPECT_TRUE(writePrefsFile(path("prefs")));
    EXPECT_NE(contents(), before);
}

} // namespace
