// What the user's typing and pasting into the panel's one-line fields (and the software dialog's) must keep
// to, what one Ctrl+Z takes back, and what it may never do to a text a field holds; the notes area showing
// what enters it as the item will keep it; the masked mail password.

#include "panelfixture.h"

#include "app/ui/preferenceswnd.h"
#include "document/mapfile.h"
#include "inventory/ui/newsoftwarewnd.h"
#include "mailbox/ui/singleinputwnd.h"
#include "properties/ui/devicewnd.h"
#include "settings/ui/mapsettingswnd.h"
#include "widgets/listbox.h"
#include "widgets/tabpanel.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

namespace
{

// The user's Ctrl+V at the end of the field.
void paste(QLineEdit *field, const QString &text)
{
    QApplication::clipboard()->setText(text);
    field->end(false);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

// A paste into a one-line field keeps its words apart, as the Hardware list's cells do: each TAB and line
// end a blank, a CR LF pair one, as far as the field's limit takes it. One Ctrl+Z gives the field back as it
// was before the paste, in the side panel and in the software dialog.
TEST_F(PanelTest, APasteKeepsWordsApartAndOneCtrlZGivesTheFieldBackAsItWas)
{
    using globalCode::gDocumentChanged;
    const QString pasted = QStringLiteral("Pro\tEd\r\nX");
    enum Place { properties, network, dialog };
    newSoftwareWnd *software = newSoftwareWnd::instance();
    const struct {
        Place place;
        QLineEdit *field;
        QString itemTemplate::*record; // the selected item's, which fills the panel's field
        QString before;
        QString after;
    } cases[] = {
        {properties, w->itemNameEF(), &itemTemplate::itemTitle, "A-", "A-Pro Ed X"},
        {properties, w->systemSnEF(), &itemTemplate::systemSerialNumber, "A-", "A-Pro Ed X"},
        {properties, w->displaySnEF(), &itemTemplate::displaySerialNumber, "A-", "A-Pro Ed X"},
        {properties, w->systemEF(), &itemTemplate::system, "A-", "A-Pro Ed X"},
        {properties, w->ramEF(), &itemTemplate::ram, "A-", "A-Pro Ed X"},
        {properties, w->vramEF(), &itemTemplate::vram, "A-", "A-Pro Ed X"},
        {properties, w->storageEF(), &itemTemplate::storage, "A-", "A-Pro Ed X"},
        {properties, w->freeStorageEF(), &itemTemplate::freeStorage, "A-", "A-Pro Ed X"},
        {network, w->dropNumberEF(), &itemTemplate::dropNumber, "A-", "A-Pr"}, // four characters at most
        {network, w->ipAddressEF(), &itemTemplate::ipAddress, "A-", "A-Pro Ed X"},
        {network, w->machineNameEF(), &itemTemplate::machineName, "A-", "A-Pro Ed X"},
        {network, w->ownerNameEF(), &itemTemplate::ownerName, "A-", "A-Pro Ed X"},
        {network, w->MACAddressEF(), &itemTemplate::MAC, "A-", "A-Pro Ed X"},
        {network, w->emailNameEF(), &itemTemplate::account, "A-", "A-Pro Ed X"},
        // Undo in a password field only clears it, as the toolkit keeps a password's edits from coming back.
        {network, w->passwordEF(), &itemTemplate::password, "", "Pro Ed X"},
        {network, w->aliasesEF(), &itemTemplate::aliases, "A-", "A-Pro Ed X"},
        {dialog, software->titleEF(), nullptr, "A-", "A-Pro Ed X"},
        {dialog, software->versionEF(), nullptr, "A-", "A-Pro Ed X"},
        {dialog, software->serialnumberEF(), nullptr, "A-", "A-Pro Ed X"},
        {dialog, software->siteLicenseNumEF(), nullptr, "A-", "A-Pro Ed X"},
        {dialog, software->manufacturerEF(), nullptr, "A-", "A-Pro Ed X"},
        {dialog, software->supportNumEF(), nullptr, "A-", "A-Pro Ed X"},
        {dialog, software->supportURLEF(), nullptr, "A-", "A-Pro Ed X"},
        {dialog, software->notesEF(), nullptr, "A-", "A-Pro Ed X"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field->objectName().toStdString());
        if (c.place == dialog) {
            c.field->setText(c.before);
        } else {
            (c.place == network ? w->networkBBtn() : w->propertiesBBtn())->click();
            item(ws).get()->*c.record = c.before;
            select(ws);
            ASSERT_EQ(c.field->text(), c.before);
        }
        gDocumentChanged = false;
        paste(c.field, pasted);
        EXPECT_EQ(c.field->text(), c.after);
        // The map's unsaved mark follows the panel's edit.
        EXPECT_EQ(gDocumentChanged, c.place != dialog);
        QTest::keyClick(c.field, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(c.field->text(), c.before);
    }
    EXPECT_TRUE(ui.calls.isEmpty());
    newSoftwareWnd::closeIfOpen();
    flushDeletes();
}

// One Ctrl+Z after a paste gives a field back as it was, its selection too, so that the next key replaces
// what was selected; in the notes it takes back the paste alone, and the typing before it stays.
TEST_F(PanelTest, UndoAfterAPasteGivesBackWhatWasThere)
{
    item(ws)->itemTitle = "Alpha Beta";
    select(ws);
    QLineEdit *title = w->itemNameEF();
    title->selectAll();
    QApplication::clipboard()->setText("Alpha\tGamma");
    QTest::keyClick(title, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(title->text(), "Alpha Gamma");
    QTest::keyClick(title, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(title->text(), "Alpha Beta");
    QTest::keyClick(title, Qt::Key_Z);
    EXPECT_EQ(title->text(), "z");
    EXPECT_EQ(item(ws)->itemTitle, "z");

    QPlainTextEdit *notes = w->workstationNotesEF();
    QTest::keyClicks(notes, "Ports ");
    QApplication::clipboard()->setText("12\t14");
    QTest::keyClick(notes, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(notes->toPlainText(), "Ports 12 14");
    QTest::keyClick(notes, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(notes->toPlainText(), "Ports ");
}

// A paste into a field the user has just emptied is an undo step of its own: one Ctrl+Z gives back the
// empty field, and the item its empty title; a second gives back what the user deleted. The field starts
// from typed text, so that its undo history holds the typing and the deletion.
TEST_F(PanelTest, UndoAfterAPasteIntoAnEmptiedFieldGivesBackTheEmptyField)
{
    const struct {
        const char *name;
        std::function<void(QLineEdit *)> empty;
    } ways[] = {
        {"select all and Delete",
         [](QLineEdit *field) {
             QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(field, Qt::Key_Delete);
         }},
        {"select all and Backspace",
         [](QLineEdit *field) {
             QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(field, Qt::Key_Backspace);
         }},
        {"select all and Ctrl+X",
         [](QLineEdit *field) {
             QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
         }},
        {"Backspaces",
         [](QLineEdit *field) {
             for (int i = 0; i < 5; ++i)
                 QTest::keyClick(field, Qt::Key_Backspace);
         }},
    };
    const struct {
        const char *name;
        QString pasted, entered;
    } pastes[] = {
        {"a paste the rule takes as it is", "Front Desk", "Front Desk"},
        {"a paste the rule changes", "Front\tDesk\n", "Front Desk"},
    };
    for (const auto &way : ways) {
        for (const auto &p : pastes) {
            SCOPED_TRACE(std::string(way.name) + ", " + p.name);
            item(ws)->itemTitle.clear();
            select(ws);
            QLineEdit *title = w->itemNameEF();
            QTest::keyClicks(title, "PC");
            QTest::keyClicks(title, "-12");
            way.empty(title);
            ASSERT_EQ(title->text(), "");
            QApplication::clipboard()->setText(p.pasted);
            QTest::keyClick(title, Qt::Key_V, Qt::ControlModifier);
            ASSERT_EQ(title->text(), p.entered);
            QTest::keyClick(title, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(title->text(), "");
            EXPECT_EQ(item(ws)->itemTitle, "");
            QTest::keyClick(title, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(title->text(), "PC-12");
            EXPECT_EQ(item(ws)->itemTitle, "PC-12");
        }
    }
}

// No field cuts what the program puts into it, however long: a title read from a map is written back
// whole when another item is selected. What the user brings stops at the longest entry, between two
// characters.
TEST_F(PanelTest, AFieldHoldsALongTextWholeAndCutsOnlyWhatTheUserBrings)
{
    const QString title = QString(40000, u't');
    item(ws)->itemTitle = title;
    select(ws);
    EXPECT_EQ(w->itemNameEF()->text().size(), title.size());
    select(net);
    EXPECT_TRUE(item(ws)->itemTitle == title);

    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    item(ws)->itemTitle.clear();
    select(ws);
    QApplication::clipboard()->setText(QString(32766, u'a') + family);
    QTest::keyClick(w->itemNameEF(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(w->itemNameEF()->text() == QString(32766, u'a'));
    EXPECT_TRUE(item(ws)->itemTitle == QString(32766, u'a'));

    // The fields of the dialogs, each as the program fills it.
    std::unique_ptr<singleInputWnd> single(singleInputWnd::make(nullptr));
    const struct {
        const char *name;
        QLineEdit *field;
    } fields[] = {
        {"the one-field dialog's", single->singleEF()},
        {"the device dialog's", deviceWnd::instance()->deviceEF()},
        {"the software dialog's title", newSoftwareWnd::instance()->titleEF()},
        {"Map Settings' mail server", mapSettingsWnd::instance()->serverEF()},
        {"Map Settings' picture name", mapSettingsWnd::instance()->imageEF()},
        {"Preferences' icon location", preferencesWnd::instance()->iconPathEF()},
        {"the Messages filter", w->filterEF()},
    };
    for (const auto &f : fields) {
        SCOPED_TRACE(f.name);
        f.field->setText(title);
        EXPECT_EQ(f.field->text().size(), title.size());
    }
    deviceWnd::closeIfOpen();
    newSoftwareWnd::closeIfOpen();
    mapSettingsWnd::instance()->close();
    preferencesWnd::instance()->close();
    flushDeletes();
}

// A copied line's own line end is no part of what a one-line field takes: it is left out, wherever the field
// is; a line end within the text is a blank.
TEST_F(PanelTest, EveryOneLineFieldLeavesOutACopiedLinesEnd)
{
    newSoftwareWnd *software = newSoftwareWnd::instance();
    mapSettingsWnd *settings = mapSettingsWnd::instance();
    settings->getMailChk()->click();
    const auto hardwareCell = [this] {
        w->infoTabs()->setValue(1);
        w->hardwareLst()->editCell(0, 1);
        return qobject_cast<QLineEdit *>(w->hardwareLst()->cellEditor(0, 1));
    };
    const struct {
        const char *name;
        std::function<QLineEdit *()> field;
    } fields[] = {
        {"the panel's title", [this] { return w->itemNameEF(); }},
        {"the panel's mail password", [this] { return w->passwordEF(); }},
        {"the software dialog's title", [=] { return software->titleEF(); }},
        {"the software dialog's notes", [=] { return software->notesEF(); }},
        {"the Messages filter", [this] { return w->filterEF(); }},
        {"a Hardware list cell", hardwareCell},
        {"Map Settings' mail server", [=] { return settings->serverEF(); }},
        {"Map Settings' mail password", [=] { return settings->passwordEF(); }},
    };
    const struct {
        QString pasted, kept;
    } pastes[] = {
        {"s3cret\n", "s3cret"},
        {"Pro\tEd\r\n", "Pro Ed"},
        {"one\ntwo\r\n\n", "one two"},
    };
    for (const auto &f : fields) {
        SCOPED_TRACE(f.name);
        for (const auto &p : pastes) {
            QLineEdit *field = f.field();
            ASSERT_TRUE(field);
            field->selectAll();
            QApplication::clipboard()->setText(p.pasted);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(field->text(), p.kept);
        }
        w->infoTabs()->setValue(0);
    }
    newSoftwareWnd::closeIfOpen();
    settings->close();
    flushDeletes();
}

// A field's rule refuses what is typed or pasted and never changes what the field holds: a comma the title
// has stays; a paste past a limit is cut to it, never within a character; what a field shows is what a
// save and a reopen give back.
TEST_F(PanelTest, AFieldsRuleRefusesWhatEntersAndKeepsWhatTheFieldHolds)
{
    using namespace globalCode;
    const QString smile = QStringLiteral("\U0001F600"); // a surrogate pair
    enum Place { properties, network, notes };
    enum Entry { typed, pasted };
    using Field = QLineEdit *(::mainWnd::*)() const;
    const struct {
        const char *name;
        Place place;
        Field field;                   // for notes, the software dialog's
        QString itemTemplate::*record; // for notes, a new register entry's
        QString before;
        Entry entry;
        QString entered;
        QString after;
        int beeps;
    } cases[] = {
        {"a title holding a comma typed into", properties, &::mainWnd::itemNameEF, &itemTemplate::itemTitle,
         "Server, rack 2", typed, "X", "Server, rack 2X", 0},
        {"a typed comma", properties, &::mainWnd::itemNameEF, &itemTemplate::itemTitle, "Front", typed, ",",
         "Front", 1},
        {"a pasted comma", properties, &::mainWnd::itemNameEF, &itemTemplate::itemTitle, "Front", pasted,
         ", Desk", "Front Desk", 1},
        {"a comma pasted after a comma held", properties, &::mainWnd::itemNameEF, &itemTemplate::itemTitle,
         ",a", pasted, ",a", ",aa", 1},
        {"Owner past its 32", network, &::mainWnd::ownerNameEF, &itemTemplate::ownerName, "", pasted,
         QString(33, u'o'), QString(32, u'o'), 0},
        {"IP Address past its 15", network, &::mainWnd::ipAddressEF, &itemTemplate::ipAddress, "1", pasted,
         QString(10000, u'2'), "1" + QString(14, u'2'), 0},
        {"RAM past its 20", properties, &::mainWnd::ramEF, &itemTemplate::ram, "", pasted,
         QString(10000, u'9'), QString(20, u'9'), 0},
        {"Owner, an emoji across the limit", network, &::mainWnd::ownerNameEF, &itemTemplate::ownerName,
         QString(30, u'o'), pasted, "x" + smile, QString(30, u'o') + "x", 0},
        {"Owner, an emoji within it", network, &::mainWnd::ownerNameEF, &itemTemplate::ownerName,
         QString(30, u'o'), pasted, smile, QString(30, u'o') + smile, 0},
        {"Notes past their 125", notes, nullptr, nullptr, "", pasted, QString(200, u'n'), QString(125, u'n'),
         0},
        {"Notes, an emoji across the limit", notes, nullptr, nullptr, QString(123, u'n'), pasted, "x" + smile,
         QString(123, u'n') + "x", 0},
        {"Notes, an emoji within it", notes, nullptr, nullptr, QString(123, u'n'), pasted, smile,
         QString(123, u'n') + smile, 0},
    };
    QTemporaryDir folder;
    gSaveLocation = folder.filePath("office.vnt");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit *field = nullptr;
        if (c.place == notes) {
            softwareList.clear();
            w->addItemBtn()->click();
            newSoftwareWnd *dialog = newSoftwareWnd::instance();
            dialog->titleEF()->setText("Ledger");
            field = dialog->notesEF();
            field->setText(c.before);
        } else {
            (c.place == network ? w->networkBBtn() : w->propertiesBBtn())->click();
            item(ws).get()->*c.record = c.before;
            select(ws);
            field = (w->*c.field)();
        }
        ASSERT_EQ(field->text(), c.before);
        ui.calls.clear();
        if (c.entry == typed) {
            field->end(false);
            QTest::keyClicks(field, c.entered);
        } else {
            paste(field, c.entered);
        }
        EXPECT_EQ(field->text(), c.after);
        EXPECT_EQ(ui.calls.count("beep"), c.beeps);

        // What the field shows is what the map keeps.
        if (c.place == notes) {
            newSoftwareWnd::instance()->okBtn()->click();
            flushDeletes();
        } else {
            w->saveProperties();
        }
        ASSERT_TRUE(saveFile());
        ASSERT_TRUE(openRoutine(gSaveLocation));
        w = mainWnd::instance();
        if (c.place == notes) {
            ASSERT_EQ(softwareList.size(), 1);
            EXPECT_EQ(softwareList[0]->notes, c.after);
        } else {
            EXPECT_EQ(item(ws).get()->*c.record, c.after);
        }
        select(ws);
    }
}

TEST_F(PanelTest, ALongerValueFromTheMapStandsWholeAndOnlyShortens)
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
    // A paste over part of it takes no more room than that part.
    w->ipAddressEF()->setText("fileserver.example.org");
    w->ipAddressEF()->setSelection(19, 3);
    QApplication::clipboard()->setText("net");
    QTest::keyClick(w->ipAddressEF(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w->ipAddressEF()->text(), "fileserver.example.net");
    w->ipAddressEF()->setSelection(19, 3);
    QApplication::clipboard()->setText("info");
    QTest::keyClick(w->ipAddressEF(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w->ipAddressEF()->text(), "fileserver.example.inf");

    // A paste that would pass the limit is cut to it; one that keeps to it is taken.
    paste(w->dropNumberEF(), "2345");
    EXPECT_EQ(w->dropNumberEF()->text(), "D123");
    w->dropNumberEF()->setText("D1");
    paste(w->dropNumberEF(), "23");
    EXPECT_EQ(w->dropNumberEF()->text(), "D123");
    // No cut of a text the program sets, however long.
    w->dropNumberEF()->setText(QString(40000, u'9'));
    EXPECT_EQ(w->dropNumberEF()->text().size(), 40000);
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
    // With markdown, the source offers that form first, which the editor then reads instead of the text.
    const auto drop = [&](const QString &text, const QString &markdown = QString()) {
        return [=] {
            QMimeData data;
            if (!markdown.isEmpty())
                data.setData(QStringLiteral("text/markdown"), markdown.toUtf8());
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
        {"pasted, CR LF and CR line ends", paste("Port\r\n12\rCable\tblue"), "Port\n12\nCable blue"},
        {"dropped", drop("Port\t12"), "Port 12"},
        {"dropped, Markdown first", drop("Other", "**Port**"), "Port"},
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
