/*
 * GoogleTest cases that drive the application's start-up and its first windows through the
 * ShellTest fixture: the loading and about box, the start window and the preferences window. Each
 * test starts and ends with no preferences folder, may write an encrypted preferences file, runs
 * the start-up entry, and then checks the g-prefixed globals, the widgets and the calls recorded
 * by the fixture's view, ui and shell members. Order matters: maps opened before start-up wait
 * until openQueuedDocuments, and the start window appears only after the loading window closes on
 * its delay timer.
 */
#include "app/appfolders.h"
#include "app/preferences.h"
#include "app/ui/appcommands.h"
#include "app/ui/menu.h"
#include "app/ui/startup.h"
#include "document/protectedline.h"
#include "shellfixture.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <cerrno>

namespace
{

using namespace globalCode;

class StartWindowsTest : public ShellTest
{
  protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // Removed after the base set-up so every test begins without a preferences file; the
        // checks that quitting writes no file depend on this.
        QDir(appFolders::preferencesFolder()).removeRecursively();
    }
    void TearDown() override
    {
        // Removed before the base tear-down so no file written here reaches the next test.
        QDir(appFolders::preferencesFolder()).removeRecursively();
        ShellTest::TearDown();
    }

    // A preferences file of these plain lines.
    static void writePreferences(const QStringList &lines)
    {
        // The folder must be made again because SetUp removed it.
        QDir().mkpath(appFolders::preferencesFolder());
        QFile file(appFolders::preferencesFile());
        // A failed open returns only from this helper; the calling test goes on and fails on its
        // own checks.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One encrypted entry per line, in the order given, written as Latin-1 with a newline
        // after each.
        for (const QString &line : lines)
            file.write(encryptLine(line).toLatin1() + '\n');
    }
    QString mapFile()
    {
        // Copies the seed map into the fixture's folder so a test opens a file it may change, and
        // returns the copy's path.
        const QString file = folder.filePath("office.vnt");
        QFile::copy(QStringLiteral(VANTOR_TEST_DATA "/seed-current.vnt"), file);
        return file;
    }
    // Starts the application as the process entry does, up to the event loop.
    static void startUp()
    {
        startup::_Startup();
        App()->Event_Open();
    }
    static void letTheLoadingWindowClose()
    {
        // Requires startUp to have run, since the loading window must already be up; the 3000 ms
        // budget covers its 500 ms delay timer.
        ASSERT_TRUE(aboutBoxWnd::isOpen());
        // QTRY_* only returns from a failing check inside GoogleTest: wait and assert instead.
        ASSERT_TRUE(QTest::qWaitFor([] { return !aboutBoxWnd::isOpen(); }, 3000));
    }
};

TEST_F(StartWindowsTest, StartUpReadsThePreferencesLoadsTheIconsAndThenShowsTheStartWindow)
{
    // Worked layout: the fourth entry becomes gWorkstationTypes, the sixth gIconLoc, and the last
    // three gAppDefaults (type, unit, font), as the checks below show.
    writePreferences(
        {"Vantor Preferences", "", "", "Desk<(*&^&*)>global", "", folder.path(), "Printer", "cm", "Courier"});
    startUp();
    aboutBoxWnd *loading = aboutBoxWnd::instance();
    EXPECT_TRUE(gAppOpened);
    EXPECT_TRUE(gInitialize);
    EXPECT_EQ(gGridSize, 36.0);
    EXPECT_EQ(gWorkstationTypes, QStringList{"Desk<(*&^&*)>global"});
    EXPECT_EQ(gAppDefaults, (QStringList{"Printer", "cm", "Courier"}));
    EXPECT_EQ(gIconLoc, folder.path());
    // Start-up creates the link icon folder under the icon location read from the preferences, and
    // the first link icon is named "default".
    EXPECT_TRUE(QFileInfo(folder.filePath("Item Icons/link")).isDir());
    EXPECT_EQ(itemIconsLink.first()->iconName, "default");
    EXPECT_TRUE(gPageSetup != nullptr);

    // While loading, the about box has an empty progress field and hides both its bar and its OK
    // button, and only the delay timer can close it; the start window is not open yet.
    EXPECT_EQ(loading->versionFld()->text(), "2.0");
    EXPECT_EQ(loading->progressFld()->text(), "");
    EXPECT_FALSE(loading->loadingPBar()->isVisible());
    EXPECT_EQ(loading->loadingPBar()->value(), 110);
    EXPECT_FALSE(loading->okBtn()->isVisible());
    EXPECT_TRUE(loading->delayTimer()->isActive());
    EXPECT_EQ(loading->delayTimer()->interval(), 500);
    EXPECT_FALSE(FileWindow::isOpen());

    // Escape does not close it; the delay timer does, and the start window comes up.
    QTest::keyClick(loading, Qt::Key_Escape);
    EXPECT_TRUE(aboutBoxWnd::isOpen());
    letTheLoadingWindowClose();
    ASSERT_TRUE(FileWindow::isOpen());
    EXPECT_TRUE(gFileWndOpen);
    // 270 is the start window's collapsed height; choosing New raises it to 350.
    EXPECT_EQ(FileWindow::instance()->height(), 270);
    // The menu captions are set.
    EXPECT_EQ(Menu::instance()->item("FileOpen")->text(), "Open...");
}

