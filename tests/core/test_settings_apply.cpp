/*
 * Tests the map settings dialog's OK path. openedEntries fills the fields from the map's globals,
 * and applyMapSettings reads them back and applies the page size, grid, unit, default item kind,
 * font, background, mail account and type lists. The fixture's recording view and UI capture every
 * call in order. When the new page is smaller, the shrink warning's answer decides whether items
 * outside are moved, deleted, or the whole OK is refused. chooseBackground and the shrink helpers
 * outsideDesiredPage, resizeMoveItem and chooseResizeWarning are tested directly. Several tests
 * call SetUp again for each case to restore the globals and items.
 */
#include "document/itemlifecycle.h"
#include "documentfixture.h"
#include "mailbox/mailmethods.h"
#include "settings/mapsettingsapply.h"
#include "settings/pageshrink.h"
#include "settings/typelistseditor.h"
#include "strings/localization.h"
#include "strings/placeholders.h"
#include <QDir>

namespace
{

using namespace globalCode;
using namespace mapSettings;

// sep joins the fields of one stored type entry. A workstation entry "Mac"+sep holds a name
// followed by an empty field.
const QString sep = QStringLiteral("<(*&^&*)>");

// The item has no connections (itemParent is cleared) and sits at the given point in page points.
ItemRef makeItem(int id, int x, int y)
{
    auto item = std::make_shared<itemTemplate>();
    item->itemID = id;
    item->itemParent.clear();
    item->itemXLoc = x;
    item->itemYLoc = y;
    return item;
}

class ApplySettingsTest : public DocumentTest
{
  protected:
    // The page is 612 by 792 points, 8.5 by 11 inches at 72 points per inch, with a grid of 36
    // points, half an inch. The entries and type editor are taken last, so they show these stored
    // values.
    void SetUp() override
    {
        DocumentTest::SetUp();
        gCurPageWidth = 612;
        gCurPageHeight = 792;
        gGridSize = 36;
        ggUnit = "inches";
        gUseFont = "Arial";
        gDefaultItem = "Workstation";
        gBackgroundImage = "/pictures/floor.png";
        gInitialize = false;
        gNetworkTypes = {"Ethernet" + sep + "global" + sep + "0,0,255" + sep + "3"};
        gWorkstationTypes = {"Mac" + sep};
        mailMethods::gServer = "pop.old";
        mailMethods::gLogin = "old";
        mailMethods::gPassword = "oldpw";
        mailMethods::gSMTP = "smtp.old";
        mailMethods::gReplyAddress = "old@old";
        mailMethods::gGetMessages = true;
        // The root item far right, two items near the edges, one inside linked to one outside.
        items = {makeItem(1, 600, 100), makeItem(2, 380, 100), makeItem(3, 370, 700), makeItem(4, 100, 100)};
        items[3]->itemParent = {2, 1};
        gHilitedItem = 3;
        entries = openedEntries();
        types = TypeListsEditor(gNetworkTypes, gWorkstationTypes, gDisplayTypes);
    }

    // The result tells whether the dialog may close; false means the settings were refused.
    bool apply() { return applyMapSettings(entries, types); }

