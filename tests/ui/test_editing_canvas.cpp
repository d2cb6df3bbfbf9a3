// Clicks, keys and the context menu on the real window's map canvas.

#include "app/projectpictures.h"
#include "document/savedreference.h"
#include "editingwndfixture.h"
#include "testdatacopy.h"
#include "widgets/bevelbutton.h"
#include "widgets/listbox.h"
#include "widgets/pagepanel.h"
#include "widgets/tabpanel.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

namespace
{

using namespace globalCode;

class EditingCanvasTest : public EditingWindowTest
{
};

TEST_F(EditingCanvasTest, AClickSelectsAnItemAndGivesTheKeysToTheMap)
{
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->itemNameEF()->setFocus();
    click(QPoint(260, 110));
    EXPECT_EQ(gHilitedItem, 1);
    EXPECT_FALSE(gDocumentChanged); // looking at an item changes nothing
    EXPECT_EQ(QApplication::focusWidget(), w);
    EXPECT_EQ(canvas->cursor().shape(), Qt::ArrowCursor);

    QTest::keyClick(w, Qt::Key_Right);
    QTest::keyClick(w, Qt::Key_Right);
    QTest::keyClick(w, Qt::Key_Up);
    EXPECT_EQ(QPoint(b->itemXLoc, b->itemYLoc), QPoint(252, 99));

    // A line chosen on the map goes with Backspace.
    b->itemParent = {33};
    gInLine = "22-33";
    click(QPoint(400, 30));
    EXPECT_EQ(gSelLine, "22-33");
    QTest::keyClick(w, Qt::Key_Backspace);
    EXPECT_TRUE(b->itemParent.isEmpty());
    // And with Delete, as elsewhere on the desktop.
    b->itemParent = {33};
    QTest::keyClick(w, Qt::Key_Delete);
    EXPECT_TRUE(b->itemParent.isEmpty());

    // Locked, the keys reach the window's other handling and move nothing.
    gItemsLocked = true;
    QTest::keyClick(w, Qt::Key_Left);
    EXPECT_EQ(b->itemXLoc, 252);
}

TEST_F(EditingCanvasTest, TheItemButtonsCreateLinkAndDeleteWithTheirConfirmation)
{
    // A's create button, then the new item's link button dragged onto C.
    click(QPoint(85, 120));
    ASSERT_EQ(items.size(), 4);
    const ItemRef made = items.last();
    EXPECT_EQ(QPoint(made->itemXLoc, made->itemYLoc), QPoint(140, 140));
    EXPECT_EQ(gHilitedItem, 3);

    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(185, 160));
    EXPECT_TRUE(w->gUsingLinkLine);
    QTest::mouseMove(canvas, QPoint(230, 230));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(260, 260));
    now += 1000;
    EXPECT_FALSE(w->gUsingLinkLine);
    EXPECT_EQ(made->itemParent, QList<int>{33});

    // Its delete button, confirmed: the item and its line go, the root is selected.
    ui.msgDialogAnswers = {MsgDialogButton::action};
    click(QPoint(150, 185));
    EXPECT_EQ(ui.calls.last(), "showMsgDialog:Are you sure you want to delete this item?||Delete|-|cancel");
    EXPECT_EQ(items, (QList<ItemRef>{a, b, c}));
    EXPECT_EQ(gHilitedItem, 0);
}

TEST_F(EditingCanvasTest, RightAndMiddlePressesLeaveNoModeBehind)
{
    // A context menu takes the release of a right press: none reaches the canvas.
    QTest::mousePress(canvas, Qt::RightButton, {}, QPoint(145, 120)); // A's link button
    EXPECT_FALSE(w->gUsingLinkLine);
    QTest::mousePress(canvas, Qt::RightButton, Qt::ControlModifier, QPoint(400, 300));
    EXPECT_TRUE(w->gMouseScroll.isEmpty());
    EXPECT_NE(canvas->cursor().shape(), Qt::ClosedHandCursor);
    QTest::mouseClick(canvas, Qt::MiddleButton, {}, QPoint(145, 120));
    QTest::mouseClick(canvas, Qt::MiddleButton, Qt::ControlModifier, QPoint(400, 300));
    EXPECT_FALSE(w->gUsingLinkLine);
    EXPECT_TRUE(w->gMouseScroll.isEmpty());
    now += 1000;

    // A drag from empty canvas onto C links nothing; B, dragged next, follows the mouse.
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(400, 300));
    QTest::mouseMove(canvas, QPoint(300, 280));
    QTest::mouseMove(canvas, QPoint(260, 260));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(260, 260));
    now += 1000;
    EXPECT_TRUE(a->itemParent.isEmpty());
    EXPECT_TRUE(c->itemParent.isEmpty());
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(260, 110));
    QTest::mouseMove(canvas, QPoint(270, 120));
    QTest::mouseMove(canvas, QPoint(280, 130));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(280, 130));
    EXPECT_EQ(QPoint(b->itemXLoc, b->itemYLoc), QPoint(270, 120));
}