TEST_F(StartWindowsTest, MapsOpenedAtLaunchAreReadInOrderAfterTheStartUpWorkAndNoStartWindowFollows)
{
    const QString first = mapFile();
    const QString second = folder.filePath("second.vnt");
    QFile::copy(first, second);
    App()->Event_OpenDocument(first);
    App()->Event_OpenDocument(second);
    // Open events before start-up are only queued, so the view has not been touched.
    EXPECT_TRUE(view.calls.isEmpty()); // they wait for the start-up work
    startUp();
    // Queued maps are read in arrival order, and the save location ends on the last one read.
    App()->openQueuedDocuments();
    EXPECT_EQ(view.calls.filter("setTitle:"), (QStringList{"setTitle:office.vnt", "setTitle:second.vnt"}));
    EXPECT_EQ(gSaveLocation, second);
    EXPECT_TRUE(gFileWndInitialized);
    // Reading a map clears gInitialize, which plain start-up leaves set.
    EXPECT_FALSE(gInitialize);
    letTheLoadingWindowClose();
    // With maps opened at launch, the loading window closes without the start window coming up.
    EXPECT_FALSE(FileWindow::isOpen());
}

TEST_F(StartWindowsTest, TheAboutBoxShowsTheVersionAndOkAndRepeatsNoStartUpWork)
{
    startUp();
    letTheLoadingWindowClose();
    FileWindow::closeIfOpen();
    // The defaults and the preferences file are changed on purpose so that any re-reading of
    // preferences by the about command would show.
    const QStringList defaults = gAppDefaults = {"Other", "inches", "Arial"};
    writePreferences({"Vantor Preferences", "", "", "", "", "/elsewhere", "Link", "cm", "Courier"});

    // The about command reports false, and after start-up it shows the OK button instead of the
    // progress field and timer.
    EXPECT_FALSE(appCommands::AppleAboutVantor_Action());
    aboutBoxWnd *box = aboutBoxWnd::instance();
    EXPECT_EQ(box->versionFld()->text(), "2.0");
    EXPECT_TRUE(box->okBtn()->isVisible());
    EXPECT_FALSE(box->progressFld()->isVisible());
    EXPECT_FALSE(box->delayTimer()->isActive());
    EXPECT_EQ(gAppDefaults, defaults); // no preferences read

    // Escape is ignored here as in the loading window; only Return, through OK, closes it.
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(aboutBoxWnd::isOpen());
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(aboutBoxWnd::isOpen());
    EXPECT_FALSE(FileWindow::isOpen()); // the start window was closed once: it does not come back
    // Closing the about box is not a quit.
    EXPECT_EQ(shell.quits, 0);
}

TEST_F(StartWindowsTest, TheAboutBoxLinkOpensTheHomePageOnlyOnAReleaseInsideIt)
{
    // Marks the application as opened so the about command acts as after start-up without running
    // it.
    gAppOpened = true;
    appCommands::AppleAboutVantor_Action();
    QWidget *link = aboutBoxWnd::instance()->urlCnvs();
    const QPoint home = link->pos();
    // A press nudges the link by one pixel each way; a release outside it (x = 500) puts it back
    // and opens nothing.
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(link->pos(), home + QPoint(1, 1));
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(500, 5));
    EXPECT_EQ(link->pos(), home);
    EXPECT_TRUE(ui.calls.isEmpty());
    // A full click inside the link asks the ui to open the home page.
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(ui.calls, QStringList{"openWebPage:https://www.example.com"});
}

TEST_F(StartWindowsTest, NewShowsThePageSizeInTheDefaultUnit)
{
    // "CM" gives the same result as "cm", so the unit match ignores case; inches give 8,
    // centimetres 20.
    for (const auto &[unit, number, caption] :
         {std::tuple{"inches", "8", "Map Width (inches)"}, std::tuple{"CM", "20", "Map Width (cm)"},
          std::tuple{"cm", "20", "Map Width (cm)"}}) {
        SCOPED_TRACE(unit);
        gAppDefaults = {"Workstation", unit, "Arial"};
        FileWindow *start = FileWindow::instance();
        EXPECT_EQ(start->height(), 270);
        EXPECT_EQ(start->pageWidthEF()->text(), number);
        EXPECT_EQ(start->pageHeightEF()->text(), number);
        EXPECT_EQ(start->StaticText2()->text(), caption);
        EXPECT_EQ(start->StaticText1()->text(), "Please select an option:");

        // PushButton1 is New: it grows the window, disables itself and makes newOKBtn the default
        // button.
        start->PushButton1()->click();
        EXPECT_EQ(start->height(), 350);
        EXPECT_FALSE(start->PushButton1()->isEnabled());
        EXPECT_TRUE(start->newOKBtn()->isDefault());
        // Both closes are needed so the next pass gets a fresh start window built from the new
        // defaults.
        FileWindow::closeIfOpen();
        closeWindows();
    }
}