    MapSettingsEntries entries;
    // The type editor starts with empty lists and is rebuilt from the globals in SetUp.
    TypeListsEditor types{{}, {}, {}};
};

TEST_F(ApplySettingsTest, OpenedEntriesShowTheMapAsStored)
{
    // Each field shows points divided by 72 to two decimals: 612 gives 8.50 and 36 gives 0.50. The
    // image field shows only the file name, while chosenFile keeps the full path.
    EXPECT_EQ(entries.widthText, "8.50");
    EXPECT_EQ(entries.heightText, "11.00");
    EXPECT_EQ(entries.gridText, "0.50");
    EXPECT_EQ(entries.unitText, "inches");
    EXPECT_EQ(entries.imageText, "floor.png");
    EXPECT_EQ(entries.chosenFile, "/pictures/floor.png");
    EXPECT_EQ(entries.account, mailMethods::gAccount);
    EXPECT_EQ(entries.account.password, "oldpw");
    EXPECT_TRUE(entries.account.getMessages);
}

TEST_F(ApplySettingsTest, OkAppliesEverySettingInItsOrder)
{
    entries.widthText = "30";
    entries.heightText = "30";
    entries.unitText = "cm";
    entries.gridText = "1";
    entries.kindText = "Printer";
    entries.fontText = "Courier";
    entries.imageText.clear();
    entries.account = {true, "pop.new", "me", "pw", "smtp.new", "me@new"};
    types.show(TypeKind::networks);
    types.setName(types.addRow(), "Wireless");
    types.show(TypeKind::workstations);
    // A row added with an empty name is dropped, so the workstation list stays {"Mac"+sep}.
    types.setName(types.addRow(), ""); // a row without a name reaches neither list nor popup

    ASSERT_TRUE(apply());

    // A 30 cm side is 30 / 2.54 * 72 ≈ 850.39 points. The page picture is 851 by 851, so the size
    // is rounded up.
    const double side = 30 / 2.54 * 72;
    // The page picture is made first, before saveProperties, and the popups are filled for
    // networks, workstations and displays in that order, with a redraw at each end.
    EXPECT_EQ(view.calls,
              QStringList({"makePagePicture:851x851", "saveProperties", "setItemSize", "offScreenDraw",
                           "setMessagesButtonEnabled:on", "fillTypePopup:network:Ethernet|Wireless",
                           "fillTypePopup:workstation:Mac", "fillTypePopup:display:", "updateProperties",
                           "offScreenDraw"}));
    EXPECT_EQ(ui.calls, QStringList({"closeNewDocumentWnd"}));
    EXPECT_DOUBLE_EQ(gCurPageWidth, side);
    EXPECT_DOUBLE_EQ(gCurPageHeight, side);
    EXPECT_EQ(gDefaultItem, "Printer");
    EXPECT_EQ(gUseFont, "Courier");
    // Unit text is stored upper-cased as "CM". The grid of 1 cm is ≈ 28.35 points, and its first
    // position is 28, the whole-point part.
    EXPECT_EQ(ggUnit, "CM");
    EXPECT_DOUBLE_EQ(gGridSize, 1 / 2.54 * 72);
    EXPECT_EQ(gGridPosH.first(), 28);
    EXPECT_GE(gGridPosH.last(), side);
    EXPECT_EQ(gBackgroundImage, "");
    EXPECT_EQ(mailMethods::gAccount, entries.account);
    EXPECT_EQ(gNetworkTypes, QStringList({"Ethernet" + sep + "global" + sep + "0,0,255" + sep + "3",
                                          "Wireless" + sep + sep + sep + "2"}));
    EXPECT_EQ(gWorkstationTypes, QStringList({"Mac" + sep}));
    EXPECT_TRUE(gDocumentChanged);
    EXPECT_FALSE(gCanChangePageSize);
    EXPECT_EQ(items[0]->itemXLoc, 600); // a larger page moves nothing
}

TEST_F(ApplySettingsTest, LayoutSettingsFollowTheirRules)
{
    // The default kind is stored only when it is a known English word, so "Drucker" leaves
    // "Workstation". A grid below one point is raised to 1. An empty image field clears the
    // background, while "x" keeps it.
    const struct {
        const char *kind, *unit, *grid, *image;
        const char *storedKind, *storedUnit;
        double gridPoints;
        const char *background;
    } cases[] = {
        {"Link", "inches", "0.5", "floor.png", "Link", "inches", 36, "/pictures/floor.png"},
        {"Drucker", "cm", "1", "", "Workstation", "CM", 1 / 2.54 * 72, ""},
        // A grid below one point is raised to one point, so the grid still has its positions.
        {"Other", "inches", "0", "x", "Other", "inches", 1, "/pictures/floor.png"},
        {"Other", "inches", "0.001", "x", "Other", "inches", 1, "/pictures/floor.png"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        gDefaultItem = "Workstation";
        gCurPageWidth = 612;
        gCurPageHeight = 792;
        entries.kindText = c.kind;
        entries.unitText = c.unit;
        // Widths of 30 cm or 9 inches, with a height of 30, make the page larger than 612 by 792,
        // so no shrink warning is raised.
        entries.widthText = c.unit == QLatin1String("cm") ? "30" : "9";
        entries.heightText = "30";
        entries.gridText = c.grid;
        entries.imageText = c.image;
        ASSERT_TRUE(apply());
        EXPECT_EQ(gDefaultItem, QLatin1String(c.storedKind));
        EXPECT_EQ(ggUnit, QLatin1String(c.storedUnit));
        EXPECT_DOUBLE_EQ(gGridSize, c.gridPoints);
        EXPECT_FALSE(gGridPosH.isEmpty());
        EXPECT_EQ(gBackgroundImage, QLatin1String(c.background));
        // The background is restored because the "Drucker" case cleared it.
        gBackgroundImage = "/pictures/floor.png";
    }
}

TEST_F(ApplySettingsTest, SmallPagesAreRaisedToTheSmallestPage)
{
    // An empty width reads as 0 and a height of 5 inches as 360 points. Both are raised to the
    // smallest page, 420 by 470, which is smaller than the page before, so the warning appears and
    // "move" answers it.
    entries.widthText = "";
    entries.heightText = "5";
    ui.resizeWarningAnswers = {"move"};
    ASSERT_TRUE(apply());
    EXPECT_EQ(gCurPageWidth, 420);
    EXPECT_EQ(gCurPageHeight, 470);
}

// OK applies the number a page or grid field shows: a text that would read as another number ("9.5.1" as
// 9.5) is refused with a message and changes nothing; a text of digits with one point at most is applied.
TEST_F(ApplySettingsTest, AFieldThatWouldReadAsAnotherNumberChangesNothing)
{
    const struct {
        const char *width, *height, *grid;
        const char *refused; // the text the message names; null: applied
        double pageWidth, gridSize;
    } cases[] = {
        {"9.5.1", "11", "0.5", "9.5.1", 612, 36}, {"9", "11..", "0.5", "11..", 612, 36},
        {"9", "11", "0.5.", "0.5.", 612, 36},     {"9.", "11", ".25", nullptr, 648, 18},
        {"", "11", "1", nullptr, 420, 72},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.width) + " " + c.height + " " + c.grid);
        gCurPageWidth = 612;
        gCurPageHeight = 792;
        gGridSize = 36;
        gDocumentChanged = false;
        ui.calls.clear();
        view.calls.clear();
        entries.widthText = c.width;
        entries.heightText = c.height;
        entries.gridText = c.grid;
        ui.resizeWarningAnswers = {"move"};
        EXPECT_EQ(apply(), !c.refused);
        EXPECT_EQ(gCurPageWidth, c.pageWidth);
        EXPECT_EQ(gGridSize, c.gridSize);
        if (c.refused) {
            // The message is dialog text 53 with its X placeholder filled by the refused field's
            // text.
            EXPECT_EQ(ui.calls, QStringList{"messageBox:" + localization::fillPlaceholders(
                                                                localization::kDialogMsg53(),
                                                                {{u'X', QLatin1String(c.refused)}})});
            EXPECT_TRUE(view.calls.isEmpty());
            EXPECT_FALSE(gDocumentChanged);
        }
    }
}