TEST_F(EditingCanvasTest, TheContextMenuOpensOnlyWhileTheLayoutTabShows)
{
    // True when the canvas opened a menu for a contextual click at the point; the menu is closed again.
    const auto menuOpens = [this](QPoint at) {
        bool opened = false;
        QTimer closer;
        closer.setSingleShot(true);
        QObject::connect(&closer, &QTimer::timeout, [&opened] {
            if (QWidget *popup = QApplication::activePopupWidget()) {
                opened = true;
                popup->close();
            }
        });
        closer.start(100);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, canvas->mapToGlobal(at));
        QApplication::sendEvent(canvas, &event);
        return opened;
    };
    EXPECT_TRUE(menuOpens(QPoint(260, 260)));

    // A click on B, then a right press on C inside the double-click window: the double click shows B's
    // messages, and no menu opens over them.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(260, 110));
    now += 50;
    QTest::mousePress(canvas, Qt::RightButton, {}, QPoint(260, 260));
    ASSERT_EQ(w->infoTabs()->value(), 4);
    EXPECT_FALSE(menuOpens(QPoint(260, 260)));
    QMenu menu;
    w->drawingCanvas_ConstructContextualMenu(menu, 260, 260);
    EXPECT_TRUE(menu.isEmpty());
}

TEST_F(EditingCanvasTest, ADoubleClickOnAWorkstationShowsItsMessages)
{
    mailMethods::messages.clear();
    for (const char *headers :
         {"+OK\rSubject: Jam:PC-12", "+OK\rSubject: Jam:PC-3", "+OK\rSubject: Jam:pc-120",
          "+OK\rSubject: Mouse:PC-4\rX-Desk: beside PC-12"}) {
        auto request = std::make_shared<messageTemplate>();
        request->headers = QString::fromUtf8(headers);
        request->id = QString::number(mailMethods::messages.size());
        mailMethods::messages << request;
    }
    click(QPoint(110, 110));
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(260, 110));
    now += 100;
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(260, 110));
    // The release that went before opened the window: the press is a double click on A, not a selection.
    EXPECT_EQ(gHilitedItem, 1);

    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(260, 110));
    now += 1000;
    gHilitedItem = 0;
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(600, 30));
    now += 149;
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(260, 110));
    EXPECT_EQ(w->infoTabs()->value(), 4);
    EXPECT_EQ(w->filterEF()->text(), "PC-12");
    QStringList listed;
    for (int row = 0; row < w->messagesLst()->topLevelItemCount(); ++row)
        listed << w->messagesLst()->topLevelItem(row)->text(2);
    EXPECT_EQ(listed, QStringList({"0", "2", "3"}));
    EXPECT_EQ(gHilitedItem, 0);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(260, 110));
}

TEST_F(EditingCanvasTest, ADoubleClickOnALinkItemSavesWhenToldAndOpensTheLinkedMapUnchanged)
{
    QTemporaryDir folder;
    gSaveLocation = folder.filePath("office.vnt");
    a->itemType = "link";
    const QString linked = testDataCopy(QStringLiteral("seed-1.4.vnt"));
    a->itemLink = vantor::savedReference(linked);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(110, 110));
    now += 50;
    gDocumentChanged = true; // an edit made before the double click
    ui.msgDialogAnswers = {MsgDialogButton::action};
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(110, 110));
    EXPECT_TRUE(ui.calls.last().startsWith("showMsgDialog:This map has been modified."));
    EXPECT_TRUE(QFile::exists(folder.filePath("office.vnt")));
    EXPECT_EQ(gSaveLocation, linked);
    EXPECT_FALSE(items.contains(a));
    // The release of that press is no edit of the map just opened.
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(110, 110));
    EXPECT_FALSE(gDocumentChanged);
}

TEST_F(EditingCanvasTest, TheContextMenuOffersDuplicateAndPingForTheItemUnderThePress)
{
    QMenu menu;
    EXPECT_FALSE(w->drawingCanvas_ConstructContextualMenu(menu, 260, 110));
    ASSERT_EQ(menu.actions().size(), 2);
    EXPECT_EQ(menu.actions().at(0)->text(), "Duplicate");
    EXPECT_EQ(menu.actions().at(1)->text(), "Ping");

    // The contextual press selects B; Duplicate then copies it.
    QTest::mousePress(canvas, Qt::RightButton, {}, QPoint(260, 110));
    EXPECT_EQ(gHilitedItem, 1);
    EXPECT_FALSE(w->gItemCanDrag);
    EXPECT_FALSE(w->drawingCanvas_ContextualMenuAction(menu.actions().at(0)));
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items.last()->itemTitle, "B copy");
    EXPECT_EQ(gHilitedItem, 3);

    // Ping shows the network page and presses the ping button.
    QSignalSpy pinged(w->pingBtn(), &QPushButton::clicked);
    EXPECT_FALSE(w->drawingCanvas_ContextualMenuAction(menu.actions().at(1)));
    EXPECT_EQ(pinged.count(), 1);
    EXPECT_TRUE(w->networkBBtn()->isDown());
    EXPECT_FALSE(w->propertiesBBtn()->isDown() || w->softwareBBtn()->isDown() || w->devicesBBtn()->isDown());
    EXPECT_EQ(w->controlsPanel()->value(), 3);
}

TEST_F(EditingCanvasTest, PingDoesNothingForALinkItem)
{
    a->itemType = "Link";
    QMenu menu;
    w->drawingCanvas_ConstructContextualMenu(menu, 110, 110);
    QSignalSpy pinged(w->pingBtn(), &QPushButton::clicked);
    w->drawingCanvas_ContextualMenuAction(menu.actions().at(1));
    EXPECT_EQ(pinged.count(), 0);
    EXPECT_TRUE(w->propertiesBBtn()->isDown());
    EXPECT_FALSE(w->networkBBtn()->isDown());
    EXPECT_EQ(w->controlsPanel()->value(), 0);
}

} // namespace
