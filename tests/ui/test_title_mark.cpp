// The main window's title tells whether the map has unsaved changes the way the desktop does: the title
// holds Qt's "[*]" placeholder and the window is marked modified exactly while the map is changed, so the
// asterisk beside the name promises what the save question will ask.

#include "document/filecommands.h"
#include "document/newmap.h"
#include "document/savedreference.h"
#include "editingwndfixture.h"
#include "mailbox/maildialogue.h"
#include "panelfixture.h"
#include "properties/ui/devicewnd.h"
#include "scriptedmailpeer.h"
#include "widgets/bevelbutton.h"
#include "widgets/listbox.h"
#include "widgets/tabpanel.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

namespace
{

// The map read from its file with the Messages tab shown and a mail account on a scripted server.
class TitleMarkTest : public EditingWindowTest
{
  protected:
    void SetUp() override
    {
        EditingWindowTest::SetUp();
        mailMethods::gAccount = {true, "127.0.0.1", "vuz", "pw", "127.0.0.1", "it@example.org"};
        peer = std::make_unique<ScriptedMailPeer>(QStringLiteral("pw"));
        w->mailDialogue()->pop3Port = peer->port();
        w->infoTabs()->setValue(4);
    }

    std::unique_ptr<ScriptedMailPeer> peer;
};

TEST_F(TitleMarkTest, TheTitleIsMarkedExactlyWhileTheMapHasUnsavedChanges)
{
    const QString name = QFileInfo(globalCode::gSaveLocation).fileName();
    const auto change = [this] { w->_SiteAddItem_Action(); };
    const struct {
        const char *step;
        std::function<void()> run;
        bool changed;
        QString title; // as the desktop shows it
    } steps[] = {
        {"the map as read from its file", [] {}, false, name},
        {"a change: Map > Add Item", change, true, name + "*"},
        {"File > Save", [this] { w->_FileSave_Action(); }, false, name},
        {"a change, then File > Open answered Don't Save and its chooser cancelled",
         [&] {
             change();
             ui.msgDialogAnswers = {MsgDialogButton::alternate};
             ui.fileAnswers = {QString()};
             w->_FileOpen_Action();
         },
         true, name + "*"},
        {"File > Save", [this] { w->_FileSave_Action(); }, false, name},
        {"Get Mail stopped before it stored a request",
         [this] {
             w->messagesBtn()->click();
             ASSERT_TRUE(peer->waitConnected());
             peer->send("+OK ready\r\n");
             ASSERT_EQ(peer->nextLine(), "USER vuz");
             w->mailDialogue()->stop();
         },
         false, name},
        {"a change, then File > New answered Don't Save and the new map made",
         [&] {
             change();
             ui.msgDialogAnswers = {MsgDialogButton::alternate};
             w->_FileNew_Action();
             ASSERT_TRUE(ui.calls.endsWith("showNewDocumentWnd"));
             globalCode::makeNewMap("8", "8", globalCode::NewMapOrigin::newMapDialog);
         },
         false, "Untitled Vantor"},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.step);
        s.run();
        const mainWnd *window = mainWnd::openInstance();
        ASSERT_TRUE(window);
        EXPECT_EQ(bool(globalCode::gDocumentChanged), s.changed);
        EXPECT_EQ(window->isWindowModified(), s.changed);
        EXPECT_TRUE(window->windowTitle().endsWith("[*]")) << window->windowTitle().toStdString();
        EXPECT_EQ(shownTitle(window).toStdString(), s.title.toStdString());
        w = mainWnd::openInstance();
    }
}

// The map read from its file and shown on the Layout tab with A's record in the panel; C is a link item.
class PanelMarkTest : public EditingWindowTest
{
  protected:
    void SetUp() override
    {
        EditingWindowTest::SetUp();
        c->itemType = QStringLiteral("link");
    }
    void TearDown() override
    {
        deviceWnd::closeIfOpen();
        EditingWindowTest::TearDown();
    }
};