TEST_F(ApplySettingsTest, TheShrinkWarningsAnswersDecideWhatBecomesOfTheItemsOutside)
{
    struct Where {
        int x, y;
    };
    const struct {
        const char *answer;
        bool applied;
        QList<int> ids;
        QList<Where> places;
    } cases[] = {
        {"move", true, {1, 2, 3, 4}, {{370, 100}, {370, 100}, {370, 420}, {100, 100}}},
        {"delete", true, {1, 4}, {{600, 100}, {100, 100}}}, // the root item stays wherever it lies
        {"cancel", false, {1, 2, 3, 4}, {{600, 100}, {380, 100}, {370, 700}, {100, 100}}},
        {"", false, {1, 2, 3, 4}, {{600, 100}, {380, 100}, {370, 700}, {100, 100}}}, // the close box
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer);
        // Each case runs SetUp again so that it starts from the four items and the 612 by 792
        // page.
        SetUp();
        view.calls.clear();
        gDocumentChanged = false;
        entries.widthText = "5"; // 420 by 470 points
        entries.heightText = "5";
        entries.fontText = "Courier";
        // An empty answer queues nothing, which the recording UI treats as the warning's close
        // box.
        if (*c.answer)
            ui.resizeWarningAnswers = {QString::fromLatin1(c.answer)};
        EXPECT_EQ(apply(), c.applied);
        EXPECT_TRUE(ui.calls.contains("showResizeWarningWnd"));
        QList<int> ids;
        QList<Where> places;
        for (const ItemRef &item : items)
            ids << item->itemID;
        EXPECT_EQ(ids, c.ids);
        // "move" clamps each outside item to 370 and 420, the page less the 50-point margin.
        // "delete" removes items 2 and 3 but keeps the root item 1 at 600.
        for (qsizetype i = 0; i < items.size() && i < c.places.size(); ++i) {
            EXPECT_EQ(items[i]->itemXLoc, c.places[i].x) << i;
            EXPECT_EQ(items[i]->itemYLoc, c.places[i].y) << i;
        }
        if (c.applied) {
            EXPECT_EQ(gHilitedItem, 0);
            EXPECT_EQ(gCurPageWidth, 420);
            EXPECT_EQ(gUseFont, "Courier");
            EXPECT_TRUE(gDocumentChanged);
            EXPECT_TRUE(view.calls.contains("makePagePicture:420x470"));
        } else {
            // The page, its picture and every other setting stay; the dialog stays open.
            EXPECT_EQ(gHilitedItem, 3);
            EXPECT_EQ(gCurPageWidth, 612);
            EXPECT_EQ(gUseFont, "Arial");
            EXPECT_FALSE(gDocumentChanged);
            // A refused shrink still made the 420 by 470 picture, so the 612 by 792 picture is
            // made again.
            EXPECT_EQ(view.calls, QStringList({"makePagePicture:420x470", "makePagePicture:612x792"}));
        }
        ui.calls.clear();
    }
}

