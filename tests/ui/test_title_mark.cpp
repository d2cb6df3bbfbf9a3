// The main window's title tells whether the map has unsaved changes the way the desktop does: the title
// holds Qt's "[*]" placeholder and the window is marked modified exactly while the map is changed, so the
// asterisk beside the name promises what the save question will ask.

#include "document/newmap.h"
#include "editingwndfixture.h"
#include "mailbox/maildialogue.h"
#include "scriptedmailpeer.h"
#include "widgets/bevelbutton.h"
#include "widgets/tabpanel.h"

#include <QFileInfo>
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

} // namespace