// A field that reaches the item only when the panel is written back marks the title with the user's first
// keystroke or choice; showing an item or a page marks nothing, and Save writes what the panel shows and
// takes the mark away.
TEST_F(PanelMarkTest, TheFirstEditOfAPanelFieldMarksTheTitleAndSaveWritesIt)
{
    QTemporaryDir folder;
    const QString linked = folder.filePath("branch.vnt");
    const QString name = QFileInfo(globalCode::gSaveLocation).fileName();
    const struct {
        const char *edit;
        std::function<void()> show; // the item and its page, as the user brings them up
        std::function<void()> change;
        std::function<QString()> stored; // the item's field once the map is saved
        QString expected;
    } cases[] = {
        {"a serial number typed", [this] { w->propertiesBBtn()->click(); },
         [this] { QTest::keyClicks(w->systemSnEF(), "7"); }, [this] { return a->systemSerialNumber; }, "7"},
        {"the notes typed", [] {}, [this] { QTest::keyClicks(w->workstationNotesEF(), "x"); },
         [this] { return a->workstationNotes; }, "x"},
        {"a display size chosen with the keyboard", [] {},
         [this] { QTest::keyClick(w->displaySizePop(), Qt::Key_Down); }, [this] { return a->display; },
         "15\""},
        {"the Non-Printing box checked", [] {}, [this] { w->nonPrintingChk()->click(); },
         [this] { return QString::number(a->nonPrinting); }, "1"},
        {"an owner typed on the Network page", [this] { w->networkBBtn()->click(); },
         [this] { QTest::keyClicks(w->ownerNameEF(), "A"); }, [this] { return a->ownerName; }, "A"},
        {"a device added on the Devices page", [this] { w->devicesBBtn()->click(); },
         [this] {
             w->addDeviceBtn()->click();
             deviceWnd::instance()->deviceEF()->setText("Scanner");
             deviceWnd::instance()->okBtn()->click();
             flushDeletes();
         },
         [this] { return a->devices; }, "Scanner"},
        {"the map of a link item chosen with Browse", [this] { click(QPoint(260, 260)); },
         [&] {
             ui.fileAnswers = {linked};
             w->linkBtn()->click();
         },
         [this] { return c->itemLink; }, vantor::savedReference(linked)},
    };
    for (const auto &step : cases) {
        SCOPED_TRACE(step.edit);
        step.show();
        EXPECT_FALSE(w->isWindowModified()) << "before the edit";
        step.change();
        EXPECT_TRUE(w->isWindowModified());
        EXPECT_EQ(shownTitle(w).toStdString(), (name + "*").toStdString());

        w->_FileSave_Action();
        EXPECT_FALSE(w->isWindowModified());
        EXPECT_EQ(shownTitle(w).toStdString(), name.toStdString());
        EXPECT_EQ(step.stored().toStdString(), step.expected.toStdString());
    }
}

// An edit that leaves every field as the record holds it changes nothing a save would write: the title
// stays unmarked.
TEST_F(PanelMarkTest, EditsThatLeaveTheRecordAsItIsLeaveTheTitleUnmarked)
{
    QTemporaryDir folder;
    const QString linked = folder.filePath("branch.vnt");
    a->devices = "Scanner";
    c->itemLink = vantor::savedReference(linked);
    const struct {
        const char *edit;
        std::function<void()> run;
    } cases[] = {
        {"a device opened and confirmed as it was",
         [this] {
             w->devicesBBtn()->click();
             w->devicesLst()->setCurrentItem(w->devicesLst()->topLevelItem(0));
             w->devicesLst_DoubleClick();
             deviceWnd::instance()->okBtn()->click();
             flushDeletes();
         }},
        {"Browse choosing the map the link item has",
         [&] {
             click(QPoint(260, 260));
             ui.fileAnswers = {linked};
             w->linkBtn()->click();
         }},
        {"Browse cancelled", [this] { w->linkBtn()->click(); }},
    };
    for (const auto &step : cases) {
        SCOPED_TRACE(step.edit);
        step.run();
        EXPECT_FALSE(w->isWindowModified());
    }
    // The save question finds nothing to ask about either.
    EXPECT_EQ(globalCode::savePrompt(), globalCode::SavePromptOutcome::unchanged);
}

// The mark comes without writing the panel back: a running ping goes on.
TEST_F(PanelTest, TypingDuringAPingMarksTheTitleAndThePingGoesOn)
{
    item(ws)->ipAddress = "127.0.0.1";
    select(ws);
    w->networkBBtn()->click();
    QTimer::singleShot(0, w, [this] {
        ASSERT_EQ(w->pingBtn()->text().toStdString(), "Stop");
        QTest::keyClicks(w->ownerNameEF(), "A");
        EXPECT_TRUE(w->isWindowModified());
        EXPECT_EQ(w->pingBtn()->text().toStdString(), "Stop");
        EXPECT_EQ(item(ws)->ownerName.toStdString(), ""); // until the write-back
        w->pingBtn()->click();
    });
    w->pingBtn()->click();
    EXPECT_EQ(w->pingBtn()->text().toStdString(), "Ping");
}

} // namespace
