#pragma once

#include "app/appshell.h"
#include "document/documentview.h"
#include "document/globalcode.h"
#include "mailbox/mailmethods.h"
#include "mainwindow/mainwnd.h"
#include "qtprinters.h"
#include "recordingshell.h"
#include "recordingview.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QWindow>
#include <gtest/gtest.h>
#include <ostream>

// A popup's rows as the user reads them, a separator as "-".
inline QStringList rows(QComboBox *popup)
{
    QStringList texts;
    for (int i = 0; i < popup->count(); ++i)
        texts << (popup->itemData(i, Qt::AccessibleDescriptionRole).toString() == u"separator"
                      ? QStringLiteral("-")
                      : popup->itemText(i));
    return texts;
}

// A window's title as the desktop shows it: the main window's name, then "*" while the map has unsaved
// changes.
inline QString shownTitle(const QWidget *window)
{
    return window->windowHandle() ? window->windowHandle()->title() : QString();
}

// A clean document, the real main window reached through the core's seam, desktop services that record
// and answer as scripted, and an application shell that records instead of showing windows or quitting.
class MainWndTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        globalCode::resetDocument();
        mailMethods::resetMailbox();
        previousShell_ = &globalCode::shell();
        globalCode::setUiServices(&ui);
        globalCode::setAppShell(&shell);
        globalCode::setMainWindowProvider(&mainWnd::provide);
    }

    void TearDown() override
    {
        if (mainWnd *open = mainWnd::openInstance())
            open->closeWithoutActions();
        flushDeletes();
        globalCode::setMainWindowProvider(nullptr);
        globalCode::setAppShell(previousShell_);
        globalCode::setUiServices(nullptr);
        globalCode::resetDocument();
        mailMethods::resetMailbox();
    }

    // Deletes the windows closed so far, as the event loop does once the running handlers return.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    RecordingUi ui;
    RecordingShell shell;

  private:
    AppShell *previousShell_ = nullptr;
};
