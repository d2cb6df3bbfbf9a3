// The one main window: how requests find it or build it, how it closes and ends, and what the document
// core asks of it.

#include "mainwndfixture.h"
#include "testdatacopy.h"

#include "app/ui/menu.h"
#include "document/mapfile.h"
#include "widgets/listbox.h"
#include "widgets/tabpanel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

namespace
{

// Counts every top-level widget that qobject_cast accepts as mainWnd, however many are built.
int mainWindowCount()
{
    int count = 0;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (qobject_cast<mainWnd *>(top))
            ++count;
    return count;
}

} // namespace

TEST_F(MainWndTest, RequestsFindTheOneOpenWindowAndItOpensOnce)
{
    // With no window built yet, neither lookup builds one; both only report the open window.
    EXPECT_EQ(mainWnd::openInstance(), nullptr);
    EXPECT_EQ(globalCode::openMainWnd(), nullptr);

    mainWnd *first = mainWnd::instance();
    // The icon picture as the first Open event left it, kept for comparison after the second
    // request.
    const PictureRef iconOfFirstOpen = globalCode::gCurIcon;
    mainWnd *second = mainWnd::instance();
    EXPECT_EQ(first, second);
    EXPECT_EQ(&globalCode::mainWnd(), static_cast<DocumentView *>(first));
    EXPECT_EQ(globalCode::openMainWnd(), static_cast<DocumentView *>(first));
    // The Open event ran once: a second run would have made another icon picture.
    EXPECT_EQ(globalCode::gCurIcon, iconOfFirstOpen);
    // The texts were put while the window opened, through a request for it, which built no second window.
    EXPECT_EQ(mainWindowCount(), 1);
}

// The core's request builds a window when none is open and returns it already shown.
TEST_F(MainWndTest, TheCoreBuildsTheWindowWhenItAsksForOne)
{
    DocumentView &view = globalCode::mainWnd();
    EXPECT_EQ(&view, static_cast<DocumentView *>(mainWnd::openInstance()));
    EXPECT_TRUE(mainWnd::openInstance()->isVisible());
}

TEST_F(MainWndTest, AClosedWindowIsReplacedByAFreshOneAndDeletedLater)
{
    QPointer<mainWnd> first = mainWnd::instance();
    // Switching to tab 3 records it in gPrevTab and draws the Statistics chart, giving state that
    // the fresh window must not inherit.
    first->infoTabs()->setValue(3);
    first->gUserSelecting = true;
    ASSERT_EQ(first->gPrevTab, 3);
    ASSERT_NE(first->barChart, nullptr); // the Statistics tab drew its chart

    // Clears both lookups at once, while the closed object itself waits for deferred deletion.
    first->closeWithoutActions();
    EXPECT_EQ(mainWnd::openInstance(), nullptr);
    EXPECT_EQ(globalCode::openMainWnd(), nullptr);
    ASSERT_FALSE(first.isNull()); // still there until the event loop deletes it

    // instance() builds anew, since the closed window no longer counts as open.
    mainWnd *fresh = mainWnd::instance();
    EXPECT_NE(fresh, first.data());
    EXPECT_EQ(fresh->gPrevTab, 0);
    EXPECT_FALSE(fresh->gUserSelecting);
    EXPECT_EQ(fresh->infoTabs()->value(), 0);
    EXPECT_EQ(fresh->colorPalette.size(), 26); // filled once by the fresh window's Open event
    EXPECT_EQ(fresh->barChart, nullptr);

    flushDeletes();
    // QPointer turns null once the old object is destroyed.
    EXPECT_TRUE(first.isNull());
    // Destroying the old window does not unregister the fresh one.
    EXPECT_EQ(mainWnd::openInstance(), fresh);
}

