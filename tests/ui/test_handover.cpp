/*
 * Checks two things that depend on the windows open when they happen. ModalQuestions counts each
 * question asked through the UiServices as open while the call runs: HookedUi calls a hook from
 * inside every service method, so a test can read the count mid-call, and allAnswered fires once
 * the last question returns. Maps handed to the running application through Event_OpenDocument are
 * held while any modal window or popup menu is open. They are read in arrival order once the last
 * one closes, which shows as setTitle calls on the recorded view. A changed map is asked about
 * through the services only at that point.
 */
#include "app/ui/appcommands.h"
#include "document/modalquestions.h"
#include "document/uiservices.h"
#include "shellfixture.h"

#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QSignalSpy>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// Desktop services whose every call runs the hook, as a dialog's own event loop would run what comes in
// while it is open.
class HookedUi final : public UiServices
{
  public:
    // Must be set before any service is called, because calling an empty std::function throws
    // std::bad_function_call.
    std::function<void()> hook;

    void beep() override { hook(); }
    void messageBox(const QString &, const QString &) override { hook(); }
    // The comma operator runs the hook first and then returns the fixed answer. Each answering
    // service below does the same.
    MsgDialogButton showMsgDialog(const MsgDialog &) override { return hook(), MsgDialogButton::cancel; }
    QString chooseOpenFile(const QString &) override { return hook(), QString(); }
    QString chooseSaveFile(const QString &, const QString &, const QString &) override
    {
        return hook(), QString();
    }
    QString chooseFolder(const QString &) override { return hook(), QString(); }
    void openWebPage(const QUrl &) override { hook(); }
    void showNewDocumentWnd() override { hook(); }
    void closeNewDocumentWnd() override { hook(); }
    void showDeviceWnd() override { hook(); }
    void showReorderWnd() override { hook(); }
    bool showPageSetupDialog(QPrinter &) override { return hook(), false; }
    bool showPrintDialog(QPrinter &) override { return hook(), false; }
    void showNewSoftwareWnd() override { hook(); }
    void showMapSettingsWnd() override { hook(); }
    void showResizeWarningWnd() override { hook(); }
    bool chooseColour(const QString &, vantor::LineColour &) override { return hook(), false; }
    bool askSingleInput(const QString &, QString &) override { return hook(), false; }
};

class ModalQuestionsTest : public ::testing::Test
{
  protected:
    // Installs these services for globalCode::ui() in every test, and TearDown removes them so no
    // later test reaches a destroyed object.
    void SetUp() override { globalCode::setUiServices(&services); }
    void TearDown() override { globalCode::setUiServices(nullptr); }
    HookedUi services;
};

