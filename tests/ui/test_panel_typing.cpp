// What the user's typing and pasting into the panel's one-line fields must keep to, and what it may never
// do to a text the program put there; the masked mail password.

#include "panelfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace
{

void paste(QLineEdit *field, const QString &text)
{
    QApplication::clipboard()->setText(text);
    field->end(false);
    field->paste();
}

TEST_F(PanelTest, PastedTextIsFilteredAsTypedText)
{
    select(ws);
    w->networkBBtn()->click();
    paste(w->machineNameEF(), "ada-pc\r\n");
    EXPECT_EQ(w->machineNameEF()->text(), "ada-pc");
    paste(w->ownerNameEF(), "Ada\tLovelace\nSmith");
    EXPECT_EQ(w->ownerNameEF()->text(), "AdaLovelaceSmith");
    EXPECT_TRUE(ui.calls.isEmpty());

    // A comma, typed or pasted, is refused in a title, with a beep for each.
    w->propertiesBBtn()->click();
    w->itemNameEF()->clear();
    QTest::keyClicks(w->itemNameEF(), "Front,Desk");
    EXPECT_EQ(w->itemNameEF()->text(), "FrontDesk");
    EXPECT_EQ(ui.calls, QStringList({"beep"}));
    paste(w->itemNameEF(), ", Annex\n");
    EXPECT_EQ(w->itemNameEF()->text(), "FrontDesk Annex");
    EXPECT_EQ(ui.calls, QStringList({"beep", "beep"}));
    // Other fields take the comma.
    paste(w->systemEF(), "Linux, 6.1");
    EXPECT_EQ(w->systemEF()->text(), "Linux, 6.1");
}

TEST_F(PanelTest, TypingLimitsHoldForTypingAndPastingOnly)
{
    item(ws)->ipAddress = "fileserver.example.org"; // 22 characters
    item(ws)->dropNumber = "D1";
    select(ws);
    w->networkBBtn()->click();
    // A longer text from the record stands whole; the user cannot lengthen it, only shorten it.
    EXPECT_EQ(w->ipAddressEF()->text(), "fileserver.example.org");
    w->ipAddressEF()->end(false);
    QTest::keyClicks(w->ipAddressEF(), "x");
    EXPECT_EQ(w->ipAddressEF()->text(), "fileserver.example.org");
    QTest::keyClick(w->ipAddressEF(), Qt::Key_Backspace);
    EXPECT_EQ(w->ipAddressEF()->text(), "fileserver.example.or");
    QTest::keyClicks(w->ipAddressEF(), "g");
    EXPECT_EQ(w->ipAddressEF()->text(), "fileserver.example.or");

    // A paste that would pass the limit is refused whole; one that keeps to it is taken.
    paste(w->dropNumberEF(), "2345");
    EXPECT_EQ(w->dropNumberEF()->text(), "D1");
    paste(w->dropNumberEF(), "23");
    EXPECT_EQ(w->dropNumberEF()->text(), "D123");
    EXPECT_EQ(w->dropNumberEF()->maxLength(), 32767); // no cut of text set by the program
}

TEST_F(PanelTest, TheMailPasswordIsMaskedExceptWhileItIsEdited)
{
    item(ws)->password = "hunter2";
    select(ws);
    w->networkBBtn()->click();
    EXPECT_EQ(w->passwordEF()->text(), "hunter2");
    EXPECT_NE(w->passwordEF()->displayText(), "hunter2");
    EXPECT_EQ(w->passwordEF()->echoMode(), QLineEdit::PasswordEchoOnEdit);
}

} // namespace
