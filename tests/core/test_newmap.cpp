/*
 * Sets up an old map across the document and mail globals, then replaces it through makeNewMap and
 * checks what changed. The fixture installs a RecordingShell, so the view, ui and shell call lists
 * can be compared in order. desiredPageWidth and desiredPageHeight turn the typed sizes into
 * points in the default unit, with a smallest page enforced. The tests cover both origins, the
 * start window and the New Map dialog. They also cover the failure paths, where the old map, its
 * software, its requests and its mail account must survive untouched.
 */
#include "document/mapfile.h"
#include "document/newmap.h"
#include "document/randomsource.h"
#include "documentfixture.h"
#include "recordingshell.h"

#include <cmath>

namespace
{

using namespace globalCode;

class NewMapTest : public DocumentTest
{
  protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        setAppShell(&shell);
        // The three defaults are the item kind, the unit and the font, in that order. The
        // start-window map takes them as gDefaultItem, ggUnit and gUseFont.
        gAppDefaults = {"Printer", "inches", "Courier"};
        // The map being replaced.
        auto old = std::make_shared<itemTemplate>();
        old->itemTitle = "Old";
        items = {old};
        softwareList = {std::make_shared<softwareTemplate>()};
        gCurPageWidth = gCurPageHeight = 1000;
        gDefaultItem = "other";
        gNodeGrouping = gDrawGrid = gGridSnapActive = gSnapActive = true;
        gViewDrops = gViewLinks = false;
        gViewBackgroundImage = gItemsLocked = true;
        // The background and save location are set so the tests can see them cleared by a new map,
        // or kept when a new map fails.
        gBackgroundImage = "/pictures/floor.png";
        gSaveLocation = "/maps/old.vnt";
        gGridSize = 24;
        gInitialize = false;
        // The entry marked "global" survives a new map and "Own" does not (see the
        // workstation-types check below).
        gWorkstationTypes = {"Own<(*&^&*)>", "Shared<(*&^&*)>global"};
        // The map being replaced fetches its requests from the office mailbox.
        mailMethods::gAccount = {true,     "pop.example.org",  "helpdesk",
                                 "s3cret", "smtp.example.org", "it@example.org"};
        mailMethods::messages = {std::make_shared<messageTemplate>()};
        view.calls.clear();
    }
    void TearDown() override
    {
        setAppShell(nullptr);
        DocumentTest::TearDown();
    }
    RecordingShell shell;
};

TEST_F(NewMapTest, PageSizesAreReadInTheDefaultUnitAndHeldToTheSmallestPage)
{
    const struct {
        const char *unit, *width, *height;
        double points[2];
    } cases[] = {
        {"inches", "8", "8", {576, 576}},
        {"cm", "20", "20", {20 / 2.54 * 72, 20 / 2.54 * 72}},
        {"CM", "20", "30", {20 / 2.54 * 72, 30 / 2.54 * 72}},
        {"inches", "5", "5", {420, 470}},
        {"inches", "6.5", "6.5", {468, 470}},
        {"", "", ".", {420, 470}},
        {"points", "10", "10", {720, 720}}, // any unit but cm is inches
    };
    for (const auto &c : cases) {
        gAppDefaults = {"Workstation", c.unit, "Arial"};
        EXPECT_DOUBLE_EQ(desiredPageWidth(c.width), c.points[0]) << c.unit << " " << c.width;
        EXPECT_DOUBLE_EQ(desiredPageHeight(c.height), c.points[1]) << c.unit << " " << c.height;
    }
}