TEST_F(ModalQuestionsTest, EveryQuestionAskedThroughTheServicesCountsAsOpenUntilItReturns)
{
    QPrinter printer;
    vantor::LineColour colour;
    QString text;
    struct Case {
        const char *name;
        std::function<void()> ask;
        bool waitsForTheUser;
    };
    // For a question marked true, the count is 1 inside the hook and allAnswered fires once after
    // it returns. For the four marked false, the count stays 0 and nothing fires.
    const Case cases[] = {
        {"message box", [] { globalCode::ui().messageBox("m"); }, true},
        {"three-button dialog", [] { globalCode::showMsgDialog(); }, true},
        {"open chooser", [] { globalCode::ui().chooseOpenFile(QString()); }, true},
        {"save chooser", [] { globalCode::ui().chooseSaveFile("n", QString(), ".vnt"); }, true},
        {"folder chooser", [] { globalCode::ui().chooseFolder(QString()); }, true},
        {"new map dialog", [] { globalCode::ui().showNewDocumentWnd(); }, true},
        {"device dialog", [] { globalCode::ui().showDeviceWnd(); }, true},
        {"page setup", [&] { globalCode::ui().showPageSetupDialog(printer); }, true},
        {"print dialog", [&] { globalCode::ui().showPrintDialog(printer); }, true},
        {"software dialog", [] { globalCode::ui().showNewSoftwareWnd(); }, true},
        {"map settings", [] { globalCode::ui().showMapSettingsWnd(); }, true},
        {"page-shrink warning", [] { globalCode::ui().showResizeWarningWnd(); }, true},
        {"colour chooser", [&] { globalCode::ui().chooseColour("p", colour); }, true},
        {"one-field dialog", [&] { globalCode::ui().askSingleInput("t", text); }, true},
        // These return at once; the reorder window is a modal window the window layer reports.
        {"beep", [] { globalCode::ui().beep(); }, false},
        {"web page", [] { globalCode::ui().openWebPage(QUrl("http://127.0.0.1/")); }, false},
        {"closing the new map dialog", [] { globalCode::ui().closeNewDocumentWnd(); }, false},
        {"reorder window", [] { globalCode::ui().showReorderWnd(); }, false},
    };
    ModalQuestions &questions = ModalQuestions::instance();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QSignalSpy answered(&questions, &ModalQuestions::allAnswered);
        // -1 shows whether the hook ran at all: a case whose service never called it fails against
        // either expected value.
        int openMeanwhile = -1;
        services.hook = [&] { openMeanwhile = questions.open(); };
        c.ask();
        EXPECT_EQ(openMeanwhile, c.waitsForTheUser ? 1 : 0);
        EXPECT_EQ(questions.open(), 0);
        EXPECT_EQ(answered.count(), c.waitsForTheUser ? 1 : 0);
    }
}

TEST_F(ModalQuestionsTest, AQuestionAskedWhileAnotherIsOpenCountsAndOnlyTheLastAnswerIsAnnounced)
{
    ModalQuestions &questions = ModalQuestions::instance();
    QSignalSpy answered(&questions, &ModalQuestions::allAnswered);
    QList<int> open;
    // The outer message box's hook asks an inner one. Only the first call asks again, which stops
    // the recursion. The counts go 1 in the outer, 2 in the inner and back to 1, and allAnswered
    // stays silent until the outer returns.
    services.hook = [&] {
        open << questions.open();
        if (open.size() == 1) {
            globalCode::ui().messageBox("inner");
            open << questions.open();
            EXPECT_EQ(answered.count(), 0);
        }
    };
    globalCode::ui().messageBox("outer");
    EXPECT_EQ(open, (QList<int>{1, 2, 1}));
    EXPECT_EQ(questions.open(), 0);
    EXPECT_EQ(answered.count(), 1);
}

// A map handed over to the running application while its windows are as each case leaves them.
class HandOverTest : public ShellTest
{
  protected:
    // Marks the application as already opened before each test, and copies a current map from the
    // test data into the fixture's folder for handing over.
    void SetUp() override
    {
        ShellTest::SetUp();
        globalCode::gAppOpened = true;
        map = folder.filePath("office.vnt");
        ASSERT_TRUE(QFile::copy(QStringLiteral(VANTOR_TEST_DATA "/seed-current.vnt"), map));
    }
    // A map counts as read once the view has recorded a setTitle call.
    bool mapRead() const { return !view.calls.filter("setTitle:").isEmpty(); }
    // Lets the event loop run for a while, as it would while the user looks at a dialog.
    static void letTimePass() { QTest::qWait(50); }

    QString map;
};

