// The get-mail button, the status text and the wheel of the Messages tab over a scripted POP3 server.

#include "mailbox/maildialogue.h"
#include "mainwndfixture.h"
#include "scriptedmailpeer.h"
#include "widgets/bevelbutton.h"
#include "widgets/progresswheel.h"
#include "widgets/statuslabel.h"
#include "widgets/tabpanel.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>
#include <QTimer>

namespace
{

// Drives the Messages tab's get-mail flow against a scripted POP3 peer on the loopback address,
// and checks how the status label fits its text. Each fixture test points the mail dialogue at the
// peer's port, fills the mail globals, shows tab 4 and clicks the button. The test then has the
// peer send one scripted line and waits with waitUntil until the button is on again. The
// StatusLabelFit test calls StatusLabel::fit directly over a table of texts and widths, with no
// window involved.
TEST_F(MainWndTest, AFetchKeepsGetMailOffWhileItRunsAndShowsTheServersWordsAsPlainText)
{
    ScriptedMailPeer peer;
    mainWnd &w = *mainWnd::instance();
    // Without this port the fetch would not reach the scripted peer.
    w.mailDialogue()->pop3Port = peer.port();
    mailMethods::gGetMessages = true;
    mailMethods::gServer = QStringLiteral("127.0.0.1");
    mailMethods::gLogin = QStringLiteral("vuz");
    mailMethods::gPassword = QStringLiteral("pw");
    // Tab 4 is Messages, the fifth caption in the window's caption order.
    w.infoTabs()->setValue(4);
    ASSERT_TRUE(w.messagesBtn()->isEnabled());

    // Cleared first so the check after the click shows that the click alone did not mark the map
    // changed.
    globalCode::gDocumentChanged = false;
    w.messagesBtn()->click();
    // Nothing is stored yet: the map is as it was.
    EXPECT_FALSE(globalCode::gDocumentChanged);
    // While the fetch runs, the button stays off, the wheel is shown and the mail timer ticks.
    EXPECT_FALSE(w.messagesBtn()->isEnabled());
    EXPECT_FALSE(w.messageArrows()->isHidden());
    EXPECT_TRUE(w.mailTimer()->isActive());
    EXPECT_EQ(w.messageStatusFld()->text(), "Contacting server...");
    // Showing the tab anew in mid-fetch leaves the button off.
    w.infoTabs()->setValue(0);
    w.infoTabs()->setValue(4);
    // Reselecting tab 4 must not turn the button back on before the server has answered.
    EXPECT_FALSE(w.messagesBtn()->isEnabled());

    // The peer can only send once the client has connected.
    ASSERT_TRUE(peer.waitConnected());
    // Tags and a CRLF in the reply let the checks below show that the text is kept verbatim and
    // not rendered.
    peer.send("-ERR <b>mailbox locked</b>\r\n");
    ASSERT_TRUE(waitUntil([&] { return w.messagesBtn()->isEnabled(); }));
    EXPECT_EQ(w.messageStatusFld()->text(),
              "The mail server reported an error: -ERR <b>mailbox locked</b>\r\n");
    // With PlainText, "<b>" shows as written instead of as bold.
    EXPECT_EQ(w.messageStatusFld()->textFormat(), Qt::PlainText);
    EXPECT_FALSE(w.messageStatusFld()->isHidden());
    EXPECT_TRUE(w.messageArrows()->isHidden());
    EXPECT_FALSE(w.mailTimer()->isActive());
    // After the error, the client has closed its connection to the peer.
    EXPECT_TRUE(peer.clientGone());
}

TEST(StatusLabelFit, AStatusShowsAsOneLineCutAtItsEndWithTheWholeLineInItsTooltip)
{
    // The same metrics are used below to measure each fitted result against its width.
    const QFontMetrics metrics(QApplication::font());
    const QString longText = QStringLiteral("The mail server reported an error: -ERR the mailbox is locked");
    // A text of a million characters is cut at StatusLabel::longestText, so its tooltip is that
    // cut plus an ellipsis, not the whole text.
    const QString huge(1000000, u'x');
    const struct {
        const char *name;
        QString text;
        int width;
        QString shown; // when it shows whole
        QString toolTip;
    } cases[] = {
        {"empty", QString(), 100, QString(), QString()},
        {"fits", QStringLiteral("Contacting server..."), 1000, QStringLiteral("Contacting server..."),
         QString()},
        {"line ends are blanks", QStringLiteral("-ERR locked\r\nby\rsomeone\nelse\r\n"), 1000,
         QStringLiteral("-ERR locked by someone else"), QString()},
        {"a TAB is a blank", QStringLiteral("-ERR\tlocked"), 1000, QStringLiteral("-ERR locked"), QString()},
        {"too long", longText, 100, {}, longText},
        {"megabytes", huge, 100, {}, huge.left(StatusLabel::longestText) + QChar(0x2026)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The result holds the shown line and a tooltip that stays empty when the whole text fits.
        const StatusLabel::Fitted fitted = StatusLabel::fit(c.text, metrics, c.width);
        EXPECT_EQ(fitted.toolTip, c.toolTip);
        // This check holds for every case, both whole and cut.
        EXPECT_LE(metrics.horizontalAdvance(fitted.shown), c.width);
        if (c.toolTip.isEmpty()) {
            EXPECT_EQ(fitted.shown, c.shown);
        } else {
            // As much of its beginning as fits, and an ellipsis.
            EXPECT_GT(fitted.shown.size(), 1);
            EXPECT_TRUE(fitted.shown.endsWith(QChar(0x2026)));
            // chopped(1) drops the ellipsis, and what is left must be the start of the original
            // text.
            EXPECT_TRUE(c.text.startsWith(fitted.shown.chopped(1)));
        }
    }
}

// A tooltip as the user reads it.
QString plainText(const QString &toolTip)
{
    // Renders the tooltip as HTML and reads it back, so the check does not depend on any markup it
    // carries.
    QTextDocument document;
    document.setHtml(toolTip);
    return document.toPlainText();
}

TEST_F(MainWndTest, TheStatusTakesTheFreeRoomAndALongOneShowsItsBeginningAndItsWholeTextInItsTooltip)
{
    ScriptedMailPeer peer;
    mainWnd &w = *mainWnd::instance();
    w.mailDialogue()->pop3Port = peer.port();
    mailMethods::gGetMessages = true;
    mailMethods::gServer = QStringLiteral("127.0.0.1");
    w.infoTabs()->setValue(4);
    // Read as the label shows it.
    const QLabel &status = *w.messageStatusFld();

    // The status spans what the tab leaves free between the filter field and the wheel, also once the
    // window has grown.
    for (const QSize size : {w.contentSize(), QSize(1000, 600)}) {
        // Checked once at the starting size and once after growing to 1000x600.
        w.resizeContent(size);
        const QRect field = w.filterEF()->geometry();
        const QRect wheel = w.messageArrows()->geometry();
        // The label starts right of the filter field, with a gap of at most 10 px, and ends left
        // of the wheel within 10 px.
        EXPECT_GT(status.x(), field.right());
        EXPECT_LE(status.x() - field.right(), 10);
        EXPECT_LT(status.geometry().right(), wheel.left());
        EXPECT_LE(wheel.left() - status.geometry().right(), 10);
    }

    w.messagesBtn()->click();
    EXPECT_EQ(status.text(), "Contacting server...");
    // A short status fits, so it has no tooltip.
    EXPECT_TRUE(status.toolTip().isEmpty());
    ASSERT_TRUE(peer.waitConnected());
    const QString reason = QStringLiteral("[AUTH] The mailbox of this account is locked by another session; "
                                          "it opens again once that session ends or after ten minutes.");
    // The reason is sent as UTF-8 inside a single -ERR line.
    peer.send("-ERR " + reason.toUtf8() + "\r\n");
    ASSERT_TRUE(waitUntil([&] { return w.messagesBtn()->isEnabled(); }));
    const QString whole = "The mail server reported an error: -ERR " + reason;
    // This assertion keeps the test honest: if the whole text fitted, the ellipsis checks would
    // prove nothing.
    ASSERT_GT(status.fontMetrics().horizontalAdvance(whole), status.contentsRect().width());
    EXPECT_TRUE(status.text().startsWith("The mail server reported an error: -ERR [AUTH]"));
    EXPECT_TRUE(status.text().endsWith(QChar(0x2026)));
    EXPECT_LE(status.fontMetrics().horizontalAdvance(status.text()), status.contentsRect().width());
    EXPECT_EQ(plainText(status.toolTip()), whole);

    // Wide enough for the whole text, the label shows all of it and needs no tooltip.
    w.resizeContent(QSize(1280, 600));
    // At 1280 wide, the same text has to fit for the checks below to mean anything.
    ASSERT_LE(status.fontMetrics().horizontalAdvance(whole), status.contentsRect().width());
    EXPECT_EQ(status.text(), whole);
    EXPECT_TRUE(status.toolTip().isEmpty());
    w.resizeContent(QSize(700, 525));
    // Shrinking back brings the tooltip back, so the fit is redone on every resize.
    EXPECT_EQ(plainText(status.toolTip()), whole);

    // Showing the tab anew empties the status, its tooltip with it.
    w.infoTabs()->setValue(0);
    w.infoTabs()->setValue(4);
    // Reselecting tab 4 clears both the status and its tooltip.
    EXPECT_TRUE(status.text().isEmpty());
    EXPECT_TRUE(status.toolTip().isEmpty());
}

} // namespace
