/*
 * Drives the two ways a new map is made through the real windows: the start window's New fields
 * and the File New dialog. Each test sets the default unit through gAppDefaults, fills the page
 * width and height, and presses OK or Cancel. It then reads back the page size in points, the
 * offscreen picture, the items and which main window is open. Teardown closes both dialogs and
 * runs deferred deletes before the main window fixture tears down.
 */
#include "app/ui/filewindow.h"
#include "document/filecommands.h"
#include "document/mapfile.h"
#include "mainwndfixture.h"
#include "settings/ui/newdocumentwnd.h"
#include "testdatacopy.h"
#include "widgets/canvas.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace
{

using globalCode::gAppDefaults;

class NewMapWindowsTest : public MainWndTest
{
  protected:
    void SetUp() override
    {
        MainWndTest::SetUp();
        // The second entry is the default unit, used both for the captions and for reading the
        // typed size.
        gAppDefaults = {"Workstation", "inches", "Arial"};
        globalCode::gGridSize = 36;
    }
    void TearDown() override
    {
        newDocumentWnd::closeIfOpen();
        FileWindow::closeIfOpen();
        // The windows closed above are deleted later; running the deferred deletes here keeps them
        // out of the next test.
        flushDeletes();
        MainWndTest::TearDown();
    }
};

TEST_F(NewMapWindowsTest, TheStartWindowsOkMakesTheMapInAFreshWindowFittedToThePage)
{
    FileWindow *start = FileWindow::instance();
    // PushButton1 brings up the start window's new-map fields, which the test then fills.
    start->PushButton1()->click();
    start->pageWidthEF()->setText("10");
    start->pageHeightEF()->setText("9");
    start->newOKBtn()->click();

    mainWnd *window = mainWnd::openInstance();
    ASSERT_TRUE(window);
    EXPECT_EQ(shownTitle(window), "Untitled Vantor");
    // Sizes are read in inches and stored in points: 10 x 72 = 720 and 9 x 72 = 648. The offscreen
    // picture takes the same size.
    EXPECT_EQ(globalCode::gCurPageWidth, 720);
    EXPECT_EQ(globalCode::gCurPageHeight, 648);
    ASSERT_TRUE(globalCode::gOffscreenGraphics);
    EXPECT_EQ(globalCode::gOffscreenGraphics->size(), QSize(720, 648));
    ASSERT_EQ(globalCode::items.size(), 1);
    // The one item a new map starts with is placed 25 left of the canvas's horizontal centre.
    EXPECT_EQ(globalCode::items[0]->itemXLoc, window->canvasWidth() / 2 - 25);
    EXPECT_EQ(shell.calls, QStringList{"closeStartWindow"});
    EXPECT_FALSE(globalCode::gInitialize);
    EXPECT_TRUE(globalCode::gSaveLocation.isEmpty());
}

TEST_F(NewMapWindowsTest, FileNewAsksAboutChangesThenShowsTheDialog)
{
    mainWnd *window = mainWnd::instance();
    globalCode::gInitialize = false;
    globalCode::gDocumentChanged = true;
    // Answering cancel to the unsaved-changes question stops File New before the dialog; alternate
    // lets it go on.
    ui.msgDialogAnswers = {MsgDialogButton::cancel};
    window->_FileNew_Action();
    EXPECT_FALSE(ui.calls.contains("showNewDocumentWnd"));
    ui.msgDialogAnswers = {MsgDialogButton::alternate};
    window->_FileNew_Action();
    EXPECT_EQ(ui.calls.last(), "showNewDocumentWnd");
}

TEST_F(NewMapWindowsTest, TheDialogOffersThePageInTheDefaultUnitAndOkReplacesTheMap)
{
    gAppDefaults = {"Workstation", "cm", "Arial"};
    ASSERT_TRUE(globalCode::openRoutine(testDataCopy(QStringLiteral("seed-current.vnt"))));
    mainWnd *old = mainWnd::openInstance();

    newDocumentWnd *dialog = newDocumentWnd::instance();
    EXPECT_EQ(dialog->windowTitle(), "New Map");
    EXPECT_EQ(dialog->StaticText1()->text(), "Map Width (cm)");
    // With unit cm, the dialog offers a width of 20.
    EXPECT_EQ(dialog->pageWidthEF()->text(), "20");
    // A letter typed into the size field is refused with a beep, and the text stays.
    QTest::keyClick(dialog->pageWidthEF(), Qt::Key_A);
    EXPECT_EQ(dialog->pageWidthEF()->text(), "20");
    EXPECT_EQ(ui.calls, QStringList{"beep"});

    dialog->newOKBtn()->click();
    EXPECT_FALSE(newDocumentWnd::isOpen());
    mainWnd *fresh = mainWnd::openInstance();
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, old);
    // 20 cm is read as 20 / 2.54 inches times 72 points, about 566.93.
    EXPECT_NEAR(globalCode::gCurPageWidth, 20 / 2.54 * 72, 1e-9);
    EXPECT_EQ(globalCode::items.size(), 1);
}

