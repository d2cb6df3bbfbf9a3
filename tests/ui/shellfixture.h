#pragma once

#include "app/appshell.h"
#include "app/ui/aboutboxwnd.h"
#include "app/ui/filewindow.h"
#include "app/ui/finderfileinterface.h"
#include "app/ui/preferenceswnd.h"
#include "document/globalcode.h"
#include "mailbox/mailmethods.h"
#include "recordingview.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

// The real application shell, except that the end of the run is recorded instead of carried out.
class QuitRecorder final : public AppShell
{
  public:
    int quits = 0;
    void showStartWindow() override { App()->showStartWindow(); }
    void closeStartWindow() override { App()->closeStartWindow(); }
    void quit() override { ++quits; }
};

// A clean document, recording desktop services and main window, and no window left open.
class ShellTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        closeWindows();
        globalCode::resetDocument();
        mailMethods::resetMailbox();
        globalCode::setUiServices(&ui);
        globalCode::setAppShell(&shell);
        view.isOpen = false;
        view_ = &view;
        globalCode::setMainWindowProvider([](bool make) -> DocumentView * { return view_->provide(make); });
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override
    {
        closeWindows();
        globalCode::setMainWindowProvider(nullptr);
        globalCode::setAppShell(App());
        globalCode::setUiServices(nullptr);
        globalCode::resetDocument();
    }
    static void closeWindows()
    {
        // Closing the loading window must not bring up a start window.
        globalCode::gFileWndInitialized = true;
        FileWindow::closeIfOpen();
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible())
                window->close();
        // Windows go with deleteLater: let them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    RecordingUi ui;
    RecordingView view;
    QuitRecorder shell;
    QTemporaryDir folder;

  private:
    static inline RecordingView *view_ = nullptr;
};