TEST_F(NewMapTest, TheStartWindowsNewMapTakesTheDefaultsAndOneRootItem)
{
    view.isOpen = false; // only the start window is open
    gFileWndOpen = true;
    // The start window's map takes the application defaults, including "Printer" as its default
    // item kind.
    ASSERT_TRUE(makeNewMap("8", "8", NewMapOrigin::startWindow));

    EXPECT_EQ(gCurPageWidth, 576);
    EXPECT_EQ(gCurPageHeight, 576);
    EXPECT_FALSE(gNodeGrouping || gDrawGrid || gGridSnapActive || gSnapActive);
    EXPECT_TRUE(gViewDrops && gViewLinks);
    EXPECT_TRUE(gViewBackgroundImage && gItemsLocked); // kept
    EXPECT_EQ(gGridSize, 24);                          // kept
    EXPECT_EQ(gDefaultItem, "Printer");
    EXPECT_EQ(ggUnit, "inches");
    EXPECT_EQ(gUseFont, "Courier");
    EXPECT_TRUE(softwareList.isEmpty());
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0]->itemType, "Printer");
    EXPECT_EQ(items[0]->itemXLoc, 263);
    EXPECT_EQ(gHilitedItem, 0);
    EXPECT_TRUE(gBackgroundImage.isEmpty());
    EXPECT_TRUE(gSaveLocation.isEmpty()); // File > Save waits for Save As
    EXPECT_FALSE(gInitialize);
    // Only the application-wide workstation type is left; the map's own "Own" type is dropped.
    EXPECT_EQ(gWorkstationTypes, QStringList{"Shared<(*&^&*)>global"});
    EXPECT_FALSE(gGridPosH.isEmpty()); // the grid snaps from the start

    // A first "made" opens the window. The page picture for 576×576 is then made before the old
    // window closes, so a failed picture can still leave the old map in place. The workstation
    // popup lists only the kept "Shared" type.
    EXPECT_EQ(view.calls,
              (QStringList{"made", "makePagePicture:576x576", "closeWithoutActions", "made", "setItemSize",
                           "setLeft:10", "showViewFlags", "setMessagesButtonEnabled:off",
                           "fillTypePopup:network:", "fillTypePopup:workstation:Shared",
                           "fillTypePopup:display:", "updateProperties", "offScreenDraw"}));
    // Closing the start window goes through the shell. The dialog origin records no shell calls.
    EXPECT_EQ(shell.calls, QStringList{"closeStartWindow"});
    EXPECT_EQ(ui.calls, QStringList{"closeNewDocumentWnd"});
}

TEST_F(NewMapTest, TheDialogsNewMapKeepsTheMapsDefaultKindAndReplacesTheOpenWindow)
{
    ASSERT_TRUE(makeNewMap("8", "8", NewMapOrigin::newMapDialog));
    EXPECT_EQ(gDefaultItem, "other");
    // The window is already open here, so the calls start with the page picture rather than
    // "made".
    EXPECT_EQ(view.calls.mid(0, 4),
              (QStringList{"makePagePicture:576x576", "closeWithoutActions", "made", "setItemSize"}));
    EXPECT_TRUE(shell.calls.isEmpty());
}

TEST_F(NewMapTest, ANewMapHasNoRequestsAndNoMailAccountWhereverItIsMade)
{
    for (const NewMapOrigin origin : {NewMapOrigin::startWindow, NewMapOrigin::newMapDialog}) {
        SCOPED_TRACE(int(origin));
        // SetUp is run again so that each origin starts from the old map and the office account,
        // which the previous pass cleared.
        SetUp();
        ASSERT_TRUE(makeNewMap("8", "8", origin));
        EXPECT_TRUE(mailMethods::messages.isEmpty());
        // Fetching off and every field empty: nothing of the old mailbox can be fetched into it.
        EXPECT_EQ(mailMethods::gAccount, mailMethods::MailAccount());
        // and saved so.
        const MapDocument saved = captureDocument();
        EXPECT_TRUE(saved.messages.isEmpty());
        EXPECT_EQ(saved.account, mailMethods::MailAccount());
    }
}

TEST_F(NewMapTest, APageTooLargeChangesNothing)
{
    // Beyond the largest page, and a page the memory cannot hold.
    for (const auto &[size, memory] : {std::pair{"99999", true}, std::pair{"8", false}}) {
        view.calls.clear();
        ui.calls.clear();
        view.pictureCanBeMade = memory;
        EXPECT_FALSE(makeNewMap(size, size, NewMapOrigin::newMapDialog));
        EXPECT_EQ(ui.calls,
                  QStringList{"messageBox:There is not enough memory to create a map this large. To "
                              "continue, increase the application memory or designate a smaller map "
                              "size."});
        // The old window is never closed. The checks below confirm the old items, page size, save
        // location, software, requests and mail server are all still in place.
        EXPECT_FALSE(view.calls.contains("closeWithoutActions"));
        EXPECT_EQ(items.first()->itemTitle, "Old");
        EXPECT_EQ(gCurPageWidth, 1000);
        EXPECT_EQ(gSaveLocation, "/maps/old.vnt");
        EXPECT_EQ(softwareList.size(), 1);
        EXPECT_EQ(mailMethods::messages.size(), 1);
        EXPECT_EQ(mailMethods::gServer, "pop.example.org");
    }
}

TEST_F(NewMapTest, WithNoWindowOpenAFailedPageLeavesNoWindow)
{
    view.isOpen = false;
    view.pictureCanBeMade = false;
    EXPECT_FALSE(makeNewMap("8", "8", NewMapOrigin::startWindow));
    // With no window open before the call, a failed picture leaves none open after it.
    EXPECT_FALSE(view.isOpen);
}

} // namespace