TEST_F(NewMapWindowsTest, AnUnknownDefaultUnitIsInchesInTheCaptionsAndInTheReading)
{
    // An empty string, an unused unit name and "CMS" (which differs from "cm") all fall back to
    // inches.
    for (const char *unit : {"", "points", "CMS"}) {
        SCOPED_TRACE(unit);
        gAppDefaults = {"Workstation", unit, "Arial"};

        FileWindow *start = FileWindow::instance();
        start->PushButton1()->click();
        EXPECT_EQ(start->StaticText2()->text(), "Map Width (inches)");
        EXPECT_EQ(start->StaticText3()->text(), "Map Height (inches)");
        EXPECT_EQ(start->pageWidthEF()->text(), "8");
        start->pageWidthEF()->setText("7");
        start->pageHeightEF()->setText("9");
        start->newOKBtn()->click();
        EXPECT_EQ(globalCode::gCurPageWidth, 7 * 72);
        EXPECT_EQ(globalCode::gCurPageHeight, 9 * 72);
        FileWindow::closeIfOpen(); // the recording shell only notes the close

        newDocumentWnd *dialog = newDocumentWnd::instance();
        EXPECT_EQ(dialog->StaticText1()->text(), "Map Width (inches)");
        EXPECT_EQ(dialog->StaticText2()->text(), "Map Height (inches)");
        // The dialog offers a height of 8 in inches.
        EXPECT_EQ(dialog->pageHeightEF()->text(), "8");
        dialog->pageWidthEF()->setText("10");
        dialog->newOKBtn()->click();
        EXPECT_EQ(globalCode::gCurPageWidth, 10 * 72);
        EXPECT_EQ(globalCode::gCurPageHeight, 8 * 72);
        // Deferred deletes run on every pass, so the next pass gets fresh windows.
        flushDeletes();
    }
}

TEST_F(NewMapWindowsTest, CancelAndAPageTooLargeLeaveTheOpenMap)
{
    ASSERT_TRUE(globalCode::openRoutine(testDataCopy(QStringLiteral("seed-current.vnt"))));
    mainWnd *open = mainWnd::openInstance();
    const auto items = globalCode::items;

    newDocumentWnd::instance()->newCancelBtn()->click();
    EXPECT_FALSE(newDocumentWnd::isOpen());

    newDocumentWnd *dialog = newDocumentWnd::instance();
    // A 99999-inch page is refused with a memory message. The dialog closes, and the open map, its
    // window and its items stay as they were.
    dialog->pageWidthEF()->setText("99999");
    dialog->pageHeightEF()->setText("99999");
    dialog->newOKBtn()->click();
    EXPECT_FALSE(newDocumentWnd::isOpen());
    EXPECT_EQ(ui.calls.filter("messageBox:There is not enough memory to create a map").size(), 1);
    EXPECT_EQ(mainWnd::openInstance(), open);
    EXPECT_EQ(globalCode::items, items);
}

} // namespace