TEST_F(StartWindowsTest, ThePageFieldsTakeDigitsAndPointsOnlyAndFiveAtMost)
{
    gAppDefaults = {"Workstation", "inches", "Arial"};
    FileWindow *start = FileWindow::instance();
    QLineEdit *width = start->pageWidthEF();
    width->setFocus();
    width->selectAll();
    QTest::keyClicks(width, "1.5");
    EXPECT_EQ(width->text(), "1.5");
    // Each of the six refused keys beeps once and changes nothing.
    for (Qt::Key refused :
         {Qt::Key_A, Qt::Key_Minus, Qt::Key_Comma, Qt::Key_Space, Qt::Key_Escape, Qt::Key_Delete})
        QTest::keyClick(width, refused);
    EXPECT_EQ(width->text(), "1.5");
    EXPECT_EQ(ui.calls.count("beep"), 6);
    // Backspace leaves "1.", then "234" fills the field to five characters and the "5" is dropped
    // silently, without a beep.
    QTest::keyClick(width, Qt::Key_Backspace);
    QTest::keyClicks(width, "2345");
    EXPECT_EQ(width->text(), "1.234"); // a sixth character is not taken
    EXPECT_EQ(ui.calls.count("beep"), 6);
}

TEST_F(StartWindowsTest, OpenReadsTheChosenMapOrKeepsTheStartWindow)
{
    FileWindow *start = FileWindow::instance();
    start->PushButton1()->click();
    start->pageWidthEF()->setText("12");

    // An empty answer from the file chooser counts as a cancel.
    ui.fileAnswers = {QString()}; // cancelled
    start->PushButton2()->click();
    EXPECT_EQ(ui.calls, QStringList{"chooseOpenFile:vantor_doc"});
    // Cancelling Open undoes New: the window shrinks, New is enabled again and newOKBtn is no
    // longer default.
    EXPECT_EQ(start->height(), 270);
    EXPECT_TRUE(start->PushButton1()->isEnabled());
    EXPECT_FALSE(start->newOKBtn()->isDefault());
    start->PushButton1()->click();
    EXPECT_EQ(start->pageWidthEF()->text(), "12"); // what was typed stays

    ui.calls.clear();
    ui.fileAnswers = {folder.filePath("missing.vnt")};
    start->PushButton2()->click();
    // A file that cannot be read beeps and names the native path with the system's text for "no
    // such file"; nothing is opened and no save location is set.
    EXPECT_EQ(ui.calls, (QStringList{"chooseOpenFile:vantor_doc", "beep",
                                     "messageBox:The file could not be opened.|" +
                                         QDir::toNativeSeparators(folder.filePath("missing.vnt")) + ": " +
                                         qt_error_string(ENOENT)}));
    EXPECT_TRUE(FileWindow::isOpen());
    EXPECT_FALSE(view.isOpen);
    EXPECT_TRUE(gSaveLocation.isEmpty());

    const QString map = mapFile();
    ui.fileAnswers = {map};
    // A readable map closes the start window, opens the view and becomes the save location.
    start->PushButton2()->click();
    EXPECT_FALSE(FileWindow::isOpen());
    EXPECT_FALSE(gFileWndOpen);
    EXPECT_TRUE(gFileWndInitialized);
    EXPECT_TRUE(view.isOpen);
    EXPECT_EQ(gSaveLocation, map);
}