TEST_F(MainWndTest, AWindowClosedByItsOwnHandlerLivesUntilTheHandlerReturns)
{
    QPointer<mainWnd> window = mainWnd::instance();
    bool aliveAfterClose = false;
    mainWnd *builtMeanwhile = nullptr;
    // File > Close from the event loop, going on with the window after closing it, as File > Open does.
    QTimer::singleShot(0, window, [&] {
        window->menuAction(QStringLiteral("FileClose"));
        // The window must still exist with its object name intact right after its own close
        // handler ran.
        aliveAfterClose = !window.isNull() && window->objectName() == u"mainWnd";
        builtMeanwhile = mainWnd::instance();
    });
    // Spins the event loop until the lambda has run, failing if it never does.
    ASSERT_TRUE(QTest::qWaitFor([&] { return builtMeanwhile != nullptr; }));
    EXPECT_TRUE(aliveAfterClose);
    EXPECT_NE(builtMeanwhile, window.data());
    flushDeletes();
    EXPECT_TRUE(window.isNull());
    // Closing through File > Close shows the start window exactly once.
    EXPECT_EQ(shell.calls, QStringList({"showStartWindow"}));
}

TEST_F(MainWndTest, TimersStopAndTheMailConnectionEndsWhenTheWindowCloses)
{
    mainWnd *window = mainWnd::instance();
    window->TimeoutTimer()->start();
    window->dblClickTimer()->start();
    window->mailTimer()->start();
    window->closeWithoutActions();
    // The pointer is still usable here because deletion waits for the event loop, which has not
    // run since the close.
    for (QTimer *timer :
         {window->TimeoutTimer(), window->dblClickTimer(), window->mailTimer(), window->messageDisplayTimr()})
        EXPECT_FALSE(timer->isActive()) << timer->objectName().toStdString();
    EXPECT_EQ(window->mailSocket()->state(), QAbstractSocket::UnconnectedState);
}

