#include "app/desktopopen.h"
#include "app/desktopopenqueue.h"
#include "app/preferences.h"
#include "document/filecommands.h"
#include "document/mapfile.h"
#include "documentfixture.h"
#include "mapfixture.h"
#include "recordingshell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>

namespace
{

using namespace globalCode;

const QString kPrompt = QStringLiteral(
    "showMsgDialog:This map has been modified. Would you like to save the changes?||Save|Don't Save|cancel");

// Opening map files from the desktop and closing the main window, with the user's answers scripted.
class DesktopOpenTest : public DocumentTest
{
  protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        setAppShell(&shell);
        setApplicationDefaults();
        // The map shown: read from its own file, then changed.
        current = writeMap("current.vnt", "CURRENT");
        ASSERT_TRUE(openRoutine(current));
        other = writeMap("other.vnt", "OTHER");
        gDocumentChanged = true;
        view.calls.clear();
    }
    void TearDown() override
    {
        setAppShell(nullptr);
        QFile::remove(appFolderPrefs());
        DocumentTest::TearDown();
    }

    QString writeMap(const QString &name, const QString &rootTitle)
    {
        QString readable = mapfixture::load("small-map.txt");
        readable.replace("P:Front Desk", "P:" + rootTitle);
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(mapfixture::expand(readable));
        return file.fileName();
    }
    static QString rootTitle() { return items.isEmpty() ? QString() : items.first()->itemTitle; }
    static QByteArray contents(const QString &file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    static QString appFolderPrefs();

    RecordingShell shell;
    QString current, other;
};

QString DesktopOpenTest::appFolderPrefs()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/Vantor/Vantor Preferences";
}

TEST_F(DesktopOpenTest, AnUnchangedMapIsReplacedWithoutAPrompt)
{
    gDocumentChanged = false;
    gFileWndOpen = true;
    EXPECT_TRUE(openDesktopDocument(other));
    EXPECT_TRUE(ui.calls.isEmpty()) << ui.calls.join('\n').toStdString();
    EXPECT_EQ(gSaveLocation, other);
    EXPECT_EQ(rootTitle(), "OTHER");
    EXPECT_TRUE(gFileWndInitialized);
    EXPECT_EQ(shell.calls, QStringList{"closeStartWindow"});
}

