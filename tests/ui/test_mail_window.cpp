// The get-mail button, the status text and the wheel of the Messages tab over a scripted POP3 server.

#include "mailbox/maildialogue.h"
#include "mainwindow/bevelbutton.h"
#include "mainwindow/progresswheel.h"
#include "mainwindow/tabpanel.h"
#include "mainwndfixture.h"
#include "scriptedmailpeer.h"

#include <QLabel>
#include <QTimer>

namespace
{

TEST_F(MainWndTest, AFetchKeepsGetMailOffWhileItRunsAndShowsTheServersWordsAsPlainText)
{
    ScriptedMailPeer peer;
    mainWnd &w = *mainWnd::instance();
    w.mailDialogue()->pop3Port = peer.port();
    mailMethods::gGetMessages = true;
    mailMethods::gServer = QStringLiteral("127.0.0.1");
    mailMethods::gLogin = QStringLiteral("vuz");
    mailMethods::gPassword = QStringLiteral("pw");
    w.infoTabs()->setValue(4);
    ASSERT_TRUE(w.messagesBtn()->isEnabled());

    w.messagesBtn()->click();
    EXPECT_TRUE(globalCode::gDocumentChanged);
    EXPECT_FALSE(w.messagesBtn()->isEnabled());
    EXPECT_FALSE(w.messageArrows()->isHidden());
    EXPECT_TRUE(w.mailTimer()->isActive());
    EXPECT_EQ(w.messageStatusFld()->text(), "Contacting server...");
    // Showing the tab anew in mid-fetch leaves the button off.
    w.infoTabs()->setValue(0);
    w.infoTabs()->setValue(4);
    EXPECT_FALSE(w.messagesBtn()->isEnabled());

    ASSERT_TRUE(peer.waitConnected());
    peer.send("-ERR <b>mailbox locked</b>\r\n");
    ASSERT_TRUE(waitUntil([&] { return w.messagesBtn()->isEnabled(); }));
    EXPECT_EQ(w.messageStatusFld()->text(),
              "The mail server reported an error: -ERR <b>mailbox locked</b>\r\n");
    EXPECT_EQ(w.messageStatusFld()->textFormat(), Qt::PlainText);
    EXPECT_FALSE(w.messageStatusFld()->isHidden());
    EXPECT_TRUE(w.messageArrows()->isHidden());
    EXPECT_FALSE(w.mailTimer()->isActive());
    EXPECT_TRUE(peer.clientGone());
}

} // namespace
