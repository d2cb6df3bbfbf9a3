// The panel's controls that act at once: the title and drop number, the non-printing box, "Browse", the
// kind popup and the icon slider with its preview.

#include "panelfixture.h"

#include "app/projectpictures.h"
#include "document/mapindex.h"
#include "document/savedreference.h"
#include "widgets/canvas.h"

#include <QTemporaryDir>
#include <QTest>

namespace
{

using namespace globalCode;

TEST_F(PanelTest, TheTitleAndDropNumberReachTheRecordAsTypedAndTheMapShowsThem)
{
    select(ws);
    const QImage before = drawnMap();
    gDocumentChanged = false;
    w->itemNameEF()->clear();
    QTest::keyClicks(w->itemNameEF(), "Reception: Desk 1");
    EXPECT_EQ(item(ws)->itemTitle, "Reception: Desk 1");
    EXPECT_NE(shownMap(), before);
    EXPECT_TRUE(gDocumentChanged); // a typed title is a change of the map
    // A comma beeps and is refused, typed or pasted.
    QTest::keyClicks(w->itemNameEF(), ",");
    EXPECT_EQ(item(ws)->itemTitle, "Reception: Desk 1");
    EXPECT_EQ(ui.calls, QStringList{"beep"});

    item(ws)->itemParent = {102};
    item(ws)->dropNumber = "D1";
    globalCode::mapIndex().invalidate(); // changed behind the panel's back
    gViewLinks = gViewDrops = true;
    w->networkBBtn()->click();
    const QImage withBadge = drawnMap();
    gDocumentChanged = false;
    w->dropNumberEF()->selectAll();
    QTest::keyClick(w->dropNumberEF(), Qt::Key_Delete);
    EXPECT_EQ(item(ws)->dropNumber, "");
    EXPECT_NE(shownMap(), withBadge);
    QTest::keyClicks(w->dropNumberEF(), "12345");
    EXPECT_EQ(item(ws)->dropNumber, "1234");
    EXPECT_TRUE(gDocumentChanged);
}

TEST_F(PanelTest, FillingThePanelRunsNoHandlerMeantForTheUser)
{
    select(ws);
    // The record changes behind the panel; showing it again must not count as the user's edit.
    item(ws)->nonPrinting = true;
    item(ws)->itemTitle = "Renamed";
    item(ws)->ram = "64";
    w->ramEF()->setText("999"); // typed, not written back yet
    gDocumentChanged = false;
    w->updateProperties(); // filled again without a write-back
    EXPECT_TRUE(w->nonPrintingChk()->isChecked());
    EXPECT_FALSE(gDocumentChanged);
    EXPECT_EQ(item(ws)->ram, "64");
    EXPECT_EQ(w->itemNameEF()->text(), "Renamed");
}

TEST_F(PanelTest, TheNonPrintingBoxWritesTheWholePanelBackAndRedraws)
{
    select(ws);
    const QImage before = drawnMap();
    w->ramEF()->setText("512");
    gDocumentChanged = false;
    w->nonPrintingChk()->click();
    EXPECT_TRUE(item(ws)->nonPrinting);
    EXPECT_EQ(item(ws)->ram, "512");
    EXPECT_TRUE(gDocumentChanged);
    EXPECT_NE(shownMap(), before);
}

TEST_F(PanelTest, BrowseChoosesTheMapFileOfALinkItemForTheNextWriteBack)
{
    QTemporaryDir folder;
    const QString map = folder.filePath("branch.vnt");
    item(link)->itemLink = vantor::savedReference(folder.filePath("first.vnt"));
    select(link);
    EXPECT_EQ(w->linkEF()->text(), "first.vnt");

    ui.fileAnswers = {map};
    w->linkBtn()->click();
    EXPECT_EQ(ui.calls, QStringList{"chooseOpenFile:vantor_doc"});
    EXPECT_EQ(w->linkEF()->text(), "branch.vnt");
    EXPECT_EQ(gLinkPath, map);
    EXPECT_EQ(item(link)->itemLink, vantor::savedReference(folder.filePath("first.vnt")));
    w->saveProperties();
    EXPECT_EQ(item(link)->itemLink, vantor::savedReference(map));

    // Cancelled: the field stays, no file is chosen, and the stored link stays.
    w->linkBtn()->click();
    EXPECT_EQ(w->linkEF()->text(), "branch.vnt");
    EXPECT_TRUE(gLinkPath.isEmpty());
    w->saveProperties();
    EXPECT_EQ(item(link)->itemLink, vantor::savedReference(map));
}

TEST_F(PanelTest, ChangingTheKindGivesTheItemTheKindsDefaultIconButtonsAndFields)
{
    const struct {
        int row;
        const char *key;
        bool software, devices, network;
        int icons;
        bool linkLayout;
    } kinds[] = {{5, "link", false, false, false, 3, true},
                 {2, "printer", false, false, true, 5, false},
                 {1, "network device", false, false, true, 2, false},
                 {3, "other", true, true, true, 1, false},
                 {0, "workstation", true, true, true, 9, false}};
    item(ws)->itemIcon = "ws4";
    // Each kind's default picture of its own colour, so that the map shows the change of kind.
    for (const auto &k : kinds)
        panelRules::iconsOf(panelRules::kindOf(k.key))->at(0)->iconImage->fill(QColor(k.row * 40, 90, 0));
    select(ws);
    for (const auto &k : kinds) {
        SCOPED_TRACE(k.key);
        const QImage before = drawnMap();
        gDocumentChanged = false;
        w->itemTypePop()->setCurrentIndex(k.row);
        EXPECT_EQ(item(ws)->itemType, k.key);
        EXPECT_EQ(item(ws)->itemIcon, "default");
        EXPECT_EQ(w->softwareBBtn()->isEnabled(), k.software);
        EXPECT_EQ(w->devicesBBtn()->isEnabled(), k.devices);
        EXPECT_EQ(w->networkBBtn()->isEnabled(), k.network);
        EXPECT_TRUE(w->propertiesBBtn()->isEnabled());
        EXPECT_EQ(w->iconSldr()->maximum(), k.icons);
        EXPECT_EQ(w->iconSldr()->value(), 1);
        EXPECT_EQ(w->iconSldr()->isEnabled(), k.icons != 1);
        EXPECT_EQ(w->iconLabelFld()->text(), "default");
        EXPECT_EQ(w->iconNumFld()->text(), QStringLiteral("1 of %1").arg(k.icons));
        EXPECT_EQ(w->linkEF()->isHidden(), !k.linkLayout);
        // The preview shows the kind's own picture, the one set last.
        const QList<IconRef> &library = *panelRules::iconsOf(panelRules::kindOf(k.key));
        EXPECT_EQ(w->iconPreview(), library[0]->iconImage);
        EXPECT_TRUE(gDocumentChanged);
        EXPECT_NE(shownMap(), before);
        EXPECT_EQ(w->controlsPanel()->value(), 0);
    }
    // The write-back keeps the chosen kind.
    w->saveProperties();
    EXPECT_EQ(item(ws)->itemType, "workstation");
}

TEST_F(PanelTest, TheKindPopupsSeparatorPutsTheKindBackWithoutChangingTheItem)
{
    item(printer)->itemIcon = "printer3";
    select(printer);
    w->itemTypePop_MouseDown(5, 5);
    gDocumentChanged = false;
    w->itemTypePop()->setCurrentIndex(4);
    EXPECT_EQ(w->itemTypePop()->currentIndex(), 2);
    EXPECT_EQ(item(printer)->itemType, "printer");
    EXPECT_EQ(item(printer)->itemIcon, "printer3"); // the icon is kept
    EXPECT_EQ(w->iconNumFld()->text(), "3 of 5");
    EXPECT_FALSE(gDocumentChanged);
}

TEST_F(PanelTest, AKindChangeCountsOnlyAsTheUsersChoice)
{
    select(printer);
    gDocumentChanged = false;
    gSelectingItem = true;
    w->itemTypePop()->setCurrentIndex(0);
    gSelectingItem = false;
    EXPECT_EQ(item(printer)->itemType, "printer");
    EXPECT_FALSE(gDocumentChanged);

    w->gUserSelecting = false;
    w->itemTypePop()->setCurrentIndex(1);
    w->gUserSelecting = true;
    EXPECT_EQ(item(printer)->itemType, "printer");
}

TEST_F(PanelTest, TheSliderChoosesAnIconOnlyUnderThePointer)
{
    select(printer);
    // A value set while the pointer is elsewhere changes nothing.
    w->iconSldr()->setValue(2);
    EXPECT_EQ(item(printer)->itemIcon, "default");
    EXPECT_EQ(w->iconNumFld()->text(), "1 of 5");

    const QImage before = drawnMap();
    w->ramEF()->setText("32");
    gDocumentChanged = false;
    w->iconSldr_MouseEnter();
    w->iconSldr()->setValue(3);
    w->iconSldr_MouseExit();
    EXPECT_EQ(w->iconNumFld()->text(), "3 of 5");
    EXPECT_EQ(w->iconLabelFld()->text(), "printer3");
    EXPECT_EQ(item(printer)->itemIcon, "printer3");
    EXPECT_EQ(gCurIcon, itemIconsPrinter[2]->iconImage);
    EXPECT_EQ(w->iconPreview(), gCurIcon);
    EXPECT_EQ(item(printer)->ram, "32"); // the whole panel was written back
    EXPECT_TRUE(gDocumentChanged);
    EXPECT_NE(shownMap(), before);

    // A kind the panel does not know: no icon is found, but the label's name is stored and written back.
    item(other)->itemType = "router";
    item(other)->itemIcon = "custom";
    select(other);
    w->iconSldr_MouseEnter();
    w->iconSldr()->setValue(2);
    w->iconSldr_MouseExit();
    EXPECT_EQ(item(other)->itemIcon, "custom");
    EXPECT_EQ(w->iconNumFld()->text(), "3 of 5");
}

TEST_F(PanelTest, ThePreviewNeverShowsAnotherItemsIcon)
{
    item(ws)->itemIcon = "ws4";
    item(printer)->itemIcon = "toaster";
    select(ws);
    select(printer);
    EXPECT_EQ(w->iconPreview(), projectPictures::iconNotFoundIcon());
    // A kind change shows the new kind's picture, not the workstation icon still in gCurIcon.
    w->itemTypePop()->setCurrentIndex(1);
    EXPECT_EQ(gCurIcon, itemIconsWorkstation[3]->iconImage);
    EXPECT_EQ(w->iconPreview(), itemIconsNetwork[0]->iconImage);
    const QImage shown = w->iconCnvs()->grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(16, 16)), QColor(20, 0, 0));
}

} // namespace
