// What the user's typing and pasting into the panel's one-line fields must keep to, and what it may never
// do to a text the program put there; the notes area showing what enters it as the item will keep it; the
// masked mail password.

#include "panelfixture.h"

#include "document/mapfile.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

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

// The map file gives the notes back with each TAB a blank: the notes area shows text in that form as it
// enters, however it enters, so that what it shows before a save is what a save and a reopen show.
TEST_F(PanelTest, NotesShowAsTheyWillReadBackAsTheTextEntersThem)
{
    using namespace globalCode;
    const auto notes = [this] { return w->workstationNotesEF(); };
    const auto paste = [&](const QString &text) {
        return [=] {
            QApplication::clipboard()->setText(text);
            notes()->paste();
        };
    };
    const auto drop = [&](const QString &text) {
        return [=] {
            QMimeData data;
            data.setText(text);
            QDragEnterEvent enter(QPoint(4, 4), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(notes()->viewport(), &enter);
            QDropEvent drop(QPointF(4, 4), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(notes()->viewport(), &drop);
        };
    };
    const struct {
        const char *name;
        std::function<void()> enter;
        QString shown;
    } cases[] = {
        {"pasted, TABs on two lines", paste("Port\t12\nCable\tblue"), "Port 12\nCable blue"},
        {"pasted, a TAB at each end", paste("\tPort\t"), " Port "},
        {"pasted, TABs only", paste("\t\t"), "  "},
        {"dropped", drop("Port\t12"), "Port 12"},
        // Tab alone moves the focus on; with Ctrl and Alt held it is typed.
        {"typed", [&] { QTest::keyClick(notes(), Qt::Key_Tab, Qt::ControlModifier | Qt::AltModifier); }, " "},
        {"committed by an input method",
         [&] {
             QInputMethodEvent event;
             event.setCommitString("Port\t12");
             QApplication::sendEvent(notes(), &event);
         },
         "Port 12"},
    };
    QTemporaryDir folder;
    gSaveLocation = folder.filePath("office.vnt");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        item(ws)->workstationNotes.clear();
        select(ws);
        gDocumentChanged = false;
        c.enter();
        const std::string shown = notes()->toPlainText().toStdString();
        EXPECT_EQ(shown, c.shown.toStdString());
        EXPECT_EQ(notes()->textCursor().position(), c.shown.size());
        EXPECT_TRUE(gDocumentChanged);
        // What entered at once is undone at once.
        notes()->undo();
        EXPECT_EQ(notes()->toPlainText().toStdString(), "");
        notes()->redo();

        w->saveProperties();
        ASSERT_TRUE(saveFile());
        ASSERT_TRUE(openRoutine(gSaveLocation));
        w = mainWnd::instance();
        select(ws);
        EXPECT_EQ(notes()->toPlainText().toStdString(), shown);
    }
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