TEST_F(MainWndTest, TheCloseBoxAsksAboutUnsavedChangesAndCancelKeepsTheWindow)
{
    mainWnd *window = mainWnd::instance();
    globalCode::gDocumentChanged = true;

    // Scripted dialog answers, consumed in order by each message dialog shown.
    ui.msgDialogAnswers = {MsgDialogButton::cancel};
    // Cancel makes close() return false. The window stays open, shown and with its timer running,
    // and only the save prompt was shown.
    EXPECT_FALSE(window->close());
    EXPECT_EQ(mainWnd::openInstance(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->messageDisplayTimr()->isActive());
    ASSERT_EQ(ui.calls.size(), 1);
    EXPECT_TRUE(ui.calls[0].startsWith(
        "showMsgDialog:This map has been modified. Would you like to save the changes?"));
    EXPECT_TRUE(shell.calls.isEmpty());

    // With unsaved changes, answering Don't Save closes the window and shows the start window.
    ui.msgDialogAnswers = {MsgDialogButton::alternate}; // Don't Save
    EXPECT_TRUE(window->close());
    EXPECT_EQ(mainWnd::openInstance(), nullptr);
    EXPECT_EQ(shell.calls, QStringList({"showStartWindow"}));
}

TEST_F(MainWndTest, TheProgramClosesTheWindowWithoutTheCloseHandling)
{
    mainWnd *window = mainWnd::instance();
    globalCode::gDocumentChanged = true;
    // Closing without actions skips the save prompt despite the unsaved changes, leaves
    // gNoCloseActions false afterwards, and shows no start window.
    window->closeWithoutActions();
    EXPECT_EQ(mainWnd::openInstance(), nullptr);
    EXPECT_FALSE(globalCode::gNoCloseActions);
    EXPECT_TRUE(ui.calls.isEmpty());
    EXPECT_TRUE(shell.calls.isEmpty());
}

TEST_F(MainWndTest, QuitWithTheWindowInFrontStopsWhenTheSavePromptIsCancelled)
{
    mainWnd *window = mainWnd::instance();
    globalCode::gDocumentChanged = true;
    ui.msgDialogAnswers = {MsgDialogButton::cancel};
    Menu::instance()->enableMenuItems(); // the File menu opens
    // Quit asks once; the cancelled answer stops it, so the window stays and no start window
    // appears.
    window->FileQuit()->trigger();
    EXPECT_EQ(ui.calls.size(), 1);
    EXPECT_EQ(mainWnd::openInstance(), window);
    EXPECT_TRUE(shell.calls.isEmpty());
}

TEST_F(MainWndTest, ReadingAMapBuildsTheWindowTitledWithTheFileName)
{
    globalCode::gInitialize = true;
    // Works on a copy of the test data, so the seed file itself is never altered.
    ASSERT_TRUE(globalCode::openRoutine(testDataCopy(QStringLiteral("seed-current.vnt"))));
    mainWnd *window = mainWnd::openInstance();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(shownTitle(window), QStringLiteral("seed-current.vnt"));
    EXPECT_EQ(window->x(), 10);
    EXPECT_FALSE(globalCode::gInitialize);
    ASSERT_NE(globalCode::gOffscreenGraphics, nullptr);
    // The offscreen picture is sized from the page dimensions read from the map.
    EXPECT_EQ(globalCode::gOffscreenGraphics->size(),
              globalCode::pagePictureSize(globalCode::gCurPageWidth, globalCode::gCurPageHeight));
    // The network popup heads with "Other", selected, and lists the map's network types.
    EXPECT_EQ(rows(window->interfaceTypePop()).mid(0, 2), QStringList({"Other", "-"}));
    EXPECT_EQ(window->interfaceTypePop()->currentIndex(), 0);
    // The count is "Other" and "-" plus one row per network type.
    EXPECT_EQ(window->interfaceTypePop()->count(), 2 + globalCode::gNetworkTypes.size());
}

TEST_F(MainWndTest, DocumentSeamsActOnTheWindow)
{
    mainWnd *window = mainWnd::instance();
    DocumentView &view = globalCode::mainWnd();

    view.setTitle(QStringLiteral("office.vnt"));
    EXPECT_EQ(shownTitle(window), QStringLiteral("office.vnt"));
    // A "[*]" of the name itself is no mark.
    view.setTitle(QStringLiteral("plan[*].vnt"));
    EXPECT_EQ(shownTitle(window), QStringLiteral("plan[*].vnt"));
    globalCode::gDocumentChanged = true;
    // The change mark follows gDocumentChanged without another setTitle call.
    EXPECT_EQ(shownTitle(window), QStringLiteral("plan[*].vnt*"));

    QSignalSpy changes(window->workstationPop(), &QComboBox::currentIndexChanged);
    view.fillTypePopup(DocumentView::TypePopup::workstation, {"Tower", "Mini"}, false);
    EXPECT_EQ(rows(window->workstationPop()), QStringList({"Other", "-", "Tower", "Mini"}));
    // Filling the popup emits no currentIndexChanged signal.
    EXPECT_EQ(changes.count(), 0); // the program's filling is not the user's choice
    // With true and no types, the popup holds only "Other" and "-", with row 0 selected.
    view.fillTypePopup(DocumentView::TypePopup::display, {}, true);
    EXPECT_EQ(rows(window->displayPop()), QStringList({"Other", "-"}));
    EXPECT_EQ(window->displayPop()->currentIndex(), 0);

    globalCode::gViewLinks = true;
    globalCode::gDrawGrid = true;
    globalCode::gItemsLocked = false;
    // Copies the three global view flags onto the checked state of their menu items.
    view.showViewFlags();
    EXPECT_TRUE(window->ViewLinks()->isChecked());
    EXPECT_TRUE(window->SiteGrid()->isChecked());
    EXPECT_FALSE(window->SiteLockItems()->isChecked());

    // Replaces gOffscreenGraphics with a new premultiplied ARGB picture of the requested size.
    ASSERT_TRUE(view.makePagePicture(QSize(500, 600)));
    const PictureRef made = globalCode::gOffscreenGraphics;
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->size(), QSize(500, 600));
    EXPECT_EQ(made->format(), QImage::Format_ARGB32_Premultiplied);
    // A picture that cannot be made leaves the one held before.
    EXPECT_FALSE(view.makePagePicture(QSize(-1, 600)));
    EXPECT_EQ(globalCode::gOffscreenGraphics, made);
}
