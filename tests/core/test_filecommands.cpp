/*
 * Exercises Open, the save prompt, Save As, the chooser start folder and following a link, with
 * scripted answers. The message dialog takes its answers from msgDialogAnswers, and the file
 * choosers take theirs from fileAnswers in the order the choosers appear. SetUp writes two small
 * maps whose root items are titled CURRENT and OTHER, then opens the first. Each test tells which
 * map is loaded from the first item's title and gSaveLocation. It reads view.calls to see whether
 * the window was closed, retitled, or had its panel written back.
 */
#include "document/filecommands.h"
#include "document/mapfile.h"
#include "document/savedreference.h"
#include "documentfixture.h"
#include "mapfixture.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace
{

using namespace globalCode;

// File > Open, Save As and following a link item, with the user's answers scripted.
class FileCommandsTest : public DocumentTest
{
  protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        current = writeMap("current.vnt", "CURRENT");
        // Opening the current map must succeed before any case runs, hence ASSERT. The view log is
        // cleared afterwards so tests see only their own calls.
        ASSERT_TRUE(openRoutine(current));
        other = writeMap("other.vnt", "OTHER");
        view.calls.clear();
    }
    // Loads the readable fixture map and replaces its root title with the given one. It then
    // writes the expanded bytes into the test folder and returns the full path, ready for a
    // chooser answer.
    QString writeMap(const QString &name, const QString &rootTitle)
    {
        QString readable = mapfixture::load("small-map.txt");
        readable.replace("P:Front Desk", "P:" + rootTitle);
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(mapfixture::expand(readable));
        return file.fileName();
    }
    // Empty when no map is loaded, so a failed open that emptied the item list cannot pass as
    // CURRENT.
    static QString rootTitle() { return items.isEmpty() ? QString() : items.first()->itemTitle; }

    QString current, other;
};