TEST_F(ApplySettingsTest, DeletingAnItemOutsideCutsExactlyTheConnectionsToIt)
{
    entries.widthText = "5";
    entries.heightText = "5";
    ui.resizeWarningAnswers = {"delete"};
    ASSERT_TRUE(apply());
    ASSERT_EQ(items.size(), 2);
    // Item 4 was connected to 2 and 1; deleting item 2 leaves only its connection to 1.
    EXPECT_EQ(items[1]->itemParent, QList<int>({1}));
}

TEST_F(ApplySettingsTest, AfterACancelledWarningALargerPageAppliesWithoutAsking)
{
    entries.widthText = "5";
    // No answer is queued, so the warning closes unanswered and the shrink is refused.
    ASSERT_FALSE(apply());
    entries.widthText = "9";
    entries.heightText = "11";
    ui.calls.clear();
    ASSERT_TRUE(apply());
    EXPECT_FALSE(ui.calls.contains("showResizeWarningWnd"));
    // Nine by eleven inches is 648 by 792 points, larger than the page, so no warning is shown and
    // the refused shrink before it leaves no trace.
    EXPECT_EQ(gCurPageWidth, 648);
}

TEST_F(ApplySettingsTest, AnOkWithoutChangesOnAPageOfFractionalInchesAsksAboutShrinking)
{
    gCurPageWidth = 600; // shown as 8.33 inches, read back as 599.76 points
    entries = openedEntries();
    // Only the warning is checked. The apply result is left unchecked because no answer is queued.
    apply();
    EXPECT_TRUE(ui.calls.contains("showResizeWarningWnd"));
}