TEST_F(DesktopOpenTest, TheSavePromptDecidesWhatHappensToAChangedMap)
{
    struct Case {
        const char *name;
        QList<MsgDialogButton> answers;
        QStringList files; // the save chooser's answer
        bool hasFile;      // the changed map has a document file
        bool opened;
        bool oldMapWritten;
    };
    const Case cases[] = {
        {"Don't Save", {MsgDialogButton::alternate}, {}, true, true, false},
        {"Cancel", {MsgDialogButton::cancel}, {}, true, false, false},
        {"Save to its file", {MsgDialogButton::action}, {}, true, true, true},
        {"Save, chooser cancelled", {MsgDialogButton::action}, {""}, false, false, false},
        {"Save to a chosen file", {MsgDialogButton::action}, {"chosen"}, false, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        current = writeMap("current.vnt", "CURRENT");
        ASSERT_TRUE(openRoutine(current));
        QFile::remove(path("chosen.vnt"));
        gSaveLocation = c.hasFile ? current : QString();
        gDocumentChanged = true;
        items.first()->itemTitle = "EDITED";
        ui.calls.clear();
        ui.msgDialogAnswers = c.answers;
        ui.fileAnswers.clear();
        for (const QString &file : c.files)
            ui.fileAnswers << (file.isEmpty() ? QString() : path(file));

        EXPECT_EQ(openDesktopDocument(other), c.opened);
        ASSERT_FALSE(ui.calls.isEmpty());
        EXPECT_EQ(ui.calls.first(), kPrompt);
        if (!c.hasFile) {
            EXPECT_EQ(ui.calls.value(1), "chooseSaveFile:untitled vantor.vnt:vantor_doc:.vnt");
        }
        EXPECT_EQ(rootTitle(), c.opened ? "OTHER" : "EDITED");
        const QString written = c.hasFile ? current : path("chosen.vnt");
        EXPECT_EQ(contents(written).contains(mapfixture::expand("P:EDITED\n")), c.oldMapWritten);
        if (!c.opened) {
            EXPECT_TRUE(gDocumentChanged); // nothing of the old map is lost
            EXPECT_EQ(gSaveLocation, c.hasFile ? current : QString());
        } else {
            EXPECT_EQ(gSaveLocation, other);
        }
    }
}

TEST_F(DesktopOpenTest, AFailedSaveStopsTheOpenAndKeepsTheMapUnbound)
{
    gSaveLocation.clear();
    ui.msgDialogAnswers = {MsgDialogButton::action};
    ui.fileAnswers = {path("no such folder/map.vnt")};
    EXPECT_FALSE(openDesktopDocument(other));
    EXPECT_TRUE(ui.calls.contains("messageBox:An error occured when the file was being written!|" +
                                  QDir::toNativeSeparators(path("no such folder/map.vnt")) + ": " +
                                  qt_error_string(ENOENT)));
    EXPECT_TRUE(gSaveLocation.isEmpty());
    EXPECT_TRUE(gDocumentChanged);
    EXPECT_EQ(rootTitle(), "CURRENT");
}

TEST_F(DesktopOpenTest, AFileThatCannotBeReadLeavesTheMapBoundToItsOwnFile)
{
    gDocumentChanged = false;
    gFileWndOpen = false;
    EXPECT_FALSE(openDesktopDocument(path("missing.vnt")));
    EXPECT_EQ(ui.calls, (QStringList{"beep", "messageBox:The file could not be opened.|" +
                                                 QDir::toNativeSeparators(path("missing.vnt")) + ": " +
                                                 qt_error_string(ENOENT)}));
    EXPECT_EQ(gSaveLocation, current);
    EXPECT_EQ(rootTitle(), "CURRENT");
    EXPECT_FALSE(view.calls.contains("closeWithoutActions")); // the map's own window stays
    EXPECT_FALSE(gFileWndInitialized);
}

TEST_F(DesktopOpenTest, WithNoMapOpenAFailedReadKeepsTheStartWindowAndNoHalfMadeWindow)
{
    view.isOpen = false;
    view.pictureCanBeMade = false; // the reader makes a window, then cannot make the page
    gDocumentChanged = false;
    gFileWndOpen = true;
    EXPECT_FALSE(openDesktopDocument(other));
    EXPECT_TRUE(view.calls.contains("made"));
    EXPECT_EQ(view.calls.last(), "closeWithoutActions");
    EXPECT_FALSE(view.isOpen);
    EXPECT_FALSE(gNoCloseActions);
    EXPECT_TRUE(shell.calls.isEmpty()); // the start window stays
    EXPECT_FALSE(gFileWndInitialized);
}

TEST_F(DesktopOpenTest, TwoFilesAreReadInTurnAndTheSecondStays)
{
    gDocumentChanged = false;
    const QString third = writeMap("third.vnt", "THIRD");
    EXPECT_TRUE(openDesktopDocument(other));
    EXPECT_TRUE(openDesktopDocument(third));
    EXPECT_TRUE(ui.calls.isEmpty());
    EXPECT_EQ(rootTitle(), "THIRD");
    EXPECT_EQ(gSaveLocation, third);
}

TEST_F(DesktopOpenTest, ClosingTheMainWindowAsksAboutChangesAndWritesThePreferencesOnQuitOnly)
{
    QFile::remove(appFolderPrefs());
    QDir().mkpath(QFileInfo(appFolderPrefs()).path());

    ui.msgDialogAnswers = {MsgDialogButton::cancel};
    EXPECT_TRUE(mainWndCancelClose(true)); // kept open: the quit stops
    EXPECT_TRUE(shell.calls.isEmpty());
    EXPECT_FALSE(QFile::exists(appFolderPrefs()));
    EXPECT_TRUE(gDocumentChanged);

    ui.msgDialogAnswers = {MsgDialogButton::alternate};
    EXPECT_FALSE(mainWndCancelClose(false)); // a plain close shows the start window
    EXPECT_EQ(shell.calls, QStringList{"showStartWindow"});
    EXPECT_FALSE(QFile::exists(appFolderPrefs()));

    shell.calls.clear();
    ui.msgDialogAnswers = {MsgDialogButton::alternate};
    EXPECT_FALSE(mainWndCancelClose(true));
    EXPECT_EQ(shell.calls, QStringList{"quit"});
    EXPECT_TRUE(QFile::exists(appFolderPrefs()));

    // While the program itself closes the window, nothing is asked and nothing written.
    shell.calls.clear();
    ui.calls.clear();
    QFile::remove(appFolderPrefs());
    gNoCloseActions = true;
    EXPECT_FALSE(mainWndCancelClose(true));
    EXPECT_TRUE(ui.calls.isEmpty());
    EXPECT_TRUE(shell.calls.isEmpty());
    EXPECT_FALSE(QFile::exists(appFolderPrefs()));
}

TEST_F(DesktopOpenTest, AClosedMapIsNeitherAskedAboutNorWrittenAndADesktopOpenReadsAtOnce)
{
    // A changed map closed with Don't Save: its window is gone.
    const QByteArray before = contents(current);
    items.first()->itemTitle = "DISCARDED";
    ui.msgDialogAnswers = {MsgDialogButton::alternate};
    EXPECT_FALSE(mainWndCancelClose(false));
    view.isOpen = false;
    EXPECT_FALSE(gDocumentChanged);
    ui.calls.clear();
    view.calls.clear();

    // Nothing asks about it, nothing writes it, and no window is made to write a panel back from.
    EXPECT_EQ(savePrompt(), SavePromptOutcome::unchanged);
    gDocumentChanged = true; // even were it still marked
    EXPECT_EQ(savePrompt(), SavePromptOutcome::unchanged);
    gFileWndOpen = true;
    EXPECT_FALSE(openDesktopDocument(path("missing.vnt")));
    EXPECT_FALSE(view.isOpen); // no window left for a file that could not be read
    EXPECT_TRUE(openDesktopDocument(other));
    EXPECT_EQ(ui.calls, (QStringList{"beep", "messageBox:The file could not be opened.|" +
                                                 QDir::toNativeSeparators(path("missing.vnt")) + ": " +
                                                 qt_error_string(ENOENT)}));
    EXPECT_EQ(view.calls.filter("saveProperties"), QStringList());
    EXPECT_EQ(rootTitle(), "OTHER");
    EXPECT_EQ(contents(current), before);
    EXPECT_FALSE(gDocumentChanged);
}

TEST_F(DesktopOpenTest, ASaveAbandonedOnCloseKeepsTheWindow)
{
    gSaveLocation.clear();
    ui.msgDialogAnswers = {MsgDialogButton::action};
    ui.fileAnswers = {QString()};
    EXPECT_TRUE(mainWndCancelClose(false));
    EXPECT_TRUE(shell.calls.isEmpty());
    EXPECT_TRUE(gDocumentChanged);
}

// The files handed over to the running program, queued in front of the desktop open; whether a modal
// window of the window layer is open is scripted.
class DesktopOpenQueueTest : public DesktopOpenTest
{
  protected:
    void SetUp() override
    {
        DesktopOpenTest::SetUp();
        gAppOpened = true;
        queue.setModalWindowCheck([this] { return modalWindowOpen; });
    }
    // Lets the event loop run what is due, as it does between two events.
    static void turnEventLoop()
    {
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
    }
    QStringList titlesShown() const { return view.calls.filter("setTitle:"); }

    DesktopOpenQueue queue;
    bool modalWindowOpen = false;
};

TEST_F(DesktopOpenQueueTest, FilesHandedOverWhileAQuestionIsOpenWaitForItsAnswerAndOpenInOrder)
{
    const QString third = writeMap("third.vnt", "THIRD");
    // The user closes the changed map. While its save prompt is open a later start hands a file over, and
    // while the save prompt of that file is open, another.
    int prompts = 0;
    ui.whileMsgDialogOpen = [&] {
        ++prompts;
        queue.add(prompts == 1 ? other : third);
        turnEventLoop();
        EXPECT_EQ(rootTitle(), "CURRENT") << "a map was read under prompt " << prompts;
    };
    ui.msgDialogAnswers = {MsgDialogButton::cancel, MsgDialogButton::alternate};
    EXPECT_TRUE(mainWndCancelClose(false)); // Cancel keeps the window and its map
    // Not in the middle of the command that asked: at a later turn of the event loop.
    EXPECT_EQ(rootTitle(), "CURRENT");
    EXPECT_EQ(queue.waiting(), QStringList{other});

    turnEventLoop();
    EXPECT_EQ(prompts, 2);
    // The changed map is asked about once more, through the desktop services, before the first file.
    EXPECT_EQ(ui.calls, (QStringList{kPrompt, kPrompt}));
    EXPECT_EQ(titlesShown(), (QStringList{"setTitle:other.vnt", "setTitle:third.vnt"}));
    EXPECT_EQ(rootTitle(), "THIRD");
    EXPECT_EQ(gSaveLocation, third);
    EXPECT_TRUE(queue.waiting().isEmpty());
}

TEST_F(DesktopOpenQueueTest, AModalWindowOrTheStartUpHoldsTheFilesBackUntilItEnds)
{
    gDocumentChanged = false;
    modalWindowOpen = true;
    queue.add(other);
    turnEventLoop();
    queue.openWaiting();
    EXPECT_EQ(rootTitle(), "CURRENT");
    EXPECT_TRUE(view.calls.isEmpty());

    // The window layer looks again when a window closes.
    modalWindowOpen = false;
    queue.openLater();
    EXPECT_EQ(rootTitle(), "CURRENT");
    turnEventLoop();
    EXPECT_EQ(rootTitle(), "OTHER");

    // Files given at launch wait for the start-up work.
    const QString third = writeMap("third.vnt", "THIRD");
    gAppOpened = false;
    queue.add(third);
    turnEventLoop();
    EXPECT_EQ(rootTitle(), "OTHER");
    gAppOpened = true;
    queue.openWaiting();
    EXPECT_EQ(rootTitle(), "THIRD");

    // Once the program ends, nothing waiting or handed over later is read.
    modalWindowOpen = true;
    queue.add(other);
    queue.stop();
    queue.add(current);
    modalWindowOpen = false;
    queue.openWaiting();
    turnEventLoop();
    EXPECT_EQ(rootTitle(), "THIRD");
    EXPECT_TRUE(ui.calls.isEmpty());
}

} // namespace