TEST_F(HandOverTest, AMapHandedOverUnderAnyModalWindowIsReadOnlyOnceTheLastOneCloses)
{
    // Static, so it outlives any print dialog that points at it; the dialog deletes itself on
    // close, possibly after this test returns.
    static QPrinter printer;
    struct Case {
        const char *name;
        std::function<QWidget *()> open;
    };
    // QDialog::open() shows the dialog modal and returns at once, so the test goes on with it up.
    // With WA_DeleteOnClose, closing it also deletes it.
    const auto modal = [](QDialog *dialog) {
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
        return dialog;
    };
    const Case cases[] = {
        {"modal dialog", [&] { return modal(new QDialog); }},
        {"message box", [&] { return modal(new QMessageBox(QMessageBox::Warning, "Vantor", "Text")); }},
        {"file chooser",
         [&] {
             auto *chooser = new QFileDialog;
             chooser->setOption(QFileDialog::DontUseNativeDialog);
             return modal(chooser);
         }},
        {"print dialog", [&] { return modal(new QPrintDialog(&printer)); }},
        {"about box",
         [] {
             appCommands::AppleAboutVantor_Action();
             return aboutBoxWnd::instance();
         }},
        {"preferences window",
         [] {
             appCommands::HelpPreferences_Action();
             return preferencesWnd::instance();
         }},
        {"popup menu",
         [] {
             auto *menu = new QMenu;
             menu->setAttribute(Qt::WA_DeleteOnClose);
             menu->addAction("Duplicate");
             menu->popup(QPoint(100, 100));
             return menu;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        view.calls.clear();
        // The QPointer lets the check see whether the window still exists.
        const QPointer<QWidget> window = c.open();
        ASSERT_TRUE(window && window->isVisible());

        // The map handed over while the window is up stays unread even after the event loop runs
        // for 50 ms.
        App()->Event_OpenDocument(map);
        letTimePass();
        EXPECT_FALSE(mapRead());

        // Closing the last open window lets the held map be read within 3000 ms, and it becomes
        // the save location.
        window->close();
        EXPECT_TRUE(QTest::qWaitFor([&] { return mapRead(); }, 3000));
        EXPECT_EQ(globalCode::gSaveLocation, map);
    }
}

TEST_F(HandOverTest, MapsHandedOverUnderModalWindowsOneOverAnotherAreReadInOrderOnceAllHaveClosed)
{
    const QString second = folder.filePath("second.vnt");
    ASSERT_TRUE(QFile::copy(map, second));
    QDialog below;
    below.setWindowModality(Qt::ApplicationModal);
    below.show();
    App()->Event_OpenDocument(map);
    // The message box is parented to the dialog, so the two stand one over the other, each with a
    // map handed over while it is up.
    QMessageBox above(QMessageBox::Warning, "Vantor", "Text", QMessageBox::Ok, &below);
    above.open();
    App()->Event_OpenDocument(second);
    letTimePass();

    // With the lower dialog still open, closing the upper one reads nothing.
    above.close();
    letTimePass();
    EXPECT_FALSE(mapRead());

    below.close();
    // Both maps are read once the lower dialog closes, in the order they were handed over.
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.calls.filter("setTitle:").size() == 2; }, 3000));
    EXPECT_EQ(view.calls.filter("setTitle:"), (QStringList{"setTitle:office.vnt", "setTitle:second.vnt"}));
}

TEST_F(HandOverTest, AChangedMapIsAskedAboutThroughTheServicesWhenTheWaitingMapIsRead)
{
    // A map, changed, shown under the dialog.
    App()->Event_OpenDocument(map);
    ASSERT_TRUE(QTest::qWaitFor([&] { return mapRead(); }, 3000));
    // The shown map is marked changed, so reading another one must ask about saving it first.
    globalCode::gDocumentChanged = true;
    view.calls.clear();

    QDialog dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    const QString second = folder.filePath("second.vnt");
    ASSERT_TRUE(QFile::copy(map, second));
    App()->Event_OpenDocument(second);
    letTimePass();
    // While the dialog is open, no question is asked.
    EXPECT_TRUE(ui.calls.isEmpty());

    // The answer list queues the second button of "Save|Don't Save|cancel", so the changed map is
    // dropped unsaved and the second map is read in its place.
    ui.msgDialogAnswers = {MsgDialogButton::alternate};
    dialog.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return mapRead(); }, 3000));
    EXPECT_EQ(ui.calls, QStringList{"showMsgDialog:This map has been modified. Would you like to save the "
                                    "changes?||Save|Don't Save|cancel"});
    EXPECT_EQ(globalCode::gSaveLocation, second);
}

} // namespace