TEST_F(ApplySettingsTest, APageThatCannotBeMadeChangesNothing)
{
    const struct {
        const char *width;
        bool pictureCanBeMade;
    } cases[] = {
        {"500", true}, // beyond the largest page a map file holds
        {"20", false}, // more than memory holds
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        view.pictureCanBeMade = c.pictureCanBeMade;
        view.calls.clear();
        ui.calls.clear();
        gDocumentChanged = false;
        entries.widthText = c.width;
        entries.fontText = "Courier";
        EXPECT_FALSE(apply());
        // Even though apply returns false, the message is followed by closeNewDocumentWnd. The
        // item size, page and font stay unchanged and the map is not marked changed.
        EXPECT_EQ(ui.calls,
                  QStringList({"messageBox:" + localization::kDialogMsg01(), "closeNewDocumentWnd"}));
        EXPECT_FALSE(view.calls.contains("setItemSize"));
        EXPECT_EQ(gCurPageWidth, 612);
        EXPECT_EQ(gUseFont, "Arial");
        EXPECT_FALSE(gDocumentChanged);
    }
}

TEST_F(ApplySettingsTest, TheMailAccountIsStoredWhole)
{
    const struct {
        const char *name;
        QStringList fields; // server, login, password, smtp, reply address
        bool getMail;
        const char *message; // empty: none
        const char *storedServer;
        bool fetching;
        const char *button; // "" when the button is left alone
    } cases[] = {
        {"all empty", {"", "", "", "", ""}, true, "", "pop.old", false, "off"},
        {"all filled, box off", {"pop.new", "me", "pw", "smtp", "me@x"}, false, "", "pop.new", false, "off"},
        {"all filled, box on", {"pop.new", "me", "pw", "smtp", "me@x"}, true, "", "pop.new", true, "on"},
        {"blanks count as filled", {" ", " ", " ", " ", " "}, true, "", " ", true, "on"},
        {"one empty", {"pop.new", "me", "", "smtp", "me@x"}, true, "15", "pop.old", true, ""},
        // A line end would end a server command or the map file's line early.
        {"line end in the password",
         {"pop.new", "me", "pw\r\nDELE 1", "smtp", "me@x"},
         true,
         "45",
         "pop.old",
         true,
         ""},
        {"line end in the server",
         {"pop.new\n", "me", "pw", "smtp", "me@x"},
         true,
         "45",
         "pop.old",
         true,
         ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp restores the old account, "pop.old" with password "oldpw", before each case.
        SetUp();
        ui.calls.clear();
        view.calls.clear();
        entries.account = {c.getMail, c.fields[0], c.fields[1], c.fields[2], c.fields[3], c.fields[4]};
        entries.fontText = "Courier";
        ASSERT_TRUE(apply()); // the dialog closes with the other settings applied
        EXPECT_EQ(gUseFont, "Courier");
        EXPECT_EQ(mailMethods::gServer, QLatin1String(c.storedServer));
        EXPECT_EQ(mailMethods::gGetMessages, c.fetching);
        // The case's code maps to the message text: "15" to dialog text 15, "45" to dialog text
        // 45, and an empty code to no message.
        const QString message = QLatin1String(c.message) == u"15"   ? localization::kDialogMsg15()
                                : QLatin1String(c.message) == u"45" ? localization::kDialogMsg45()
                                                                    : QString();
        EXPECT_EQ(ui.calls.contains("messageBox:" + message), !message.isEmpty());
        EXPECT_EQ(view.calls.contains(QStringLiteral("setMessagesButtonEnabled:on")),
                  QLatin1String(c.button) == u"on");
        EXPECT_EQ(view.calls.contains(QStringLiteral("setMessagesButtonEnabled:off")),
                  QLatin1String(c.button) == u"off");
        if (*c.message) {
            EXPECT_EQ(mailMethods::gPassword, "oldpw");
        }
    }
}

TEST_F(ApplySettingsTest, ThePictureChooserKeepsTheFileBeforeUnlessANewReadableOneIsChosen)
{
    QString file = "/pictures/floor.png";
    QString shown = "floor.png";
    // Pictures of 4 by 3 pixels, but for text files, which hold none.
    const auto sizeOf = [](const QString &path, QString &reason) {
        if (!path.endsWith(".txt"))
            return QSize(4, 3);
        reason = "Unsupported image format";
        return QSize();
    };
    const qint64 limit = 12;

    // An empty file answer means the chooser was cancelled. The call returns false and leaves the
    // file as it was.
    ui.fileAnswers = {""}; // cancelled
    EXPECT_FALSE(chooseBackground(file, shown, sizeOf, limit));
    EXPECT_EQ(file, "/pictures/floor.png");

    ui.fileAnswers = {"/pictures/notes.txt"};
    EXPECT_FALSE(chooseBackground(file, shown, sizeOf, limit));
    EXPECT_EQ(file, "/pictures/floor.png");
    EXPECT_EQ(shown, "floor.png");
    // The message names the file and the reason it holds no picture.
    EXPECT_TRUE(ui.calls.contains("messageBox:" + localization::kDialogMsg11() + "|" +
                                  QDir::toNativeSeparators("/pictures/notes.txt") +
                                  ": Unsupported image format"));

    // A picture of more pixels than the limit: the message names both numbers.
    ui.calls.clear();
    ui.fileAnswers = {"/pictures/roof.jpg"};
    // A limit of 11 is one pixel below the picture's 12, so the picture is refused. With the limit
    // of 12 below it is accepted, because equal counts pass.
    EXPECT_FALSE(chooseBackground(file, shown, sizeOf, 11));
    EXPECT_EQ(file, "/pictures/floor.png");
    EXPECT_EQ(shown, "floor.png");
    EXPECT_EQ(ui.calls.last(),
              "messageBox:This picture is too large for the map's background: it has 12 pixels, "
              "and the map draws a background picture of at most 11 pixels. The background "
              "picture stays as it was.");

    ui.calls.clear();
    ui.fileAnswers = {"/pictures/roof.jpg"};
    EXPECT_TRUE(chooseBackground(file, shown, sizeOf, limit));
    EXPECT_EQ(file, "/pictures/roof.jpg");
    EXPECT_EQ(shown, "roof.jpg");
    // The open dialog is asked for the types jpeg, gif, png and tiff, each followed by ';'.
    EXPECT_EQ(ui.calls.first(), "chooseOpenFile:jpeg;gif;png;tiff;");
}

TEST_F(ApplySettingsTest, ShrinkRoutinesJudgeItemsByTheMarginStrictly)
{
    gDesiredPageWidth = 420;
    gDesiredPageHeight = 470;
    // Against 420 by 470 with a 50-point margin, 370 and 420 are still inside and one point more
    // is outside: the test is strictly greater.
    EXPECT_FALSE(outsideDesiredPage(370, 420));
    EXPECT_TRUE(outsideDesiredPage(371, 0));
    EXPECT_TRUE(outsideDesiredPage(0, 421));

    // A limit in fractional points ends inside the page.
    gDesiredPageWidth = 20 / 2.54 * 72; // 566.93
    items = {makeItem(1, 560, 10)};
    resizeMoveItem();
    // 566.93 - 50 = 516.93, and the item lands at 516, the whole-point part, so it ends inside the
    // page. The move also sets gCanChangePageSize.
    EXPECT_EQ(items[0]->itemXLoc, 516);
    EXPECT_TRUE(gCanChangePageSize);

    gDocumentChanged = false;
    // "cancel" leaves the map unmarked, while "move" marks it changed and is stored as the
    // warning's result.
    chooseResizeWarning("cancel");
    EXPECT_FALSE(gDocumentChanged);
    chooseResizeWarning("move");
    EXPECT_TRUE(gDocumentChanged);
    EXPECT_EQ(gResizeWarningResult, "move");
}

} // namespace