TEST_F(StartWindowsTest, QuitFromTheStartWindowEndsTheRunAndWritesNoPreferences)
{
    FileWindow *start = FileWindow::instance();
    // PushButton3 is Quit; the shell counts each quit request.
    start->PushButton3()->click();
    EXPECT_EQ(shell.quits, 1);
    // The quit command's shortcut works here too, and nothing else does.
    QApplication::setActiveWindow(start);
    ASSERT_TRUE(QTest::qWaitForWindowActive(start));
    // The window must be active for the shortcut to reach the menu.
    QTest::keyClick(start, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(shell.quits, 2);
    // While the start window is up, Quit stays enabled and New and About are disabled.
    EXPECT_TRUE(Menu::instance()->item("FileQuit")->isEnabled());
    EXPECT_FALSE(Menu::instance()->item("FileNew")->isEnabled());
    EXPECT_FALSE(Menu::instance()->item("AppleAboutVantor")->isEnabled());
    EXPECT_FALSE(QFile::exists(appFolders::preferencesFile()));
}

TEST_F(StartWindowsTest, TheWindowManagersCloseOnTheStartWindowQuits)
{
    FileWindow *start = FileWindow::instance();
    // A close from outside the program counts as a quit, and still no preferences file is written.
    start->close(); // the close button of its frame, or Alt+F4
    EXPECT_EQ(shell.quits, 1);
    EXPECT_FALSE(QFile::exists(appFolders::preferencesFile()));

    // The program's own close, once a map is open, is no quit.
    FileWindow::closeIfOpen();
    EXPECT_EQ(shell.quits, 1);
    EXPECT_FALSE(FileWindow::isOpen());
}

TEST_F(StartWindowsTest, ThePreferencesWindowShowsTheDefaultsAndOkStoresThem)
{
    gAppDefaults = {"LINK", "cm", "No Such Font 123"};
    gIconLoc = folder.path();
    EXPECT_TRUE(appCommands::HelpPreferences_Action());
    preferencesWnd *prefs = preferencesWnd::instance();
    EXPECT_TRUE(prefs->isVisible());
    EXPECT_EQ(prefs->windowTitle(), "Preferences");
    // The stored type "LINK" is shown as "Link", so the match ignores case; an unknown font is
    // added as the last entry of the font list.
    EXPECT_EQ(prefs->typePop()->currentText(), "Link");
    EXPECT_EQ(prefs->unitPop()->currentText(), "cm");
    EXPECT_EQ(prefs->fontPop()->currentText(), "No Such Font 123");
    EXPECT_EQ(prefs->fontPop()->currentIndex(), prefs->fontPop()->count() - 1);
    EXPECT_EQ(prefs->iconPathEF()->text(), folder.path());
    EXPECT_FALSE(prefs->restartFld()->isVisible());
    // Asking again brings the same window up.
    appCommands::HelpPreferences_Action();
    EXPECT_EQ(preferencesWnd::instance(), prefs);

    // Letters cannot be typed into the path; a chosen folder shows the restart note.
    QTest::keyClick(prefs->iconPathEF(), Qt::Key_X);
    EXPECT_EQ(ui.calls, QStringList{"beep"});
    const QString chosen = folder.filePath("library");
    ui.fileAnswers = {chosen};
    // A folder chosen through the browse button fills the path and shows the restart note.
    prefs->iconPathBBtn()->click();
    EXPECT_EQ(prefs->iconPathEF()->text(), chosen);
    EXPECT_TRUE(prefs->restartFld()->isVisible());
    // A path pasted in place of it enters as it is: only the keys keep to the digits.
    const QString pasted = folder.filePath("pasted library");
    QGuiApplication::clipboard()->setText(pasted);
    prefs->iconPathEF()->selectAll();
    prefs->iconPathEF()->paste();
    QCoreApplication::processEvents();
    EXPECT_EQ(prefs->iconPathEF()->text(), pasted);
    prefs->iconPathEF()->setText(chosen);

    prefs->typePop()->setCurrentText("Printer");
    // Index 1 of the unit list is "inches", as the stored defaults below show.
    prefs->unitPop()->setCurrentIndex(1);
    // OK stores type, unit and icon path into the globals and closes the window; the font is kept.
    prefs->okBtn()->click();
    EXPECT_FALSE(preferencesWnd::isOpen());
    EXPECT_EQ(gIconLoc, chosen);
    EXPECT_EQ(gAppDefaults, (QStringList{"Printer", "inches", "No Such Font 123"}));
}

TEST_F(StartWindowsTest, CancelForgetsEverythingAndAnEmptyPathMeansTheDefaultLocation)
{
    gAppDefaults = {"Workstation", "inches", "Arial"};
    gIconLoc = folder.path();
    preferencesWnd *prefs = preferencesWnd::instance();
    EXPECT_EQ(prefs->unitPop()->currentText(), "inches");
    prefs->typePop()->setCurrentText("Other");
    prefs->iconPathEF()->clear();
    // Cancel leaves the globals exactly as they were before the window opened.
    prefs->cancelBtn()->click();
    EXPECT_EQ(gAppDefaults, (QStringList{"Workstation", "inches", "Arial"}));
    EXPECT_EQ(gIconLoc, folder.path());

    // A new window is opened after the cancel, and clearing its path then pressing OK stores the
    // default icon location.
    prefs = preferencesWnd::instance();
    prefs->iconPathEF()->clear();
    prefs->okBtn()->click();
    EXPECT_EQ(gIconLoc, appFolders::defaultIconLocation());
}

} // namespace