TEST_F(FileCommandsTest, OpenGoesOnOnlyWhenTheMapIsSavedOrMayBeDropped)
{
    // Each case sets whether the map is changed and has a file, then scripts the save question and
    // the choosers. opened says whether OTHER ends up loaded. Without a file, Save asks the save
    // chooser first, and a cancelled or failed save stops the open.
    struct Case {
        const char *name;
        bool changed;
        bool hasFile;
        QList<MsgDialogButton> answers;
        QStringList files; // the save chooser's answer, then the open chooser's
        bool opened;
    } const cases[] = {
        {"unchanged", false, true, {}, {"OTHER"}, true},
        {"Don't Save", true, true, {MsgDialogButton::alternate}, {"OTHER"}, true},
        {"Save", true, true, {MsgDialogButton::action}, {"OTHER"}, true},
        {"Cancel", true, true, {MsgDialogButton::cancel}, {"OTHER"}, false},
        {"Save, its chooser cancelled", true, false, {MsgDialogButton::action}, {""}, false},
        {"Save that fails", true, false, {MsgDialogButton::action}, {"no such folder/x.vnt"}, false},
        {"the open chooser cancelled", false, true, {}, {""}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Reopening the current map each round undoes whatever the previous case loaded.
        ASSERT_TRUE(openRoutine(current));
        gSaveLocation = c.hasFile ? current : QString();
        gDocumentChanged = c.changed;
        ui.msgDialogAnswers = c.answers;
        ui.fileAnswers.clear();
        for (const QString &file : c.files)
            ui.fileAnswers << (file == "OTHER" ? other : file.isEmpty() ? QString() : path(file));
        view.calls.clear();

        EXPECT_EQ(fileOpen(), c.opened);
        EXPECT_EQ(rootTitle(), c.opened ? "OTHER" : "CURRENT");
        // The map is shown in a fresh window, and the old one goes only when the new map can be shown.
        EXPECT_EQ(view.calls.contains("closeWithoutActions"), c.opened);
        // A refused open leaves the save location as the case set it, so the old map keeps its
        // file.
        if (!c.opened) {
            EXPECT_EQ(gSaveLocation, c.hasFile ? current : QString());
        }
    }
}

TEST_F(FileCommandsTest, ThePromptShowsItsOwnTextsWhateverTheSharedDialogHeldBefore)
{
    // An earlier user of the shared dialog left an explanation and a hidden cancel button. The
    // recorded call shows the save question with its own message, an empty second text and all
    // three buttons.
    gMsgDialog.explanation = "This action cannot be undone.";
    gMsgDialog.cancelVisible = false;
    gDocumentChanged = true;
    ui.msgDialogAnswers = {MsgDialogButton::cancel};
    EXPECT_EQ(savePrompt(), SavePromptOutcome::cancelled);
    EXPECT_EQ(ui.calls, QStringList{"showMsgDialog:This map has been modified. Would you like to save the "
                                    "changes?||Save|Don't Save|cancel"});
}

TEST_F(FileCommandsTest, ThePromptJudgesTheMapWithWhatItsPanelHolds)
{
    // A title typed into the panel and not yet written back: the prompt writes it back first, so the map
    // counts as changed and the typing is saved.
    gDocumentChanged = false;
    // The view's write-back hook changes the root title and sets the changed flag, as a panel
    // holding unsaved typing would.
    view.onSaveProperties = [] {
        items.first()->itemTitle = "TYPED";
        gDocumentChanged = true;
    };
    ui.msgDialogAnswers = {MsgDialogButton::action};
    EXPECT_EQ(savePrompt(), SavePromptOutcome::saved);
    // The write-back runs before the question. The only dialog call is therefore the save
    // question, and the written file holds TYPED.
    EXPECT_EQ(view.calls.value(0), "saveProperties");
    ASSERT_EQ(ui.calls.size(), 1);
    QFile file(current);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is searched in its expanded on-disk form, since the fixture text is in readable
    // form.
    EXPECT_TRUE(file.readAll().contains(mapfixture::expand("P:TYPED\n")));

    // A panel that holds nothing new: no question.
    view.onSaveProperties = nullptr;
    ui.calls.clear();
    // The map was just saved and the hook is gone, so nothing counts as changed and no question is
    // asked.
    EXPECT_EQ(savePrompt(), SavePromptOutcome::unchanged);
    EXPECT_TRUE(ui.calls.isEmpty());
}

TEST_F(FileCommandsTest, ThePromptSavesANewMapUnderTheMapExtension)
{
    const struct {
        const char *chosen, *written;
    } cases[] = {{"office", "office.vnt"}, {"OFFICE.VNT", "OFFICE.VNT"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen);
        gSaveLocation.clear();
        gDocumentChanged = true;
        ui.calls.clear();
        ui.msgDialogAnswers = {MsgDialogButton::action};
        ui.fileAnswers = {path(c.chosen)};
        EXPECT_EQ(savePrompt(), SavePromptOutcome::saved);
        // The second ui call is the save chooser, after the save question. It gets the default
        // name, the map type name and the extension.
        EXPECT_EQ(ui.calls.value(1), "chooseSaveFile:untitled vantor.vnt:vantor_doc:.vnt");
        EXPECT_EQ(gSaveLocation, path(c.written));
        EXPECT_TRUE(QFile::exists(path(c.written)));
    }
    // No file was written under the bare name as well.
    EXPECT_FALSE(QFile::exists(path("office")));
}

TEST_F(FileCommandsTest, TheChoosersStartInTheMapsFolderOrTheDocumentsFolderOrTheHomeFolder)
{
    // A home of the test's own, whose documents folder is the standard one.
    struct Restored {
        const char *name;
        QByteArray value = qgetenv(name);
        bool wasSet = qEnvironmentVariableIsSet(name);
        ~Restored() { wasSet ? qputenv(name, value) : qunsetenv(name); }
    } const home{"HOME"}, config{"XDG_CONFIG_HOME"};
    // With HOME and the config home inside the test folder, the standard documents folder becomes
    // home/Documents, which does not exist yet.
    qputenv("HOME", path("home").toUtf8());
    qputenv("XDG_CONFIG_HOME", path("home/.config").toUtf8());
    ASSERT_TRUE(QDir().mkpath(path("home/.config")));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_EQ(documents, path("home/Documents"));

    gSaveLocation = path("maps/office.vnt");
    // A map with a save location starts the chooser in the map's own folder.
    EXPECT_EQ(chooserStartFolder(), path("maps"));
    gSaveLocation.clear();
    // Without a documents folder the chooser would open where the program was started.
    EXPECT_EQ(chooserStartFolder(), path("home"));
    ASSERT_TRUE(QDir().mkpath(documents));
    // Once the documents folder exists it is preferred over home.
    EXPECT_EQ(chooserStartFolder(), documents);
}

TEST_F(FileCommandsTest, AMapThatCannotBeReadLeavesTheOpenOneInItsWindow)
{
    // The chooser names a file that does not exist, so the read fails and the current window is
    // never closed.
    ui.fileAnswers = {path("missing.vnt")};
    EXPECT_FALSE(fileOpen());
    EXPECT_EQ(rootTitle(), "CURRENT");
    EXPECT_EQ(gSaveLocation, current);
    EXPECT_FALSE(view.calls.contains("closeWithoutActions"));
}

TEST_F(FileCommandsTest, SaveAsAddsTheExtensionAndNamesTheWindow)
{
    const struct {
        const char *chosen, *written;
    } cases[] = {{"office", "office.vnt"}, {"OFFICE.VNT", "OFFICE.VNT"}, {"plan.txt", "plan.txt.vnt"}};
    for (const auto &c : cases) {
        ui.calls.clear();
        view.calls.clear();
        ui.fileAnswers = {path(c.chosen)};
        gDocumentChanged = true;
        EXPECT_TRUE(fileSaveAs());
        EXPECT_EQ(ui.calls.first(), "chooseSaveFile:untitled vantor.vnt:vantor_doc:.vnt");
        EXPECT_EQ(gSaveLocation, path(c.written));
        EXPECT_TRUE(QFile::exists(path(c.written)));
        // The window title is the file name alone, not the full path.
        EXPECT_TRUE(view.calls.contains("setTitle:" + QString(c.written)));
        EXPECT_FALSE(gDocumentChanged);
    }
}

TEST_F(FileCommandsTest, ACancelledOrFailedSaveAsLeavesTheMapItsFile)
{
    // An empty answer is a cancelled chooser. A path inside a folder that does not exist makes the
    // write fail.
    for (const QString &answer : {QString(), path("no such folder/map")}) {
        gSaveLocation = current;
        gDocumentChanged = true;
        view.calls.clear();
        ui.fileAnswers = {answer};
        EXPECT_FALSE(fileSaveAs());
        EXPECT_EQ(gSaveLocation, current);
        EXPECT_TRUE(gDocumentChanged);
        EXPECT_TRUE(view.calls.filter("setTitle").isEmpty());
    }
}

TEST_F(FileCommandsTest, FollowingALinkAsksFirstAndReadsTheLinkedMapIntoTheSameWindow)
{
    ItemRef link = items.first();
    link->itemLink.clear();
    // With no link, or a link to a missing file, following does nothing and shows nothing (checked
    // below for both).
    EXPECT_FALSE(loadLinkedFile()); // no file linked: nothing
    link->itemLink = vantor::savedReference(path("gone.vnt"));
    EXPECT_FALSE(loadLinkedFile()); // a missing file: nothing
    EXPECT_TRUE(ui.calls.isEmpty());

    link->itemLink = vantor::savedReference(folder.path());
    // An existing folder is refused with a beep and the relink message, unlike the silent missing
    // path.
    EXPECT_FALSE(loadLinkedFile()); // a folder is never read
    EXPECT_EQ(ui.calls,
              (QStringList{"beep", "messageBox:The file of the selected link cannot be found. Please "
                                   "relink the file in the properties tab."}));

    // A link to a file that is no map: refused by the reader, the map shown stays.
    QFile notes(path("notes.vnt"));
    // A file with the map extension whose contents are not a map, so only the reader can reject
    // it.
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("Server room key: ask Andre\n");
    notes.close();
    link->itemLink = vantor::savedReference(notes.fileName());
    ui.calls.clear();
    EXPECT_FALSE(loadLinkedFile());
    // The error names the file with native separators, followed by the reader's reason.
    EXPECT_EQ(ui.calls,
              (QStringList{"beep", "messageBox:The file could not be opened.|" +
                                       QDir::toNativeSeparators(notes.fileName()) + ": Not a Vantor map"}));
    EXPECT_EQ(rootTitle(), "CURRENT");
    EXPECT_EQ(gSaveLocation, current);

    link->itemLink = vantor::savedReference(other);
    gDocumentChanged = true;
    ui.calls.clear();
    // A changed map is asked about first, and cancelling keeps CURRENT loaded.
    ui.msgDialogAnswers = {MsgDialogButton::cancel};
    EXPECT_FALSE(loadLinkedFile());
    EXPECT_EQ(rootTitle(), "CURRENT");

    // With no save location, Save opens the save chooser, and cancelling it stops the load.
    gSaveLocation.clear();
    ui.msgDialogAnswers = {MsgDialogButton::action};
    ui.fileAnswers = {QString()}; // the save chooser cancelled: the unsaved map is not dropped
    EXPECT_FALSE(loadLinkedFile());
    EXPECT_EQ(rootTitle(), "CURRENT");

    ui.msgDialogAnswers = {MsgDialogButton::alternate};
    view.calls.clear();
    // Don't Save drops the changes and reads OTHER into the same window, which is retitled and
    // tied to OTHER's path.
    EXPECT_TRUE(loadLinkedFile());
    EXPECT_EQ(rootTitle(), "OTHER");
    EXPECT_EQ(gSaveLocation, other);
    EXPECT_FALSE(view.calls.contains("closeWithoutActions")); // the same window
    EXPECT_TRUE(view.calls.contains("setTitle:other.vnt"));
}

} // namespace
